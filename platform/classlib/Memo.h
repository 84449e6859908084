#pragma once
// TMemo: a multi-line edit control with word wrap on, no scroll bars and a sunken
// border. Its lines are the control's own, after wrapping at its usable width.
#include <string>
#include <vector>

#include "Controls.h"

namespace classlib {

class TMemo : public TControl {
public:
    explicit TMemo(TControl* parent);
    // Made with its alignment at once (SetAlignment makes the window again).
    TMemo(TControl* parent, TAlignment alignment);

    TAlignment Alignment() const { return alignment_; }
    // The edit control takes its alignment only when it is made: the window is made
    // again, keeping text, font, place and visibility.
    void SetAlignment(TAlignment alignment);

    void Clear() { SetText(std::string()); }
    // The whole content, lines joined by CR LF.
    std::string Text() const;
    // A lone CR or LF becomes CR LF first: CR LF is the control's line break, while a
    // bare LF breaks a line under Wine and shows as a glyph under Windows.
    void SetText(const std::string& text);
    void SetCaption(const std::string& caption) override { SetText(caption); }

    // The lines as the control shows them; as in the class library, a last line that
    // is empty does not count, so an empty memo has none and a text ending in a line
    // break has no empty line after it.
    int LineCount() const;
    std::string Line(int index) const;  // "" out of range
    std::vector<std::string> Lines() const;

    // The width in pixels that the control wraps at (its formatting rectangle).
    int WrapWidth() const;

    // Every lone CR and every lone LF of text as CR LF.
    static std::string NormalizeLineBreaks(const std::string& text);

private:
    void MakeWindow(int left, int top, int width, int height, bool visible);
    TAlignment alignment_ = taLeftJustify;
};

}  // namespace classlib
