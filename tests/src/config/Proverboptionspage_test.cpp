// The Proverbs page's options: shown in the controls and stored back (also through
// Save & Exit), the number boxes, the preview by regions and its redraw rules, the
// failing preview, the position hint shared with the Calendar page, and Reset to
// default.
#include "Calendarpage.h"
#include "Main.h"
#include "Proverboptionspage.h"
#include "Proverbspage.h"
#include "Optionspage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "Application.h"
#include "DialogWatch.h"
#include "ExtCtrls.h"
#include "FontHandle.h"
#include "Handles.h"
#include "Mouse.h"
#include "Proverbspagefixture.h"
#include "Settingswindow.h"

namespace {

constexpr char kConflictText[] = "Position conflict between proverb and calendar.\n\nPlease choose another position.";

classlib::TSpeedButton* ProverbPosition(TMainForm* f, int tag) {
    classlib::TSpeedButton* buttons[] = {
        f->Page<TProverbOptionsPage>()->PvbOptPosLTBtn, f->Page<TProverbOptionsPage>()->PvbOptPosTCBtn,
        f->Page<TProverbOptionsPage>()->PvbOptPosRTBtn, f->Page<TProverbOptionsPage>()->PvbOptPosLCBtn,
        f->Page<TProverbOptionsPage>()->PvbOptPosCBtn,  f->Page<TProverbOptionsPage>()->PvbOptPosRCBtn,
        f->Page<TProverbOptionsPage>()->PvbOptPosLBBtn, f->Page<TProverbOptionsPage>()->PvbOptPosBCBtn,
        f->Page<TProverbOptionsPage>()->PvbOptPosRBBtn};
    return buttons[tag];
}

// The calendar's nine buttons: the Calendar page's, made as a turn to it makes them.
void PressCalendarPosition(TMainForm* f, int tag) {
    f->Page<TCalendarPage>()->Make(f->SheetOf(2));
    ASSERT_TRUE(classlib::PressButtonWithTag(f->Page<TCalendarPage>()->CldOptPosLTBtn, tag));
}

// The Options page, with its render boxes, made as a turn to it makes it.
TOptionsPage* OptionsOf(TMainForm* f) {
    f->Page<TOptionsPage>()->Make(f->SheetOf(4));
    return f->Page<TOptionsPage>();
}

// Every member this tab shows, away from its default; out-of-range numbers as a
// hand-edited file may hold them.
CProverbOptions EveryMemberChanged() {
    CProverbOptions o;
    o.ChangeOrder.Value = CChangeOrder::coRandom;
    o.Position.Value = CSquarePosition::spRightCenter;
    o.ChangeFrequency.Type = CChangeFrequency::cfPeriodical;
    o.ChangeFrequency.TimePeriod.Assign(CTimePeriod(150, CTimeUnit::tuWeek));
    o.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuMonth, 31));
    o.ProverbEffect.Type = CProverbEffect::peNone;
    o.ProverbEffect.ShadowEffect.ShadowDistance = 7;
    o.ProverbEffect.ShadowEffect.ShadowColor = 0x00123456;
    o.RectWidth = 2000;
    o.Margin = 40;
    o.ReservedBottomMargin = 95;
    o.ShowOrigin = false;
    o.AntiAlias = false;
    o.TextFont.Name = "Liberation Serif";
    o.TextFont.Size = 20;
    o.TextFont.Style = {classlib::fsItalic, classlib::fsUnderline};
    o.TextFont.Color = classlib::clRed;
    o.OriginAlignment.Value = CRowAlignment::raLeft;
    return o;
}

void Write(const testsupport::SettingsWindow& w, CProverbOptions o) {
    ASSERT_TRUE(o.SaveToXMLFile(w.Install().Config() + "PvbOpts.xml"));
}

// The box of pixels where the picture differs from the sample (empty: none).
RECT ChangedPixels(const classlib::TBitmap& picture, const classlib::TBitmap& sample) {
    RECT r{picture.Width(), picture.Height(), 0, 0};
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if ((picture.Pixel32(x, y) & 0xFFFFFF) != (sample.Pixel32(x, y) & 0xFFFFFF)) {
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
    return r;
}

// The width of a wide character in the font, as the slack of text placement (GDI's
// anti-aliasing and the face actually chosen move ink by less).
int CharWidth(const classlib::TFont& font) {
    classlib::MemoryDc dc(CreateCompatibleDC(nullptr));
    classlib::GdiObject<HFONT> handle = classlib::CreateFontHandle(font, DEFAULT_QUALITY);
    classlib::SelectedObject selected(dc.get(), handle.get());
    SIZE size{};
    GetTextExtentPoint32A(dc.get(), "W", 1, &size);
    return size.cx;
}

std::uint32_t Rgb(classlib::TColor c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

}  // namespace

// Loaded into the controls (numbers held within their ranges), stored back, and
// written by Save & Exit.
TEST(ProverbOptionsPageTest, OptionsShownAndStored) {
    testsupport::SettingsWindow w;
    Write(w, EveryMemberChanged());
    TMainForm* f = w.Open();
    w.TurnTo(1, 1);
    EXPECT_EQ(1, f->Page<TProverbOptionsPage>()->PvbOptChangeSequencyRG->ItemIndex());
    EXPECT_EQ(f->Page<TProverbOptionsPage>()->PvbOptPosRCBtn,
              classlib::DownButtonOfGroup(f->Page<TProverbOptionsPage>()->PvbOptPosLTBtn));
    EXPECT_TRUE(f->Page<TProverbOptionsPage>()->Frequency.PeriodicalRB->Checked());
    EXPECT_EQ("100", f->Page<TProverbOptionsPage>()->Frequency.CountEdit->Text());
    EXPECT_EQ("Week", f->Page<TProverbOptionsPage>()->Frequency.PeriodUnitCB->Text());
    EXPECT_EQ("Month", f->Page<TProverbOptionsPage>()->Frequency.DayUnitCB->Text());
    EXPECT_EQ("30", f->Page<TProverbOptionsPage>()->Frequency.DayEdit->Text());
    EXPECT_TRUE(f->Page<TProverbOptionsPage>()->Frequency.CountEdit->Enabled());
    EXPECT_FALSE(f->Page<TProverbOptionsPage>()->Frequency.DayEdit->Enabled());
    EXPECT_EQ(0, f->Page<TProverbOptionsPage>()->PvbOptEffectTypeRG->ItemIndex());
    EXPECT_EQ("7", f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceEdit->Text());
    EXPECT_EQ(0x00123456, f->Page<TProverbOptionsPage>()->PvbOptShadowColorPanel->Color());
    for (classlib::TControl* c :
         {static_cast<classlib::TControl*>(f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceEdit),
          static_cast<classlib::TControl*>(f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceUD),
          static_cast<classlib::TControl*>(f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceLabel),
          static_cast<classlib::TControl*>(f->Page<TProverbOptionsPage>()->PvbOptShadowColorLabel),
          static_cast<classlib::TControl*>(f->Page<TProverbOptionsPage>()->PvbOptShadowColorPanel)})
        EXPECT_FALSE(c->Enabled());
    EXPECT_EQ("800", f->Page<TProverbOptionsPage>()->PvbOptRectWidthEdit->Text());
    EXPECT_EQ("40", f->Page<TProverbOptionsPage>()->PvbOptMarginEdit->Text());
    EXPECT_EQ("90", f->Page<TProverbOptionsPage>()->PvbOptReservedBottomMarginEdit->Text());
    EXPECT_FALSE(f->Page<TProverbOptionsPage>()->PvbOptShowOriginCB->Checked());
    EXPECT_FALSE(f->Page<TProverbOptionsPage>()->PvbOptAntiAliasCB->Checked());
    EXPECT_TRUE(EveryMemberChanged().TextFont == f->Page<TProverbsPage>()->PvbTextMemo->Font());
    EXPECT_EQ(classlib::taLeftJustify, f->Page<TProverbsPage>()->PvbOriginMemo->Alignment());
    EXPECT_TRUE(f->Page<TProverbsPage>()->PvbOriginAlignLeftBtn->Down());
    EXPECT_EQ(classlib::taCenter, f->Page<TProverbsPage>()->PvbTextMemo->Alignment());

    CProverbOptions expected = EveryMemberChanged();
    expected.ChangeFrequency.TimePeriod.Amount = 100;
    expected.ChangeFrequency.SpecifiedDay.DayCount = 30;
    expected.RectWidth = 800;
    expected.ReservedBottomMargin = 90;
    expected.SchemeName = "(NoName)";  // no scheme file: the box is empty
    f->Files.CurrentProverbOptions.ResetToDefault();
    proverbstest::StoreProverbOptions(f);
    EXPECT_EQ(expected.SaveToXMLString(), f->Files.CurrentProverbOptions.SaveToXMLString());

    // Changed through the controls and written.
    f->Page<TProverbOptionsPage>()->PvbOptEffectTypeRG->SetItemIndex(1);
    ProverbPosition(f, 6)->Click();
    f->Page<TProverbOptionsPage>()->Frequency.SpecifiedDayRB->SetChecked(true);
    f->SaveAndExitBtn->Click();
    ASSERT_TRUE(w.Ended());
    CProverbOptions saved;
    ASSERT_TRUE(saved.LoadFromXMLFile(w.Install().Config() + "PvbOpts.xml"));
    EXPECT_EQ(CProverbEffect::peShadow, saved.ProverbEffect.Type);
    EXPECT_EQ(7, saved.ProverbEffect.ShadowEffect.ShadowDistance);
    EXPECT_EQ(CSquarePosition::spLeftBottom, saved.Position.Value);
    EXPECT_EQ(CChangeFrequency::cfSpecifiedDay, saved.ChangeFrequency.Type);
    EXPECT_EQ(800, saved.RectWidth);
}

// Each of the nine places presses its button and is stored back; each alignment
// aligns its box and presses its button; a value out of range changes neither.
TEST(ProverbOptionsPageTest, PlacesAndAlignmentsLoadedAndStored) {
    testsupport::SettingsWindow w;
    TMainForm* f = w.Open();
    w.TurnTo(1, 1);
    CProverbOptions& o = f->Files.CurrentProverbOptions;
    for (int tag = 0; tag < 9; ++tag) {
        SCOPED_TRACE(tag);
        o.Position.Value = static_cast<std::uint32_t>(tag);
        o.TextAlignment.Value = static_cast<std::uint32_t>(tag % 3);
        o.OriginAlignment.Value = static_cast<std::uint32_t>((tag + 1) % 3);
        proverbstest::LoadProverbOptions(f);
        EXPECT_EQ(ProverbPosition(f, tag), classlib::DownButtonOfGroup(f->Page<TProverbOptionsPage>()->PvbOptPosLTBtn));
        EXPECT_EQ(tag % 3, classlib::DownButtonTag(f->Page<TProverbsPage>()->PvbTextAlignLeftBtn, -1));
        EXPECT_EQ((tag + 1) % 3, classlib::DownButtonTag(f->Page<TProverbsPage>()->PvbOriginAlignLeftBtn, -1));
        o.ResetToDefault();
        proverbstest::StoreProverbOptions(f);
        EXPECT_EQ(static_cast<std::uint32_t>(tag), o.Position.Value);
        EXPECT_EQ(static_cast<std::uint32_t>(tag % 3), o.TextAlignment.Value);
        EXPECT_EQ(static_cast<std::uint32_t>((tag + 1) % 3), o.OriginAlignment.Value);
    }
    // As a hand-edited file may hold them: the buttons and boxes stay as they were.
    o.Position.Value = 9;
    o.TextAlignment.Value = 7;
    o.OriginAlignment.Value = 3;
    proverbstest::LoadProverbOptions(f);
    EXPECT_TRUE(f->Page<TProverbOptionsPage>()->PvbOptPosRBBtn->Down());
    EXPECT_EQ(classlib::taRightJustify, f->Page<TProverbsPage>()->PvbTextMemo->Alignment());
    EXPECT_EQ(classlib::taLeftJustify, f->Page<TProverbsPage>()->PvbOriginMemo->Alignment());
    // No place down: the stored place stays.
    f->Page<TProverbOptionsPage>()->PvbOptPosRBBtn->SetDown(false);
    o.Position.Value = CSquarePosition::spCenter;
    proverbstest::StoreProverbOptions(f);
    EXPECT_EQ(CSquarePosition::spCenter, o.Position.Value);
}

// Each schedule type chooses its button and enables its own controls only; the
// default is the fourth button.
TEST(ProverbOptionsPageTest, FrequencyButtons) {
    using F = CChangeFrequency;
    const struct {
        int type;
        int button;  // 0..3
        bool countOn, dayOn;
    } rows[] = {{F::cfStartup, 0, false, false},
                {F::cfPeriodical, 1, true, false},
                {F::cfSpecifiedDay, 2, false, true},
                {F::cfSameAsImage, 3, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        testsupport::SettingsWindow w;
        CProverbOptions o;
        o.ChangeFrequency.Type = r.type;
        Write(w, o);
        TMainForm* f = w.Open();
        w.TurnTo(1, 1);
        classlib::TRadioButton* buttons[] = {
            f->Page<TProverbOptionsPage>()->Frequency.StartupRB, f->Page<TProverbOptionsPage>()->Frequency.PeriodicalRB,
            f->Page<TProverbOptionsPage>()->Frequency.SpecifiedDayRB, f->Page<TProverbOptionsPage>()->Frequency.SameAsImageRB};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(i == r.button, buttons[i]->Checked()) << i;
        EXPECT_EQ(r.countOn, f->Page<TProverbOptionsPage>()->Frequency.CountUD->Enabled());
        EXPECT_EQ(r.countOn, f->Page<TProverbOptionsPage>()->Frequency.PeriodUnitCB->Enabled());
        EXPECT_EQ(r.dayOn, f->Page<TProverbOptionsPage>()->Frequency.DayUD->Enabled());
        EXPECT_EQ(r.dayOn, f->Page<TProverbOptionsPage>()->Frequency.DayUnitCB->Enabled());
        // A click on another button follows.
        f->Page<TProverbOptionsPage>()->Frequency.PeriodicalRB->SetChecked(true);
        EXPECT_TRUE(f->Page<TProverbOptionsPage>()->Frequency.CountEdit->Enabled());
        EXPECT_FALSE(f->Page<TProverbOptionsPage>()->Frequency.DayEdit->Enabled());
        proverbstest::StoreProverbOptions(f);
        EXPECT_EQ(F::cfPeriodical, f->Files.CurrentProverbOptions.ChangeFrequency.Type);
    }
}

// Leaving a number box: a number is held within its range silently; anything else
// gives the error, brings the stored value back and keeps the focus. None redraws.
TEST(ProverbOptionsPageTest, NumberBoxes) {
    testsupport::SettingsWindow w;
    CProverbOptions o;
    o.ProverbEffect.ShadowEffect.ShadowDistance = 3;
    o.RectWidth = 300;
    o.Margin = 12;
    o.ReservedBottomMargin = 20;
    o.ChangeFrequency.Type = CChangeFrequency::cfPeriodical;
    o.ChangeFrequency.TimePeriod.Amount = 9;
    o.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuMonth, 5));
    Write(w, o);
    TMainForm* f = w.Open();
    w.TurnTo(1, 1);
    f->MainPageControl->SetActivePageIndex(1);
    f->ProverbsPageControl->SetActivePageIndex(1);
    f->Page<TProverbOptionsPage>()->Frequency.SpecifiedDayRB->SetChecked(true);  // the day box enabled
    const struct {
        classlib::TEdit* edit;
        const char* typed;
        const char* shown;
        bool error;
    } rows[] = {
        {f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceEdit, "12a", "3", true},
        {f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceEdit, "15", "10", false},
        {f->Page<TProverbOptionsPage>()->PvbOptRectWidthEdit, "50", "100", false},
        {f->Page<TProverbOptionsPage>()->PvbOptRectWidthEdit, "x", "300", true},
        {f->Page<TProverbOptionsPage>()->PvbOptRectWidthEdit, "2000", "800", false},
        {f->Page<TProverbOptionsPage>()->PvbOptMarginEdit, "", "12", true},
        {f->Page<TProverbOptionsPage>()->PvbOptMarginEdit, "-4", "0", false},
        {f->Page<TProverbOptionsPage>()->PvbOptReservedBottomMarginEdit, "95", "90", false},
        {f->Page<TProverbOptionsPage>()->PvbOptReservedBottomMarginEdit, "9 9", "20", true},
        {f->Page<TProverbOptionsPage>()->Frequency.DayEdit, "31", "30", false},
        {f->Page<TProverbOptionsPage>()->Frequency.DayEdit, "d", "5", true},
    };
    const int draws = f->Page<TProverbOptionsPage>()->ProverbPreviewDraws;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.typed) + " -> " + r.shown);
        r.edit->SetFocus();
        SetWindowTextA(r.edit->Handle(), r.typed);  // past the box's length
        testsupport::DialogAnswerer answerer({"OK"});
        f->Page<TProverbOptionsPage>()->PvbOptAntiAliasCB->SetFocus();  // leaving the box
        w.Pump(100);
        ASSERT_EQ(r.error ? 1u : 0u, answerer.Count());
        if (r.error) {
            EXPECT_EQ("Invalid input, please try again.", answerer.Dialogs()[0].text);
        }
        EXPECT_EQ(r.shown, r.edit->Text());
        EXPECT_EQ(r.error, r.edit->Focused());
    }
    EXPECT_EQ(draws, f->Page<TProverbOptionsPage>()->ProverbPreviewDraws);
    // The count box from its own range, as the Images page's: 1..100 here.
    f->Page<TProverbOptionsPage>()->Frequency.PeriodicalRB->SetChecked(true);
    f->Page<TProverbOptionsPage>()->Frequency.CountEdit->SetFocus();
    SetWindowTextA(f->Page<TProverbOptionsPage>()->Frequency.CountEdit->Handle(), "150");
    f->Page<TProverbOptionsPage>()->PvbOptAntiAliasCB->SetFocus();
    w.Pump(100);
    EXPECT_EQ("100", f->Page<TProverbOptionsPage>()->Frequency.CountEdit->Text());
}

// The sample proverb drawn at each of the nine places: the ink lies inside the
// margin, at the place's side (with one character's slack), the bottom row above the
// preview's taskbar margin of 2; the rectangle width shown does not count.
TEST(ProverbOptionsPageTest, PreviewByRegions) {
    testsupport::SettingsWindow w;
    CProverbOptions o;
    o.RectWidth = 100;  // the preview draws at its own width whatever this says
    o.Margin = 6;
    o.ReservedBottomMargin = 60;
    Write(w, o);
    TMainForm* f = w.Open();
    w.TurnTo(1, 1);
    const classlib::TBitmap& sample = *f->Page<TProverbOptionsPage>()->ProverbSampleBitmap;
    const int width = sample.Width(), height = sample.Height(), margin = 6, bottom = 2;
    const int slack = std::max(CharWidth(o.TextFont), CharWidth(o.OriginFont)) +
                      o.ProverbEffect.ShadowEffect.ShadowDistance;
    int lastWidth = 0;
    OptionsOf(f)->OptEnableWallpaperCalendarRenderCB->SetChecked(false);  // no position hint
    testsupport::DialogAnswerer answerer;
    for (int place = 0; place < 9; ++place) {
        SCOPED_TRACE(place);
        ProverbPosition(f, place)->Click();
        const classlib::TBitmap& shown = f->Page<TProverbOptionsPage>()->PvbOptPreviewImage->Picture();
        ASSERT_EQ(width, shown.Width());
        ASSERT_EQ(height, shown.Height());
        const RECT ink = ChangedPixels(shown, sample);
        ASSERT_LT(ink.left, ink.right);
        EXPECT_GE(ink.left, margin - 1);
        EXPECT_LE(ink.right, width - margin + 1);
        EXPECT_GE(ink.top, margin - 1);
        EXPECT_LE(ink.bottom, height - margin - bottom + 1);
        const int column = place % 3, row = place / 3;
        if (column == 0) {
            EXPECT_LE(ink.left, margin + slack);
        }
        if (column == 1) {
            EXPECT_LE(std::abs((ink.left + ink.right) / 2 - width / 2), slack);
        }
        if (column == 2) {
            EXPECT_GE(ink.right, width - margin - slack);
        }
        if (row == 0) {
            EXPECT_LE(ink.top, margin + slack);
        }
        if (row == 1) {
            EXPECT_LE(std::abs((ink.top + ink.bottom) / 2 - height / 2), slack);
        }
        if (row == 2) {
            EXPECT_GE(ink.bottom, height - margin - bottom - slack);
        }
        // One line of text at 349, never wrapped at the stored 100.
        EXPECT_GT(ink.right - ink.left, 150);
        if (place) {
            EXPECT_LE(std::abs((ink.right - ink.left) - lastWidth), 2);
        }
        lastWidth = ink.right - ink.left;
    }
    for (const auto& d : answerer.Dialogs()) ADD_FAILURE() << d.caption << ": " << d.text;
}

// Without anti-aliasing only the fonts' and the shadow's colours are drawn; the
// shadow's colour shows only with "Shadowed".
TEST(ProverbOptionsPageTest, PreviewColours) {
    testsupport::SettingsWindow w;
    CProverbOptions o;
    o.ProverbEffect.ShadowEffect.ShadowColor = 0x0003FE01;  // a colour the sample does not hold
    o.AntiAlias = false;
    Write(w, o);
    TMainForm* f = w.Open();
    w.TurnTo(1, 1);
    const classlib::TBitmap& sample = *f->Page<TProverbOptionsPage>()->ProverbSampleBitmap;
    const std::set<std::uint32_t> drawn = {Rgb(o.TextFont.Color), Rgb(o.OriginFont.Color),
                                           Rgb(o.ProverbEffect.ShadowEffect.ShadowColor)};
    for (int effect : {1, 0}) {
        SCOPED_TRACE(effect);
        f->Page<TProverbOptionsPage>()->PvbOptEffectTypeRG->SetItemIndex(effect);
        const classlib::TBitmap& shown = f->Page<TProverbOptionsPage>()->PvbOptPreviewImage->Picture();
        int others = 0, shadow = 0, changed = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                const std::uint32_t p = shown.Pixel32(x, y) & 0xFFFFFF;
                if (p == (sample.Pixel32(x, y) & 0xFFFFFF)) continue;
                ++changed;
                shadow += p == Rgb(o.ProverbEffect.ShadowEffect.ShadowColor);
                others += drawn.count(p) == 0;
            }
        EXPECT_GT(changed, 200);
        EXPECT_EQ(0, others);
        EXPECT_EQ(effect == 1, shadow > 0);
    }
    // The origin goes with its switch.
    for (bool origin : {false, true}) {
        SCOPED_TRACE(origin);
        f->Page<TProverbOptionsPage>()->PvbOptShowOriginCB->SetChecked(origin);
        const classlib::TBitmap& shown = f->Page<TProverbOptionsPage>()->PvbOptPreviewImage->Picture();
        int originInk = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) originInk += (shown.Pixel32(x, y) & 0xFFFFFF) == Rgb(o.OriginFont.Color);
        EXPECT_EQ(origin, originInk > 0);
    }
}

// Exactly these events redraw the preview; typing, leaving boxes, the frequency and
// the other tab do not.
TEST(ProverbOptionsPageTest, PreviewRedraws) {
    testsupport::SettingsWindow w;
    TMainForm* f = w.Open();
    w.TurnTo(1, 1);
    f->MainPageControl->SetActivePageIndex(1);
    auto arrow = [&](classlib::TUpDown* upDown, bool up) { testsupport::ClickUpDownArrow(upDown->Handle(), up); };
    auto turn = [&](int tab) {
        f->ProverbsPageControl->SetActivePageIndex(tab);
        f->Page<TProverbOptionsPage>()->Shown();
    };
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<testsupport::DialogAnswer> answers;
        int draws;
    } rows[] = {
        {"to the options tab", [&] { turn(1); }, {}, 1},
        {"effect", [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptEffectTypeRG->Button(0)); }, {}, 1},
        {"effect back",
         [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptEffectTypeRG->Button(1)); },
         {},
         1},
        {"shadow colour chosen",
         [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptShadowColorPanel); },
         {"OK"},
         1},
        {"shadow colour cancelled",
         [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptShadowColorPanel); },
         {"Cancel"},
         0},
        {"origin switch", [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptShowOriginCB); }, {}, 1},
        {"anti-alias switch", [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptAntiAliasCB); }, {}, 1},
        {"distance arrow", [&] { arrow(f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceUD, true); }, {}, 1},
        {"margin arrow", [&] { arrow(f->Page<TProverbOptionsPage>()->PvbOptMarginUD, false); }, {}, 1},
        {"rect width arrow", [&] { arrow(f->Page<TProverbOptionsPage>()->PvbOptRectWidthUD, true); }, {}, 0},
        {"taskbar arrow", [&] { arrow(f->Page<TProverbOptionsPage>()->PvbOptReservedBottomMarginUD, true); }, {}, 0},
        {"position", [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptPosCBtn); }, {}, 1},
        {"typing",
         [&] { SendMessageA(f->Page<TProverbOptionsPage>()->PvbOptMarginEdit->Handle(), WM_CHAR, '1', 1); },
         {},
         0},
        {"typing a proverb",
         [&] { SendMessageA(f->Page<TProverbsPage>()->PvbTextMemo->Handle(), WM_CHAR, 'a', 1); },
         {},
         0},
        {"an alignment", [&] { testsupport::ClickOn(f->Page<TProverbsPage>()->PvbTextAlignLeftBtn); }, {}, 0},
        {"frequency", [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->Frequency.StartupRB); }, {}, 0},
        {"sequence",
         [&] { testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptChangeSequencyRG->Button(1)); },
         {},
         0},
        {"reset cancelled", [&] { f->Page<TProverbOptionsPage>()->PvbOptResetToDefaultBtn->Click(); }, {"Cancel"}, 0},
        // Last: the tab's controls are not on screen after it.
        {"to the first tab", [&] { turn(0); }, {}, 0},
    };
    turn(1);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        testsupport::DialogAnswerer answerer(r.answers.empty() ? std::vector<testsupport::DialogAnswer>{"OK"}
                                                               : r.answers);
        const int before = f->Page<TProverbOptionsPage>()->ProverbPreviewDraws;
        r.act();
        w.Pump(50);
        EXPECT_EQ(r.answers.size(), answerer.Count());
        EXPECT_EQ(r.draws, f->Page<TProverbOptionsPage>()->ProverbPreviewDraws - before);
    }
}

// A drawing that raises never stops the window: while the page is filled nothing is
// shown and the plain sample stays; after a user's action the error is shown, and
// the sample stays again.
TEST(ProverbOptionsPageTest, FailingPreviewLeavesTheSample) {
    struct Failing {
        Failing() { TProverbOptionsPage::FailProverbPreviewForTesting(true); }
        ~Failing() { TProverbOptionsPage::FailProverbPreviewForTesting(false); }
    } failing;
    testsupport::SettingsWindow w;
    CProverbOptions o;
    o.ProverbEffect.Type = CProverbEffect::peNone;  // a fill's effect change would draw
    Write(w, o);
    testsupport::DialogAnswerer answerer;
    TMainForm* f = w.Open();
    w.Pump(100);
    // The window's load draws nothing for a page not shown, and says nothing.
    EXPECT_EQ(0u, answerer.Count());
    EXPECT_EQ(0, f->Page<TProverbOptionsPage>()->ProverbPreviewDraws);
    auto isSample = [&] {
        const classlib::TBitmap& shown = f->Page<TProverbOptionsPage>()->PvbOptPreviewImage->Picture();
        const RECT ink = ChangedPixels(shown, *f->Page<TProverbOptionsPage>()->ProverbSampleBitmap);
        return shown.Width() == f->Page<TProverbOptionsPage>()->ProverbSampleBitmap->Width() && ink.left >= ink.right;
    };
    // The user's turn to the tab draws: the failure is shown, the sample stays.
    w.TurnTo(1, 1);
    ASSERT_TRUE(answerer.WaitFor(1));
    EXPECT_NE(std::string::npos, answerer.Dialogs()[0].text.find("The preview could not be drawn"));
    EXPECT_TRUE(isSample());
    // The page filled again while it shows: nothing is drawn, nothing said.
    const int draws = f->Page<TProverbOptionsPage>()->ProverbPreviewDraws;
    proverbstest::LoadProverbOptions(f);
    w.Pump(100);
    EXPECT_EQ(1u, answerer.Count());
    EXPECT_EQ(draws, f->Page<TProverbOptionsPage>()->ProverbPreviewDraws);
    EXPECT_TRUE(isSample());
    testsupport::ClickOn(f->Page<TProverbOptionsPage>()->PvbOptEffectTypeRG->Button(1));
    ASSERT_TRUE(answerer.WaitFor(2));
    EXPECT_NE(std::string::npos, answerer.Dialogs()[1].text.find("The preview could not be drawn"));
    EXPECT_TRUE(isSample());
    EXPECT_FALSE(w.Ended());
    EXPECT_TRUE(f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceEdit->Enabled());  // the click's other work done
}

// (proverb place clicked, calendar place or none, the two render boxes) -> the hint
// or nothing; the clicked button stays down either way. Without calendar buttons the
// calendar counts as right bottom.
TEST(ProverbOptionsPageTest, PositionConflictHint) {
    const struct {
        int proverb, calendar;  // calendar -1: no calendar button down
        bool proverbDrawn, calendarDrawn, hint;
    } rows[] = {
        {8, -1, true, true, true},  {8, -1, true, false, false}, {8, -1, false, true, false},
        {4, -1, true, true, false}, {4, 4, true, true, true},    {0, 4, true, true, false},
        {0, 0, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.proverb << " " << r.calendar << " " << r.proverbDrawn << r.calendarDrawn);
        testsupport::SettingsWindow w;
        TMainForm* f = w.Open();
        w.TurnTo(1, 1);
        if (r.calendar >= 0) PressCalendarPosition(f, r.calendar);
        OptionsOf(f)->OptEnableWallpaperProverbRenderCB->SetChecked(r.proverbDrawn);
        OptionsOf(f)->OptEnableWallpaperCalendarRenderCB->SetChecked(r.calendarDrawn);
        testsupport::DialogAnswerer answerer;
        testsupport::ClickOn(ProverbPosition(f, r.proverb));
        w.Pump(100);
        EXPECT_TRUE(ProverbPosition(f, r.proverb)->Down());
        ASSERT_EQ(r.hint ? 1u : 0u, answerer.Count());
        if (r.hint) {
            EXPECT_EQ("Information", answerer.Dialogs()[0].caption);
            EXPECT_EQ(kConflictText, answerer.Dialogs()[0].text);
        }
    }
}

// Loading a conflicting place raises nothing; a check then finds it. With no proverb
// button down (only code can make that: the buttons are one group) the place the
// copies hold stands; another place down meets the calendar's no more.
TEST(ProverbOptionsPageTest, ConflictCheckWithoutButtonsDownAndNeverOnLoad) {
    testsupport::SettingsWindow w;
    CProverbOptions o;
    o.Position.Value = CSquarePosition::spRightBottom;
    Write(w, o);
    testsupport::DialogAnswerer answerer;
    TMainForm* f = w.Open();
    w.TurnTo(1, 1);
    w.Pump(100);
    ASSERT_TRUE(OptionsOf(f)->OptEnableWallpaperProverbRenderCB->Checked());
    ASSERT_TRUE(OptionsOf(f)->OptEnableWallpaperCalendarRenderCB->Checked());
    EXPECT_EQ(0u, answerer.Count());
    EXPECT_TRUE(f->Page<TProverbOptionsPage>()->PvbOptPosRBBtn->Down());
    f->PvbAndCalPositionConfilictCheck(nullptr);
    EXPECT_TRUE(answerer.WaitFor(1));
    f->Page<TProverbOptionsPage>()->PvbOptPosRBBtn->SetDown(false);
    f->PvbAndCalPositionConfilictCheck(nullptr);
    EXPECT_TRUE(answerer.WaitFor(2));
    ProverbPosition(f, CSquarePosition::spRightTop)->SetDown(true);
    f->PvbAndCalPositionConfilictCheck(nullptr);
    w.Pump(100);
    EXPECT_EQ(2u, answerer.Count());
}

// Reset to default: asked first; on Yes the page shows the defaults, the "Default"
// scheme loaded from its file and the default fonts and alignments, and is drawn.
// Unsaved list edits go and the scheme left is not written, whichever was shown.
TEST(ProverbOptionsPageTest, ResetToDefault) {
    const proverbstest::Proverbs other = {{"Other text", "there"}}, def = {{"Default text", "here"}};
    for (const char* shown : {"Other", "Default"}) {
        SCOPED_TRACE(shown);
        proverbstest::ProverbsWindow w({{"Other", other}, {"Default", def}}, shown);
        CProverbOptions changed = EveryMemberChanged();
        changed.SchemeName = shown;
        changed.TextAlignment.Value = CRowAlignment::raLeft;
        changed.TextFont.Name = "Liberation Mono";
        Write(w.Window(), changed);
        TMainForm* f = w.Open();
        w.TurnTo(1, 1);
        EXPECT_EQ(classlib::taLeftJustify, f->Page<TProverbsPage>()->PvbTextMemo->Alignment());
        {
            testsupport::DialogAnswerer answerer({"Cancel"});
            f->Page<TProverbOptionsPage>()->PvbOptResetToDefaultBtn->Click();
            ASSERT_EQ(1u, answerer.Count());
            EXPECT_EQ("Are you sure to reset all proverb options to default?", answerer.Dialogs()[0].text);
            EXPECT_EQ("Confirm", answerer.Dialogs()[0].caption);
            EXPECT_EQ(0, f->Page<TProverbOptionsPage>()->PvbOptEffectTypeRG->ItemIndex());
        }
        // An edit of the list, not saved.
        f->Page<TProverbsPage>()->PvbTextMemo->SetText("Added text");
        f->Page<TProverbsPage>()->PvbOriginMemo->SetText("me");
        f->Page<TProverbsPage>()->PvbAddBtn->Click();
        proverbstest::Proverbs edited = std::string(shown) == "Other" ? other : def;
        edited.push_back({"Added text", "me"});
        ASSERT_EQ(edited, w.List());

        testsupport::DialogAnswerer answerer({"Yes"});
        const int draws = f->Page<TProverbOptionsPage>()->ProverbPreviewDraws;
        f->Page<TProverbOptionsPage>()->PvbOptResetToDefaultBtn->Click();
        EXPECT_EQ(1u, answerer.Count());
        EXPECT_GT(f->Page<TProverbOptionsPage>()->ProverbPreviewDraws, draws);
        EXPECT_EQ("Default", f->Page<TProverbsPage>()->PvbSchemeCB->Text());
        EXPECT_EQ(def, w.List());
        EXPECT_EQ(other, w.SchemeOf("Other"));
        EXPECT_EQ(def, w.SchemeOf("Default"));
        EXPECT_EQ(1, f->Page<TProverbOptionsPage>()->PvbOptEffectTypeRG->ItemIndex());
        EXPECT_TRUE(f->Page<TProverbOptionsPage>()->PvbOptShadowDistanceEdit->Enabled());
        EXPECT_TRUE(f->Page<TProverbOptionsPage>()->Frequency.SameAsImageRB->Checked());
        EXPECT_TRUE(f->Page<TProverbOptionsPage>()->PvbOptPosRTBtn->Down());
        EXPECT_EQ("440", f->Page<TProverbOptionsPage>()->PvbOptRectWidthEdit->Text());
        EXPECT_TRUE(f->Page<TProverbOptionsPage>()->PvbOptShowOriginCB->Checked());
        EXPECT_EQ(classlib::taCenter, f->Page<TProverbsPage>()->PvbTextMemo->Alignment());
        EXPECT_TRUE(f->Page<TProverbsPage>()->PvbTextAlignCenterBtn->Down());
        EXPECT_TRUE(f->Files.DefaultProverbOptions.TextFont == f->Page<TProverbsPage>()->PvbTextMemo->Font());
        EXPECT_TRUE(f->Files.DefaultProverbOptions.OriginFont == f->Page<TProverbsPage>()->PvbOriginMemo->Font());
        proverbstest::StoreProverbOptions(f);
        EXPECT_EQ(CProverbOptions().SaveToXMLString(), f->Files.CurrentProverbOptions.SaveToXMLString());
    }
}

// The first tab's buttons: each alignment button aligns its box, a font from the real
// dialog goes into its box; the options read them back. Neither redraws the preview;
// the next turn to the options tab shows them.
TEST(ProverbOptionsPageTest, FontsAndAlignmentsThroughTheButtons) {
    testsupport::SettingsWindow w;
    TMainForm* f = w.Open();
    w.TurnTo(1, 1);
    f->MainPageControl->SetActivePageIndex(1);
    f->ProverbsPageControl->SetActivePageIndex(1);
    f->Page<TProverbOptionsPage>()->Shown();
    classlib::TBitmap before;
    before.Assign(f->Page<TProverbOptionsPage>()->PvbOptPreviewImage->Picture());
    f->ProverbsPageControl->SetActivePageIndex(0);
    const int draws = f->Page<TProverbOptionsPage>()->ProverbPreviewDraws;

    const struct {
        classlib::TSpeedButton* button;
        classlib::TMemo* memo;
        classlib::TAlignment alignment;
    } rows[] = {
        {f->Page<TProverbsPage>()->PvbTextAlignLeftBtn, f->Page<TProverbsPage>()->PvbTextMemo, classlib::taLeftJustify},
        {f->Page<TProverbsPage>()->PvbTextAlignRightBtn, f->Page<TProverbsPage>()->PvbTextMemo,
         classlib::taRightJustify},
        {f->Page<TProverbsPage>()->PvbOriginAlignCenterBtn, f->Page<TProverbsPage>()->PvbOriginMemo,
         classlib::taCenter},
        {f->Page<TProverbsPage>()->PvbOriginAlignLeftBtn, f->Page<TProverbsPage>()->PvbOriginMemo,
         classlib::taLeftJustify},
    };
    for (const auto& r : rows) {
        testsupport::ClickOn(r.button);
        EXPECT_TRUE(r.button->Down());
        EXPECT_EQ(r.alignment, r.memo->Alignment());
    }
    {
        constexpr int kFaceCombo = 0x470, kSizeCombo = 0x472, kColorCombo = 0x473;
        testsupport::DialogAnswerer answerer({testsupport::DialogAnswer::Filling(
            {testsupport::DialogAnswer::TypedInto(kFaceCombo, "Liberation Serif"),
             testsupport::DialogAnswer::TypedInto(kSizeCombo, "20"),
             testsupport::DialogAnswer::Chosen(kColorCombo, "Red")},
            "OK")});
        testsupport::ClickOn(f->Page<TProverbsPage>()->PvbTextFontBtn);
        ASSERT_EQ(1u, answerer.Count());
    }
    EXPECT_EQ("Liberation Serif", f->Page<TProverbsPage>()->PvbTextMemo->Font().Name);
    EXPECT_EQ(20, f->Page<TProverbsPage>()->PvbTextMemo->Font().Size);
    EXPECT_EQ(classlib::clRed, f->Page<TProverbsPage>()->PvbTextMemo->Font().Color);
    {
        testsupport::DialogAnswerer answerer({"Cancel"});
        const classlib::TFont origin = f->Page<TProverbsPage>()->PvbOriginMemo->Font();
        testsupport::ClickOn(f->Page<TProverbsPage>()->PvbOriginFontBtn);
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_TRUE(origin == f->Page<TProverbsPage>()->PvbOriginMemo->Font());
    }
    EXPECT_EQ(draws, f->Page<TProverbOptionsPage>()->ProverbPreviewDraws);

    proverbstest::StoreProverbOptions(f);
    const CProverbOptions& o = f->Files.CurrentProverbOptions;
    EXPECT_EQ(CRowAlignment::raRight, o.TextAlignment.Value);
    EXPECT_EQ(CRowAlignment::raLeft, o.OriginAlignment.Value);
    EXPECT_TRUE(o.TextFont == f->Page<TProverbsPage>()->PvbTextMemo->Font());

    f->ProverbsPageControl->SetActivePageIndex(1);
    f->Page<TProverbOptionsPage>()->Shown();
    EXPECT_EQ(draws + 1, f->Page<TProverbOptionsPage>()->ProverbPreviewDraws);
    // Red, larger text at the right now: the picture changed where it was drawn.
    const RECT changed = ChangedPixels(f->Page<TProverbOptionsPage>()->PvbOptPreviewImage->Picture(), before);
    EXPECT_LT(changed.left, changed.right);
    int red = 0;
    const classlib::TBitmap& shown = f->Page<TProverbOptionsPage>()->PvbOptPreviewImage->Picture();
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) red += (shown.Pixel32(x, y) & 0xFFFFFF) == 0xFF0000;
    EXPECT_GT(red, 50);
}
