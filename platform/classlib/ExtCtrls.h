#pragma once
// TImage, a picture in a window of its own, and TTimer.
#include "Controls.h"

namespace classlib {

// Shows a bitmap at its top-left corner over the parent's colour; with Transparent
// the colour of the bitmap's bottom-left pixel is left out.
class TImage : public TControl {
public:
    explicit TImage(TControl* parent);

    void SetBitmap(GdiObject<HBITMAP> bitmap);
    HBITMAP Bitmap() const { return bitmap_.get(); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    GdiObject<HBITMAP> bitmap_;
    bool transparent_ = false;
};

// Fires OnTimer every Interval milliseconds while Enabled (the default) and a
// message loop of the thread runs. The timer lives in a message-only window of its
// own, which goes with the timer.
class TTimer : public TComponent, private MessageTarget {
public:
    explicit TTimer(TComponent* owner);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned milliseconds);

    TNotifyEvent OnTimer;

private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void UpdateTimer();
    ObjectWindow window_;
    bool enabled_ = true;
    unsigned interval_ = 1000;
};

}  // namespace classlib
