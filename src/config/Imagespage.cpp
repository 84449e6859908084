// The Images page: its two tabs, the image list and the glass-pane tabs of the image
// options. The list, the schemes and the image options are filled and stored here.
#include "Main.h"

#include "Canvas.h"

void TMainForm::CreateImagesPage() {
    ImagesPageControl = MakeSubPageControl(TabSheet_Images, {"Images", "Image Options"});
    ImagesTabSheet = ImagesPageControl->Pages(0);
    ImageOptionsTabSheet = ImagesPageControl->Pages(1);

    ImgListView = MakeRecordList(ImagesTabSheet, classlib::Bounds(8, 36, 352, 220),
                                 {{"Name", 140}, {"Type", 40}, {"Location", -1}});
    ImgListView->SetMinColumnWidth(20);

    ImgOptGlassPanePageControl = MakeSubPageControl(ImageOptionsTabSheet, {"GlassPane", "Preview"});
    ImgOptGlassPanePageControl->SetBounds(300, 8, 176, 150);
    ImgOptGlassPaneTabSheet = ImgOptGlassPanePageControl->Pages(0);
    ImgOptGlassPanePreviewTabSheet = ImgOptGlassPanePageControl->Pages(1);
}

// Until the page is built the options and the scheme are written back as loaded.
void TMainForm::LoadImageOptions() {}
void TMainForm::LoadImageList() {}
void TMainForm::StoreImageOptions() {}
void TMainForm::StoreImageList() {}
