#pragma once
// TMemo: a multi-line edit control with word wrap on and a sunken border. Its lines
// are the control's own, after wrapping at its usable width.
//
// As the proverb renderer uses it (the defaults): no scroll bar, no limit, and line
// breaks made CR LF. As an editing box: a limit on what the user types or pastes, a
// vertical scroll bar, Enter swallowed, its own colour, the text shown exactly as
// given, and the modified flag of the control. A text set that is longer than the
// limit shows cut at it (TLongText), and Text() gives it whole until the user types.
// It takes no tabs: Tab and Shift+Tab move the focus on, as from any other control.
#include <string>
#include <vector>

#include "Controls.h"
#include "LongText.h"

namespace classlib {

enum TScrollStyle { ssNone, ssVertical };

class TMemo : public TControl {
public:
    explicit TMemo(TControl* parent);
    // Made with its alignment (and scroll bar) at once (SetAlignment and
    // SetScrollBars make the window again).
    TMemo(TControl* parent, TAlignment alignment, TScrollStyle scrollBars = ssNone);

    TAlignment Alignment() const { return alignment_; }
    // The edit control takes its alignment only when it is made: the window is made
    // again, keeping text, font, colour, place, visibility, enabling, limit, scroll
    // bar, modified flag, tab order, focus and selection.
    void SetAlignment(TAlignment alignment);

    void Clear() { SetText(std::string()); }
    // The whole content, lines joined by CR LF; a text set longer than MaxLength
    // comes whole (not as shown) while the box is not modified.
    std::string Text() const;
    // With line breaks normalized (the default), a lone CR or LF becomes CR LF first:
    // CR LF is the control's line break, while a bare LF breaks a line under Wine and
    // shows as a glyph under Windows. Without, the text goes in as given, so that it
    // reads back byte for byte. A text longer than MaxLength shows cut at it, and
    // Text() still gives it whole; the box counts as unmodified.
    void SetText(const std::string& text);
    // Whether the box shows only the start of the text set (and was not typed into).
    bool ShowsCut() const { return long_.Cut() && !Modified(); }
    void SetCaption(const std::string& caption) override { SetText(caption); }
    bool NormalizesLineBreaks() const { return normalizeLineBreaks_; }
    void SetNormalizesLineBreaks(bool normalize) { normalizeLineBreaks_ = normalize; }

    // At most this many characters typed or pasted; 0: no limit but the control's own.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle scrollBars);  // the window is made again
    // Off: Enter (and Ctrl+Enter) makes no new line; pasted line breaks still go in.
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool want) { wantReturns_ = want; }

    // Whether the user changed the text since it was last set (or the flag cleared).
    bool Modified() const;
    void SetModified(bool modified);
    void SelectAll();
    // The selection: its start and length in characters.
    int SelStart() const;
    int SelLength() const;
    void Select(int start, int length);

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

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void MakeWindow(int left, int top, int width, int height, bool visible);
    void RemakeWindow();
    std::string WindowText() const;  // what the control holds
    TLongText long_;
    bool settingText_ = false;
    TAlignment alignment_ = taLeftJustify;
    bool normalizeLineBreaks_ = true;
    int maxLength_ = 0;
    TScrollStyle scrollBars_ = ssNone;
    bool wantReturns_ = true;
};

}  // namespace classlib
