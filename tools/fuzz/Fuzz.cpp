// zelvo-fuzz: feeds mutated inputs to the suite's readers in process and reports
// crashes, hangs, slow inputs, refusals without a text and inputs that ask for more
// memory than the cap, saving each finding as a file.
//   zelvo-fuzz [--inputs N] [--seed S] [--target NAME[,NAME...]] [--form binary|xml] [--time-limit MS]
//              [--slow MS] [--cap BYTES] [--cap-per-byte BYTES] [--out FOLDER] [--data FOLDER]
//              [--write-seeds FOLDER]
// --form chooses the readers (binary) or the XML loaders (xml) among the targets.
// --write-seeds writes the chosen targets' seed files into the folder and runs nothing.
// Exit code 0 when nothing was found, 1 when something was, 2 for a bad command line.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runner.h"

namespace {

// Turns forward slashes into backslashes and ends the path with one, so file names can be appended
// directly; an empty path stays empty.
std::string Folder(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path;
}

// The running executable's full path, passed to RunTarget for each target.
std::string ThisProgram() {
    char path[MAX_PATH * 2] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

// Splits on commas and drops empty pieces: "a,,b," gives {"a", "b"}, and an empty list gives no
// names.
std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> names;
    for (size_t start = 0; start <= list.size();) {
        const size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) names.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

// The targets of one input form only, when asked.
std::string formFilter;

// The form filter is applied first, then the name list; with no --target, every target of the
// chosen form passes.
bool Chosen(const fuzz::Options& options, const fuzz::Target& target) {
    if (formFilter == "binary" && target.form != fuzz::InputForm::Binary) return false;
    if (formFilter == "xml" && target.form != fuzz::InputForm::Xml) return false;
    if (options.targets.empty()) return true;
    return std::find(options.targets.begin(), options.targets.end(), target.name) != options.targets.end();
}

// Seed files are named <target>-<n>.seed, numbered per target from 0, and each one written is
// printed with its seed's name. The folder may already exist; a failed write stops at once with 1.
int WriteSeeds(const fuzz::Options& options, const std::string& folder) {
    CreateDirectoryA(folder.c_str(), nullptr);
    int written = 0;
    for (const fuzz::Target& target : fuzz::AllTargets()) {
        if (!Chosen(options, target)) continue;
        int n = 0;
        for (const fuzz::Seed& seed : target.seeds(options.dataFolder)) {
            const std::string file = folder + target.name + "-" + std::to_string(n++) + ".seed";
            FILE* out = std::fopen(file.c_str(), "wb");
            if (!out || std::fwrite(seed.bytes.data(), 1, seed.bytes.size(), out) != seed.bytes.size()) {
                std::fprintf(stderr, "zelvo-fuzz: cannot write %s\n", file.c_str());
                if (out) std::fclose(out);
                return 1;
            }
            std::fclose(out);
            std::printf("%s\t%s\n", file.c_str(), seed.name.c_str());
            ++written;
        }
    }
    // Writing no seed at all, for example when the filters pick no target, also returns 1.
    return written ? 0 : 1;
}

// The usage text is followed by every target name; 2 is the exit code for a bad command line.
int Usage() {
    std::fprintf(stderr,
                 "usage: zelvo-fuzz [--inputs N] [--seed S] [--target NAME[,NAME...]] [--form binary|xml]\n"
                 "                  [--time-limit MS] [--slow MS]\n"
                 "                  [--cap BYTES] [--cap-per-byte BYTES] [--out FOLDER] [--data FOLDER]\n"
                 "                  [--write-seeds FOLDER]\n"
                 "targets:");
    for (const fuzz::Target& t : fuzz::AllTargets()) std::fprintf(stderr, " %s", t.name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fuzz::Options options;
#ifdef ZELVO_FUZZ_DATA_DIR
    // A data folder compiled in becomes the default, which --data replaces.
    options.dataFolder = Folder(ZELVO_FUZZ_DATA_DIR);
#endif
    std::string worker, mapName, seedFolder;
    long long from = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Every option takes a value, so a last argument without one is a usage error.
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        // atoll gives 0 for text that is not a number; --seed is parsed with strtoull instead, so
        // seeds above the long long range are read whole.
        const long long n = std::atoll(v.c_str());
        if (a == "--inputs") options.inputs = n;
        else if (a == "--seed") options.runSeed = std::strtoull(v.c_str(), nullptr, 10);
        else if (a == "--time-limit") options.timeLimitMs = static_cast<DWORD>(n);
        else if (a == "--slow") options.slowMs = static_cast<DWORD>(n);
        else if (a == "--cap") options.capBytes = n;
        else if (a == "--cap-per-byte") options.capBytesPerInputByte = n;
        else if (a == "--out") options.outFolder = Folder(v);
        else if (a == "--data") options.dataFolder = v.empty() ? v : Folder(v);
        else if (a == "--target") options.targets = Names(v);
        else if (a == "--form" && (v == "binary" || v == "xml")) formFilter = v;
        else if (a == "--worker") worker = v;
        else if (a == "--from") from = n;
        else if (a == "--map") mapName = v;
        else if (a == "--write-seeds") seedFolder = Folder(v);
        else return Usage();
    }
    // With --worker, the process only calls RunWorker for that one target with the --from and
    // --map values; an unknown name exits with 2.
    if (!worker.empty()) {
        const fuzz::Target* target = fuzz::FindTarget(worker);
        return target ? fuzz::RunWorker(*target, options, from, mapName) : 2;
    }
    // Names are checked after the worker branch; an unknown --target name is a usage error before
    // any seeds are written or inputs run.
    for (const std::string& name : options.targets)
        if (!fuzz::FindTarget(name)) return Usage();

    // --write-seeds writes the files and returns without fuzzing.
    if (!seedFolder.empty()) return WriteSeeds(options, seedFolder);

    std::printf("zelvo-fuzz: %lld inputs a target, seed %llu, time limit %lu ms, findings in %s\n", options.inputs,
                static_cast<unsigned long long>(options.runSeed), static_cast<unsigned long>(options.timeLimitMs),
                options.outFolder.c_str());
    // The column headers follow the order and widths of the row format below.
    std::printf("%-16s %8s %8s %8s %7s %6s %6s %7s %8s %9s %9s %11s %11s\n", "target", "inputs", "accepted", "refused",
                "crashes", "hangs", "slow", "memory", "textless", "roundtrip", "max ms", "max asked", "peak growth");
    std::fflush(stdout);
    long long findings = 0;
    const std::string program = ThisProgram();
    for (const fuzz::Target& target : fuzz::AllTargets()) {
        if (!Chosen(options, target)) continue;
        // The chosen targets run one after another; findings add up over all of them, and any
        // finding makes the exit code 1.
        const fuzz::Figures f = fuzz::RunTarget(target, options, program);
        findings += f.Findings();
        // Times kept in microseconds print as milliseconds, and byte counts print as MiB (divided
        // by 1048576).
        std::printf("%-16s %8lld %8lld %8lld %7lld %6lld %6lld %7lld %8lld %9lld %9.1f %7.1f MiB %7.1f MiB\n",
                    target.name.c_str(), f.inputs, f.accepted, f.refused, f.crashes, f.hangs, f.slow, f.overCap,
                    f.textless, f.roundTrips, f.maxMicroseconds / 1000.0, f.maxAskedBytes / 1048576.0,
                    f.peakGrowthBytes / 1048576.0);
        std::fflush(stdout);
    }
    // With the second format, printf ignores the extra argument.
    std::printf(findings ? "zelvo-fuzz: %lld findings\n" : "zelvo-fuzz: nothing found\n", findings);
    return findings ? 1 : 0;
}
