#pragma once
// TScrPreviewImageForm: the hidden main form of the screen saver, carrying the
// built-in preview picture (a 152 x 112 JPEG among the program's resources) that the
// preview window shows.
#include "ExtCtrls.h"
#include "Forms.h"
#include "JpegImage.h"

// The picture's resource: RCDATA of this name.
constexpr const char* kScrPreviewResource = "SCRPREVIEW";

class TScrPreviewImageForm : public classlib::TForm {
public:
    // Reads the picture from the running program's resources; raises EResNotFound
    // or EInvalidGraphic when it is missing or broken.
    explicit TScrPreviewImageForm(classlib::TComponent* owner);
    ~TScrPreviewImageForm() override;

    classlib::TImage* Image1 = nullptr;  // shows Picture
    imagereaders::TJPEGImage Picture;
};

// The form while it exists (made once per process).
extern TScrPreviewImageForm* ScrPreviewImageForm;
