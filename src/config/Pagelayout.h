#pragma once
// TPageLayout: a page's controls described as one table, made in its order. A row
// names where the control goes (a member of the page, or none), its parent (the
// page's sheet, or a group made by an earlier row), its place, its caption and hint
// and the page's handler of its main event (a click; a box's change; a number box's
// leaving), so that a control is laid out and wired where it is made. Controls of
// kinds the rows do not know are made by a Custom row.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Frequencycontrols.h"
#include "Pagecontrols.h"
#include "RadioButton.h"
#include "StdCtrls.h"

// A control's place in its parent: left, top, width, height.
struct TPlace {
    int left, top, width, height;
};

template <class Page>
class TPageLayout {
public:
    using Handler = void (Page::*)(classlib::TObject*);
    // A row's parent: the sheet (nullptr) or a control an earlier row made.
    using Parent = std::function<classlib::TControl*(Page&, classlib::TControl* sheet)>;
    struct Row {
        std::function<void(Page&, classlib::TControl* sheet)> make;
    };

    TPageLayout(std::initializer_list<Row> rows) : rows_(rows) {}

    // Makes every row on the sheet, in order.
    void Make(Page& page, classlib::TControl* sheet) const {
        for (const Row& row : rows_) row.make(page, sheet);
    }

    static Parent Sheet() { return nullptr; }
    template <class T>
    static Parent In(T* Page::*control) {
        return [control](Page& p, classlib::TControl*) -> classlib::TControl* { return p.*control; };
    }

    static Row Group(classlib::TGroupBox* Page::*slot, Parent parent, TPlace place, const std::string& caption) {
        return Made(slot, parent, [place, caption](classlib::TControl* to) {
            return MakeGroup(to, place.left, place.top, place.width, place.height, caption);
        });
    }
    // A label of its text's size; slot may be nullptr (a label no code reads).
    static Row Label(classlib::TLabel* Page::*slot, Parent parent, int left, int top, const std::string& caption) {
        return Made(slot, parent, [=](classlib::TControl* to) { return MakeLabel(to, left, top, caption); });
    }
    static Row Check(classlib::TCheckBox* Page::*slot, Parent parent, int left, int top, int width,
                     const std::string& caption, bool checked, Handler onClick = nullptr) {
        return Made(slot, parent, [=](classlib::TControl* to) { return MakeCheckBox(to, left, top, width, caption, checked); },
                    onClick, &classlib::TCheckBox::OnClick);
    }
    static Row Button(classlib::TBitBtn* Page::*slot, Parent parent, int left, int top, int width,
                      const std::string& caption, const std::string& hint, Handler onClick = nullptr) {
        return Made(slot, parent, [=](classlib::TControl* to) { return MakeButton(to, left, top, width, caption, hint); },
                    onClick, &classlib::TBitBtn::OnClick);
    }
    static Row Arrow(classlib::TSpeedButton* Page::*slot, Parent parent, int left, int top, bool up,
                     const std::string& hint, Handler onClick = nullptr) {
        return Made(slot, parent, [=](classlib::TControl* to) { return MakeArrowButton(to, left, top, up, hint); },
                    onClick, &classlib::TSpeedButton::OnClick);
    }
    // One of a group's nine place buttons (Pagecontrols.h), its Tag the place.
    static Row Position(classlib::TSpeedButton* Page::*slot, Parent parent, int left, int top, int groupIndex,
                        int place, const std::string& hint, Handler onClick = nullptr) {
        return Made(slot, parent,
                    [=](classlib::TControl* to) { return MakePositionButton(to, left, top, groupIndex, place, hint); },
                    onClick, &classlib::TSpeedButton::OnClick);
    }
    // A number box (Pagecontrols.h); its range is the binding table's, set when a
    // value is shown; onExit is the edit's.
    static Row Number(classlib::TEdit* Page::*edit, classlib::TUpDown* Page::*upDown, Parent parent, int left, int top,
                      int width, int maxLength, std::pair<int, int> range, const std::string& hint,
                      Handler onExit = nullptr) {
        return {[=](Page& p, classlib::TControl* sheet) {
            auto made = MakeNumberBox(parent ? parent(p, sheet) : sheet, left, top, width, maxLength, range.first,
                                      range.second, hint);
            p.*edit = made.first;
            p.*upDown = made.second;
            if (onExit) made.first->OnExit = Bound(p, onExit);
        }};
    }
    // A radio group of the items (its binding row's), the item chosen as designed
    // (-1: none), with its hint; onClick is the group's.
    static Row Radio(classlib::TRadioGroup* Page::*slot, Parent parent, TPlace place, const std::string& caption,
                     std::vector<std::string> items, const std::string& hint, int chosen = -1,
                     Handler onClick = nullptr) {
        return Made(slot, parent,
                    [=](classlib::TControl* to) {
                        auto* group = Placed(new classlib::TRadioGroup(to), place.left, place.top, place.width,
                                             place.height);
                        group->SetCaption(caption);
                        group->SetItems(items);
                        if (!hint.empty()) group->SetHint(hint);
                        if (chosen >= 0) group->SetItemIndex(chosen);  // before its handler is bound
                        return group;
                    },
                    onClick, &classlib::TRadioGroup::OnClick);
    }
    // The change frequency group at its place, with its hint; its handlers are its own.
    static Row Frequency(TFrequencyGroup Page::*group, Parent parent, TPlace place, const std::string& hint) {
        return {[=](Page& p, classlib::TControl* sheet) {
            (p.*group).Make(parent ? parent(p, sheet) : sheet,
                            RECT{place.left, place.top, place.left + place.width, place.top + place.height}, hint);
        }};
    }
    // A lowered colour panel with the hand cursor.
    static Row ColorPanel(classlib::TPanel* Page::*slot, Parent parent, TPlace place, Handler onClick = nullptr) {
        return Made(slot, parent,
                    [place](classlib::TControl* to) {
                        auto* panel = Placed(new classlib::TPanel(to), place.left, place.top, place.width, place.height);
                        panel->SetBevelOuter(classlib::bvLowered);
                        panel->SetCursor(classlib::crHandPoint);
                        return panel;
                    },
                    onClick, &classlib::TPanel::OnClick);
    }
    // A drop-down list of the items, the first chosen; onChange is its change.
    static Row Combo(classlib::TComboBox* Page::*slot, Parent parent, TPlace place, std::vector<std::string> items,
                     Handler onChange = nullptr) {
        return Made(slot, parent,
                    [place, items](classlib::TControl* to) {
                        auto* box = Placed(new classlib::TComboBox(to), place.left, place.top, place.width, place.height);
                        for (const std::string& item : items) box->Add(item);
                        if (!items.empty()) box->SetItemIndex(0);
                        return box;
                    },
                    onChange, &classlib::TComboBox::OnChange);
    }
    // Any other control: made by the function on its parent, then placed.
    template <class T>
    static Row Custom(T* Page::*slot, Parent parent, std::function<T*(classlib::TControl* parent)> make) {
        return Made(slot, parent, std::move(make));
    }
    // The same with the page's handler for one of its events (&TTrackBar::OnChange, say).
    template <class T, class E>
    static Row Custom(T* Page::*slot, Parent parent, std::function<T*(classlib::TControl* parent)> make,
                      Handler handler, classlib::TNotifyEvent E::*event) {
        return Made<T, std::function<T*(classlib::TControl*)>, E>(slot, parent, std::move(make), handler, event);
    }

    // The page's handler as the control's event.
    static classlib::TNotifyEvent Bound(Page& page, Handler handler) {
        Page* p = &page;
        return [p, handler](classlib::TObject* sender) { (p->*handler)(sender); };
    }

private:
    // E: the class that declares the event (the control's or a base of it).
    template <class T, class MakeFn, class E = T>
    static Row Made(T* Page::*slot, Parent parent, MakeFn make, Handler handler = nullptr,
                    classlib::TNotifyEvent E::*event = nullptr) {
        return {[=](Page& p, classlib::TControl* sheet) {
            T* control = make(parent ? parent(p, sheet) : sheet);
            if (slot) p.*slot = control;
            if (handler && event) control->*event = Bound(p, handler);
        }};
    }

    std::vector<Row> rows_;
};
