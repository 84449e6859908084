#pragma once
// The class library's message dialogs and its input box. They are standard
// "#32770" dialogs built in memory (a system icon, the text, push buttons whose
// identifiers are the modal results) and make no sound: callers sound the beep they
// choose before them.
#include <windows.h>

#include <initializer_list>
#include <string>

#include "Colors.h"
#include "Controls.h"
#include "Font.h"

namespace classlib {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel };

class TMsgDlgButtons {
public:
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn b : buttons) bits_ |= 1u << b;
    }
    bool Contains(TMsgDlgBtn b) const { return (bits_ & (1u << b)) != 0; }
    bool Empty() const { return bits_ == 0; }

private:
    unsigned bits_ = 0;
};

// Caption ("Warning", "Error", "Information", "Confirm") and system icon
// (IDI_EXCLAMATION, IDI_HAND, IDI_ASTERISK, IDI_QUESTION) of a kind.
const char* MessageDlgCaption(TMsgDlgType type);
LPCSTR MessageDlgIcon(TMsgDlgType type);

// Buttons in the order Yes, No, OK, Cancel, captioned "&Yes", "&No", "OK", "Cancel".
// OK (else Yes) is the default button; Esc and the close box give the result of
// Cancel, else No, else OK. The text shows "&&" as "&". Returns the modal result of
// the button pressed (mrYes, mrNo, mrOk, mrCancel), mrNone when no dialog could be made.
// helpContext is accepted for the callers' sake; there is no help system.
int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// The dialog behind MessageDlg and the exception display: any caption, a system icon
// (or null for none), and with prefixes false every "&" of the text shown as it is.
// A text longer than kBoxTextLimit shows cut there (as TLongText::Part cuts) with
// "..." after it: a box's text may come from outside (a name in a file, an error's
// reason), and the system lays a text of megabytes out in minutes.
constexpr int kBoxTextLimit = 4096;
int ShowModalBox(const std::string& caption, const std::string& text, LPCSTR systemIcon,
                 TMsgDlgButtons buttons, bool prefixes);

// Moves a dialog (any top-level window) so that it stands centred over another
// window, kept inside the work area of the monitor that window is on. A system
// dialog that places itself at the screen's corner is put beside its owner so.
void PlaceOverWindow(HWND dialog, HWND over);

// The input box: a dialog with the caption, the prompt above an edit that starts with
// value (all of it selected), OK and Cancel. True on OK, value then the edit's text;
// false on Cancel, Esc or the close box, value unchanged.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

// The system's colour dialog, starting at Color; Execute shows it modally (owned by
// the active window) and gives true when the user chose a colour, which Color then
// holds. The custom colours last for the program's life.
class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* owner) : TComponent(owner) {}

    TColor Color = clBlack;
    bool Execute();
};

// The system's font dialog (screen fonts with their effects: styles, underline,
// strikeout and colour; any size that is typed), starting at Font; Execute shows it
// modally (owned by the active window) and gives true on OK, Font then holding the
// choice. Sizes go between points and pixels at 96 dpi, as TFont counts them.
class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* owner) : TComponent(owner) {}

    TFont Font;
    bool Execute();

    // The dialog's two forms of a font: the logical font with the colour beside it.
    static LOGFONTA ToLogFont(const TFont& font);
    static TFont FromLogFont(const LOGFONTA& logFont, COLORREF color);
};

}  // namespace classlib
