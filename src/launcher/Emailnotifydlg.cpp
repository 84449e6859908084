/*
 * Draws the dialog's two pictures in code and builds the new-mail form with its image, label, two
 * buttons and timer. Picture makes a 24-bit DIB section, paints it all in the left-out colour and
 * hands a canvas to a drawing callback, which uses the Shape, Line and Envelope helpers. The
 * constructor connects the buttons' clicks and the timer's ticks to the form's handlers.
 * ShowEMailNotifyDlg enables the timer only for the modal run, so the label blinks only while the
 * dialog is open.
 */
#include "Emailnotifydlg.h"

#include "Canvas.h"
#include "Colors.h"
#include "Exceptions.h"
#include "Functions.h"

namespace {
using classlib::TCanvas;

// The pictures' colours as the class library keeps them (red in the low byte).
constexpr classlib::TColor Rgb(int red, int green, int blue) { return red | green << 8 | blue << 16; }

constexpr classlib::TColor kLeftOut = Rgb(255, 0, 255);  // never drawn: the transparent colour

// A 24-bit picture of the size, filled with the left-out colour, handed to draw.
template <typename Draw>
classlib::GdiObject<HBITMAP> Picture(int width, int height, Draw draw) {
    // Zeroing the whole header leaves the fields not set below, such as the image size and colour
    // counts, at 0.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height makes a bottom-up DIB, but canvas coordinates still count y from the top.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    classlib::GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    classlib::MemoryDc dc(CreateCompatibleDC(nullptr));
    // The check comes after both are made, so the wrappers release whichever one did succeed.
    if (!bitmap || !dc) throw classlib::EOutOfResources("Out of system resources");
    classlib::SelectedObject selected(dc.get(), bitmap.get());
    {
        // The canvas lives only in this block, so it is gone before the flush and the return.
        TCanvas canvas(dc.get());
        // Every pixel the callback leaves untouched keeps kLeftOut, which the transparent image
        // and the glyph then leave undrawn.
        canvas.Brush.Color = kLeftOut;
        canvas.FillRect(classlib::Rect(0, 0, width, height));
        draw(canvas);
    }
    // GDI may batch drawing calls, and flushing makes sure they have reached the section's pixels
    // before the bitmap is handed on.
    GdiFlush();
    return bitmap;
}

// The brush and pen colours stay on the canvas after the call, so each later helper sets its own
// colours first.
void Shape(TCanvas& canvas, classlib::TColor fill, classlib::TColor line, void (*shape)(TCanvas&, int, int, int, int),
           int l, int t, int r, int b) {
    canvas.Brush.Color = fill;
    canvas.Pen.Color = line;
    shape(canvas, l, t, r, b);
}

void Box(TCanvas& canvas, int l, int t, int r, int b) { canvas.Rectangle(l, t, r, b); }
// The 12 x 12 ellipse rounds the corners of the mailbox.
void Round(TCanvas& canvas, int l, int t, int r, int b) { canvas.RoundRect(l, t, r, b, 12, 12); }

void Line(TCanvas& canvas, classlib::TColor colour, int x1, int y1, int x2, int y2) {
    canvas.Pen.Color = colour;
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// A letter with its flap: a white rectangle with a V from the top corners.
void Envelope(TCanvas& canvas, int l, int t, int r, int b) {
    Shape(canvas, classlib::clWhite, classlib::clBlack, Box, l, t, r, b);
    // Rectangle leaves out its right edge, so r - 1 is the last column drawn. For Envelope(1, 3,
    // 15, 13), middleX = 7 and middleY = 8, and the flap runs from (1, 3) and (14, 3) to (7, 8).
    const int middleX = (l + r - 1) / 2, middleY = (t + b) / 2;
    Line(canvas, classlib::clBlack, l, t, middleX, middleY);
    Line(canvas, classlib::clBlack, r - 1, t, middleX, middleY);
}
}  // namespace

classlib::GdiObject<HBITMAP> MakeMailPicture() {
    return Picture(40, 58, [](TCanvas& canvas) {
        // The shapes are drawn back to front: the box, at y 10 to 34, covers the post's top from y
        // 30, and the letter overlaps the slot.
        Shape(canvas, Rgb(128, 72, 24), Rgb(80, 40, 8), Box, 17, 30, 24, 58);     // post
        Shape(canvas, Rgb(32, 64, 160), Rgb(16, 32, 96), Round, 1, 10, 34, 34);  // box
        Shape(canvas, Rgb(16, 24, 48), Rgb(16, 24, 48), Box, 5, 16, 20, 22);     // slot
        Envelope(canvas, 8, 2, 27, 16);                                          // the letter going in
        Shape(canvas, Rgb(96, 96, 96), Rgb(64, 64, 64), Box, 34, 6, 36, 24);     // flag pole
        Shape(canvas, Rgb(224, 0, 0), Rgb(160, 0, 0), Box, 36, 6, 40, 13);       // flag, raised
    });
}

classlib::GdiObject<HBITMAP> MakeMailGlyph() {
    return Picture(16, 16, [](TCanvas& canvas) { Envelope(canvas, 1, 3, 15, 13); });
}

// Every control is created with the form as its owner and placed at fixed pixel bounds inside the
// 310 x 132 client area.
TEMailNotifyDlgForm::TEMailNotifyDlgForm(classlib::TComponent* owner)
    : classlib::TForm(owner, "TEMailNotifyDlgForm") {
    SetCaption("Zelvo! Message");
    SetBorderStyle(classlib::bsDialog);
    SetFormStyle(classlib::fsStayOnTop);
    SetPosition(classlib::poDesktopCenter);
    SetClientSize(310, 132);

    Image1 = new classlib::TImage(this);
    Image1->SetBounds(16, 12, 40, 58);
    Image1->SetTransparent(true);
    Image1->SetBitmap(MakeMailPicture());

    MsgLabel = new classlib::TLabel(this);
    // AutoSize is off so that the label keeps its 238-pixel width, and taCenter centres the text
    // within that width.
    MsgLabel->SetAutoSize(false);
    MsgLabel->SetAlignment(classlib::taCenter);
    MsgLabel->SetBounds(64, 30, 238, 24);
    classlib::TFont font = MsgLabel->Font();
    font.Name = "MS Sans Serif";
    font.SetHeight(-19);
    // The label starts red, and the first timer tick turns it black.
    font.Color = classlib::clRed;
    MsgLabel->SetFont(font);
    MsgLabel->SetCaption("You have got email!");

    LaunchEMailClientBtn = new classlib::TBitBtn(this);
    LaunchEMailClientBtn->SetBounds(8, 96, 200, 28);
    LaunchEMailClientBtn->SetCaption("Launch default email client");
    LaunchEMailClientBtn->SetGlyph(MakeMailGlyph());
    LaunchEMailClientBtn->OnClick = [this](classlib::TObject* sender) { LaunchEMailClientBtnClick(sender); };

    CloseBtn = new classlib::TBitBtn(this);
    CloseBtn->SetKind(classlib::bkClose);
    CloseBtn->SetBounds(227, 96, 75, 28);
    // Tab order 0 puts Close first among the controls.
    CloseBtn->SetTabOrder(0);
    CloseBtn->OnClick = [this](classlib::TObject* sender) { CloseBtnClick(sender); };

    Timer = new classlib::TTimer(this);
    Timer->SetEnabled(false);
    // A 500 ms interval changes the colour twice a second, which makes one full blink each second.
    Timer->SetInterval(500);
    Timer->OnTimer = [this](classlib::TObject* sender) { TimerTimer(sender); };
}

void TEMailNotifyDlgForm::LaunchEMailClientBtnClick(classlib::TObject*) {
    LaunchDefaultEmailClient();
    Close();
}

void TEMailNotifyDlgForm::CloseBtnClick(classlib::TObject*) { Close(); }

void TEMailNotifyDlgForm::TimerTimer(classlib::TObject*) {
    classlib::TFont font = MsgLabel->Font();
    // Red goes to black and black back to red. Any other colour also goes to black.
    font.Color = font.Color == classlib::clBlack ? classlib::clRed : classlib::clBlack;
    MsgLabel->SetFont(font);
}

void ShowEMailNotifyDlg(classlib::TComponent* owner) {
    auto dialog = classlib::MakeOwned<TEMailNotifyDlgForm>(owner);
    // The timer is enabled just before ShowModal, which blocks until the dialog closes. Its ticks
    // arrive through the modal message loop.
    dialog->Timer->SetEnabled(true);
    dialog->ShowModal();
    // The timer is stopped once ShowModal returns, so no tick reaches the closed form.
    dialog->Timer->SetEnabled(false);
}
