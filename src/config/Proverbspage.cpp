// The Proverbs page: its two tabs and the proverb list. The list, the schemes and the
// proverb options are filled and stored here.
#include "Main.h"

#include "Builtinpictures.h"
#include "Canvas.h"
#include "Pagecontrols.h"

namespace {

classlib::TSpeedButton* GlyphButton(classlib::TControl* parent, int left, int top, const classlib::TBitmap& glyph,
                                    const char* hint) {
    auto* button = Placed(new classlib::TSpeedButton(parent), left, top, 23, 22);
    button->SetGlyph(glyph);
    button->SetHint(hint);
    return button;
}

// The three alignment buttons of a text box (one group, tags 0..2) and its font
// button, in a row from left; the button of pressed is down.
void MakeAlignmentButtons(classlib::TControl* parent, int left, int top, int group,
                          classlib::TSpeedButton* (&buttons)[4], int pressed) {
    static const char* const kHints[] = {"LeftJustify", "Center", "RightJustify"};
    for (int i = 0; i < 3; ++i) {
        classlib::TBitmap glyph;
        builtinpictures::DrawAlignGlyph(glyph, i);
        buttons[i] = GlyphButton(parent, left + 23 * i, top, glyph, kHints[i]);
        buttons[i]->SetFlat(true);
        buttons[i]->SetGroupIndex(group);
        buttons[i]->Tag = i;
    }
    buttons[pressed]->SetDown(true);
    classlib::TBitmap glyph;
    builtinpictures::DrawFontGlyph(glyph);
    buttons[3] = GlyphButton(parent, left + 23 * 3 + 4, top, glyph, "Font");
    buttons[3]->SetFlat(true);
}

classlib::TSpeedButton* ArrowButton(classlib::TControl* parent, int left, int top, bool up, const char* hint) {
    classlib::TBitmap glyph;
    builtinpictures::DrawArrowGlyph(glyph, up);
    auto* button = GlyphButton(parent, left, top, glyph, hint);
    button->SetBounds(left, top, 26, 25);
    return button;
}

classlib::TMemo* MakeEditingMemo(classlib::TControl* parent, const RECT& place, classlib::TAlignment alignment) {
    auto* memo = new classlib::TMemo(parent, alignment);
    memo->SetBounds(place.left, place.top, place.right - place.left, place.bottom - place.top);
    memo->SetColor(classlib::clSilver);
    return memo;
}

}  // namespace

void TMainForm::CreateProverbsPage() {
    ProverbsPageControl = MakeSubPageControl(TabSheet_Proverbs, {"Proverbs", "Proverb Options"});
    ProverbsTabSheet = ProverbsPageControl->Pages(0);
    ProverbOptionsTabSheet = ProverbsPageControl->Pages(1);
    classlib::TTabSheet* tab = ProverbsTabSheet;

    MakeLabel(tab, 8, 12, "Sche&me:");
    PvbSchemeCB = Placed(new classlib::TComboBox(tab), 58, 8, 140, 200);
    PvbSchemeCB->SetHint("Click to select a proverb scheme");
    PvbSchemeNewBtn = MakeButton(tab, 204, 7, 50, "&New", "");
    PvbSchemeSaveBtn = MakeButton(tab, 256, 7, 50, "Sa&ve", "");
    PvbSchemeDeleteBtn = MakeButton(tab, 308, 7, 52, "&Delete", "");

    PvbListView = MakeRecordList(tab, classlib::Bounds(8, 36, 528, 150),
                                 {{"Proverb text", -1}, {"Origin", 70}});
    PvbUpBtn = ArrowButton(tab, 8, 192, true, "Move selected item up");
    PvbDownBtn = ArrowButton(tab, 36, 192, false, "Move selected item down");
    PvbRemoveBtn = MakeButton(tab, 68, 192, 70, "&Remove", "Remove selected proverb");
    PvbRemoveAllBtn = MakeButton(tab, 140, 192, 40, "All", "");
    PvbResetBtn = MakeButton(tab, 326, 192, 68, "Re&set", "Reset for adding new proverb");
    PvbAddBtn = MakeButton(tab, 397, 192, 68, "&Add", "Add proverb to the list");
    PvbModifyBtn = MakeButton(tab, 468, 192, 68, "&Modify", "Confirm modification to selected proverb");

    MakeLabel(tab, 8, 226, "Proverb Text:");
    classlib::TSpeedButton* textButtons[4];
    MakeAlignmentButtons(tab, 441, 220, 1, textButtons, 1);
    PvbTextAlignLeftBtn = textButtons[0];
    PvbTextAlignCenterBtn = textButtons[1];
    PvbTextAlignRightBtn = textButtons[2];
    PvbTextFontBtn = textButtons[3];
    PvbTextMemo = MakeEditingMemo(tab, classlib::Bounds(8, 244, 528, 56), classlib::taCenter);

    MakeLabel(tab, 8, 310, "Origin:");
    PvbOriginMemo = MakeEditingMemo(tab, classlib::Bounds(52, 306, 384, 36), classlib::taRightJustify);
    classlib::TSpeedButton* originButtons[4];
    MakeAlignmentButtons(tab, 441, 306, 2, originButtons, 2);
    PvbOriginAlignLeftBtn = originButtons[0];
    PvbOriginAlignCenterBtn = originButtons[1];
    PvbOriginAlignRightBtn = originButtons[2];
    PvbOriginFontBtn = originButtons[3];

    CreateProverbOptionsTab();
}

// Until the page is built the scheme is written back as loaded.
void TMainForm::StoreProverbList() {}
