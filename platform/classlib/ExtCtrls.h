#pragma once
// TImage, a picture drawn by its parent; TPanel, a bevelled area that holds other
// controls; and TTimer.
#include <memory>

#include "Controls.h"
#include "Graphics.h"

namespace classlib {

// Shows a picture (a copy of a TBitmap, or a bitmap handle it owns) at its top-left
// corner, centred or stretched to its bounds; with Transparent the colour of the
// picture's bottom-left pixel is left out, so the parent shows through.
class TImage : public TGraphicControl {
public:
    explicit TImage(TControl* parent);

    void SetBitmap(GdiObject<HBITMAP> bitmap);
    HBITMAP Bitmap() const;
    // A copy of the bitmap becomes the picture; its own transparency settings are not used.
    void SetPicture(const TBitmap& picture);
    void ClearPicture();
    // The picture (empty when none or when set as a handle).
    const TBitmap& Picture() const { return picture_; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);

protected:
    void Paint(HDC dc, const RECT& bounds) override;

private:
    GdiObject<HBITMAP> bitmap_;
    TBitmap picture_;
    bool transparent_ = false;
    bool stretch_ = false;
    bool center_ = false;
};

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBevelEdge : unsigned { beLeft = BF_LEFT, beTop = BF_TOP, beRight = BF_RIGHT, beBottom = BF_BOTTOM };
using TBevelEdges = unsigned;

// A window of its own class that holds other controls: an outer and an inner bevel
// on the chosen edges, BorderWidth pixels apart, an optional single black frame, and
// its caption in the inner area (centred by default, or left with the border width
// as margin). A click on the panel itself, not on a graphic control on it, fires
// OnClick.
class TPanel : public TControl {
public:
    explicit TPanel(TControl* parent);

    void SetBevelOuter(TBevelCut bevel);
    void SetBevelInner(TBevelCut bevel);
    void SetBevelEdges(TBevelEdges edges);
    void SetBorderWidth(int width);
    void SetBorderSingle(bool single);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    TNotifyEvent OnClick;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PaintWindow(HDC dc) override;

private:
    TBevelCut outer_ = bvRaised, inner_ = bvNone;
    TBevelEdges edges_ = beLeft | beTop | beRight | beBottom;
    int borderWidth_ = 0;
    bool single_ = false;
    TAlignment alignment_ = taCenter;
    bool pressed_ = false;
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
