#pragma once
// TScreen: the sizes of the primary monitor and of the desktop that spans all
// monitors, read afresh at each call.
namespace classlib {

class TScreen {
public:
    int Width() const;          // the primary monitor
    int Height() const;
    int DesktopWidth() const;   // the virtual desktop of all monitors
    int DesktopHeight() const;
};

extern TScreen* const Screen;

}  // namespace classlib
