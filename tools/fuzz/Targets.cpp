/*
 * Builds the harness's table of targets and runs one input through each kind: raster readers
 * decode into a sink that caps picture memory, the streamed JPEG decode reads a temporary file row
 * by row, metafiles are loaded and then played into a small bitmap, and the XML loaders come from
 * XmlTargets.h. Each Target pairs a name and a seed maker with a run function that turns the
 * reader's behaviour into an Outcome. AllTargets builds the table once, and FindTarget looks a
 * target up in it by name.
 */
#include "Targets.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "BmpCodec.h"
#include "Calendaroptions.h"
#include "Commandlist.h"
#include "Emailacntset.h"
#include "Emailchkoptions.h"
#include "Exceptions.h"
#include "GifImage.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "JpegImage.h"
#include "Metafile.h"
#include "PcxImage.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "XmlTargets.h"
#include "Zelvooptions.h"

namespace fuzz {

namespace {

// A raster reader decoding into the capped sink.
template <typename Decode>
Outcome RunRaster(const std::string& input, long long capBytes, Decode decode) {
    // AllocationRefused is caught on its own because it is not a std::exception. Any other thrown
    // type is not caught here and leaves this function.
    Outcome outcome;
    CappedSink sink(capBytes);
    try {
        decode(input, sink);
    } catch (const AllocationRefused& refused) {
        outcome.kind = Outcome::OverCap;
        // Allocate throws on the first request over the cap, so refused.bytes is the request that
        // broke it.
        outcome.askedBytes = refused.bytes;
        return outcome;
    } catch (const std::exception& e) {
        outcome.kind = Outcome::Refused;
        outcome.text = e.what();
    }
    // For an accepted or refused input this is the largest request the sink saw, or 0 if the
    // reader never allocated.
    outcome.askedBytes = sink.AskedBytes();
    return outcome;
}

Target Raster(const std::string& name, std::vector<Seed> (*seeds)(const std::string&),
              std::function<void(const std::string&, classlib::TPixelSink&)> decode) {
    Target t;
    t.name = name;
    t.seeds = seeds;
    // decode is captured by value, so the stored run stays usable after Raster returns.
    t.run = [decode](const std::string& input, long long capBytes) { return RunRaster(input, capBytes, decode); };
    return t;
}

// Performance is set before Decode, so the two jpeg targets exercise the two decode paths on the
// same seeds.
void DecodeJpeg(const std::string& input, classlib::TPixelSink& sink, imagereaders::TJPEGPerformance mode) {
    imagereaders::TJPEGImage jpeg;
    jpeg.Performance = mode;
    jpeg.Decode(input, sink);
}

// The decode that the wallpaper uses: from a file, row by row, at a scale and in a
// part of the picture chosen by the input's length, as a desktop would ask them.
class StreamedRows : public imagereaders::TJPEGRowTarget {
public:
    // choice is the input's length. For example, 13 bytes gives 13 % 4 = 1, which is scale 4, and
    // 13 & 4 = 4, which is the centre part: for a 100 by 80 picture that is {25, 20, 75, 60}.
    explicit StreamedRows(size_t choice) : choice_(choice) {}
    int Scale(int, int) override {
        static const int scales[] = {8, 4, 2, 1};
        return scales[choice_ % 4];
    }
    classlib::TRect Part(int w, int h) override {
        if (choice_ & 4) return classlib::TRect{w / 4, h / 4, w - w / 4, h - h / 4};
        return classlib::TRect{0, 0, w, h};
    }
    void Begin(int, int width) override { width_ = width; }
    // Both ends of every row are read: a row shorter than it says shows.
    void Row(int, const std::uint32_t* pixels) override {
        // width_ comes from Begin. While it is still 0, no pixel is read. The sum wraps modulo
        // 2^32.
        if (width_ > 0) sum_ += pixels[0] + pixels[width_ - 1];
    }
    std::uint32_t Sum() const { return sum_; }

private:
    size_t choice_;
    int width_ = 0;
    std::uint32_t sum_ = 0;
};

// The cap is ignored and askedBytes stays 0. The file name carries the process id, so workers
// running at the same time use different files.
Outcome RunStreamedJpeg(const std::string& input, long long) {
    Outcome outcome;
    char folder[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, folder);
    const std::string file = std::string(folder) + "zelvo-fuzz-" + std::to_string(GetCurrentProcessId()) + ".jpg";
    FILE* f = std::fopen(file.c_str(), "wb");
    // A failed open or a short write is reported as a refusal with text and does not reach the
    // decoder.
    if (!f || std::fwrite(input.data(), 1, input.size(), f) != input.size()) {
        if (f) std::fclose(f);
        outcome.kind = Outcome::Refused;
        outcome.text = "cannot write the input file " + file;
        return outcome;
    }
    std::fclose(f);
    try {
        StreamedRows rows(input.size());
        imagereaders::TJPEGImage().DecodeFile(file, rows);
    } catch (const std::exception& e) {
        outcome.kind = Outcome::Refused;
        outcome.text = e.what();
    }
    // The temporary file is removed whether the decode returned or threw a std::exception.
    DeleteFileA(file.c_str());
    return outcome;
}

// A metafile is loaded, then played into a small bitmap (every record is played
// whatever the size); the loaders would ask for a bitmap of its size.
Outcome RunMetafile(const std::string& input, long long capBytes) {
    // Loading runs inside the try, so a loader's std::exception becomes a refusal, just as a
    // drawing failure does.
    Outcome outcome;
    try {
        imagereaders::TMetafile metafile;
        metafile.LoadFromBytes(input);
        // The multiplication starts from 4LL, so it is done in 64 bits. For example, 1000 by 800
        // gives 3,200,000 bytes, and 50000 by 50000 gives 10^10 without overflowing int.
        outcome.askedBytes = 4LL * metafile.Width() * metafile.Height();
        if (outcome.askedBytes > capBytes) {
            outcome.kind = Outcome::OverCap;
            return outcome;
        }
        // Each side is clamped to the range 1 to 64. A width of 0 becomes 1, and a width of 500
        // becomes 64.
        const int w = std::max(1, std::min(metafile.Width(), 64)), h = std::max(1, std::min(metafile.Height(), 64));
        classlib::TBitmap target(w, h, classlib::pf32bit);
        metafile.Draw(target.Canvas(), classlib::TRect{0, 0, w, h});
        // Flushing makes GDI carry out the batched drawing now, while the bitmap still exists and
        // within this run's try.
        GdiFlush();
    } catch (const std::exception& e) {
        outcome.kind = Outcome::Refused;
        outcome.text = e.what();
    }
    return outcome;
}

Target Metafile(const std::string& name, std::vector<Seed> (*seeds)(const std::string&)) {
    Target t;
    t.name = name;
    t.seeds = seeds;
    // Metafile targets keep the Binary form and have no roundTrip.
    t.run = RunMetafile;
    return t;
}

// Option objects changed from their defaults in every member kind, so that the
// seeds hold other values than the defaults.
void ChangeImageOptions(CImageOptions& o) {
    // Each change is saved into the "changed" seed only if SaveToXMLFile succeeds; otherwise
    // XmlSeeds drops that seed.
    o.SchemeName = "Holiday  2003";
    o.WallpaperStyle.Value = CWallpaperStyleEx::wsTile;
    o.BkgColor = 0x123456;
    o.ChangeOrder.Value = CChangeOrder::coRandom;
    // This path has a byte above 0x7F and a trailing backslash, so the seed carries a non-ASCII
    // path as the saver writes it.
    o.DefaultImageFolder = "C:\\Pictures\\caf\xE9\\";
    o.EnableGrayScale = true;
    o.GlassPaneName = "(None)";
    o.Alpha = 300;
    o.ChangeFrequency.Type = CChangeFrequency::cfSpecifiedDay;
    o.ChangeFrequency.SpecifiedDay.Unit.Value = CTimeUnit::tuMonth;
    o.ChangeFrequency.SpecifiedDay.DayCount = 31;
}
void ChangeProverbOptions(CProverbOptions& o) {
    o.SchemeName = "Mine";
    o.AntiAlias = false;
    o.Position.Value = CSquarePosition::spLeftBottom;
    // A negative width goes into the seed as it is, next to the other changed values.
    o.RectWidth = -5;
    o.TextFont.Name = "Times New Roman";
    o.TextFont.Size = 72;
    o.TextFont.Style = classlib::TFontStyles{classlib::fsItalic, classlib::fsUnderline};
    o.OriginFont.Color = 0x00123456;
    o.ProverbEffect.Type = CProverbEffect::peNone;
    o.ChangeFrequency.Type = CChangeFrequency::cfPeriodical;
    o.ChangeFrequency.TimePeriod.Amount = 3;
    o.ChangeFrequency.TimePeriod.SetUnit(CTimeUnit::tuHour);
}
void ChangeCalendarOptions(CCalendarOptions& o) {
    o.TextFont.Name = "Verdana";
    o.MonthBkgColor = 0x010203;
    o.ShowWeekNumber = true;
    o.Position.Value = CSquarePosition::spCenter;
    o.CalendarEffect.Type = CCalendarEffect::ceShadow;
    // Alpha is set to 999, and Transparent is set along with it, so the nested blend effect
    // differs from its defaults in both members.
    o.CalendarEffect.BlendEffect.Alpha = 999;
    o.CalendarEffect.BlendEffect.Transparent = true;
}
void ChangeEmailChkOptions(CEmailChkOptions& o) {
    o.TimeOut = 5;
    o.CheckMethod.Value = CEmailChkMethod::emNoCheckAct;
    o.SpecifiedProgram = "\"C:\\Program Files\\mail.exe\" -check";
    // An empty string is kept as a value to exercise saving and loading an empty element.
    o.SoundName = "";
    o.EnablePopupMessageDialog = true;
}
void ChangeZelvoOptions(CZelvoOptions& o) {
    o.HideDesktopIcons = true;
    o.IconTextForColor = 0x010203;
    o.ScrWaitTime.Amount = 2;
    o.ScrWaitTime.SetUnit(CTimeUnit::tuMinute);
    o.ScrTransitionEffectSwitches = "1010";
}
void FillAccounts(CEmailAcntSet& s) {
    // This password holds & and <, so the saved file must escape them for the round trip to give
    // the same file.
    s.Add(CEmailAcntRec("Home", "pop.example.invalid", "me", "s3cret & <pass>", 995, false));
    // The second account has an empty name and an empty password, a different port, and the
    // opposite flag.
    s.Add(CEmailAcntRec("", "mail.example.invalid", "other", "", 110, true));
}
void FillCommands(CCommandList& list) {
    CCommandObject set;
    set.SetCommand("SetWallpaper");
    // Parameters are set by key before the command is added to the list.
    set.Parameters.SetValue("IMAGE", "images\\Aurora.jpg");
    set.Parameters.SetValue("STYLE", "BESTFIT");
    set.Parameters.SetValue("BKGCOLOR", "#0080C0");
    list.Add(set);
    CCommandObject now;
    now.SetCommand("ChangeNow");
    list.Add(now);
}

}  // namespace

// The byte count is 4 per pixel in 64 bits. For example, 30000 by 30000 gives 3.6 billion bytes,
// which would overflow int. It is recorded before the cap check, so a refused request still counts
// as asked.
std::uint32_t* CappedSink::Allocate(int width, int height) {
    const long long bytes = 4LL * width * height;
    asked_ = std::max(asked_, bytes);
    if (bytes > cap_) throw AllocationRefused{bytes};
    // assign reuses one vector and zero-fills it. The returned pointer stays valid until the next
    // Allocate or the sink's end.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return pixels_.data();
}

// The table is a function-local static, so it is built on the first call. Seeds are made only when
// a target's seeds function is called, not when the table is built.
const std::vector<Target>& AllTargets() {
    // The readers, then the loaders of the option, scheme, account and command files
    // (XmlTargets.h).
    static const std::vector<Target> targets = {
        Raster("jpeg-best", JpegSeeds,
               [](const std::string& in, classlib::TPixelSink& s) { DecodeJpeg(in, s, imagereaders::jpBestQuality); }),
        Raster("jpeg-fast", JpegSeeds,
               [](const std::string& in, classlib::TPixelSink& s) { DecodeJpeg(in, s, imagereaders::jpBestSpeed); }),
        Target{"jpeg-streamed", InputForm::Binary, JpegSeeds, RunStreamedJpeg, nullptr},
        Raster("bmp", BmpSeeds,
               [](const std::string& in, classlib::TPixelSink& s) { classlib::LoadBmp(in, s); }),
        Raster("pcx", PcxSeeds, [](const std::string& in, classlib::TPixelSink& s) { imagereaders::TSPCXBitmap().Decode(in, s); }),
        Raster("gif", GifSeeds, [](const std::string& in, classlib::TPixelSink& s) { imagereaders::TGIFImage().Decode(in, s); }),
        Metafile("emf", EmfSeeds),
        Metafile("wmf", WmfSeeds),
        XmlLoaderTarget<CImageOptions>("image-options", XmlSeeds<CImageOptions>({}, ChangeImageOptions)),
        XmlLoaderTarget<CProverbOptions>("proverb-options", XmlSeeds<CProverbOptions>({}, ChangeProverbOptions)),
        XmlLoaderTarget<CCalendarOptions>("calendar-options", XmlSeeds<CCalendarOptions>({}, ChangeCalendarOptions)),
        XmlLoaderTarget<CEmailChkOptions>("mail-options", XmlSeeds<CEmailChkOptions>({}, ChangeEmailChkOptions)),
        XmlLoaderTarget<CZelvoOptions>("zelvo-options", XmlSeeds<CZelvoOptions>({}, ChangeZelvoOptions)),
        XmlLoaderTarget<CImageSet>("image-scheme", XmlSeeds<CImageSet>({"config\\Default.ims"})),
        XmlLoaderTarget<CProverbSet>("proverb-scheme", XmlSeeds<CProverbSet>({"proverbs\\Default.pbs"})),
        XmlLoaderTarget<CEmailAcntSet>("accounts", XmlSeeds<CEmailAcntSet>({}, FillAccounts)),
        XmlLoaderTarget<CCommandList>("command-file", XmlSeeds<CCommandList>({}, FillCommands)),
    };
    return targets;
}

// FindTarget searches the table in order, so with duplicate names the first one wins. It returns a
// pointer into the static table, valid for the rest of the program, or nullptr for an unknown
// name.
const Target* FindTarget(const std::string& name) {
    for (const Target& t : AllTargets())
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace fuzz
