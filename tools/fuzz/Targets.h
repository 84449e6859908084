#pragma once
// The fuzz harness's targets: each reader (and, later, each XML loader) called in
// process on one input, with what it asked to allocate recorded.
#include <functional>
#include <string>
#include <vector>

#include "Graphics.h"
#include "Mutators.h"
#include "Seeds.h"

namespace fuzz {

// Raised by the capped sink instead of allocating; never a std::exception, so that
// no reader can take it for one of its own failures.
struct AllocationRefused {
    long long bytes;
};

// A pixel sink that allocates up to a cap and refuses anything beyond, before any
// memory is taken; it keeps the largest request.
class CappedSink : public classlib::TPixelSink {
public:
    explicit CappedSink(long long capBytes) : cap_(capBytes) {}
    std::uint32_t* Allocate(int width, int height) override;
    long long AskedBytes() const { return asked_; }

private:
    long long cap_;
    long long asked_ = 0;
    std::vector<std::uint32_t> pixels_;
};

struct Outcome {
    enum Kind { Accepted, Refused, OverCap } kind = Accepted;
    std::string text;          // a refusal's text; a refusal without one is a finding
    long long askedBytes = 0;  // the largest picture memory asked for
};

struct Target {
    std::string name;
    InputForm form = InputForm::Binary;
    std::function<std::vector<Seed>(const std::string& dataFolder)> seeds;
    // Runs one input: capBytes is what it may ask for.
    std::function<Outcome(const std::string& input, long long capBytes)> run;
    // Loaders: for an accepted input, "" when loading, saving and loading the saved
    // file again gives the same file, else what differs. Empty for the readers.
    std::function<std::string(const std::string& input)> roundTrip;
};

const std::vector<Target>& AllTargets();
const Target* FindTarget(const std::string& name);

}  // namespace fuzz
