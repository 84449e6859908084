// Times loading and saving a command file of many parameters (one command whose
// PARAMETERS element carries them all), step by step: TinyXML's parse alone, the
// command list's load from the parsed document, the whole LoadFromXMLFile and
// SaveToXMLFile.
//   commandfile_bench [parameters] [repeats]      (default 30000 and 3)
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <tinyxml.h>

#include "Benchsupport.h"
#include "Commandlist.h"

namespace {

// A file as the printer writes it; every tenth name comes again in lower case.
std::string MakeFile(int parameters) {
    std::string file = "<COMMANDLIST VERSION=\"1\">\r\n    <COMMANDOBJECT COMMAND=\"SetWallpaper\">\r\n        <PARAMETERS";
    const int again = parameters / 10, distinct = parameters - again;
    for (int i = 0; i < distinct; ++i) file += " P" + std::to_string(i) + "=\"v" + std::to_string(i) + "\"";
    for (int i = 0; i < again; ++i) file += " p" + std::to_string(i * 9) + "=\"w\"";
    return file + " />\r\n    </COMMANDOBJECT>\r\n</COMMANDLIST>";
}

}  // namespace

int main(int argc, char** argv) {
    const int parameters = argc > 1 ? std::atoi(argv[1]) : 30000;
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string in = std::string(temp) + "zelvo-commandfile-bench.xml";
    const std::string out = std::string(temp) + "zelvo-commandfile-bench-out.xml";
    const std::string text = MakeFile(parameters);
    bench::WriteFileBytes(in, text);
    std::printf("command file: %d parameters, %zu bytes\n", parameters, text.size());

    CCommandList list;
    TiXmlDocument parsed;
    parsed.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    using Clock = std::chrono::steady_clock;
    struct Stage {
        const char* name;
        std::function<bool()> run;
    };
    const Stage stages[] = {
        {"TinyXML parse alone", [&] {
             TiXmlDocument doc;
             doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
             return !doc.Error();
         }},
        {"load from the document", [&] { return list.LoadFromXMLElement(parsed.FirstChildElement()); }},
        {"LoadFromXMLFile", [&] { return list.LoadFromXMLFile(in); }},
        {"SaveToXMLFile", [&] { return list.SaveToXMLFile(out); }},
    };
    std::printf("%-24s %10s %10s   (%d runs)\n", "stage", "best ms", "mean ms", repeats);
    for (const Stage& s : stages) {
        double best = 0, total = 0;
        for (int r = 0; r < repeats; ++r) {
            const auto start = Clock::now();
            if (!s.run()) {
                std::fprintf(stderr, "%s failed: %s\n", s.name, list.ErrMsg.Text.c_str());
                return 1;
            }
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            best = r == 0 || ms < best ? ms : best;
            total += ms;
        }
        std::printf("%-24s %10.1f %10.1f\n", s.name, best, total / repeats);
    }
    const int loaded = list.Count() ? list.ItemAt(0)->Parameters.Count() : 0;
    std::printf("parameters loaded: %d\n", loaded);
    DeleteFileA(in.c_str());
    DeleteFileA(out.c_str());
    return 0;
}
