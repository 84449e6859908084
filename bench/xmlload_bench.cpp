// Times loading option files of hostile shapes at growing sizes, and the heap they
// take at their peak: the default program options with letters typed between two
// members, deep nesting (refused past 256 levels before the parser runs), many
// children, long texts, many references (and "&#" runs the check for unreadable
// references reads once), and many attributes on one element (given to the element
// after the parse, without the parser's search for a repeated name).
//   xmlload_bench [repeats]      (default 3)
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include <tinyxml.h>

#include "Xmlprinter.h"
#include "Zelvooptions.h"

namespace {

// The heap in use and its peak since the last reset, counted by this program's own
// operator new.
std::atomic<long long> live{0}, peak{0};

void Count(long long bytes) {
    const long long now = live += bytes;
    long long high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
}

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    Count(static_cast<long long>(size));
    return static_cast<char*>(p) + 16;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    void* block = static_cast<char*>(p) - 16;
    Count(-static_cast<long long>(*static_cast<std::size_t*>(block)));
    std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

std::string DefaultFile() {
    CZelvoOptions defaults;
    TiXmlElement e("");
    defaults.SaveToXMLElement(&e);
    return xmlprint::FileForm(e, 0);
}

std::string Repeat(const std::string& s, int n) {
    std::string r;
    r.reserve(s.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

std::string Wrapped(const std::string& body) { return "<ZelvoOptions Version=\"1\">" + body + "</ZelvoOptions>"; }

struct Shape {
    const char* name;
    std::function<std::string(int)> make;
    int sizes[4];
};

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::string defaults = DefaultFile();
    const Shape shapes[] = {
        {"letters between members", [&](int n) {
             std::string f = defaults;
             const size_t from = f.find("</IconTextForColor>") + 19, to = f.find("<IconTextBkgColor>");
             return f.replace(from, to - from, std::string(static_cast<size_t>(n), 'W'));
         }, {1000, 10000, 100000, 1000000}},
        {"nested elements", [](int n) { return Wrapped(Repeat("<a>", n) + Repeat("</a>", n)); }, {64, 255, 6300, 1000000}},
        {"member children", [](int n) { return Wrapped(Repeat("<ShowFlyHint>True</ShowFlyHint>", n)); },
         {1000, 10000, 100000, 300000}},
        {"long member text", [](int n) {
             return Wrapped("<ScrTransitionEffectSwitches>" + Repeat("1 0 ", n) + "</ScrTransitionEffectSwitches>");
         }, {1000, 10000, 100000, 1000000}},
        {"references in a text", [](int n) {
             return Wrapped("<ScrTransitionEffectSwitches>" + Repeat("&#x31;&amp;#x30;", n) +
                            "</ScrTransitionEffectSwitches>");
         }, {1000, 10000, 100000, 300000}},
        {"references without an end", [](int n) {
             return Wrapped("<ScrTransitionEffectSwitches>" + Repeat("&#", n) + "1;</ScrTransitionEffectSwitches>");
         }, {1000, 10000, 100000, 1000000}},
        {"attributes on the root", [](int n) {
             std::string f = "<ZelvoOptions Version=\"1\"";
             for (int i = 0; i < n; ++i) f += " a" + std::to_string(i) + "=\"\"";
             return f + " />";
         }, {1000, 4000, 16000, 32000}},
    };
    std::printf("%-24s %10s %10s %10s %12s %8s   (best of %d)\n", "shape", "n", "bytes", "ms", "peak heap", "loads", repeats);
    for (const Shape& s : shapes) {
        for (int n : s.sizes) {
            const std::string file = s.make(n);
            double best = 0;
            long long heap = 0;
            bool loaded = false;
            for (int r = 0; r < repeats; ++r) {
                CZelvoOptions o;
                const long long before = live.load();
                peak = before;
                const auto start = std::chrono::steady_clock::now();
                loaded = o.LoadFromXMLString(file);
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                best = r == 0 || ms < best ? ms : best;
                heap = std::max(heap, peak.load() - before);
            }
            std::printf("%-24s %10d %10zu %10.2f %12lld %8s\n", s.name, n, file.size(), best, heap,
                        loaded ? "yes" : "refused");
        }
    }
    return 0;
}
