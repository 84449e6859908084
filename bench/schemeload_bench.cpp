// Times loading and saving one long scheme in process, step by step, to tell what a
// long image or proverb scheme costs per entry: the file's bytes, the joining of its
// lines, the two checks before the parse (nesting and crowded tags, unreadable
// references), TinyXML's parse, the records made from the parsed document, the
// document's end, then the whole LoadFromXMLFile (the first load of the process
// apart: the heap grows then) and SaveToXMLFile; for an image scheme also the files'
// check as the settings window's fill makes it (one FileExists a name after another,
// and FindExistingFiles, which shares them among threads).
//   schemeload_bench [--entries N] [--proverbs] [--folder DIR] [--repeats R]
// DIR holds pictures p0.bmp ... (settingslists_bench's bench\pics\); without it the
// scheme names pictures of a folder that does not exist.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "Benchsupport.h"
#include "Existingfiles.h"
#include "Files.h"
#include "Imageset.h"
#include "Proverbset.h"
#include "Xmlinputcheck.h"
#include "Xmlscan.h"
#include "Xmlserialize.h"

namespace {

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "schemeload_bench: %s\n", why.c_str());
    std::exit(1);
}

struct Step {
    const char* name;
    std::function<void()> run;
};

}  // namespace

int main(int argc, char** argv) {
    int entries = 100000, repeats = 3;
    bool proverbs = false;
    std::string folder;
    bench::TArgs args(argc, argv, Fail);
    while (args.Next()) {
        if (args.Is("--entries")) entries = std::atoi(args.Value().c_str());
        else if (args.Is("--repeats")) repeats = std::atoi(args.Value().c_str());
        else if (args.Is("--proverbs")) proverbs = true;
        else if (args.Is("--folder")) folder = args.Value();
        else args.Unknown();
    }
    if (entries < 1 || repeats < 1) Fail("--entries and --repeats take numbers from 1");
    if (folder.empty()) folder = "C:\\nowhere\\pics";
    if (folder[0] == '/') {
        for (char& c : folder)
            if (c == '/') c = '\\';
        folder = "Z:" + folder;
    }
    if (folder.back() != '\\') folder += '\\';

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string file = std::string(temp) + (proverbs ? "zelvo-schemeload-bench.pbs" : "zelvo-schemeload-bench.ims");
    const std::string out = file + ".out";
    std::vector<std::string> names;
    {
        CImageSet images;
        CProverbSet sayings;
        for (int i = 0; i < entries; ++i) {
            // Shuffled as the lists benchmark writes them: the scheme's order is the user's.
            const int n = static_cast<int>((static_cast<long long>(i) * 7919) % entries);
            if (proverbs)
                sayings.AddOwned(std::make_unique<CProverbRec>(
                    "Proverb number " + std::to_string(n) + ": many hands make light work, and more.",
                    "Origin " + std::to_string(n % 97)));
            else
                images.AddOwned(std::make_unique<CImageRec>(folder + "p" + std::to_string(n) + ".bmp"));
            names.push_back(folder + "p" + std::to_string(n) + ".bmp");
        }
        bench::SaveXmlFile(proverbs ? static_cast<AXMLSerializable&>(sayings) : images, file);
    }

    std::string bytes, text;
    std::unique_ptr<TiXmlDocument> doc;
    CImageSet imageSet;
    CProverbSet proverbSet;
    AXMLSerializable& set = proverbs ? static_cast<AXMLSerializable&>(proverbSet) : imageSet;
    const auto count = [&] { return proverbs ? proverbSet.Count() : imageSet.Count(); };
    int found = 0;
    std::vector<Step> steps = {
        {"LoadFromXMLFile, first", [&] {
             if (!set.LoadFromXMLFile(file)) Fail("the scheme does not load: " + set.ErrMsg.Text);
         }},
        {"file bytes", [&] { bytes = classlib::ReadFileBytes(file); }},
        {"lines joined", [&] { text = ReadTextFile(file); }},
        {"walk before the parse", [&] {
             xmlinput::UnreadableText(text.c_str(), xmlscan::Read(text.c_str(), 256, 64));
         }},
        {"TinyXML parse", [&] {
             doc.reset(new TiXmlDocument());
             doc->Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
             if (doc->Error()) Fail(std::string("parse: ") + doc->ErrorDesc());
         }},
        {"records from the document", [&] { set.LoadFromXMLElement(doc->FirstChildElement()); }},
        {"document freed", [&] { doc.reset(); }},
        {"LoadFromXMLFile", [&] {
             if (!set.LoadFromXMLFile(file)) Fail("the scheme does not load: " + set.ErrMsg.Text);
         }},
        {"SaveToXMLFile", [&] {
             if (!set.SaveToXMLFile(out)) Fail("the scheme does not save: " + set.ErrMsg.Text);
         }},
    };
    if (!proverbs) {
        steps.push_back({"FileExists each", [&] {
                             found = 0;
                             for (const std::string& n : names) found += classlib::FileExists(n);
                         }});
        steps.push_back({"FindExistingFiles", [&] {
                             const std::vector<std::string> files = FindExistingFiles(
                                 entries, [&](int i) -> const std::string& { return names[static_cast<size_t>(i)]; }, "");
                             found = 0;
                             for (const std::string& f : files) found += !f.empty();
                         }});
    }
    std::printf("%s scheme: %d entries, %s\n", proverbs ? "proverb" : "image", entries, file.c_str());
    std::printf("%-28s %10s %10s %12s   (%d runs; the first-load line runs once)\n", "step", "best ms", "mean ms",
                "us an entry", repeats);
    for (const Step& s : steps) {
        const bool once = std::string(s.name) == "LoadFromXMLFile, first";
        double best = 0, total = 0;
        const int runs = once ? 1 : repeats;
        for (int r = 0; r < runs; ++r) {
            const double start = Now();
            s.run();
            const double ms = Now() - start;
            best = r == 0 || ms < best ? ms : best;
            total += ms;
        }
        std::printf("%-28s %10.1f %10.1f %12.2f\n", s.name, best, total / runs, best * 1000.0 / entries);
    }
    std::printf("records loaded: %d; files found: %d; peak working set %.1f MiB\n", count(), found,
                bench::PeakWorkingSet() / 1048576.0);
    DeleteFileA(file.c_str());
    DeleteFileA(out.c_str());
    return 0;
}
