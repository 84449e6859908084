/*
 * Helpers for the benchmark programs: synthetic JPEGs made with the suite's encoder, file writing,
 * the process's working set, medians and a command-line walker. A failed encode, file write or XML
 * save ends the process with a message on stderr and exit code 1. TArgs hands argument faults to
 * its callback, and ends with exit code 2 if that callback returns.
 */
#include "Benchsupport.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Jpegencoder.h"
#include "Photolike.h"

#include "Xmlserialize.h"

namespace bench {

std::string MakeJpeg(int w, int h, int quality) {
    jpegencoder::JpegSettings settings;
    settings.width = w;
    settings.height = h;
    settings.quality = quality;
    // One RGB row that is reused, so each call of paint overwrites the row the previous call
    // returned.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    unsigned seed = 1;
    const auto paint = [&](int y) {
        for (int x = 0; x < w; ++x) {
            // A linear congruential step that carries on across rows. Grain takes four bits of it
            // and lies in -8..7, so at x = w/2 the red ramp of about 127 lands between about 119
            // and 134.
            seed = seed * 1103515245u + 12345u;
            const int grain = static_cast<int>((seed >> 24) & 15) - 8;
            auto clamp = [](int v) { return static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v); };
            row[3 * x] = clamp(x * 255 / w + grain);
            row[3 * x + 1] = clamp(y * 255 / h + grain);
            // Blue is the XOR of the 16-pixel cell column and cell row, so it changes every 16
            // pixels in either direction.
            row[3 * x + 2] = clamp(((x / 16) ^ (y / 16)) & 255);
        }
        return static_cast<const unsigned char*>(row.data());
    };
    std::string bytes, error;
    if (!jpegencoder::EncodeJpeg(settings, paint, bytes, error)) {
        std::fprintf(stderr, "JPEG encoder: %s\n", error.c_str());
        std::exit(1);
    }
    return bytes;
}

std::string MakePhotoJpeg(int w, int h, int quality) {
    jpegencoder::JpegSettings settings;
    settings.width = w;
    settings.height = h;
    settings.quality = quality;
    jpegencoder::PhotoLikeRows photo(w, h);
    std::string bytes, error;
    if (!jpegencoder::EncodeJpeg(settings, [&](int y) { return photo.Row(y); }, bytes, error)) {
        std::fprintf(stderr, "JPEG encoder: %s\n", error.c_str());
        std::exit(1);
    }
    return bytes;
}

void WriteFileBytes(const std::string& name, const std::string& bytes) {
    FILE* f = std::fopen(name.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", name.c_str());
        std::exit(1);
    }
    std::fclose(f);
}

void SaveXmlFile(AXMLSerializable& object, const std::string& name) {
    if (!object.SaveToXMLFile(name)) {
        std::fprintf(stderr, "cannot write %s\n", name.c_str());
        std::exit(1);
    }
}

std::size_t PeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    return pmc.PeakWorkingSetSize;
}

std::size_t WorkingSet() {
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    return pmc.WorkingSetSize;
}

// Takes a copy, so the sort leaves the caller's vector alone. Example: 3 1 4 2 sorts to 1 2 3 4
// and gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

TArgs::TArgs(int argc, char** argv, std::function<void(const std::string&)> fail)
    : argc_(argc), argv_(argv), fail_(std::move(fail)) {}

// next_ starts at 1, past the program's name; Is then compares against the argument just taken.
bool TArgs::Next() {
    if (next_ >= argc_) return false;
    name_ = argv_[next_++];
    return true;
}

std::string TArgs::Value() {
    if (next_ >= argc_) Fail(name_ + " needs a value");
    return argv_[next_++];
}

// atoi gives 0 for a non-number, so with least 1 "--repeats x" reads as 1.
int TArgs::Number(int least) { return std::max(least, std::atoi(Value().c_str())); }

void TArgs::Unknown() { Fail("unknown argument " + name_); }

void TArgs::Fail(const std::string& why) {
    fail_(why);
    std::exit(2);  // a fail that came back
}

}  // namespace bench
