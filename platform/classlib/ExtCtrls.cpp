#include "ExtCtrls.h"

#include "Exceptions.h"

namespace classlib {

namespace {
const char kTimerClass[] = "TTimerWindow";
}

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
    RegisterWindowClass(kTimerClass);
    window_.Create(*this, kTimerClass, "", 0, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
    UpdateTimer();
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
    KillTimer(window_.Handle(), 1);
    if (enabled_ && interval_ > 0 && !SetTimer(window_.Handle(), 1, interval_, nullptr))
        throw EOutOfResources("Not enough timers available");
}

LRESULT TTimer::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER) return window_.Default(message, wParam, lParam);
    if (OnTimer) OnTimer(this);
    return 0;
}

}  // namespace classlib
