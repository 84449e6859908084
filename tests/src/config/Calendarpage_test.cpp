// The Calendar page in the settings window: every option shown, stored and saved, the
// number boxes and the user's changes; the enabling by effect; Reset; the preview by
// regions with a fixed today (None, Shadowed, the blend's ends, the intensity mask);
// the counted redraws; a calendar too large for any bitmap; the preview waiting for
// the page to show, and the place a page not made yet tells.
#include "Calendarpage.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "Buttons.h"
#include "DialogWatch.h"
#include "Main.h"
#include "Proverboptionspage.h"
#include "Optionspage.h"
#include "Mouse.h"
#include "Processes.h"
#include "Settingswindow.h"

using testsupport::DialogAnswer;
using testsupport::DialogAnswerer;

namespace {

constexpr int kRedBox = 0x2C2;  // the colour dialog's red edit
// The font dialog's face and size boxes and its colour list.
constexpr int kFaceCombo = 0x470, kSizeCombo = 0x472, kColorCombo = 0x473;
constexpr char kConflictText[] = "Position conflict between proverb and calendar.\n\nPlease choose another position.";

class CalendarPageTest : public testing::Test {
protected:
    // The window with "CldOpts.xml" as given (none: the defaults), on the Calendar page.
    TMainForm* Open(const CCalendarOptions* stored = nullptr) {
        if (stored) {
            CCalendarOptions file;
            file.Assign(*stored);
            EXPECT_TRUE(file.SaveToXMLFile(File()));
        }
        form = window.Open();
        window.TurnTo(2);
        page = form->Page<TCalendarPage>();
        return form;
    }
    std::string File() const { return window.Install().Config() + "CldOpts.xml"; }
    CCalendarOptions Saved() const {
        CCalendarOptions saved;
        EXPECT_TRUE(saved.LoadFromXMLFile(File())) << saved.ErrMsg.Text;
        return saved;
    }
    // Types into a number box and leaves it; returns the boxes shown meanwhile.
    size_t TypeAndLeave(classlib::TEdit* edit, const char* text) {
        edit->SetFocus();
        SetWindowTextA(edit->Handle(), text);
        DialogAnswerer answerer({"OK"});
        page->CldWeekNumCB->SetFocus();
        window.Pump(100);
        return answerer.Count();
    }
    // The colour dialog on a panel, its red typed: the colour it then should have.
    classlib::TColor ChooseRed(classlib::TPanel* panel, int red, void (TCalendarPage::*click)(classlib::TObject*)) {
        DialogAnswerer answerer({DialogAnswer::Typing(std::to_string(red), "OK", kRedBox)});
        const classlib::TColor expected = (panel->Color() & 0xFFFF00) | static_cast<classlib::TColor>(red);
        (page->*click)(panel);
        EXPECT_EQ(1u, answerer.Count());
        return expected;
    }

    testsupport::ScopedClock clock{classlib::EncodeDate(2024, 2, 14) + 0.5};
    testsupport::SettingsWindow window;
    TMainForm* form = nullptr;
    TCalendarPage* page = nullptr;
};

CCalendarOptions EveryMemberChanged() {
    CCalendarOptions o;
    o.TextFont.Name = "Arial";
    o.TextFont.Size = 11;
    o.TextFont.Style = {classlib::fsBold, classlib::fsItalic};
    o.TextFont.Color = 0x00112233;
    o.MonthBkgColor = 0x00A0B0C0;
    o.TextColor = 0x00102030;
    o.TitleBkgColor = 0x00405060;
    o.TitleTextColor = 0x00708090;
    o.TrailingTextColor = 0x00506070;
    o.ShowWeekNumber = true;
    o.ShowToday = false;
    o.ShowTodayCircle = false;
    o.Position.Value = CSquarePosition::spLeftCenter;
    o.Margin = 42;
    o.ReservedBottomMargin = 17;
    o.CalendarEffect.Type = CCalendarEffect::ceShadow;
    o.CalendarEffect.ShadowEffect.ShadowDistance = 7;
    o.CalendarEffect.ShadowEffect.ShadowColor = 0x00332211;
    o.CalendarEffect.BlendEffect.Alpha = 77;
    o.CalendarEffect.BlendEffect.Transparent = true;
    return o;
}

// A copy of what the preview shows now.
std::unique_ptr<classlib::TBitmap> Shown(const TCalendarPage* page) {
    auto copy = std::make_unique<classlib::TBitmap>();
    copy->Assign(page->CldPreviewImage->Picture());
    return copy;
}

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// Each channel within slack.
bool Near(std::uint32_t a, std::uint32_t b, int slack) {
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > slack) return false;
    return true;
}

// The bounding box of the pixels where two pictures of one size differ.
RECT ChangedBox(const classlib::TBitmap& a, const classlib::TBitmap& b) {
    RECT r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel32(x, y) != b.Pixel32(x, y)) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

std::string Box(const RECT& r) {
    return testing::PrintToString(std::vector<LONG>{r.left, r.top, r.right, r.bottom});
}

// Pixels of two pictures that differ by more than slack (every one when sizes differ).
int Differences(const classlib::TBitmap& a, const classlib::TBitmap& b, int slack) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return INT_MAX;
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!Near(a.Pixel32(x, y), b.Pixel32(x, y), slack)) ++count;
    return count;
}

}  // namespace

// What the file holds shows in the controls and comes back from them alone: the
// options in memory are set to the defaults before Save & Exit.
TEST_F(CalendarPageTest, EveryOptionShownAndSavedFromTheControls) {
    const CCalendarOptions stored = EveryMemberChanged();
    Open(&stored);
    EXPECT_TRUE(page->CldOptPosLCBtn->Down());
    EXPECT_FALSE(page->CldOptPosRBBtn->Down());
    EXPECT_TRUE(page->CldTextColorPanel->Font() == stored.TextFont);
    EXPECT_EQ("", page->CldTextColorPanel->Caption());  // it carries the font, shows no text
    const struct {
        classlib::TPanel* panel;
        classlib::TColor color;
    } panels[] = {{page->CldBkgColorPanel, stored.MonthBkgColor},
                  {page->CldTextColorPanel, stored.TextColor},
                  {page->CldTitleBkgColorPanel, stored.TitleBkgColor},
                  {page->CldTitleTextColorPanel, stored.TitleTextColor},
                  {page->CldTrailingTextColorPanel, stored.TrailingTextColor},
                  {page->CldShadowColorPanel, stored.CalendarEffect.ShadowEffect.ShadowColor}};
    for (const auto& p : panels) EXPECT_EQ(p.color, p.panel->Color()) << p.panel->Hint();
    EXPECT_TRUE(page->CldWeekNumCB->Checked());
    EXPECT_FALSE(page->CldShowTodayCB->Checked());
    EXPECT_FALSE(page->CldShowTodayCircleCB->Checked());
    EXPECT_EQ("42", page->CldMarginToImageEdit->Text());
    EXPECT_EQ("17", page->CldReservedBottomMarginEdit->Text());
    EXPECT_EQ(1, page->CldEffectRG->ItemIndex());
    EXPECT_EQ("7", page->CldShadowDistanceEdit->Text());
    EXPECT_EQ(77, page->CldBlendAlphaTB->Position());
    EXPECT_EQ("Alpha: 77", page->CldBlendAlphaLabel->Caption());
    EXPECT_TRUE(page->CldBlendTransparencyCB->Checked());
    // The page's calendar took the options when the preview was drawn.
    EXPECT_TRUE(page->MonthCalendar->WeekNumbers());
    EXPECT_FALSE(page->MonthCalendar->ShowToday());
    EXPECT_EQ(stored.TitleBkgColor, page->MonthCalendar->CalColor(classlib::ccTitleBackColor));
    EXPECT_FALSE(page->MonthCalendar->Visible());

    const std::string before = window.Install().Read("config\\CldOpts.xml");
    form->Files.CurrentCalendarOptions.Assign(CCalendarOptions());
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    EXPECT_EQ(before, window.Install().Read("config\\CldOpts.xml"));
}

// The user's ways of changing the page, then Save & Exit: the colour dialogs, the
// number boxes (held in their ranges, a text that is no number refused), the
// effect, the alpha and the transparency, the position.
TEST_F(CalendarPageTest, UsersChangesAreSaved) {
    Open();
    CCalendarOptions expected;
    int red = 10;
    const struct {
        classlib::TPanel* panel;
        classlib::TColor* member;
        void (TCalendarPage::*click)(classlib::TObject*);
    } colors[] = {
        {page->CldTextColorPanel, &expected.TextColor, &TCalendarPage::CldColorPanelsClick},
        {page->CldTitleBkgColorPanel, &expected.TitleBkgColor, &TCalendarPage::CldColorPanelsClick},
        {page->CldTitleTextColorPanel, &expected.TitleTextColor, &TCalendarPage::CldColorPanelsClick},
        {page->CldBkgColorPanel, &expected.MonthBkgColor, &TCalendarPage::CldColorPanelsClick},
        {page->CldTrailingTextColorPanel, &expected.TrailingTextColor, &TCalendarPage::CldColorPanelsClick},
        {page->CldShadowColorPanel, &expected.CalendarEffect.ShadowEffect.ShadowColor,
         &TCalendarPage::CldShadowColorPanelClick},
    };
    for (const auto& c : colors) *c.member = ChooseRed(c.panel, red += 30, c.click);
    {
        DialogAnswerer answerer({DialogAnswer::Filling(
            {DialogAnswer::TypedInto(kFaceCombo, "Liberation Serif"), DialogAnswer::TypedInto(kSizeCombo, "14"),
             DialogAnswer::Chosen(kColorCombo, "Red")},
            "OK")});
        const int drawn = page->CalendarPreviewsDrawn;
        page->CldTextFontBnt->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ(drawn + 1, page->CalendarPreviewsDrawn);
        EXPECT_EQ("Liberation Serif", page->MonthCalendar->Font().Name);
    }
    expected.TextFont.Name = "Liberation Serif";
    expected.TextFont.Size = 14;
    expected.TextFont.Color = classlib::clRed;
    {
        DialogAnswerer answerer({DialogAnswer::Filling({DialogAnswer::TypedInto(kSizeCombo, "30")}, "Cancel")});
        const int drawn = page->CalendarPreviewsDrawn;
        page->CldTextFontBnt->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ(drawn, page->CalendarPreviewsDrawn);
        EXPECT_EQ(14, page->CldTextColorPanel->Font().Size);
    }

    page->CldEffectRG->SetItemIndex(1);  // the distance box takes the focus only then
    const struct {
        classlib::TEdit* edit;
        const char* typed;
        const char* shown;
        bool error;
    } boxes[] = {
        {page->CldReservedBottomMarginEdit, "95", "90", false}, {page->CldShadowDistanceEdit, "0", "1", false},
        {page->CldMarginToImageEdit, "ab", "6", true},          {page->CldShadowDistanceEdit, "x", "2", true},
        {page->CldMarginToImageEdit, "0", "0", false},          {page->CldShadowDistanceEdit, "10", "10", false},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(std::string(b.edit->Hint()) + " " + b.typed);
        EXPECT_EQ(2, b.edit->MaxLength());
        EXPECT_EQ(b.error ? 1u : 0u, TypeAndLeave(b.edit, b.typed));
        EXPECT_EQ(b.shown, b.edit->Text());
        EXPECT_EQ(b.error, b.edit->Focused());
    }
    expected.ReservedBottomMargin = 90;
    expected.Margin = 0;
    expected.CalendarEffect.ShadowEffect.ShadowDistance = 10;

    page->CldEffectRG->SetItemIndex(0);
    page->CldBlendAlphaTB->SetPosition(33);
    page->CldBlendTransparencyCB->SetChecked(true);
    page->CldWeekNumCB->SetChecked(true);
    page->CldShowTodayCircleCB->SetChecked(false);
    testsupport::ClickOn(page->CldOptPosTCBtn);
    window.Pump();
    EXPECT_TRUE(page->CldOptPosTCBtn->Down());
    EXPECT_FALSE(page->CldOptPosRBBtn->Down());
    expected.CalendarEffect.Type = CCalendarEffect::ceNone;
    expected.CalendarEffect.BlendEffect.Alpha = 33;
    expected.CalendarEffect.BlendEffect.Transparent = true;
    expected.ShowWeekNumber = true;
    expected.ShowTodayCircle = false;
    expected.Position.Value = CSquarePosition::spTopCenter;

    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    EXPECT_EQ(expected.SaveToXMLString(), Saved().SaveToXMLString());
}

// The defaults (Blend, alpha 180): the blend group is on, the shadow group off; each
// effect enables its own group, and each choice draws the preview once.
TEST_F(CalendarPageTest, EffectEnablesItsGroup) {
    Open();
    EXPECT_EQ(2, page->CldEffectRG->ItemIndex());
    EXPECT_EQ("Alpha: 180", page->CldBlendAlphaLabel->Caption());
    EXPECT_EQ(180, page->CldBlendAlphaTB->Position());
    EXPECT_TRUE(page->CldOptPosRBBtn->Down());
    EXPECT_EQ("6", page->CldMarginToImageEdit->Text());
    EXPECT_EQ("30", page->CldReservedBottomMarginEdit->Text());
    const std::vector<classlib::TControl*> shadow = {page->CldShadowEffectOptGB, page->CldShadowDistanceLabel,
                                                     page->CldShadowDistanceEdit, page->CldShadowDistanceUD,
                                                     page->CldShadowColorLabel, page->CldShadowColorPanel};
    const std::vector<classlib::TControl*> blend = {page->CldBlendEffectOptGB, page->CldBlendAlphaLabel,
                                                    page->CldBlendAlphaTB, page->CldBlendTransparencyCB};
    for (int item : {2, 1, 0, 2}) {
        SCOPED_TRACE(item);
        const int drawn = page->CalendarPreviewsDrawn;
        if (page->CldEffectRG->ItemIndex() != item) {
            page->CldEffectRG->SetItemIndex(item);
            EXPECT_EQ(drawn + 1, page->CalendarPreviewsDrawn);
        }
        for (classlib::TControl* c : shadow) EXPECT_EQ(item == 1, c->Enabled()) << c->Caption() << c->Hint();
        for (classlib::TControl* c : blend) EXPECT_EQ(item == 2, c->Enabled()) << c->Caption() << c->Hint();
    }
    page->CldBlendAlphaTB->SetPosition(20);
    EXPECT_EQ("Alpha: 20", page->CldBlendAlphaLabel->Caption());
}

// Reset asks first; Cancel keeps the page, Yes shows the defaults; nothing is written,
// so closing with Cancel leaves the file as it was.
TEST_F(CalendarPageTest, ResetShowsTheDefaultsAndWritesNothing) {
    const CCalendarOptions stored = EveryMemberChanged();
    Open(&stored);
    const testsupport::FolderState before = window.State();
    {
        DialogAnswerer answerer({"Cancel"});
        page->CldResetToDefaultBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Are you sure to reset all calendar options to default?", answerer.Dialogs()[0].text);
        EXPECT_EQ((std::vector<std::string>{"&Yes", "Cancel"}), answerer.Dialogs()[0].buttons);
        EXPECT_EQ(1, page->CldEffectRG->ItemIndex());
        EXPECT_TRUE(page->CldOptPosLCBtn->Down());
    }
    {
        DialogAnswerer answerer({"Yes"});
        page->CldResetToDefaultBtn->Click();
        ASSERT_EQ(1u, answerer.Count());
    }
    const CCalendarOptions defaults;
    EXPECT_EQ(2, page->CldEffectRG->ItemIndex());
    EXPECT_TRUE(page->CldOptPosRBBtn->Down());
    EXPECT_FALSE(page->CldOptPosLCBtn->Down());
    EXPECT_TRUE(page->CldTextColorPanel->Font() == defaults.TextFont);
    EXPECT_EQ(defaults.MonthBkgColor, page->CldBkgColorPanel->Color());
    EXPECT_EQ("Alpha: 180", page->CldBlendAlphaLabel->Caption());
    EXPECT_EQ("2", page->CldShadowDistanceEdit->Text());
    EXPECT_TRUE(page->CldBlendEffectOptGB->Enabled());
    EXPECT_FALSE(page->CldShadowEffectOptGB->Enabled());
    form->CancelBtn->Click();
    EXPECT_TRUE(window.Ended());
    EXPECT_EQ("", testsupport::DescribeChanges(before, window.State()));
}

// The preview by regions on the sample: None changes exactly a centred rectangle of
// the calendar's size, holding the captured picture; Shadowed 3 grows it by 3, with
// the shadow in the right and bottom strips and the sample in the two free corners.
TEST_F(CalendarPageTest, PreviewNoneAndShadowed) {
    Open();
    const classlib::TBitmap& sample = *page->CalendarSampleBitmap;
    ASSERT_EQ(300, sample.Width());
    page->CldEffectRG->SetItemIndex(0);
    const classlib::TBitmap& captured = *page->CalendarPictureBitmap;
    const int w = captured.Width(), h = captured.Height();
    EXPECT_EQ(page->MonthCalendar->Width(), w);
    EXPECT_EQ(page->MonthCalendar->Height(), h);
    ASSERT_GT(w, 100);
    ASSERT_GT(h, 80);
    ASSERT_LT(w, sample.Width());
    const auto shownNone = Shown(page);
    const classlib::TBitmap& none = *shownNone;
    ASSERT_EQ(sample.Width(), none.Width());
    ASSERT_EQ(sample.Height(), none.Height());
    int x = (sample.Width() - w) / 2, y = (sample.Height() - h) / 2;
    EXPECT_EQ(Box(RECT{x, y, x + w, y + h}), Box(ChangedBox(sample, none)));
    int wrong = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) wrong += none.Pixel32(x + i, y + j) != captured.Pixel32(i, j);
    EXPECT_EQ(0, wrong);
    // Outside the group's client area, hidden again.
    EXPECT_EQ(page->CldEffectPreviewGB->Width() + 2, page->MonthCalendar->Left());
    EXPECT_EQ(page->CldEffectPreviewGB->Height() + 2, page->MonthCalendar->Top());
    EXPECT_FALSE(page->MonthCalendar->Visible());
    EXPECT_EQ(classlib::EncodeDate(2024, 2, 14), page->MonthCalendar->Today());

    page->CldShadowColorPanel->SetColor(0x0000FF);  // red
    page->CldEffectRG->SetItemIndex(1);
    page->CldShadowDistanceUD->SetPosition(3);
    const auto shownShadowed = Shown(page);
    const classlib::TBitmap& shadowed = *shownShadowed;
    EXPECT_EQ(w + 3, page->CalendarEffectBitmap->Width());
    EXPECT_EQ(h + 3, page->CalendarEffectBitmap->Height());
    x = (sample.Width() - w - 3) / 2;
    y = (sample.Height() - h - 3) / 2;
    EXPECT_EQ(Box(RECT{x, y, x + w + 3, y + h + 3}), Box(ChangedBox(sample, shadowed)));
    const std::uint32_t red = 0xFFFF0000;
    for (int i = 0; i < 3; ++i) {
        for (int k = 3; k < h + 3; ++k) EXPECT_EQ(red, shadowed.Pixel32(x + w + i, y + k)) << "right " << i << "," << k;
        for (int k = 3; k < w + 3; ++k) EXPECT_EQ(red, shadowed.Pixel32(x + k, y + h + i)) << "bottom " << i << "," << k;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(sample.Pixel32(x + w + i, y + k), shadowed.Pixel32(x + w + i, y + k));  // top-right
            EXPECT_EQ(sample.Pixel32(x + k, y + h + i), shadowed.Pixel32(x + k, y + h + i));  // bottom-left
        }
    }
    for (int j = 0; j < h; j += 5)
        for (int i = 0; i < w; i += 5) EXPECT_EQ(captured.Pixel32(i, j), shadowed.Pixel32(x + i, y + j));
}

// Blend: alpha 0 leaves the sample, 255 opaque is None; Transparent lets the sample
// through the calendar's white and keeps its black.
TEST_F(CalendarPageTest, PreviewBlendEnds) {
    Open();
    const classlib::TBitmap& sample = *page->CalendarSampleBitmap;
    page->CldEffectRG->SetItemIndex(0);
    const auto none = Shown(page);
    page->CldEffectRG->SetItemIndex(2);
    page->CldBlendAlphaTB->SetPosition(0);
    EXPECT_EQ(0, Differences(sample, page->CldPreviewImage->Picture(), 1));
    page->CldBlendAlphaTB->SetPosition(255);
    EXPECT_EQ(0, Differences(*none, page->CldPreviewImage->Picture(), 1));
    page->CldBlendAlphaTB->SetPosition(128);
    EXPECT_GT(Differences(*none, page->CldPreviewImage->Picture(), 8), 1000);
    EXPECT_GT(Differences(sample, page->CldPreviewImage->Picture(), 8), 1000);

    page->CldBlendAlphaTB->SetPosition(255);
    page->CldBkgColorPanel->SetColor(classlib::clWhite);
    page->CldTitleBkgColorPanel->SetColor(classlib::clBlack);
    page->CldBlendTransparencyCB->SetChecked(true);
    const classlib::TBitmap& captured = *page->CalendarEffectBitmap;  // the calendar itself, not blended
    const classlib::TBitmap& shown = page->CldPreviewImage->Picture();
    const int x = (sample.Width() - captured.Width()) / 2, y = (sample.Height() - captured.Height()) / 2;
    int white = 0, black = 0, wrong = 0;
    for (int j = 0; j < captured.Height(); ++j)
        for (int i = 0; i < captured.Width(); ++i) {
            const std::uint32_t c = captured.Pixel32(i, j) & 0xFFFFFF;
            if (c == 0xFFFFFF) {
                ++white;
                wrong += !Near(sample.Pixel32(x + i, y + j), shown.Pixel32(x + i, y + j), 2);
            } else if (c == 0) {
                ++black;
                wrong += !Near(0, shown.Pixel32(x + i, y + j), 2);
            }
        }
    EXPECT_GT(white, 1000);
    EXPECT_GT(black, 1000);
    EXPECT_EQ(0, wrong);
}

// Redraws counted: none for a shadow colour under Blend or a position click, one for
// each text typed into the distance box (the up-down following a number in range).
TEST_F(CalendarPageTest, WhatRedrawsThePreview) {
    Open();
    const int drawn = page->CalendarPreviewsDrawn;
    const classlib::TColor chosen = ChooseRed(page->CldShadowColorPanel, 200, &TCalendarPage::CldShadowColorPanelClick);
    EXPECT_EQ(chosen, page->CldShadowColorPanel->Color());
    EXPECT_EQ(drawn, page->CalendarPreviewsDrawn);
    {
        DialogAnswerer answerer({"OK"});
        for (classlib::TSpeedButton* b : {page->CldOptPosLTBtn, page->CldOptPosCBtn, page->CldOptPosRBBtn}) {
            testsupport::ClickOn(b);
            window.Pump();
            EXPECT_TRUE(b->Down());
        }
    }
    EXPECT_EQ(drawn, page->CalendarPreviewsDrawn);

    page->CldEffectRG->SetItemIndex(1);
    const struct {
        const char* typed;
        int distance;
    } rows[] = {{"5", 5}, {"", 5}, {"1", 1}, {"12", 1}, {"9", 9}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        const int before = page->CalendarPreviewsDrawn;
        SetWindowTextA(page->CldShadowDistanceEdit->Handle(), r.typed);
        EXPECT_EQ(before + 1, page->CalendarPreviewsDrawn);
        EXPECT_EQ(r.distance, page->CldShadowDistanceUD->Position());
        EXPECT_EQ(page->CalendarPictureBitmap->Width() + r.distance, page->CalendarEffectBitmap->Width());
    }
}

// A font so large that no bitmap holds its calendar, in "CldOpts.xml": the window
// opens without a box, the preview shows the sample alone, and the font is saved as
// it came. A change of the user's then shows the error, once, and the page goes on.
TEST_F(CalendarPageTest, CalendarTooLargeForABitmapInTheFile) {
    CCalendarOptions stored;
    stored.TextFont.Size = 1000;
    {
        DialogAnswerer answerer({"OK"});
        Open(&stored);
        window.Pump(100);
        EXPECT_EQ(0u, answerer.Count());
    }
    EXPECT_EQ(1000, page->CldTextColorPanel->Font().Size);
    EXPECT_EQ(0, Differences(*page->CalendarSampleBitmap, page->CldPreviewImage->Picture(), 0));
    EXPECT_FALSE(page->MonthCalendar->Visible());
    {
        DialogAnswerer answerer({"OK"});
        page->CldWeekNumCB->SetChecked(true);
        window.Pump(100);
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_NE(std::string::npos, answerer.Dialogs()[0].text.find("Invalid bitmap size")) << answerer.Dialogs()[0].text;
    }
    EXPECT_EQ(0, Differences(*page->CalendarSampleBitmap, page->CldPreviewImage->Picture(), 0));
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    stored.ShowWeekNumber = true;
    EXPECT_EQ(stored.SaveToXMLString(), Saved().SaveToXMLString());
}

// 5000 points from the font dialog: one error box, the font taken all the same and
// the sample shown; a size that fits then draws the calendar again.
TEST_F(CalendarPageTest, CalendarTooLargeForABitmapFromTheDialog) {
    Open();
    {
        DialogAnswerer answerer({DialogAnswer::Filling({DialogAnswer::TypedInto(kSizeCombo, "5000")}, "OK"), "OK"});
        page->CldTextFontBnt->Click();
        window.Pump(100);
        ASSERT_EQ(2u, answerer.Count());
        EXPECT_NE(std::string::npos, answerer.Dialogs()[1].text.find("Invalid bitmap size")) << answerer.Dialogs()[1].text;
    }
    EXPECT_EQ(5000, page->CldTextColorPanel->Font().Size);
    EXPECT_EQ(0, Differences(*page->CalendarSampleBitmap, page->CldPreviewImage->Picture(), 0));
    {
        DialogAnswerer answerer({DialogAnswer::Filling({DialogAnswer::TypedInto(kSizeCombo, "9")}, "OK"), "OK"});
        page->CldTextFontBnt->Click();
        window.Pump(100);
        EXPECT_EQ(1u, answerer.Count());
    }
    EXPECT_EQ(9, page->CldTextColorPanel->Font().Size);
    EXPECT_GT(Differences(*page->CalendarSampleBitmap, page->CldPreviewImage->Picture(), 0), 1000);
}

// The position hint from the Calendar page's buttons: a box for each click on the
// proverb's place while both are drawn on the wallpaper, none otherwise, and none
// while the page is filled; the button clicked stays down.
TEST_F(CalendarPageTest, PositionConflictFromTheCalendarPage) {
    CCalendarOptions stored;
    stored.Position.Value = CSquarePosition::spRightTop;
    {
        DialogAnswerer answerer;
        Open(&stored);
        // The other pages the hint reads, made as the user makes them.
        window.TurnTo(1, 1);
        window.TurnTo(4);
        window.TurnTo(2);
        ASSERT_TRUE(classlib::PressButtonWithTag(form->Page<TProverbOptionsPage>()->PvbOptPosLTBtn, 2));
        page->CldResetToDefaultBtn->Click();  // answered OK: not Yes, nothing reset
        window.Pump(100);
        EXPECT_EQ(1u, answerer.Count());
    }
    classlib::TSpeedButton* calendar[] = {page->CldOptPosLTBtn, page->CldOptPosTCBtn, page->CldOptPosRTBtn,
                                          page->CldOptPosLCBtn, page->CldOptPosCBtn,  page->CldOptPosRCBtn,
                                          page->CldOptPosLBBtn, page->CldOptPosBCBtn, page->CldOptPosRBBtn};
    const struct {
        int calendar, proverb;
        bool proverbDrawn, calendarDrawn, hint;
    } rows[] = {
        {2, 2, true, true, true},  {2, 2, true, true, true},   {2, 2, true, false, false}, {2, 2, false, true, false},
        {5, 2, true, true, false}, {4, 4, true, true, true},   {8, 4, true, true, false},  {8, 8, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.calendar << " " << r.proverb << " " << r.proverbDrawn << r.calendarDrawn);
        ASSERT_TRUE(classlib::PressButtonWithTag(form->Page<TProverbOptionsPage>()->PvbOptPosLTBtn, r.proverb));
        form->Page<TOptionsPage>()->OptEnableWallpaperProverbRenderCB->SetChecked(r.proverbDrawn);
        form->Page<TOptionsPage>()->OptEnableWallpaperCalendarRenderCB->SetChecked(r.calendarDrawn);
        DialogAnswerer answerer;
        const int drawn = page->CalendarPreviewsDrawn;
        testsupport::ClickOn(calendar[r.calendar]);
        window.Pump(100);
        EXPECT_TRUE(calendar[r.calendar]->Down());
        EXPECT_EQ(drawn, page->CalendarPreviewsDrawn);
        ASSERT_EQ(r.hint ? 1u : 0u, answerer.Count());
        if (r.hint) { EXPECT_EQ(kConflictText, answerer.Dialogs()[0].text); }
    }
    form->SaveAndExitBtn->Click();
    EXPECT_TRUE(window.Ended());
    EXPECT_EQ(CSquarePosition::spRightBottom, Saved().Position.Value);
}

// The preview's capture waits for the page: nothing is drawn at the opening, the
// first turn draws once, a turn back to a preview still up to date draws nothing,
// and a fill while the page is hidden is drawn at the next turn.
TEST_F(CalendarPageTest, ThePreviewIsDrawnWhenThePageShows) {
    form = window.Open();
    page = form->Page<TCalendarPage>();
    EXPECT_EQ(0, page->CalendarPreviewsDrawn);
    EXPECT_EQ(0, page->CalendarPictureBitmap->Width());
    window.TurnTo(2);
    EXPECT_EQ(1, page->CalendarPreviewsDrawn);
    EXPECT_GT(Differences(*page->CalendarSampleBitmap, page->CldPreviewImage->Picture(), 0), 1000);
    window.TurnTo(4);
    window.TurnTo(2);
    EXPECT_EQ(1, page->CalendarPreviewsDrawn);
    window.TurnTo(0);
    page->Load();
    EXPECT_EQ(1, page->CalendarPreviewsDrawn);
    window.TurnTo(2);
    EXPECT_EQ(2, page->CalendarPreviewsDrawn);
}

// A page not made yet holds the place in the copies, which the position hint reads,
// to the one its buttons would show.
TEST_F(CalendarPageTest, APageNotMadeAnswersFromTheCopies) {
    form = window.Open();
    TCalendarPage unmade(*form);
    ASSERT_FALSE(unmade.Made());
    const struct {
        std::uint32_t stored;
        int place;
    } rows[] = {{CSquarePosition::spLeftTop, 0}, {CSquarePosition::spCenter, 4}, {CSquarePosition::spRightBottom, 8},
                {42, 8}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.stored);
        form->Files.CurrentCalendarOptions.Position.Value = r.stored;
        unmade.Load();
        EXPECT_EQ(static_cast<std::uint32_t>(r.place), form->Files.CurrentCalendarOptions.Position.Value);
        EXPECT_EQ(r.place, form->CalendarPlace());  // the page of the window is not made
    }
}
