#include "ExtCtrls.h"

#include <exception>

#include "Application.h"
#include "Exceptions.h"

namespace classlib {

TImage::TImage(TControl* parent) : TControl(parent, parent) {
    RegisterWindowClass("TImage");
    CreateHandle("TImage", WS_VISIBLE, 0, 0, 0, 105, 105);
}

void TImage::SetBitmap(GdiObject<HBITMAP> bitmap) {
    bitmap_ = std::move(bitmap);
    Invalidate();
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Invalidate();
}

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // painted as a whole in WM_PAINT
    case WM_PAINT: {
        PaintDc paint(Handle());
        const HDC dc = paint.get();
        RECT client;
        GetClientRect(Handle(), &client);
        FillBackground(dc, client);
        if (bitmap_) {
            BITMAP bm{};
            GetObjectA(bitmap_.get(), sizeof bm, &bm);
            MemoryDc mem(CreateCompatibleDC(dc));
            SelectedObject selected(mem.get(), bitmap_.get());
            if (transparent_) {
                const COLORREF key = GetPixel(mem.get(), 0, bm.bmHeight - 1);
                TransparentBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, mem.get(), 0, 0, bm.bmWidth, bm.bmHeight, key);
            } else {
                BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, mem.get(), 0, 0, SRCCOPY);
            }
        }
        return 0;
    }
    default:
        return TControl::WndProc(message, wParam, lParam);
    }
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TTimerWindow";
        if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            throw EOutOfResources("Cannot register window class TTimerWindow");
        registered = true;
    }
    window_ = CreateWindowExA(0, "TTimerWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (!window_) throw EOutOfResources("Error creating window TTimerWindow");
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    UpdateTimer();
}

TTimer::~TTimer() {
    KillTimer(window_, 1);
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned milliseconds) {
    interval_ = milliseconds;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    KillTimer(window_, 1);
    if (enabled_ && interval_ > 0 && !SetTimer(window_, 1, interval_, nullptr))
        throw EOutOfResources("Not enough timers available");
}

LRESULT CALLBACK TTimer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TTimer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && message == WM_TIMER) {
        try {
            if (self->OnTimer) self->OnTimer(self);
        } catch (...) {
            try {
                Application->HandleException(std::current_exception());
            } catch (...) {
            }
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace classlib
