#pragma once
// Shared by the screen saver's tests: a plain window of the test's own to draw
// into and read back, and pictures whose pixels name their position.
#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Graphics.h"

namespace savertest {

// 0xRRGGBB pixels of a window or the screen, row by row.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Reads the device context's rectangle (0, 0)-(width, height).
inline Frame Grab(HDC dc, int width, int height) {
    Frame frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(static_cast<size_t>(width) * height, 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    for (size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = p[i] & 0xFFFFFF;
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(dib);
    return frame;
}

inline Frame GrabWindow(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    HDC dc = GetDC(window);
    Frame frame = Grab(dc, r.right, r.bottom);
    ReleaseDC(window, dc);
    return frame;
}

// A visible top-most pop-up of the test at (0, 0), painted in one colour.
class TestWindow {
public:
    TestWindow(int width, int height, COLORREF colour) : brush_(CreateSolidBrush(colour)) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = brush_;
        className_ = "ZelvoSaverTestWindow" + std::to_string(++Counter());
        wc.lpszClassName = className_.c_str();
        RegisterClassA(&wc);
        window_ = CreateWindowExA(WS_EX_TOPMOST, className_.c_str(), "saver test window", WS_POPUP | WS_VISIBLE, 0,
                                  0, width, height, nullptr, nullptr, wc.hInstance, nullptr);
        if (!window_) throw std::runtime_error("cannot make the test window");
        Fill(colour);
    }
    ~TestWindow() {
        DestroyWindow(window_);
        UnregisterClassA(className_.c_str(), GetModuleHandleA(nullptr));
        DeleteObject(brush_);
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND Handle() const { return window_; }
    void Fill(COLORREF colour) const {
        HDC dc = GetDC(window_);
        RECT r{};
        GetClientRect(window_, &r);
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        ReleaseDC(window_, dc);
    }

private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    HBRUSH brush_;
    std::string className_;
    HWND window_ = nullptr;
};

// 0xRRGGBB of a pixel of a picture up to 2048 x 2048 that names its position:
// red and green the low bytes of x and y, blue 0x80 with the high bits of both.
inline std::uint32_t PositionCode(int x, int y) {
    return (static_cast<std::uint32_t>(x & 0xFF) << 16) | (static_cast<std::uint32_t>(y & 0xFF) << 8) | 0x80u |
           static_cast<std::uint32_t>((x >> 8) & 7) | (static_cast<std::uint32_t>((y >> 8) & 7) << 3);
}

// A pf32bit bitmap of position codes.
inline void PaintPositionCodes(classlib::TBitmap& bitmap, int width, int height) {
    bitmap.SetPixelFormat(classlib::pf32bit);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint32_t*>(bitmap.ScanLine(y));
        for (int x = 0; x < width; ++x) row[x] = PositionCode(x, y);
    }
}

}  // namespace savertest
