#pragma once
// TOptionBindings: one table per page between its option members and its controls.
// A row names the control (a member of the page), the option (a member of the
// options, or one nested in their members, found through the members' own tables,
// so that the row knows the option's place in the file) and the rule that holds the
// option to what the control can hold: a number to its range, a choice to its
// items, a group of buttons to their tags. Written once, the rows serve everything:
// Show puts the options into the controls held to the rules, Read takes them back,
// and Mend holds the copies to the same rules without the controls, so that a page
// made or not stores the same; Reset to default, the number boxes' rule, the
// previews' reads and the tests that drive every row (Rows) go through them too.
#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Boundrow.h"
#include "Changefrequency.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Frequencycontrols.h"
#include "Graphics.h"
#include "Numberbox.h"
#include "RadioButton.h"
#include "StdCtrls.h"
#include "TrackBar.h"
#include "Xmlmembers.h"

namespace optionbindings {

template <class M, class = void>
struct HasValue : std::false_type {};
template <class M>
struct HasValue<M, std::void_t<decltype(std::declval<M&>().Value)>> : std::true_type {};
template <class M, class = void>
struct HasTable : std::false_type {};
template <class M>
struct HasTable<M, std::void_t<decltype(M::Table())>> : std::true_type {};

// A member's value as a T (an enumeration class by its Value), and back.
template <class T, class M>
T ValueOf(const M& member) {
    if constexpr (HasValue<M>::value)
        return static_cast<T>(member.Value);
    else
        return static_cast<T>(member);
}
template <class T, class M>
void SetValue(M& member, T value) {
    if constexpr (HasValue<M>::value)
        member.Value = static_cast<decltype(member.Value)>(value);
    else
        member = static_cast<M>(value);
}

// The member's place in its class's element, by the class's member table: "/Name"
// for a child element (and a wrapped object's own element after it), "@Name" for an
// attribute.
template <class T, class M>
std::string Step(M T::*member) {
    xmlmembers::MemberInfo info{};
    if (!T::Table().Find(member, info)) return "/?";
    std::string step = (info.place == xmlmembers::Place::Attribute ? "@" : "/") + std::string(info.name);
    if constexpr (HasTable<M>::value)
        if (info.kind == xmlmembers::Kind::Wrapped) step += "/" + std::string(M::Table().Element());
    return step;
}

// Steps from the options' own element, as a path: "Margin", "ProverbEffect@Type".
inline std::string Path(const std::string& steps) {
    return !steps.empty() && steps[0] == '/' ? steps.substr(1) : steps;
}

}  // namespace optionbindings

template <class Page, class Options>
class TOptionBindings {
public:
    // An option: its place in the file, and how it is read and set.
    template <class T>
    struct Field {
        std::string Path;
        std::function<T(const Options&)> Get;
        std::function<void(Options&, T)> Set;
    };
    // The place in the file of a member of the options, or of one nested in them
    // (outermost first).
    template <class M>
    static std::string PathOf(M Options::*m) {
        return optionbindings::Path(optionbindings::Step(m));
    }
    template <class A, class M>
    static std::string PathOf(A Options::*a, M A::*m) {
        return optionbindings::Path(optionbindings::Step(a) + optionbindings::Step(m));
    }
    template <class A, class B, class M>
    static std::string PathOf(A Options::*a, B A::*b, M B::*m) {
        return optionbindings::Path(optionbindings::Step(a) + optionbindings::Step(b) + optionbindings::Step(m));
    }
    // A member of the options, or one nested in them, as a T (an enumeration class by
    // its value).
    template <class T, class M>
    static Field<T> Member(M Options::*m) {
        return {PathOf(m), [m](const Options& o) { return optionbindings::ValueOf<T>(o.*m); },
                [m](Options& o, T v) { optionbindings::SetValue(o.*m, v); }};
    }
    template <class T, class A, class M>
    static Field<T> Member(A Options::*a, M A::*m) {
        return {PathOf(a, m), [a, m](const Options& o) { return optionbindings::ValueOf<T>(o.*a.*m); },
                [a, m](Options& o, T v) { optionbindings::SetValue(o.*a.*m, v); }};
    }
    template <class T, class A, class B, class M>
    static Field<T> Member(A Options::*a, B A::*b, M B::*m) {
        return {PathOf(a, b, m), [a, b, m](const Options& o) { return optionbindings::ValueOf<T>(o.*a.*b.*m); },
                [a, b, m](Options& o, T v) { optionbindings::SetValue(o.*a.*b.*m, v); }};
    }

    TOptionBindings& Check(classlib::TCheckBox* Page::*box, Field<bool> field) {
        return Add({field.Path, [box, field](Page& p, const Options& o) { (p.*box)->SetChecked(field.Get(o)); },
                    [box, field](const Page& p, Options& o) { field.Set(o, (p.*box)->Checked()); }, nullptr,
                    [box](const Page& p) { return ClickedChange(p.*box); }});
    }
    template <class M>
    TOptionBindings& Check(classlib::TCheckBox* Page::*box, M Options::*member) {
        return Check(box, Member<bool>(member));
    }

    // A number box: the up-down takes the range when the value is shown, and its
    // position, which the range holds, is the value.
    TOptionBindings& Number(classlib::TEdit* Page::*edit, classlib::TUpDown* Page::*upDown, Field<int> field, int min,
                            int max) {
        numbers_.push_back({edit, upDown, field, min, max});
        return Ranged(upDown, field, min, max, [edit, upDown, min, max](const Page& p) {
            return TypedChange(p.*edit, OtherNumber((p.*upDown)->Position(), min, max));
        });
    }
    template <class M>
    TOptionBindings& Number(classlib::TEdit* Page::*edit, classlib::TUpDown* Page::*upDown, M Options::*member, int min,
                            int max) {
        return Number(edit, upDown, Member<int>(member), min, max);
    }

    // A track bar: its range set when the value is shown.
    TOptionBindings& Track(classlib::TTrackBar* Page::*bar, Field<int> field, int min, int max) {
        return Ranged(bar, field, min, max, [bar, max](const Page& p) {
            TUserChange change;
            change.Kind = TUserChange::ucKey;
            change.Control = p.*bar;
            change.Key = (p.*bar)->Position() < max ? VK_RIGHT : VK_LEFT;
            return change;
        });
    }
    template <class M>
    TOptionBindings& Track(classlib::TTrackBar* Page::*bar, M Options::*member, int min, int max) {
        return Track(bar, Member<int>(member), min, max);
    }

    // A colour panel, which the colour dialog changes.
    TOptionBindings& Color(classlib::TPanel* Page::*panel, Field<classlib::TColor> field) {
        return Add({field.Path, [panel, field](Page& p, const Options& o) { (p.*panel)->SetColor(field.Get(o)); },
                    [panel, field](const Page& p, Options& o) { field.Set(o, (p.*panel)->Color()); }, nullptr,
                    [panel](const Page& p) { return ClickedChange(p.*panel, TUserChange::udColour); }});
    }
    template <class M>
    TOptionBindings& Color(classlib::TPanel* Page::*panel, M Options::*member) {
        return Color(panel, Member<classlib::TColor>(member));
    }

    // A radio group of the items, the value its item index; a value that is no
    // item's shows none chosen, which reads as none.
    TOptionBindings& Radio(classlib::TRadioGroup* Page::*group, Field<int> field, std::vector<std::string> items,
                           int none) {
        radios_.push_back({group, items});
        const int count = static_cast<int>(items.size());
        return Add({field.Path, [group, field](Page& p, const Options& o) { (p.*group)->SetItemIndex(field.Get(o)); },
                    [group, field, none](const Page& p, Options& o) {
                        const int item = (p.*group)->ItemIndex();
                        field.Set(o, item >= 0 ? item : none);
                    },
                    [field, count, none](Page&, Options& o) {
                        const int item = field.Get(o);
                        if (item < 0 || item >= count) field.Set(o, none);
                    },
                    [group, count](const Page& p) {
                        const int item = (p.*group)->ItemIndex();
                        return ClickedChange((p.*group)->Button(item < 0 ? 0 : (item + 1) % count));
                    }});
    }
    template <class M>
    TOptionBindings& Radio(classlib::TRadioGroup* Page::*group, M Options::*member, std::vector<std::string> items,
                           int none) {
        return Radio(group, Member<int>(member), std::move(items), none);
    }

    // Radio buttons, each for a value; a value of none of them, and no button chosen,
    // are the last button's.
    using Choices = std::vector<std::pair<classlib::TRadioButton* Page::*, int>>;
    TOptionBindings& Choice(Choices buttons, Field<int> field) {
        const auto valueOf = [buttons](int value) {
            for (const auto& b : buttons)
                if (b.second == value) return value;
            return buttons.back().second;
        };
        return Add({field.Path,
                    [buttons, field, valueOf](Page& p, const Options& o) {
                        const int value = valueOf(field.Get(o));
                        for (const auto& b : buttons)
                            if (b.second == value) (p.*b.first)->SetChecked(true);
                    },
                    [buttons, field](const Page& p, Options& o) {
                        int value = buttons.back().second;
                        for (const auto& b : buttons)
                            if ((p.*b.first)->Checked()) {
                                value = b.second;
                                break;
                            }
                        field.Set(o, value);
                    },
                    [field, valueOf](Page&, Options& o) { field.Set(o, valueOf(field.Get(o))); },
                    [buttons](const Page& p) {
                        size_t chosen = buttons.size() - 1;
                        for (size_t i = 0; i < buttons.size(); ++i)
                            if ((p.*buttons[i].first)->Checked()) chosen = i;
                        return ClickedChange(p.*buttons[(chosen + 1) % buttons.size()].first);
                    }});
    }
    template <class M>
    TOptionBindings& Choice(Choices buttons, M Options::*member) {
        return Choice(std::move(buttons), Member<int>(member));
    }

    // A group of speed buttons (member one of them) tagged 0..count-1, the value the
    // tag of the one down. A value no button has leaves the group as it is (as
    // designed, the tag designed down, until the page is made), and none down leaves
    // the value.
    TOptionBindings& Tags(classlib::TSpeedButton* Page::*member, Field<int> field, int count, int designed) {
        return Add(
            {field.Path,
             [member, field](Page& p, const Options& o) { classlib::PressButtonWithTag(p.*member, field.Get(o)); },
             [member, field](const Page& p, Options& o) {
                 const int down = classlib::DownButtonTag(p.*member, -1);
                 if (down >= 0) field.Set(o, down);
             },
             [member, field, count, designed](Page& p, Options& o) {
                 const int tag = field.Get(o);
                 if (tag >= 0 && tag < count) return;
                 const int down = p.*member ? classlib::DownButtonTag(p.*member, -1) : designed;
                 if (down >= 0) field.Set(o, down);
             },
             [member, count](const Page& p) {
                 const int down = classlib::DownButtonTag(p.*member, -1);
                 return ClickedChange(classlib::ButtonWithTag(p.*member, (down + 1) % count));
             }});
    }
    template <class M>
    TOptionBindings& Tags(classlib::TSpeedButton* Page::*member, M Options::*m, int count, int designed) {
        return Tags(member, Member<int>(m), count, designed);
    }

    // A change schedule in its group: a row for each of its parts, by the group's rules.
    TOptionBindings& Frequency(TFrequencyGroup Page::*group, CChangeFrequency Options::*schedule) {
        using F = TFrequencyGroup;
        const std::string steps = optionbindings::Step(schedule);
        const std::pair<F::TPart, std::string> parts[] = {
            {F::fpType, optionbindings::Step(&CChangeFrequency::Type)},
            {F::fpAmount,
             optionbindings::Step(&CChangeFrequency::TimePeriod) + optionbindings::Step(&CTimePeriod::Amount)},
            {F::fpPeriodUnit,
             optionbindings::Step(&CChangeFrequency::TimePeriod) + optionbindings::Step(&CTimePeriod::Unit)},
            {F::fpDayUnit,
             optionbindings::Step(&CChangeFrequency::SpecifiedDay) + optionbindings::Step(&CSpecifiedDay::Unit)},
            {F::fpDayCount,
             optionbindings::Step(&CChangeFrequency::SpecifiedDay) + optionbindings::Step(&CSpecifiedDay::DayCount)},
        };
        for (const auto& part : parts) {
            const F::TPart which = part.first;
            Add({optionbindings::Path(steps + part.second),
                 [group, schedule, which](Page& p, const Options& o) { (p.*group).Show(which, o.*schedule); },
                 [group, schedule, which](const Page& p, Options& o) { (p.*group).Read(which, o.*schedule); },
                 [group, schedule, which](Page& p, Options& o) { (p.*group).Mend(which, o.*schedule); },
                 [group, which](const Page& p) { return (p.*group).Change(which); }});
        }
        return *this;
    }

    // Anything else, at the option's place in the file: its show, its read, its rule
    // (none when every value shows as it is) and a user's change for tests.
    using Shower = std::function<void(Page&, const Options&)>;
    using Reader = std::function<void(const Page&, Options&)>;
    using Mender = std::function<void(Page&, Options&)>;
    using Changer = std::function<TUserChange(const Page&)>;
    TOptionBindings& Custom(std::string path, Shower show, Reader read, Mender mend, Changer change) {
        return Add({std::move(path), std::move(show), std::move(read), std::move(mend), std::move(change)});
    }
    // What showing the rows above sets off beyond their controls (a preview's
    // caption, an enabling), shown in its turn; it binds nothing.
    TOptionBindings& Then(std::function<void(Page&)> show) {
        return Add({"", [show](Page& p, const Options&) { show(p); }, nullptr, nullptr, nullptr});
    }
    // A rule over the rows above that no control of theirs holds (a lock of the
    // window's), applied where theirs are.
    TOptionBindings& Rule(Mender mend) { return Add({"", nullptr, nullptr, std::move(mend), nullptr}); }

    // The options into the controls, held to the rules first, in the table's order
    // (a control's handler may run as it changes).
    void Show(Page& page, const Options& options) const {
        Options shown = options;
        Mend(page, shown);
        for (const Row& row : rows_)
            if (row.show) row.show(page, shown);
    }
    // The controls into the options.
    void Read(const Page& page, Options& options) const {
        for (const Row& row : rows_)
            if (row.read) row.read(page, options);
    }
    // The options held to the rules: what showing them and reading them back gives,
    // without the controls.
    void Mend(Page& page, Options& options) const {
        for (const Row& row : rows_)
            if (row.mend) row.mend(page, options);
    }

    // The number box rule (Numberbox.h) for the row of this edit, the stored value
    // coming back on a bad number. False when the edit is no number row's or did not
    // hold a number.
    bool CheckNumber(Page& page, const classlib::TEdit* edit, const Options& stored) const {
        for (const NumberRow& n : numbers_)
            if (page.*n.edit == edit) return CheckNumberBox(page.*n.edit, page.*n.upDown, n.field.Get(stored));
        return false;
    }
    // The range of the number row of this edit ({0, 0} for none), for making its box.
    std::pair<int, int> Range(classlib::TEdit* Page::*edit) const {
        for (const NumberRow& n : numbers_)
            if (n.edit == edit) return {n.min, n.max};
        return {0, 0};
    }
    // The items of the radio row of this group, for making it.
    std::vector<std::string> Items(classlib::TRadioGroup* Page::*group) const {
        for (const RadioRow& r : radios_)
            if (r.group == group) return r.items;
        return {};
    }

    // Tests: every row that binds an option, with a user's change of its control
    // (for a page made: page not null).
    std::vector<TBoundRow> Rows(const Page* page) const {
        std::vector<TBoundRow> rows;
        for (const Row& row : rows_)
            if (!row.path.empty())
                rows.push_back({Options::Table().Element(), row.path, page ? row.change(*page) : TUserChange()});
        return rows;
    }

private:
    struct Row {
        std::string path;
        Shower show;
        Reader read;
        Mender mend;
        Changer change;
    };
    struct NumberRow {
        classlib::TEdit* Page::*edit;
        classlib::TUpDown* Page::*upDown;
        Field<int> field;
        int min, max;
    };
    struct RadioRow {
        classlib::TRadioGroup* Page::*group;
        std::vector<std::string> items;
    };
    TOptionBindings& Add(Row row) {
        rows_.push_back(std::move(row));
        return *this;
    }
    // A control with a range and a position (an up-down, a track bar): the range set
    // when the value is shown, the position the value.
    template <class Control>
    TOptionBindings& Ranged(Control* Page::*control, Field<int> field, int min, int max, Changer change) {
        return Add({field.Path,
                    [control, field, min, max](Page& p, const Options& o) {
                        (p.*control)->SetRange(min, max);
                        (p.*control)->SetPosition(field.Get(o));
                    },
                    [control, field, min, max](const Page& p, Options& o) {
                        const int value = (p.*control)->Position();
                        if (value >= min && value <= max) field.Set(o, value);
                    },
                    [field, min, max](Page&, Options& o) { field.Set(o, std::clamp(field.Get(o), min, max)); },
                    std::move(change)});
    }
    std::vector<Row> rows_;
    std::vector<NumberRow> numbers_;
    std::vector<RadioRow> radios_;
};
