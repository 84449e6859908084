#pragma once
// Running a target's inputs. A supervisor starts a worker process (this program
// again, with --worker) that runs the inputs in process one after the other and
// tells through shared memory which one it is on; the supervisor sees a worker that
// dies (a crash) or stays on one input beyond the time limit (a hang), saves that
// input and starts a new worker at the next one. The worker itself reports
// refusals without a text, slow inputs, inputs that ask for more memory than the
// cap, and round trips that change a loaded file. Every finding is saved as a file.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Targets.h"

namespace fuzz {

struct Options {
    std::uint64_t runSeed = 20030312;  // fixed: a run repeats
    long long inputs = 2000;           // per target
    DWORD timeLimitMs = 5000;          // an input still running then is a hang
    DWORD slowMs = 1000;               // an input running longer is slow
    // What an input may ask for: 64 MiB, or 2 KiB for each of its bytes when that is
    // more (the densest JPEG coding, a bit per 8 x 8 block, gives 512 pixels a byte).
    long long capBytes = 64LL << 20;
    long long capBytesPerInputByte = 2048;
    std::string outFolder = "fuzz-findings\\";
    std::string dataFolder;
    std::vector<std::string> targets;  // empty: all
};

long long CapFor(const Options& options, size_t inputSize);

struct Figures {
    long long inputs = 0, accepted = 0, refused = 0;
    long long crashes = 0, hangs = 0, slow = 0, overCap = 0, textless = 0, roundTrips = 0;
    long long maxMicroseconds = 0, maxAskedBytes = 0, peakGrowthBytes = 0;
    long long Findings() const { return crashes + hangs + slow + overCap + textless + roundTrips; }
};

// Input `index` of a target: its bytes and how it was made ("seed name: mutations").
std::string MakeInput(const Target& target, const std::vector<Seed>& seeds, const Options& options,
                      long long index, std::string* how = nullptr);

// The supervisor's side: runs every input of the target; the figures.
Figures RunTarget(const Target& target, const Options& options, const std::string& program);

// The worker's side: runs inputs [from, options.inputs) of the target, with its
// progress and figures in the shared memory named mapName; the exit code.
int RunWorker(const Target& target, const Options& options, long long from, const std::string& mapName);

}  // namespace fuzz
