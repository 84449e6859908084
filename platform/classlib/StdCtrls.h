#pragma once
// The standard controls: labels, push buttons, check boxes, group boxes, edit boxes
// and drop-down lists.
#include <string>
#include <vector>

#include "Controls.h"
#include "LongText.h"

namespace classlib {

// A text drawn by its parent (no window of its own). With AutoSize (the default) the
// label takes the size of its text, keeping its left and top; an "&" marks an
// accelerator (Alt+letter focuses the control after the label) and "&&" shows one "&". Its background is its colour (the parent's
// until given one) unless Transparent; a disabled label is drawn engraved.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TControl* parent);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    bool AcceleratorFocusesNext() const override { return true; }

protected:
    void FontChanged() override;
    void Paint(HDC dc, const RECT& bounds) override;

private:
    UINT TextFormat() const;
    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    bool wordWrap_ = false;
    bool transparent_ = false;
};

// A push button. Click (by the user, BM_CLICK or a call) sets the parent form's
// ModalResult to the button's own when that is not mrNone, then fires OnClick.
class TButton : public TControl {
public:
    explicit TButton(TControl* parent);

    virtual void Click();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    TNotifyEvent OnClick;

protected:
    TButton(TControl* parent, DWORD style);
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    TModalResult modalResult_ = mrNone;
};

// A check box. A click toggles it and fires OnClick; setting Checked to another state
// fires OnClick too (Wine sends no notification for BM_SETCHECK).
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TControl* parent);

    bool Checked() const;
    void SetChecked(bool checked);

    TNotifyEvent OnClick;

protected:
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// A frame with a caption around other controls; drawn here, so that its children's
// notifications reach them and graphic children show on it. Disabling it disables
// every control inside too, as they look.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(TControl* parent);
    void SetGroupEnabled(bool enabled);
    bool AcceleratorFocusesNext() const override { return true; }

protected:
    void PaintWindow(HDC dc) override;
};

// A one-line edit box with a sunken border. With a password character it shows that
// character for each one of its text and refuses every way of copying the text out
// (WM_COPY, WM_CUT, its context menu, Ctrl+Insert, Shift+Delete, Ctrl+C, Ctrl+X);
// pasting and deleting still work. Its text then answers only its own thread:
// WM_GETTEXT, WM_GETTEXTLENGTH and EM_GETLINE sent from another thread or process
// get an empty text (Windows refuses another program a password box's text, Wine
// does not); Text() reads it. Only SetPasswordChar changes the mask: an
// EM_SETPASSWORDCHAR sent or posted from anywhere changes nothing.
// The box's own messages (Text(), SetPasswordChar) are never refused, also while
// its thread handles a message another program sent (a page made by a click that
// a screen reader sends).
class TEdit : public TControl {
public:
    explicit TEdit(TControl* parent);

    // A text set longer than MaxLength comes whole (not as shown) while the box is
    // not modified.
    std::string Text() const;
    // The text is then not modified; longer than MaxLength, it shows cut at it
    // (TLongText: a long text in an edit control costs long to lay out).
    void SetText(const std::string& text);
    // Whether the box shows only the start of the text set (and was not typed into).
    bool ShowsCut() const { return long_.Cut() && !Modified(); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);  // 0: no limit; cuts typing and pasting, not what SetText keeps
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);  // the user cannot change the text; SetText still can
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);  // 0: the text shows
    // Whether the user changed the text since it was set or marked unmodified.
    bool Modified() const;
    void SetModified(bool modified);
    void SelectAll();

    TNotifyEvent OnChange;  // the text changed (by typing or SetText)
    TNotifyEvent OnEnter;   // the focus came from another control of the form (run from a posted message)

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    class OwnCall;
    bool RefusesCopy(UINT message, WPARAM wParam) const;
    bool RefusesOtherThread(UINT message) const;
    int maxLength_ = 0;
    char passwordChar_ = 0;
    mutable bool ownCall_ = false;  // the box's own message to its window is under way (OwnCall)
    TLongText long_;
    bool settingText_ = false;
};

// A drop-down list (the user cannot type). Setting ItemIndex is silent; OnChange
// fires only when the user picks an item (CBN_SELCHANGE). Handlers are plain
// members: a caller may take OnChange away and put it back.
class TComboBox : public TControl {
public:
    explicit TComboBox(TControl* parent);

    void Clear();
    int Add(const std::string& item);  // its index
    int Count() const;
    std::string Item(int index) const;  // "" out of range
    int IndexOf(const std::string& item) const;  // ignoring case; -1 when absent
    int ItemIndex() const;               // -1: none selected
    void SetItemIndex(int index);
    std::string Text() const;            // the selected item, "" when none

    TNotifyEvent OnChange;

protected:
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace classlib
