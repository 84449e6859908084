/*
 * Runs a target's inputs in two processes that share one named memory block. RunTarget, the
 * supervisor, creates the block and starts this program as a worker with every option on its
 * command line, then polls it every 20 ms. RunWorker, in the worker, opens the same block and
 * keeps in it the input it is on, the first unfinished index and running counters. When a worker
 * dies or overruns the time limit, the supervisor rebuilds that input from its index with
 * MakeInput, saves it and starts a new worker after it. The counters live in the block, so they
 * add up over all the workers of a target.
 */
#include "Runner.h"

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Files.h"
#include "Handles.h"
#include "Strings.h"

namespace fuzz {

namespace {

// A worker ends with this after a memory finding, so that the next one starts with
// a fresh peak.
constexpr DWORD kRestartExitCode = 77;

// What the worker and the supervisor share: the input on hand and the figures.
struct Shared {
    volatile LONG64 current;        // input being run, -1 between inputs
    volatile LONG64 startedTick;    // GetTickCount64 when it started
    volatile LONG64 next;           // first input not yet finished
    // Only the worker writes the counters and maxima, and only one worker runs at a time because
    // the supervisor waits for each to end. The supervisor never resets them, so they sum over
    // restarts, starting from the zeroes of a fresh page-file section.
    volatile LONG64 accepted, refused, slow, overCap, textless, roundTrips;
    volatile LONG64 maxMicroseconds, maxAskedBytes, peakGrowthBytes;
};

// Owns a view of the named mapping. The supervisor passes create true and makes the mapping
// sizeof(Shared) bytes; the worker passes false and opens the one the supervisor named. The bool
// test fails when either the mapping or the view could not be had.
class SharedBlock {
public:
    SharedBlock(const std::string& name, bool create) {
        mapping_.reset(create ? CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Shared),
                                                   name.c_str())
                              : OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name.c_str()));
        if (mapping_) view_ = static_cast<Shared*>(MapViewOfFile(mapping_.get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Shared)));
    }
    ~SharedBlock() {
        if (view_) UnmapViewOfFile(view_);
    }
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;
    Shared* operator->() const { return view_; }
    explicit operator bool() const { return view_ != nullptr; }

private:
    classlib::KernelHandle mapping_;
    Shared* view_ = nullptr;
};

// A plain read and write with no interlocking; only the running worker writes these fields.
void Max(volatile LONG64& field, long long value) {
    if (value > field) field = value;
}

// Joins the MutationName texts with ", " between them; an empty list gives an empty string.
std::string Describe(const std::vector<Mutation>& applied) {
    std::string text;
    for (Mutation m : applied) text += (text.empty() ? "" : ", ") + std::string(MutationName(m));
    return text;
}

// Saves the input as <target>-<index>-<kind>.bin and adds a line to findings.txt.
void SaveFinding(const Options& options, const Target& target, long long index, const char* kind,
                 const std::string& input, const std::string& how, const std::string& detail) {
    // The result is not checked, so an existing folder does not stop the save. outFolder is joined
    // to file names directly, so it must end in a backslash, as the default does.
    CreateDirectoryA(options.outFolder.c_str(), nullptr);
    const std::string file = target.name + "-" + std::to_string(index) + "-" + kind + ".bin";
    // CREATE_ALWAYS replaces a file with the same target, index and kind, so a second hang on
    // input 17 overwrites <target>-17-hang.bin.
    classlib::FileHandle out(CreateFileA((options.outFolder + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD done = 0;
    if (out) WriteFile(out.get(), input.data(), static_cast<DWORD>(input.size()), &done, nullptr);
    const std::string line = file + "\t" + kind + "\t" + std::to_string(input.size()) + " bytes\t" + how + "\t" +
                             detail + "\r\n";
    // The log is opened for appending on each call and shared for reading and writing. Each
    // finding adds one tab-separated line: file, kind, size, how it was made, detail.
    classlib::FileHandle log(CreateFileA((options.outFolder + "findings.txt").c_str(), FILE_APPEND_DATA,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                         nullptr));
    if (log) WriteFile(log.get(), line.data(), static_cast<DWORD>(line.size()), &done, nullptr);
    std::printf("  finding: %s %s (%s) %s\n", kind, file.c_str(), how.c_str(), detail.c_str());
    std::fflush(stdout);
}

// Returns the highest working set this process has had, in bytes, or 0 when the query fails;
// within a process it never goes down.
long long PeakWorkingSet() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)
               ? static_cast<long long>(counters.PeakWorkingSetSize)
               : 0;
}

// A crash ends the worker at once: no debugger, no box, no unwinding.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* info) {
    // The exception code becomes the exit code, which the supervisor reports in hex as a crash;
    // the return is never reached.
    TerminateProcess(GetCurrentProcess(), info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 1);
    return EXCEPTION_EXECUTE_HANDLER;
}

// A folder for the command line: in quotes, without its trailing backslash (which
// would escape the closing quote).
std::string FolderArgument(std::string folder) {
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return "\"" + folder + "\"";
}

// Passes every setting that MakeInput and CapFor read, so the worker builds and judges the same
// inputs the supervisor would. The target list is not passed; the target comes through --worker.
std::string ProgramArguments(const Options& o) {
    std::string a = " --seed " + std::to_string(o.runSeed) + " --inputs " + std::to_string(o.inputs) +
                    " --time-limit " + std::to_string(o.timeLimitMs) + " --slow " + std::to_string(o.slowMs) +
                    " --cap " + std::to_string(o.capBytes) + " --cap-per-byte " + std::to_string(o.capBytesPerInputByte) +
                    " --out " + FolderArgument(o.outFolder);
    if (!o.dataFolder.empty()) a += " --data " + FolderArgument(o.dataFolder);
    return a;
}

}  // namespace

// With the defaults, a 1,000-byte input gets max(64 MiB, 2,048,000) = 64 MiB, and a 100,000-byte
// one gets 204,800,000 bytes.
long long CapFor(const Options& options, size_t inputSize) {
    return std::max(options.capBytes, options.capBytesPerInputByte * static_cast<long long>(inputSize));
}

std::string MakeInput(const Target& target, const std::vector<Seed>& seeds, const Options& options, long long index,
                      std::string* how) {
    // The generator depends only on run seed, target name and index, so an index gives the same
    // seed choice and mutations in any process. The supervisor relies on this to rebuild an input
    // it never saw.
    Rng rng(InputSeed(options.runSeed, target.name, static_cast<std::uint64_t>(index)));
    const Seed& seed = seeds[static_cast<size_t>(rng.Below(seeds.size()))];
    std::vector<Mutation> applied;
    std::string input = Mutate(seed.bytes, rng, target.form, &applied);
    if (how) *how = seed.name + ": " + Describe(applied);
    return input;
}

Figures RunTarget(const Target& target, const Options& options, const std::string& program) {
    Figures figures;
    const std::string mapName = "Local\\zelvo-fuzz-" + std::to_string(GetCurrentProcessId()) + "-" + target.name;
    SharedBlock shared(mapName, true);
    if (!shared) {
        std::fprintf(stderr, "zelvo-fuzz: no shared memory for %s\n", target.name.c_str());
        // Without the block no worker can report, so the target counts as one crash and stops.
        figures.crashes = 1;
        return figures;
    }
    shared->next = 0;
    const std::vector<Seed> seeds = target.seeds(options.dataFolder);
    long long from = 0;
    while (from < options.inputs) {
        // These are reset before each worker, so a stale index from the last worker is never
        // blamed on this one.
        shared->current = -1;
        shared->next = from;
        std::string line = "\"" + program + "\" --worker " + target.name + " --from " + std::to_string(from) +
                           " --map " + mapName + ProgramArguments(options);
        // CreateProcessA takes a non-const command line, so it gets a writable copy ending in a
        // zero.
        std::vector<char> buffer(line.begin(), line.end());
        buffer.push_back('\0');
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            std::fprintf(stderr, "zelvo-fuzz: cannot start a worker for %s\n", target.name.c_str());
            figures.crashes = 1;
            return figures;
        }
        classlib::KernelHandle thread(process.hThread), worker(process.hProcess);
        bool hung = false;
        // Polls every 20 ms. An input counts as hung only while current is set, so seed loading
        // between inputs is never a hang.
        while (WaitForSingleObject(worker.get(), 20) == WAIT_TIMEOUT) {
            const LONG64 current = shared->current;
            if (current >= 0 && GetTickCount64() - static_cast<ULONGLONG>(shared->startedTick) > options.timeLimitMs) {
                TerminateProcess(worker.get(), 1);
                // Waits for the termination to complete, so the exit code and the shared fields
                // read below are final.
                WaitForSingleObject(worker.get(), INFINITE);
                hung = true;
                break;
            }
        }
        DWORD code = 0;
        GetExitCodeProcess(worker.get(), &code);
        const LONG64 current = shared->current;
        // A worker may also die without a word (a stack overflow leaves no stack for
        // the crash handler): an end before the last input is a crash all the same.
        const bool ended = code == 0 && shared->next >= options.inputs;
        // A clean end needs exit code 0 with every input done, and 77 is a planned restart. Any
        // other code, or 0 before the last input, is a crash.
        if (hung || (code != kRestartExitCode && !ended)) {
            // The input on hand when the worker died or stalled.
            const long long index = current >= 0 ? current : shared->next;
            std::string how;
            // When current is -1 the worker was between inputs, and the death is charged to next,
            // the first unfinished input. A death on input 41 saves input 41 and the next worker
            // starts at 42, so a failing input is not run twice.
            const std::string input = MakeInput(target, seeds, options, index, &how);
            char detail[64];
            std::snprintf(detail, sizeof detail, hung ? "still running after %lu ms" : "the worker died, exit code 0x%08lX",
                          static_cast<unsigned long>(hung ? options.timeLimitMs : code));
            SaveFinding(options, target, index, hung ? "hang" : "crash", input, how, detail);
            ++(hung ? figures.hangs : figures.crashes);
            from = index + 1;
        } else {
            // After a restart or a clean end the worker has already moved next past its last
            // input.
            from = shared->next;
        }
    }
    figures.inputs = options.inputs;
    // These counters are totals over every worker of this target; crashes and hangs are counted by
    // the supervisor itself.
    figures.accepted = shared->accepted;
    figures.refused = shared->refused;
    figures.slow = shared->slow;
    figures.overCap = shared->overCap;
    figures.textless = shared->textless;
    figures.roundTrips = shared->roundTrips;
    figures.maxMicroseconds = shared->maxMicroseconds;
    figures.maxAskedBytes = shared->maxAskedBytes;
    figures.peakGrowthBytes = shared->peakGrowthBytes;
    return figures;
}

int RunWorker(const Target& target, const Options& options, long long from, const std::string& mapName) {
    // Turns off system error boxes, and any unhandled exception ends the process through
    // EndOnCrash. A crash therefore shows at once as an exit code instead of a waiting dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(EndOnCrash);
    SharedBlock shared(mapName, false);
    // 2 is not 77, so the supervisor records a crash at the unfinished index.
    if (!shared) return 2;
    const std::vector<Seed> seeds = target.seeds(options.dataFolder);
    // The baseline: everything loaded and each seed run once. A seed that is refused
    // tests only refusals: the first worker says so.
    for (const Seed& s : seeds) {
        const Outcome outcome = target.run(s.bytes, CapFor(options, s.bytes.size()));
        if (from == 0 && outcome.kind != Outcome::Accepted)
            std::printf("  %s: seed \"%s\" is refused: %s\n", target.name.c_str(), s.name.c_str(), outcome.text.c_str());
    }
    std::fflush(stdout);
    // Measured after the seeds ran, so loading and the first pass are not charged to any input.
    const long long baseline = PeakWorkingSet();
    long long peakBefore = baseline;

    using Clock = std::chrono::steady_clock;
    for (long long index = from; index < options.inputs; ++index) {
        std::string how;
        const std::string input = MakeInput(target, seeds, options, index, &how);
        const long long cap = CapFor(options, input.size());
        // startedTick is written before current. A supervisor that sees the new index then reads
        // the new start time, not the previous input's.
        shared->startedTick = static_cast<LONG64>(GetTickCount64());
        shared->current = index;
        const auto start = Clock::now();
        const Outcome outcome = target.run(input, cap);
        std::string changed;
        // The round trip runs only for accepted inputs and is inside the timed span; a non-empty
        // result describes what changed.
        if (outcome.kind == Outcome::Accepted && target.roundTrip) changed = target.roundTrip(input);
        const long long us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        shared->current = -1;

        Max(shared->maxMicroseconds, us);
        Max(shared->maxAskedBytes, outcome.askedBytes);
        // The peak only rises: an input is measured by it only when it raised it.
        const long long peak = PeakWorkingSet(), growth = peak - baseline;
        // Say the baseline is 30 MiB, the earlier peak 40 MiB and now 50 MiB: growth is 20 MiB and
        // raised is true. Had the peak stayed at 40 MiB, raised is false and the old growth is not
        // blamed on this input.
        const bool raised = peak > peakBefore;
        peakBefore = peak;
        Max(shared->peakGrowthBytes, growth);
        // Every kind but Accepted, OverCap included, is counted as refused.
        ++(outcome.kind == Outcome::Accepted ? shared->accepted : shared->refused);
        bool restart = false;
        if (outcome.kind == Outcome::Refused && outcome.text.empty()) {
            ++shared->textless;
            SaveFinding(options, target, index, "textless", input, how, "refused without a text");
        }
        if (outcome.kind == Outcome::OverCap) {
            ++shared->overCap;
            // The shift gives whole MiB rounded down, so 100,000,000 bytes shows as 95.
            SaveFinding(options, target, index, "memory", input, how,
                        "asked for " + std::to_string(outcome.askedBytes >> 20) + " MiB");
        } else if (raised && growth > cap) {
            // Memory the reader took past the sink (its library's own buffers).
            ++shared->overCap;
            SaveFinding(options, target, index, "memory", input, how,
                        "working set grew by " + std::to_string(growth >> 20) + " MiB");
            restart = true;
        } else if (growth > options.capBytes) {
            // A large input took what it may; a fresh worker measures the next ones.
            restart = true;
        }
        // The limit is multiplied in long long to compare with microseconds; the default 1000 ms
        // gives 1,000,000.
        if (us > static_cast<long long>(options.slowMs) * 1000) {
            ++shared->slow;
            SaveFinding(options, target, index, "slow", input, how, std::to_string(us / 1000) + " ms");
        }
        if (!changed.empty()) {
            ++shared->roundTrips;
            SaveFinding(options, target, index, "roundtrip", input, how, changed);
        }
        // This is set before a restart return, so the next worker starts after this input and does
        // not count it again.
        shared->next = index + 1;
        if (restart) return static_cast<int>(kRestartExitCode);
    }
    // The supervisor takes 0, with next at options.inputs, as a clean end.
    return 0;
}

}  // namespace fuzz
