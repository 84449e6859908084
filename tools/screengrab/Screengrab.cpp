// zelvo-screengrab OUT.bmp: catches the screen saver in the middle of a transition.
// It waits for the saver's window, grabs the whole screen through GetDC(NULL)
// every 15 ms, takes the first picture once the screen is steady, and while the
// next picture comes in keeps the frame that differs from the picture before in
// the share closest to half; once the screen is steady again, that frame is
// written when it differs from both pictures in 20 to 80 % of its area (else the
// next change is tried, up to four). Then it presses a key and waits for the saver
// to end. Exit code 0 when a frame was written and the saver ended.
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "Graphics.h"

namespace {

const DWORD kPeriodMs = 15;
const int kSteadyFrames = 10;  // unchanged this many grabs: a picture stands
const int kTries = 4;

struct Frame {
    std::vector<std::uint32_t> pixels;
    bool operator==(const Frame& other) const { return pixels == other.pixels; }
};

class ScreenGrabber {
public:
    ScreenGrabber() : width_(GetSystemMetrics(SM_CXSCREEN)), height_(GetSystemMetrics(SM_CYSCREEN)) {
        screen_ = GetDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dib_ = CreateDIBSection(screen_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        memory_ = CreateCompatibleDC(screen_);
        old_ = SelectObject(memory_, dib_);
    }
    ~ScreenGrabber() {
        SelectObject(memory_, old_);
        DeleteDC(memory_);
        DeleteObject(dib_);
        ReleaseDC(nullptr, screen_);
    }
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Frame Grab() {
        BitBlt(memory_, 0, 0, width_, height_, screen_, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* p = static_cast<const std::uint32_t*>(bits_);
        Frame frame;
        frame.pixels.assign(p, p + static_cast<size_t>(width_) * height_);
        for (auto& pixel : frame.pixels) pixel &= 0xFFFFFF;
        return frame;
    }

private:
    int width_, height_;
    HDC screen_;
    HDC memory_;
    HBITMAP dib_;
    HGDIOBJ old_;
    void* bits_ = nullptr;
};

double DifferingShare(const Frame& a, const Frame& b) {
    size_t differ = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
    return a.pixels.empty() ? 0 : 100.0 * differ / a.pixels.size();
}

double BlackShare(const Frame& f) {
    size_t black = 0;
    for (std::uint32_t p : f.pixels) black += p == 0;
    return f.pixels.empty() ? 100 : 100.0 * black / f.pixels.size();
}

// Grabs every period until the screen stands still for kSteadyFrames grabs and the
// test holds for it; each grab is handed to onFrame first. False after the time-out.
template <typename Test, typename OnFrame>
bool WaitForSteady(ScreenGrabber& grabber, Frame& steady, DWORD timeoutMs, Test accept, OnFrame onFrame) {
    const DWORD start = GetTickCount();
    Frame last = grabber.Grab();
    int same = 0;
    while (GetTickCount() - start < timeoutMs) {
        const DWORD at = GetTickCount();
        Frame now = grabber.Grab();
        onFrame(now);
        same = now == last ? same + 1 : 0;
        last = std::move(now);
        if (same >= kSteadyFrames && accept(last)) {
            steady = last;
            return true;
        }
        const DWORD spent = GetTickCount() - at;
        if (spent < kPeriodMs) Sleep(kPeriodMs - spent);
    }
    return false;
}

bool WriteBmp(const Frame& frame, int width, int height, const std::string& path) {
    try {
        classlib::TBitmap bitmap;
        bitmap.SetPixelFormat(classlib::pf32bit);
        bitmap.SetSize(width, height);
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<std::uint32_t*>(bitmap.ScanLine(y));
            for (int x = 0; x < width; ++x) row[x] = frame.pixels[static_cast<size_t>(y) * width + x];
        }
        bitmap.SaveToFile(path);
        return true;
    } catch (const classlib::Exception& e) {
        std::fprintf(stderr, "screengrab: %s\n", e.Message().c_str());
        return false;
    }
}

void PressKey() {
    INPUT keys[2] = {};
    for (INPUT& k : keys) {
        k.type = INPUT_KEYBOARD;
        k.ki.wVk = VK_SPACE;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof keys[0]);
}

HWND SaverWindow() { return FindWindowA("ScrClass", "SaverWindow"); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvo-screengrab OUT.bmp\n");
        return 2;
    }
    const DWORD started = GetTickCount();
    while (!SaverWindow() && GetTickCount() - started < 30000) Sleep(20);
    if (!SaverWindow()) {
        std::fprintf(stderr, "screengrab: no screen saver window came up\n");
        return 1;
    }
    ScreenGrabber grabber;
    Frame before;
    bool written = false;
    if (!WaitForSteady(grabber, before, 30000, [](const Frame& f) { return BlackShare(f) < 50; },
                       [](const Frame&) {})) {
        std::fprintf(stderr, "screengrab: the first picture did not come\n");
    } else {
        for (int attempt = 0; attempt < kTries && !written; ++attempt) {
            // The frame nearest to half changed, while the next picture comes in.
            Frame middle;
            double middleShare = -1;
            const auto keepMiddle = [&](const Frame& f) {
                const double share = DifferingShare(f, before);
                if (share > 0 && (middleShare < 0 || std::abs(share - 50) < std::abs(middleShare - 50))) {
                    middle = f;
                    middleShare = share;
                }
            };
            Frame after;
            const auto changed = [&](const Frame& f) { return DifferingShare(f, before) > 0; };
            if (!WaitForSteady(grabber, after, 120000, changed, keepMiddle)) break;
            const double fromAfter = middleShare < 0 ? 0 : DifferingShare(middle, after);
            std::printf("screengrab: change %d: the frame nearest to half differs from the picture before in "
                        "%.1f %% and from the one after in %.1f %% of its area\n",
                        attempt + 1, middleShare, fromAfter);
            if (middleShare >= 20 && middleShare <= 80 && fromAfter >= 20 && fromAfter <= 80)
                written = WriteBmp(middle, grabber.Width(), grabber.Height(), argv[1]);
            before = std::move(after);
        }
    }
    if (!written) std::fprintf(stderr, "screengrab: no frame of a transition was caught\n");

    PressKey();
    const DWORD pressed = GetTickCount();
    while (SaverWindow() && GetTickCount() - pressed < 10000) Sleep(20);
    if (SaverWindow()) {
        std::fprintf(stderr, "screengrab: the screen saver did not end on a key press\n");
        return 1;
    }
    std::printf("screengrab: the screen saver ended on a key press\n");
    return written ? 0 : 1;
}
