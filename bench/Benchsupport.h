#pragma once
// What the benchmarks share: large JPEGs made with the suite's encoder,
// writing a file or an option file, the peak working set of the process, medians.
#include <cstddef>
#include <string>
#include <vector>

class AXMLSerializable;

namespace bench {

// A smooth picture with a little grain, coded like a camera's photo (a glass pane,
// say; it codes at half the bits of a real photo).
std::string MakeJpeg(int w, int h, int quality);
// A picture textured like a camera's photo (jpegencoder::PhotoLikeRows), 4:2:0.
std::string MakePhotoJpeg(int w, int h, int quality);
// Writes the bytes or ends the benchmark with a message.
void WriteFileBytes(const std::string& name, const std::string& bytes);
// Saves the option or scheme object or ends the benchmark with a message.
void SaveXmlFile(AXMLSerializable& object, const std::string& name);
std::size_t PeakWorkingSet();
std::size_t WorkingSet();
// The middle value (the mean of the middle two for an even count; 0 for none).
double Median(std::vector<double> values);

}  // namespace bench
