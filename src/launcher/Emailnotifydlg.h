#pragma once
// The new-mail dialog: a mail picture, the blinking "You have got email!" and the
// buttons to start the mail client or close.
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Handles.h"
#include "StdCtrls.h"

class TEMailNotifyDlgForm : public classlib::TForm {
public:
    explicit TEMailNotifyDlgForm(classlib::TComponent* owner);

    classlib::TImage* Image1;
    classlib::TLabel* MsgLabel;
    classlib::TBitBtn* LaunchEMailClientBtn;
    classlib::TBitBtn* CloseBtn;
    classlib::TTimer* Timer;  // 500 ms, off until the dialog is shown

    void LaunchEMailClientBtnClick(classlib::TObject* sender);
    void CloseBtnClick(classlib::TObject* sender);
    // Black turns red, any other colour black.
    void TimerTimer(classlib::TObject* sender);
};

// Shows the dialog modally, owned by owner, with its label blinking; frees it when
// it is closed.
void ShowEMailNotifyDlg(classlib::TComponent* owner);

// The dialog's pictures, drawn here: a 40 x 58 mailbox with a letter and a 16 x 16
// envelope; the bottom-left pixel of each is the colour left out.
classlib::GdiObject<HBITMAP> MakeMailPicture();
classlib::GdiObject<HBITMAP> MakeMailGlyph();
