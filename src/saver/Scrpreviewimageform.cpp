/*
 * Builds the hidden form that carries the preview picture: the JPEG comes from the program's
 * RCDATA resource, and both the client area and the single image control take its size. The
 * control gets a DIB-section copy of the decoded pixels.
 */
#include "Scrpreviewimageform.h"

#include "Resources.h"

TScrPreviewImageForm* ScrPreviewImageForm = nullptr;

TScrPreviewImageForm::TScrPreviewImageForm(classlib::TComponent* owner)
    : classlib::TForm(owner, "TScrPreviewImageForm") {
    SetCaption("ScrPreviewImageForm");
    Picture.LoadFromBytes(classlib::ReadResourceBytes(kScrPreviewResource, RT_RCDATA));
    Image1 = new classlib::TImage(this);
    Image1->SetBounds(0, 0, Picture.Width(), Picture.Height());
    SetClientSize(Picture.Width(), Picture.Height());
    // A picture that gives no bitmap leaves the image control empty.
    if (const classlib::TBitmap* pixels = Picture.AsBitmap())
        Image1->SetBitmap(classlib::GdiObject<HBITMAP>(static_cast<HBITMAP>(
            CopyImage(pixels->Handle(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))));
    ScrPreviewImageForm = this;
}

TScrPreviewImageForm::~TScrPreviewImageForm() {
    // The global is cleared only while it still names this form.
    if (ScrPreviewImageForm == this) ScrPreviewImageForm = nullptr;
}
