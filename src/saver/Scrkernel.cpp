#include "Scrkernel.h"

#include <objbase.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "Changeschedule.h"
#include "Fittedpicture.h"
#include "Handles.h"
#include "Onoffswitchset.h"
#include "Prjenv.h"
#include "Random.h"
#include "Scrpreviewimageform.h"

namespace {

using classlib::TBitmap;
using classlib::TCanvas;
using Step = TTransitionStep;

// The composed frame into the screen bitmap: into its own pixels when it has the
// frame's size and form, so that no third screen-sized copy is made on the way.
void PutFrame(const bitmap32::TBitmap32& frame, TBitmap& bitmap) {
    if (bitmap.PixelFormat() != classlib::pf32bit || bitmap.Width() != frame.Width() ||
        bitmap.Height() != frame.Height()) {
        frame.AssignTo(bitmap);
        return;
    }
    for (int y = 0; y < frame.Height(); ++y)
        std::memcpy(bitmap.ScanLine(y), frame.ScanLine(y), static_cast<size_t>(frame.Width()) * sizeof(std::uint32_t));
}

}  // namespace

// The routines with the fixed arguments of each transition.
const CScrTransition kScrTransitions[kScrTransitionCount] = {
    {"Dissolve Large", [](TCanvas& c, const TBitmap& b, const Step& s) { DissolveTransition(c, b, 64, 16, 20, s); }},
    {"Dissolve Medium", [](TCanvas& c, const TBitmap& b, const Step& s) { DissolveTransition(c, b, 26, 16, 20, s); }},
    {"Dissolve Small", [](TCanvas& c, const TBitmap& b, const Step& s) { DissolveTransition(c, b, 6, 16, 10, s); }},
    {"Line Horizontal", [](TCanvas& c, const TBitmap& b, const Step& s) { LineTransition(c, b, false, 2, 30, s); }},
    {"Line Vertical", [](TCanvas& c, const TBitmap& b, const Step& s) { LineTransition(c, b, true, 2, 30, s); }},
    {"Zoom In", [](TCanvas& c, const TBitmap& b, const Step& s) { ZoomTransition(c, b, false, 32, 1, s); }},
    {"Zoom Out", [](TCanvas& c, const TBitmap& b, const Step& s) { ZoomTransition(c, b, true, 32, 1, s); }},
    {"Sparkle Down", [](TCanvas& c, const TBitmap& b, const Step& s) { SparkleTransition(c, b, tdDown, 8, 16, 1, s); }},
    {"Sparkle Up", [](TCanvas& c, const TBitmap& b, const Step& s) { SparkleTransition(c, b, tdUp, 8, 16, 1, s); }},
    {"Sparkle Right", [](TCanvas& c, const TBitmap& b, const Step& s) { SparkleTransition(c, b, tdRight, 8, 16, 1, s); }},
    {"Sparkle Left", [](TCanvas& c, const TBitmap& b, const Step& s) { SparkleTransition(c, b, tdLeft, 8, 16, 1, s); }},
    {"Slide Down", [](TCanvas& c, const TBitmap& b, const Step& s) { SlideTransition(c, b, tdDown, 40, 10, s); }},
    {"Slide Up", [](TCanvas& c, const TBitmap& b, const Step& s) { SlideTransition(c, b, tdUp, 40, 10, s); }},
    {"Slide Right", [](TCanvas& c, const TBitmap& b, const Step& s) { SlideTransition(c, b, tdRight, 40, 10, s); }},
    {"Slide Left", [](TCanvas& c, const TBitmap& b, const Step& s) { SlideTransition(c, b, tdLeft, 40, 10, s); }},
};

std::vector<bool> ReadTransitionSwitches(const std::string& text, int& enabled) {
    kx::misc::COnOffSwitchSet switches;
    switches.FromString(text);  // a false result keeps the switches read before the bad character
    enabled = 0;
    std::vector<bool> on;
    for (int i = 0; i < switches.Count(); ++i) {
        const bool value = switches.ItemAt(i)->On;
        enabled += value;
        if (i < kScrTransitionCount) on.push_back(value);
    }
    return on;
}

int NextTransitionCounter(int counter, int enabled, int randomValue) {
    if (enabled <= 0) return counter;
    long long next = 1;
    if (enabled == 2) next = static_cast<long long>(counter) + 1;
    else if (enabled > 2) next = static_cast<long long>(counter) + 1 + static_cast<long long>(randomValue) % (enabled - 1);
    if (next > enabled) next %= enabled;
    if (next < 1) next = 1;
    return static_cast<int>(next);
}

int ChooseTransition(int counter, const std::vector<bool>& switchesOn) {
    const long long m = std::count(switchesOn.begin(), switchesOn.end(), true);
    if (m == 0) return -1;
    // Walking the switches over and over until the count reaches the counter lands
    // on the ((counter - 1) mod m + 1)-th one that is on.
    long long wanted = (static_cast<long long>(counter) - 1) % m;
    if (wanted < 0) wanted += m;
    for (size_t i = 0; i < switchesOn.size(); ++i)
        if (switchesOn[i] && wanted-- == 0) return static_cast<int>(i);
    return -1;
}

CScrKernel::CScrKernel() : ScreenBitmap(new classlib::TBitmap()) {
    // In the composed frames' form, so that each picture is copied into it in place.
    ScreenBitmap->SetPixelFormat(classlib::pf32bit);
    comInitialized_ = SUCCEEDED(CoInitialize(nullptr));
    // Every result is ignored: the defaults, or an empty set, stand in.
    const CPrjEnv& env = CPrjEnv::GetInstance();
    ImageOptions.LoadFromXMLFile(env.GetImageOptionsFile());
    if (!ImageOptions.SchemeName.empty())
        ImageSet.LoadFromXMLFile(env.GetImageSchemeFile(ImageOptions.SchemeName));
    ZelvoOptions.LoadFromXMLFile(env.GetZelvoOptionsFile());
}

CScrKernel::~CScrKernel() {
    ScreenBitmap.reset();
    if (comInitialized_) CoUninitialize();
    CoFreeUnusedLibraries();
}

bool CScrKernel::LoadNextImage() {
    if (!ScreenBitmap || ImageSet.Count() == 0) return false;
    const auto nameAt = [this](int index) { return ImageSet.ItemAt(index)->ImageFileName; };
    std::string file;
    if (!FindNextImageFile(ImageIndex, ImageSet.Count(), ImageOptions.ChangeOrder.Value,
                           CPrjEnv::GetInstance().GetInstallFolder(), nameAt, nullptr, ImageIndex, file))
        return false;
    return DrawImageByStyle(*ScreenBitmap, file);
}

bool CScrKernel::DrawImageByStyle(classlib::TBitmap& bitmap, const std::string& pictureFile) {
    LoadError.clear();
    if (bitmap.Empty()) return true;  // nothing to draw into
    // Composed apart, so that a picture that breaks off leaves the screen bitmap as it was.
    bitmap32::TBitmap32 frame;
    if (!FitPictureFile(pictureFile, bitmap32::Color32(ImageOptions.BkgColor), ImageOptions.WallpaperStyle.Value,
                        SIZE{bitmap.Width(), bitmap.Height()}, frame, LoadError, true))
        return false;
    PutFrame(frame, bitmap);
    return true;
}

void CScrKernel::DrawImageByStyle(classlib::TBitmap& bitmap, bitmap32::TBitmap32& picture) {
    if (bitmap.Empty()) return;
    const bitmap32::TColor32 background = bitmap32::Color32(ImageOptions.BkgColor);
    bitmap32::TBitmap32 frame(bitmap.Width(), bitmap.Height());
    std::string reason;
    // A picture without a size leaves the background alone.
    if (!FitWholePicture(picture, background, ImageOptions.WallpaperStyle.Value, SIZE{frame.Width(), frame.Height()},
                         frame, reason))
        frame.Clear(background);
    PutFrame(frame, bitmap);
}

void CScrKernel::PaintNext(HWND window, const TTransitionStep& step) {
    if (!window || !ScreenBitmap) return;
    const classlib::WindowDc dc(window);
    if (!dc.get()) return;
    RECT client{};
    GetClientRect(window, &client);
    ScreenBitmap->SetSize(client.right, client.bottom);
    classlib::TCanvas canvas(dc.get());
    // Nothing found or loaded: the previous picture stays.
    if (!LoadNextImage()) return;
    if (!step(0)) return;  // a stop asked for while the picture loaded

    int enabled = 0;
    const std::vector<bool> on = ReadTransitionSwitches(ZelvoOptions.ScrTransitionEffectSwitches, enabled);
    int chosen = -1;
    if (enabled > 0) {
        const int random = enabled > 2 ? classlib::RandomValue() : 0;
        TransitionCounter = NextTransitionCounter(TransitionCounter, enabled, random);
        chosen = ChooseTransition(TransitionCounter, on);
    }
    if (chosen >= 0)
        kScrTransitions[chosen].Run(canvas, *ScreenBitmap, step);
    else
        CopyToWindow(dc.get());
}

void CScrKernel::CopyToWindow(HDC window) const {
    BitBlt(window, 0, 0, ScreenBitmap->Width(), ScreenBitmap->Height(), ScreenBitmap->Canvas().Handle(), 0, 0,
           SRCCOPY);
    // The thread's batched drawing goes out now; and Wine's display driver sends a
    // window's drawing to the screen only when a thread of the process looks for
    // messages (the transitions' waits do), so this thread looks once: it has none.
    GdiFlush();
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
}

void CScrKernel::PaintPreview(HWND window) {
    if (!window || !ScreenBitmap || !ScrPreviewImageForm) return;
    const classlib::WindowDc dc(window);
    if (!dc.get()) return;
    RECT client{};
    GetClientRect(window, &client);
    ScreenBitmap->SetSize(client.right, client.bottom);
    if (ScreenBitmap->Empty()) return;
    ScreenBitmap->Canvas().StretchDraw(classlib::Rect(0, 0, client.right, client.bottom), ScrPreviewImageForm->Picture);
    CopyToWindow(dc.get());
}

void CScrKernel::RunConfigProgram(HWND owner) {
    // Its answer is not used: a missing settings program reports nothing.
    ShellExecuteA(owner, "open", CPrjEnv::GetInstance().GetConfigProgramPath().c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}
