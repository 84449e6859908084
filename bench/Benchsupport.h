#pragma once
// What the benchmarks share: large JPEGs made with the suite's encoder,
// writing a file or an option file, the peak working set of the process, medians.
#include <cstddef>
#include <functional>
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
// A benchmark's command line read in turn, "--name" or "--name value"; a fault
// in it ends the benchmark through fail, with the fault's text.
class TArgs {
public:
    TArgs(int argc, char** argv, std::function<void(const std::string&)> fail);
    // Moves to the next argument; false after the last.
    bool Next();
    bool Is(const char* name) const { return name_ == name; }
    // The value after the argument.
    std::string Value();
    // The value as a number, at least least.
    int Number(int least);
    [[noreturn]] void Unknown();

private:
    [[noreturn]] void Fail(const std::string& why);
    int argc_;
    char** argv_;
    int next_ = 1;
    std::string name_;
    std::function<void(const std::string&)> fail_;
};

// The middle value (the mean of the middle two for an even count; 0 for none).
double Median(std::vector<double> values);

}  // namespace bench
