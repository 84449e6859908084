#pragma once
// CScrKernel: the screen saver's data and drawing. It holds the options and the
// image scheme that the settings window saved (read once, when it is made), picks
// the next picture by the saver's own index, fits it to the window in the wallpaper
// style over the background colour, chooses the transition for it among the
// enabled ones and runs it; in preview mode it shows the built-in preview picture.
// One per process, made before anything else and freed only when no paint runs.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "Bitmap32.h"
#include "Graphics.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "Transitions.h"
#include "Zelvooptions.h"

constexpr int kScrTransitionCount = 15;

struct CScrTransition {
    const char* Name;  // as the settings window lists it
    void (*Run)(classlib::TCanvas& canvas, const classlib::TBitmap& bitmap, const TTransitionStep& step);
};
// By switch index: switch 0 is the last character of the switch string.
extern const CScrTransition kScrTransitions[kScrTransitionCount];

// The switch string read as a switch set (a bad character ends the reading; what
// was read counts): the on-flags of the first 15 switches, and in enabled the number
// of switches that are on in the whole set.
std::vector<bool> ReadTransitionSwitches(const std::string& text, int& enabled);
// The transition counter for the next picture, with enabled switches on: 1 for one,
// the other one of two, and for three or more a move of 1 + randomValue mod
// (enabled - 1), which never lands on the counter again; then brought into
// 1..enabled. Nothing changes with none enabled.
int NextTransitionCounter(int counter, int enabled, int randomValue);
// The switch index of the ((counter - 1) mod m + 1)-th of the m switches that are
// on; -1 when none is.
int ChooseTransition(int counter, const std::vector<bool>& switchesOn);

class CScrKernel {
public:
    // Loads "ImgOpts.xml", its image scheme and "ZelvoOpts.xml" from the config
    // folder; whatever is missing or unreadable leaves the defaults or an empty set.
    CScrKernel();
    ~CScrKernel();
    CScrKernel(const CScrKernel&) = delete;
    CScrKernel& operator=(const CScrKernel&) = delete;

    // Moves the image index to the next entry whose file exists and draws that
    // picture into the screen bitmap; false when none was found or it did not load
    // (the screen bitmap is then untouched; LoadError says why it did not load).
    bool LoadNextImage();
    // The picture file fitted to the bitmap by the wallpaper style over the
    // background colour (a JPEG decoded no larger than it shows, streamed into the
    // frame); false, the bitmap untouched and LoadError telling why, when it does
    // not load. An empty bitmap is left alone.
    bool DrawImageByStyle(classlib::TBitmap& bitmap, const std::string& pictureFile);
    // The same for a picture loaded whole.
    void DrawImageByStyle(classlib::TBitmap& bitmap, bitmap32::TBitmap32& picture);
    // The next picture with its transition onto the window (the paint thread's
    // work). step is asked after each transition step, and once with no wait before
    // the transition, whether to go on.
    void PaintNext(HWND window, const TTransitionStep& step);
    // The built-in preview picture stretched over the window.
    void PaintPreview(HWND window);
    // Opens the settings window (zelvocfg in the install folder) owned by owner.
    void RunConfigProgram(HWND owner);

    std::unique_ptr<classlib::TBitmap> ScreenBitmap;  // the window's size; the transitions copy from it
    CImageSet ImageSet;
    CImageOptions ImageOptions;
    CZelvoOptions ZelvoOptions;
    int ImageIndex = 0;         // the saver's own position in the image set
    int TransitionCounter = 1;  // position, among the enabled transitions, of the last one
    std::string LoadError;      // why the last picture did not load

private:
    // The screen bitmap onto the window at (0, 0), on the screen at once: a paint
    // thread's drawing would otherwise wait for the window's thread to flush it.
    void CopyToWindow(HDC window) const;

    // Where each picture is composed before it goes onto the screen bitmap; kept from
    // picture to picture, so that its memory is had once rather than fresh for each
    // (fresh memory costs a fault per page at its first touch).
    bitmap32::TBitmap32 frame_;
    bool comInitialized_ = false;
};
