// The page makers' controls on the real window: every number box of every page
// shows the widest value of its range whole beside its up-down (measured, and read
// from the screen) and stands clear of its neighbours; every label and group
// caption's accelerator moves the focus to the control after it.
#include "Pagecontrols.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Handles.h"
#include "Keyboard.h"
#include "Main.h"
#include "Imageoptionspage.h"
#include "Imagespage.h"
#include "Mailpage.h"
#include "Proverboptionspage.h"
#include "Proverbspage.h"
#include "Processes.h"
#include "Settingswindow.h"

namespace {

void CollectUpDowns(classlib::TControl* control, std::vector<classlib::TUpDown*>& out) {
    if (auto* upDown = dynamic_cast<classlib::TUpDown*>(control)) out.push_back(upDown);
    for (int i = 0; i < control->ControlCount(); ++i) CollectUpDowns(control->Controls(i), out);
}

// Makes every sheet above the control the active one of its page control.
void ShowSheetsOf(classlib::TControl* control) {
    for (classlib::TControl* c = control; c; c = c->Parent())
        if (auto* sheet = dynamic_cast<classlib::TTabSheet*>(c)) sheet->PageControl()->SetActivePageIndex(sheet->PageIndex());
}

// The rectangle of a control on the screen (graphic controls on their parent).
RECT ScreenRect(const classlib::TControl* control) {
    RECT r{};
    if (control->Handle()) {
        GetWindowRect(control->Handle(), &r);
    } else {
        r = RECT{control->Left(), control->Top(), control->Left() + control->Width(), control->Top() + control->Height()};
        MapWindowPoints(control->Parent()->Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    }
    return r;
}

void InTabOrder(classlib::TControl* control, std::vector<classlib::TControl*>& out) {
    for (int i = 0; i < control->ControlCount(); ++i) {
        out.push_back(control->Controls(i));
        InTabOrder(control->Controls(i), out);
    }
}

bool TakesFocus(const classlib::TControl* c) {
    return c->Handle() && (GetWindowLongPtrA(c->Handle(), GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(c->Handle()) &&
           IsWindowEnabled(c->Handle());
}

// The letter after a single "&", or 0.
char AcceleratorOf(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&') {
            if (caption[i + 1] != '&') return caption[i + 1];
            ++i;
        }
    return 0;
}

SIZE TextExtent(HWND edit, const std::string& text) {
    classlib::WindowDc dc(edit);
    classlib::SelectedObject font(dc.get(), reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// The columns of the screen between the first and the last one that carry ink (far
// from the box's background) inside the rectangle, or 0.
int InkSpan(const RECT& r, COLORREF background) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    classlib::WindowDc screen(nullptr);
    classlib::MemoryDc memory(CreateCompatibleDC(screen.get()));
    classlib::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get(), w, h));
    classlib::SelectedObject selected(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, w, h, screen.get(), r.left, r.top, SRCCOPY);
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const COLORREF c = GetPixel(memory.get(), x, y);
            const int distance = std::abs(GetRValue(c) - GetRValue(background)) +
                                 std::abs(GetGValue(c) - GetGValue(background)) +
                                 std::abs(GetBValue(c) - GetBValue(background));
            if (distance > 240) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    return first < 0 ? 0 : last - first + 1;
}

}  // namespace

TEST(NumberBoxes, EveryBoxShowsTheLargestValueOfItsRangeWholeBesideItsUpDown) {
    testsupport::SettingsWindow w;
    TMainForm* form = w.Open();
    // Every page and tab made, as turning to each makes it.
    for (int page : {1, 2, 3, 4, 5}) w.TurnTo(page);
    w.TurnTo(3, 1);
    w.TurnTo(1, 1);
    w.TurnTo(0, 1);
    w.TurnTo(0, 0);
    // The day boxes hold up to 30 with a month.
    for (classlib::TComboBox* unit : {form->Page<TImageOptionsPage>()->Frequency.DayUnitCB,
                                      form->Page<TProverbOptionsPage>()->Frequency.DayUnitCB}) {
        unit->SetItemIndex(unit->IndexOf("Month"));
        SendMessageA(GetParent(unit->Handle()), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(unit->Handle()), CBN_SELCHANGE), reinterpret_cast<LPARAM>(unit->Handle()));
    }
    std::vector<classlib::TUpDown*> upDowns;
    CollectUpDowns(form, upDowns);
    // Images and Proverb Options (count, day), Calendar (three), Mail, Options, and
    // Proverb Options' own four.
    EXPECT_GE(upDowns.size(), 13u);
    for (classlib::TUpDown* upDown : upDowns) {
        classlib::TEdit* edit = upDown->Associate();
        ASSERT_NE(nullptr, edit);
        const std::string widest = std::to_string(upDown->Max()).size() >= std::to_string(upDown->Min()).size()
                                       ? std::to_string(upDown->Max())
                                       : std::to_string(upDown->Min());
        SCOPED_TRACE(edit->Hint() + " at " + std::to_string(edit->Left()) + "," + std::to_string(edit->Top()) +
                     " on " + edit->Parent()->Caption() + ": " + widest);
        EXPECT_LE(static_cast<int>(widest.size()), edit->MaxLength());

        // Measured: the text fits the box's formatting rectangle, left of the up-down.
        RECT shown{};
        SendMessageA(edit->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
        const SIZE extent = TextExtent(edit->Handle(), widest);
        EXPECT_LT(extent.cx, shown.right - shown.left);
        RECT box{}, arrows{};
        GetWindowRect(edit->Handle(), &box);
        GetWindowRect(upDown->Handle(), &arrows);
        RECT text = shown;  // beside the up-down, not under it
        MapWindowPoints(edit->Handle(), nullptr, reinterpret_cast<POINT*>(&text), 2);
        EXPECT_LE(text.right, arrows.left);

        // Clear of every other control of its parent.
        RECT whole{};
        UnionRect(&whole, &box, &arrows);
        for (int i = 0; i < edit->Parent()->ControlCount(); ++i) {
            classlib::TControl* other = edit->Parent()->Controls(i);
            if (other == edit || other == upDown || !other->Visible()) continue;
            RECT o = ScreenRect(other), overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &whole, &o))
                << "overlaps " << other->Caption() << " at " << other->Left() << "," << other->Top();
        }

        // On the screen: the digits' ink spans about the text's extent.
        ShowSheetsOf(edit);
        if (!IsWindowVisible(edit->Handle())) continue;  // a group hidden by its options
        upDown->SetPosition(std::stoi(widest));
        form->BringToFront();
        RECT onScreen = shown;
        MapWindowPoints(edit->Handle(), nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
        const int digit = TextExtent(edit->Handle(), "0").cx;
        // The X server shows the box once its paint has reached it: read until it does.
        int ink = 0;
        testsupport::PumpUntil(
            [&] {
                form->Repaint();
                ink = InkSpan(onScreen, GetSysColor(COLOR_WINDOW));
                return ink >= extent.cx - digit / 2;
            },
            5000);
        EXPECT_GE(ink, extent.cx - digit / 2) << "extent " << extent.cx;
    }
}

// Alt+letter of every label and group caption of every page (each shown, the focus
// just before it) focuses the control after it: the box a label names, the first
// control of a group that holds one.
TEST(PageAccelerators, EveryLabelAndGroupCaptionFocusesTheControlAfterIt) {
    testsupport::SettingsWindow w;
    TMainForm* form = w.Open();
    // Every page and tab made, as turning to each makes it.
    for (int page : {1, 2, 4, 5}) w.TurnTo(page);
    w.TurnTo(3, 0);
    w.TurnTo(3, 1);
    w.TurnTo(1, 1);
    w.TurnTo(0, 1);
    w.TurnTo(0, 0);
    TMailAccountsPage* accounts = form->Page<TMailAccountsPage>();
    accounts->EMCShowAdvancedOptionsBtn->Click();  // the port box's group
    form->Page<TMailOptionsPage>()->EMCOptMethodOfCheckGB->SetItemIndex(1);  // the actions group
    const std::map<std::string, std::vector<classlib::TControl*>> labelled = {
        {"Sche&me:", {form->Page<TImagesPage>()->ImgSchemeCB, form->Page<TProverbsPage>()->PvbSchemeCB}},
        {"POP3 Ser&ver:", {accounts->EMCPOP3ServerEdit}},
        {"User &ID:", {accounts->EMCUserIDEdit}},
        {"&Title:", {accounts->EMCTitleEdit}},
        {"Pass&word:", {accounts->EMCPasswordEdit}},
        {"P&ort:", {accounts->EMCPortEdit}},
    };
    std::vector<classlib::TControl*> order;
    InTabOrder(form, order);
    int labels = 0, groups = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        classlib::TControl* c = order[i];
        const char key = AcceleratorOf(c->Caption());
        const bool isLabel = dynamic_cast<classlib::TLabel*>(c) != nullptr;
        const bool isGroup = dynamic_cast<classlib::TGroupBox*>(c) != nullptr;
        if (!key || (!isLabel && !isGroup)) continue;
        SCOPED_TRACE(c->Caption());
        ShowSheetsOf(c);
        w.Pump();
        // A group its options hide or disable (the other effect's) takes no key.
        if (!IsWindowVisible(c->Handle() ? c->Handle() : c->Parent()->Handle()) || !c->Visible() || !c->Enabled())
            continue;
        // The focus on the last control before it (none: the search starts at the top).
        HWND before = nullptr;
        for (size_t j = i; j-- > 0 && !before;)
            if (TakesFocus(order[j])) before = order[j]->Handle();
        SetFocus(before ? before : form->Handle());
        w.Pump();
        testsupport::PostAltKey(GetFocus(), key);
        w.Pump();
        classlib::TControl* focused = classlib::TControl::FromHandle(GetFocus());
        ASSERT_NE(nullptr, focused);
        if (isLabel) {
            ++labels;
            const auto expected = labelled.find(c->Caption());
            ASSERT_NE(labelled.end(), expected);
            EXPECT_NE(expected->second.end(), std::find(expected->second.begin(), expected->second.end(), focused));
        } else {
            ++groups;
            classlib::TControl* next = nullptr;
            for (size_t j = i + 1; j < order.size() && !next; ++j)
                if (TakesFocus(order[j])) next = order[j];
            EXPECT_EQ(next, focused) << focused->Caption();
            bool inside = false;
            for (int k = 0; k < c->ControlCount(); ++k) inside |= TakesFocus(c->Controls(k));
            if (inside) {
                EXPECT_EQ(c, focused->Parent());
            }
        }
    }
    EXPECT_EQ(7, labels);
    EXPECT_GE(groups, 20);
}
