#pragma once
// TOptionBindings: one table per page between its option members and its controls.
// A row names the control (a member of the page), the option (a member of the
// options, or a getter and a setter for one nested deeper) and, for a number, its
// range, written once: showing, reading back, Reset to default, the number boxes'
// rule and the previews' reads all go through the table.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "Numberbox.h"
#include "RadioButton.h"
#include "StdCtrls.h"
#include "TrackBar.h"

template <class Page, class Options>
class TOptionBindings {
public:
    template <class T>
    struct Field {
        std::function<T(const Options&)> get;
        std::function<void(Options&, T)> set;
    };
    // An option that is a member of the options.
    template <class T, class M>
    static Field<T> Member(M Options::*member) {
        return {[member](const Options& o) { return static_cast<T>(o.*member); },
                [member](Options& o, T value) { o.*member = static_cast<M>(value); }};
    }

    TOptionBindings& Check(classlib::TCheckBox* Page::*box, Field<bool> field) {
        rows_.push_back({[box, field](Page& p, const Options& o) { (p.*box)->SetChecked(field.get(o)); },
                         [box, field](const Page& p, Options& o) { field.set(o, (p.*box)->Checked()); }});
        return *this;
    }
    TOptionBindings& Check(classlib::TCheckBox* Page::*box, bool Options::*member) {
        return Check(box, Member<bool>(member));
    }

    // The up-down takes the range when the value is shown; its position is the value.
    TOptionBindings& Number(classlib::TEdit* Page::*edit, classlib::TUpDown* Page::*upDown, Field<int> field, int min,
                            int max) {
        numbers_.push_back({edit, upDown, field, min, max});
        rows_.push_back({[upDown, field, min, max](Page& p, const Options& o) {
                             (p.*upDown)->SetRange(min, max);
                             (p.*upDown)->SetPosition(field.get(o));
                         },
                         [upDown, field](const Page& p, Options& o) { field.set(o, (p.*upDown)->Position()); }});
        return *this;
    }
    template <class M>
    TOptionBindings& Number(classlib::TEdit* Page::*edit, classlib::TUpDown* Page::*upDown, M Options::*member, int min,
                            int max) {
        return Number(edit, upDown, Member<int>(member), min, max);
    }

    TOptionBindings& Track(classlib::TTrackBar* Page::*bar, Field<int> field) {
        rows_.push_back({[bar, field](Page& p, const Options& o) { (p.*bar)->SetPosition(field.get(o)); },
                         [bar, field](const Page& p, Options& o) { field.set(o, (p.*bar)->Position()); }});
        return *this;
    }
    template <class M>
    TOptionBindings& Track(classlib::TTrackBar* Page::*bar, M Options::*member) {
        return Track(bar, Member<int>(member));
    }

    TOptionBindings& Color(classlib::TPanel* Page::*panel, Field<classlib::TColor> field) {
        rows_.push_back({[panel, field](Page& p, const Options& o) { (p.*panel)->SetColor(field.get(o)); },
                         [panel, field](const Page& p, Options& o) { field.set(o, (p.*panel)->Color()); }});
        return *this;
    }
    template <class M>
    TOptionBindings& Color(classlib::TPanel* Page::*panel, M Options::*member) {
        return Color(panel, Member<classlib::TColor>(member));
    }

    TOptionBindings& Radio(classlib::TRadioGroup* Page::*group, Field<int> field) {
        rows_.push_back({[group, field](Page& p, const Options& o) { (p.*group)->SetItemIndex(field.get(o)); },
                         [group, field](const Page& p, Options& o) { field.set(o, (p.*group)->ItemIndex()); }});
        return *this;
    }
    template <class M>
    TOptionBindings& Radio(classlib::TRadioGroup* Page::*group, M Options::*member) {
        return Radio(group, Member<int>(member));
    }

    // Anything else (a choice among buttons, a list of marks): both directions given.
    TOptionBindings& Custom(std::function<void(Page&, const Options&)> show,
                            std::function<void(const Page&, Options&)> read) {
        rows_.push_back({std::move(show), std::move(read)});
        return *this;
    }

    // Every row in the table's order (a control's handler may run as it changes).
    void Show(Page& page, const Options& options) const {
        for (const Row& row : rows_) row.show(page, options);
    }
    void Read(const Page& page, Options& options) const {
        for (const Row& row : rows_) row.read(page, options);
    }
    // The options the page shows now: the stored ones with the controls read over them.
    Options Shown(const Page& page, const Options& stored) const {
        Options options = stored;
        Read(page, options);
        return options;
    }

    // The number box rule (Numberbox.h) for the row of this edit, the stored value
    // coming back on a bad number. False when the edit is no number row's or did not
    // hold a number.
    bool CheckNumber(Page& page, const classlib::TEdit* edit, const Options& stored) const {
        for (const NumberRow& n : numbers_)
            if (page.*n.edit == edit) return CheckNumberBox(page.*n.edit, page.*n.upDown, n.field.get(stored));
        return false;
    }
    // The range of the number row of this edit ({0, 0} for none), for making its box.
    std::pair<int, int> Range(classlib::TEdit* Page::*edit) const {
        for (const NumberRow& n : numbers_)
            if (n.edit == edit) return {n.min, n.max};
        return {0, 0};
    }

private:
    struct Row {
        std::function<void(Page&, const Options&)> show;
        std::function<void(const Page&, Options&)> read;
    };
    struct NumberRow {
        classlib::TEdit* Page::*edit;
        classlib::TUpDown* Page::*upDown;
        Field<int> field;
        int min, max;
    };
    std::vector<Row> rows_;
    std::vector<NumberRow> numbers_;
};
