#include "Pagecontrols.h"

#include "Builtinpictures.h"
#include "ComCtrls.h"

classlib::TLabel* MakeLabel(classlib::TControl* parent, int left, int top, const std::string& caption) {
    auto* label = new classlib::TLabel(parent);
    label->SetCaption(caption);
    label->SetBounds(left, top, label->Width(), label->Height());
    return label;
}

classlib::TGroupBox* MakeGroup(classlib::TControl* parent, int left, int top, int width, int height,
                               const std::string& caption) {
    auto* group = Placed(new classlib::TGroupBox(parent), left, top, width, height);
    group->SetCaption(caption);
    return group;
}

classlib::TCheckBox* MakeCheckBox(classlib::TControl* parent, int left, int top, int width,
                                  const std::string& caption, bool checked) {
    auto* box = Placed(new classlib::TCheckBox(parent), left, top, width, 17);
    box->SetCaption(caption);
    box->SetChecked(checked);
    return box;
}

classlib::TBitBtn* MakeButton(classlib::TControl* parent, int left, int top, int width, const std::string& caption,
                              const std::string& hint) {
    auto* button = Placed(new classlib::TBitBtn(parent), left, top, width, 25);
    button->SetCaption(caption);
    if (!hint.empty()) button->SetHint(hint);
    return button;
}

classlib::TSpeedButton* MakeArrowButton(classlib::TControl* parent, int left, int top, bool up,
                                        const std::string& hint) {
    auto* button = Placed(new classlib::TSpeedButton(parent), left, top, 26, 25);
    classlib::TBitmap glyph;
    builtinpictures::DrawArrowGlyph(glyph, up);
    button->SetGlyph(glyph);
    button->SetHint(hint);
    return button;
}

std::pair<classlib::TEdit*, classlib::TUpDown*> MakeNumberBox(classlib::TControl* parent, int left, int top,
                                                             int width, int maxLength, int min, int max,
                                                             const std::string& hint) {
    auto* edit = Placed(new classlib::TEdit(parent), left, top, width, 21);
    edit->SetMaxLength(maxLength);
    if (!hint.empty()) edit->SetHint(hint);
    auto* upDown = new classlib::TUpDown(parent);
    upDown->SetAssociate(edit);
    upDown->SetRange(min, max);
    return {edit, upDown};
}
