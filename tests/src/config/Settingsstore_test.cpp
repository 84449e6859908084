// The copies as the one store of the settings window's pending edits, tried through
// the pages' own tables: every row of every binding table changed through its
// control changes its own member of the file and no other; every member of every
// option file has its row (or is one of the few no row shows); the questions
// between pages answered alike with the other page made or not; a file of values
// out of range saved the same whichever pages were looked at; a page made late
// showing what the opening read; the desktop-options lock held on the copies of a
// page never made.
#include <gtest/gtest.h>

#include <tinyxml.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Application.h"
#include "Buttons.h"
#include "Calendaroptions.h"
#include "Calendarpage.h"
#include "DialogWatch.h"
#include "Emailchkoptions.h"
#include "Files.h"
#include "Imageoptions.h"
#include "Imageoptionspage.h"
#include "Imagespage.h"
#include "Keyboard.h"
#include "Main.h"
#include "Mouse.h"
#include "Optionspage.h"
#include "Outsidewindow.h"
#include "Pagetests.h"
#include "Processes.h"
#include "Proverboptions.h"
#include "Proverboptionspage.h"
#include "Proverbset.h"
#include "Proverbspage.h"
#include "Registryguard.h"
#include "Settingswindow.h"
#include "Strings.h"
#include "Zelvooptions.h"

using testsupport::DialogAnswer;
using testsupport::DialogAnswerer;

namespace {

// The colour dialog's red edit; the font dialog's size box.
constexpr int kRedBox = 0x2C2, kSizeCombo = 0x472;

// The option files by the element of their options.
const std::map<std::string, std::string>& OptionFiles() {
    static const std::map<std::string, std::string> files{{"ImageOptions", "config\\ImgOpts.xml"},
                                                          {"ProverbOptions", "config\\PvbOpts.xml"},
                                                          {"CalendarOptions", "config\\CldOpts.xml"},
                                                          {"EmailChkOptions", "config\\EmlChkOpts.xml"},
                                                          {"ZelvoOptions", "config\\ZelvoOpts.xml"}};
    return files;
}

// An option file's members by their place, as the binding rows name them ("Margin",
// "ScrWaitTime/TimePeriod@Amount"), each with its text.
void FlattenInto(const TiXmlElement& element, const std::string& prefix, std::map<std::string, std::string>& out) {
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string path = prefix + child->Value();
        for (const TiXmlAttribute* a = child->FirstAttribute(); a; a = a->Next())
            out[path + "@" + a->Name()] = a->Value();
        if (child->FirstChildElement())
            FlattenInto(*child, path + "/", out);
        else if (!child->FirstAttribute())
            out[path] = child->GetText() ? child->GetText() : "";
    }
}

std::map<std::string, std::string> Members(const std::string& xml) {
    std::map<std::string, std::string> members;
    TiXmlDocument document;
    document.Parse(xml.c_str());
    if (const TiXmlElement* root = document.RootElement()) FlattenInto(*root, "", members);
    return members;
}

// Every member of every option file of the folder, as "ZelvoOptions/Margin".
std::map<std::string, std::string> SavedMembers(const testsupport::TempInstallFolder& install) {
    std::map<std::string, std::string> all;
    for (const auto& file : OptionFiles())
        for (const auto& member : Members(install.Read(file.second)))
            all[file.first + "/" + member.first] = member.second;
    return all;
}

// The members whose values differ (or that one side lacks).
std::set<std::string> Changed(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after) {
    std::set<std::string> changed;
    for (const auto& b : before)
        if (!after.count(b.first) || after.at(b.first) != b.second) changed.insert(b.first);
    for (const auto& a : after)
        if (!before.count(a.first)) changed.insert(a.first);
    return changed;
}

std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += " " + name;
    return text.empty() ? " (none)" : text;
}

// A control a user can reach: it and every control that holds it shown and enabled.
bool Usable(const classlib::TControl* control) {
    for (const classlib::TControl* c = control; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return control != nullptr;
}

// What a user does to give a row's control another valid value, the boxes it opens
// answered with another value than the one shown.
void Perform(const testsupport::SettingsWindow& window, const TUserChange& change) {
    static int font = 0;
    std::vector<DialogAnswer> answers;
    switch (change.Dialog) {
    case TUserChange::udColour:
        answers.push_back(
            DialogAnswer::Typing(std::to_string(((change.Control->Color() & 0xFF) + 1) % 256), "OK", kRedBox));
        break;
    case TUserChange::udFont:
        answers.push_back(DialogAnswer::Filling({DialogAnswer::TypedInto(kSizeCombo, ++font % 2 ? "13" : "14")}, "OK"));
        break;
    case TUserChange::udFolder: {
        // The edit names no folder: the dialog starts at the current one, which OK takes.
        const std::string current = classlib::GetCurrentDir();
        answers.push_back(DialogAnswer::WhenShowing(current, "OK"));
        break;
    }
    case TUserChange::udNone: break;
    }
    answers.push_back("OK");  // a hint the change brings (the position hint, say)
    DialogAnswerer answerer(answers);
    switch (change.Kind) {
    case TUserChange::ucClick:
        if (change.At.x >= 0)
            testsupport::ClickAt(change.Control->Handle(), change.At.x, change.At.y);
        else
            testsupport::ClickOn(change.Control);
        break;
    case TUserChange::ucType: {
        change.Control->SetFocus();
        SendMessageA(change.Control->Handle(), EM_SETSEL, 0, -1);
        testsupport::TypeChars(change.Control->Handle(), change.Text);
        window.Pump(30);
        window.Form()->CancelBtn->SetFocus();  // the box left: its check runs
        break;
    }
    case TUserChange::ucChoose:
        pagetests::ChooseItem(dynamic_cast<classlib::TComboBox*>(change.Control), change.Text);
        break;
    case TUserChange::ucKey:
        change.Control->SetFocus();
        testsupport::PostKeyPress(change.Control->Handle(), change.Key);
        break;
    }
    window.Pump(100);
    if (change.Dialog != TUserChange::udNone) {
        EXPECT_GE(answerer.Count(), 1u) << "the box did not come";
    }
}

// Option files in which every control of its pages can be reached, in one of two
// ways: the schedules periodical, the effects shadowed (or, with second, the
// schedules by a day of the week and the calendar blended); the specified program
// and a sound on, a second sound to choose, a default image folder that does not
// exist (the folder dialog then starts at the current folder).
void WriteReachableFiles(const testsupport::SettingsWindow& window, bool second) {
    const testsupport::TempInstallFolder& install = window.Install();
    ASSERT_TRUE(window.InstallDefaultData());
    ASSERT_TRUE(install.Write("sound\\Other.wav", install.Read("sound\\YouHaveMail.wav")));
    const int schedule = second ? CChangeFrequency::cfSpecifiedDay : CChangeFrequency::cfPeriodical;
    CImageOptions image;
    image.DefaultImageFolder = install.File("no such folder\\");
    image.ChangeFrequency.Type = schedule;
    image.ChangeFrequency.TimePeriod.Assign(CTimePeriod(12, CTimeUnit::tuWeek));
    image.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuWeek, 5));
    CProverbOptions proverb;
    proverb.ChangeFrequency.Type = schedule;
    proverb.ChangeFrequency.TimePeriod.Assign(CTimePeriod(12, CTimeUnit::tuWeek));
    proverb.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuWeek, 5));
    proverb.ProverbEffect.Type = CProverbEffect::peShadow;
    CCalendarOptions calendar;
    calendar.CalendarEffect.Type = second ? CCalendarEffect::ceBlend : CCalendarEffect::ceShadow;
    CEmailChkOptions check;
    check.CheckMethod.Value = CEmailChkMethod::emCheckAct;
    check.EnableLaunchSpecifiedProgram = true;
    check.EnablePlaySound = true;
    check.SpecifiedProgram = "mail.exe";
    CZelvoOptions program;
    ASSERT_TRUE(image.SaveToXMLFile(install.Config() + "ImgOpts.xml"));
    ASSERT_TRUE(proverb.SaveToXMLFile(install.Config() + "PvbOpts.xml"));
    ASSERT_TRUE(calendar.SaveToXMLFile(install.Config() + "CldOpts.xml"));
    ASSERT_TRUE(check.SaveToXMLFile(install.Config() + "EmlChkOpts.xml"));
    ASSERT_TRUE(program.SaveToXMLFile(install.Config() + "ZelvoOpts.xml"));
}

// What the folder holds, with its own path (which the image lists hold) left out, so
// that the folders of two windows compare.
testsupport::FolderState StateOf(const testsupport::SettingsWindow& window) {
    testsupport::FolderState state = window.State();
    const std::string path = window.Install().Path();
    for (auto& file : state)
        for (size_t at = file.second.find(path); at != std::string::npos; at = file.second.find(path, at))
            file.second.replace(at, path.size(), "<install>\\");
    return state;
}

// Turns to every page and tab: every page object is made.
void MakeEveryPage(const testsupport::SettingsWindow& window) {
    for (const TMainForm::TPlacedPage& placed : window.Form()->Pages)
        window.TurnTo(placed.page, placed.tabs ? placed.tab : -1);
}

}  // namespace

// Each row of each page's binding table, taken from the tables: its control given
// another value as a user gives it (a click, typing, a choice, a key, a colour or a
// font or a folder chosen in its box), then saved: the option files differ from the
// last save in the row's own member only. The rows of a page go last to first, so
// that a control that enables others is changed after them; a row whose control
// the first files leave unreachable is changed in the second.
TEST(BindingRowsTest, EveryRowChangesItsOwnMemberOnly) {
    std::set<std::string> rows, changed;
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "the second files" : "the first files");
        testsupport::SettingsWindow window;
        WriteReachableFiles(window, second);
        TMainForm* form = window.Open();
        MakeEveryPage(window);
        {
            // Wine's first folder dialog of a process selects its start late.
            DialogAnswerer answerer({"Cancel"});
            form->Page<TImageOptionsPage>()->ImgOptBrowseDefaultImageFolderBtn->Click();
        }
        ASSERT_TRUE(form->SaveAll().empty());
        std::map<std::string, std::string> last = SavedMembers(window.Install());
        for (const TMainForm::TPlacedPage& placed : form->Pages) {
            const size_t count = placed.object->BoundRows().size();
            for (size_t i = count; i-- > 0;) {
                window.TurnTo(placed.page, placed.tabs ? placed.tab : -1);
                const TBoundRow row = placed.object->BoundRows()[i];
                const std::string member = row.File + "/" + row.Member;
                SCOPED_TRACE(member);
                rows.insert(member);
                if (!Usable(row.Change.Control)) continue;
                Perform(window, row.Change);
                ASSERT_TRUE(form->SaveAll().empty());
                const std::map<std::string, std::string> now = SavedMembers(window.Install());
                EXPECT_EQ(Joined({member}), Joined(Changed(last, now)));
                changed.insert(member);
                last = now;
            }
        }
    }
    EXPECT_GT(rows.size(), 60u);
    std::set<std::string> never;
    std::set_difference(rows.begin(), rows.end(), changed.begin(), changed.end(), std::inserter(never, never.end()));
    EXPECT_EQ(Joined({}), Joined(never)) << "rows whose control could not be reached";
}

// Every member each option file stores (as the model's tables write it) is bound by
// exactly one row of one page, but the scheme names, which the scheme boxes show;
// and every row binds a member of a file. A member added to the model fails here
// until a row binds it, and the test above then changes it through its control.
TEST(BindingRowsTest, EveryMemberOfAnOptionFileHasOneRow) {
    const std::set<std::string> noRow = {"ImageOptions/SchemeName", "ProverbOptions/SchemeName"};
    testsupport::SettingsWindow window;
    TMainForm* form = window.Open();  // the pages not made tell their rows too
    std::map<std::string, int> bound;
    for (const TMainForm::TPlacedPage& placed : form->Pages)
        for (const TBoundRow& row : placed.object->BoundRows()) ++bound[row.File + "/" + row.Member];
    std::set<std::string> stored;
    const std::vector<std::pair<std::string, std::string>> files{
        {"ImageOptions", CImageOptions().SaveToXMLString()},
        {"ProverbOptions", CProverbOptions().SaveToXMLString()},
        {"CalendarOptions", CCalendarOptions().SaveToXMLString()},
        {"EmailChkOptions", CEmailChkOptions().SaveToXMLString()},
        {"ZelvoOptions", CZelvoOptions().SaveToXMLString()}};
    for (const auto& file : files)
        for (const auto& member : Members(file.second)) stored.insert(file.first + "/" + member.first);
    for (const std::string& member : stored) {
        SCOPED_TRACE(member);
        EXPECT_EQ(noRow.count(member) ? 0 : 1, bound.count(member) ? bound[member] : 0);
    }
    for (const auto& b : bound) EXPECT_TRUE(stored.count(b.first)) << b.first << " is no member of its file";
}

namespace {

const char kConflictText[] = "Position conflict between proverb and calendar.\n\nPlease choose another position.";

classlib::TSpeedButton* PlaceButton(TMainForm* form, bool calendar, int tag) {
    return classlib::ButtonWithTag(calendar ? form->Page<TCalendarPage>()->CldOptPosLTBtn
                                            : form->Page<TProverbOptionsPage>()->PvbOptPosLTBtn,
                                   tag);
}

}  // namespace

// The position hint asked by either page's buttons, with the other page and the
// Options page made or not, answers the same: from the files read, or from what a
// made page shows after the user's change (not saved yet).
TEST(BetweenPagesTest, ThePositionHintWithTheOtherPagesMadeOrNot) {
    struct Case {
        const char* what;
        int stored;          // the other page's place in its file
        bool rendered;       // the calendar drawn, in the file
        int moved;           // the other page made: its place clicked to this first (-1: none)
        bool unticked;       // the Options page made: the calendar's render box unticked first
        int clicked;         // the asking page's button
        bool hint;
    };
    const Case cases[] = {
        {"the same place", 4, true, -1, false, 4, true},
        {"another place", 4, true, -1, false, 5, false},
        {"the calendar not drawn", 4, false, -1, false, 4, false},
        {"the other page's place moved", 4, true, 6, false, 6, true},
        {"the calendar's render box unticked", 4, true, -1, true, 4, false},
    };
    for (bool askCalendar : {true, false})
        for (bool otherMade : {false, true})
            for (bool optionsMade : {false, true})
                for (const Case& c : cases) {
                    if ((c.moved >= 0 && !otherMade) || (c.unticked && !optionsMade)) continue;
                    SCOPED_TRACE(std::string(askCalendar ? "the calendar's button, " : "the proverb's button, ") +
                                 (otherMade ? "the other page made, " : "the other page not made, ") +
                                 (optionsMade ? "Options made: " : "Options not made: ") + c.what);
                    testsupport::SettingsWindow window;
                    CProverbOptions proverb;
                    CCalendarOptions calendar;
                    (askCalendar ? proverb.Position.Value : calendar.Position.Value) =
                        static_cast<std::uint32_t>(c.stored);
                    (askCalendar ? calendar.Position.Value : proverb.Position.Value) = CSquarePosition::spLeftTop;
                    CZelvoOptions program;
                    program.EnableCalendarRender = c.rendered;
                    ASSERT_TRUE(proverb.SaveToXMLFile(window.Install().Config() + "PvbOpts.xml"));
                    ASSERT_TRUE(calendar.SaveToXMLFile(window.Install().Config() + "CldOpts.xml"));
                    ASSERT_TRUE(program.SaveToXMLFile(window.Install().Config() + "ZelvoOpts.xml"));
                    TMainForm* form = window.Open();
                    DialogAnswerer answerer({"OK", "OK"});
                    if (otherMade) {
                        askCalendar ? window.TurnTo(1, 1) : window.TurnTo(2);
                        if (c.moved >= 0) testsupport::ClickOn(PlaceButton(form, !askCalendar, c.moved));
                    }
                    if (optionsMade) {
                        window.TurnTo(4);
                        if (c.unticked)
                            testsupport::ClickOn(form->Page<TOptionsPage>()->OptEnableWallpaperCalendarRenderCB);
                    }
                    window.Pump(50);
                    const size_t before = answerer.Count();  // the other page's click may hint too
                    askCalendar ? window.TurnTo(2) : window.TurnTo(1, 1);
                    testsupport::ClickOn(PlaceButton(form, askCalendar, c.clicked));
                    window.Pump(100);
                    ASSERT_EQ(before + (c.hint ? 1u : 0u), answerer.Count());
                    if (c.hint) {
                        EXPECT_EQ(kConflictText, answerer.Dialogs().back().text);
                    }
                }
}

// The proverb's look the preview draws with, and the folder the first Add starts in,
// with their tab made or not: the files' values, or what the made tab shows after the
// user's change.
TEST(BetweenPagesTest, TheProverbsLookAndTheFirstAddsFolderWithTheirTabMadeOrNot) {
    const struct {
        const char* what;
        bool made, changed;
        std::uint32_t alignment;  // of the proverb's text
        bool folderIsCurrent;     // else the file's folder
    } rows[] = {
        {"not made", false, false, CRowAlignment::raLeft, false},
        {"made", true, false, CRowAlignment::raLeft, false},
        {"made and changed", true, true, CRowAlignment::raRight, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        testsupport::SettingsWindow window;
        const std::string folder = window.Install().File("pictures\\");
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
        CProverbOptions proverb;
        proverb.TextAlignment.Value = CRowAlignment::raLeft;
        proverb.TextFont.Name = "Liberation Serif";
        CImageOptions image;
        image.DefaultImageFolder = folder;
        ASSERT_TRUE(proverb.SaveToXMLFile(window.Install().Config() + "PvbOpts.xml"));
        ASSERT_TRUE(image.SaveToXMLFile(window.Install().Config() + "ImgOpts.xml"));
        TMainForm* form = window.Open();
        if (r.made) {
            window.TurnTo(1, 0);
            window.TurnTo(0, 1);
        }
        if (r.changed) {
            window.TurnTo(1, 0);
            testsupport::ClickOn(form->Page<TProverbsPage>()->PvbTextAlignRightBtn);
            window.TurnTo(0, 1);
            form->Page<TImageOptionsPage>()->ImgOptDefaultImageFolderEdit->SetText(window.Install().Path());
        }
        CProverbOptions look;
        look.TextFont.Name = "Arial";
        form->ShownProverbLook(look);
        EXPECT_EQ(r.alignment, look.TextAlignment.Value);
        EXPECT_EQ("Liberation Serif", look.TextFont.Name);
        window.TurnTo(0, 0);
        {
            DialogAnswerer answerer({"Cancel"});
            form->Page<TImagesPage>()->ImgAddBtn->Click();
            EXPECT_EQ(1u, answerer.Count());
        }
        EXPECT_EQ(r.folderIsCurrent ? window.Install().Path() : folder,
                  form->Page<TImagesPage>()->ImageOpenDialog->InitialDir);
    }
}

// Reset to default on the "Proverb Options" tab with the "Proverbs" tab made or not:
// the same files written.
TEST(BetweenPagesTest, AProverbOptionsResetWithTheProverbsTabMadeOrNot) {
    std::vector<testsupport::FolderState> states;
    for (bool made : {false, true}) {
        SCOPED_TRACE(made ? "made" : "not made");
        testsupport::SettingsWindow window;
        CProverbSet set;
        set.Add(CProverbRec("Other text", "there"));
        ASSERT_TRUE(set.SaveToXMLFile(window.Install().Proverbs() + "Other.pbs"));
        set.Clear();
        set.Add(CProverbRec("Default text", "here"));
        ASSERT_TRUE(set.SaveToXMLFile(window.Install().Proverbs() + "Default.pbs"));
        CProverbOptions options;
        options.SchemeName = "Other";
        options.TextAlignment.Value = CRowAlignment::raLeft;
        options.Margin = 42;
        ASSERT_TRUE(options.SaveToXMLFile(window.Install().Config() + "PvbOpts.xml"));
        TMainForm* form = window.Open();
        if (made) window.TurnTo(1, 0);
        window.TurnTo(1, 1);
        {
            DialogAnswerer answerer({"Yes"});
            form->Page<TProverbOptionsPage>()->PvbOptResetToDefaultBtn->Click();
            EXPECT_EQ(1u, answerer.Count());
        }
        form->SaveAndExitBtn->Click();
        ASSERT_TRUE(window.Ended());
        states.push_back(StateOf(window));
        CProverbOptions saved;
        ASSERT_TRUE(saved.LoadFromXMLFile(window.Install().Config() + "PvbOpts.xml"));
        EXPECT_EQ("Default", saved.SchemeName);
        EXPECT_EQ(CRowAlignment::raCenter, saved.TextAlignment.Value);
        EXPECT_EQ(CProverbOptions::kDefaultMargin, saved.Margin);
    }
    EXPECT_EQ("", testsupport::DescribeChanges(states[0], states[1]));
}

namespace {

// Option files holding values no control can show, and what every page stores of them.
void WriteOutOfRangeFiles(const testsupport::TempInstallFolder& install) {
    CImageOptions image;
    image.GlassPaneName = "No Such Pane";
    image.Alpha = 999;
    image.ChangeFrequency.Type = CChangeFrequency::cfSameAsImage;  // no button of the images
    image.ChangeFrequency.TimePeriod.Assign(CTimePeriod(99999, CTimeUnit::tuHour));
    image.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuYear, 99));
    CProverbOptions proverb;
    proverb.Position.Value = 9;
    proverb.TextAlignment.Value = 7;
    proverb.OriginAlignment.Value = 5;
    proverb.RectWidth = 5000;
    proverb.Margin = 150;
    proverb.ReservedBottomMargin = 200;
    proverb.ProverbEffect.ShadowEffect.ShadowDistance = 50;
    proverb.ChangeFrequency.TimePeriod.Assign(CTimePeriod(500, CTimeUnit::tuMinute));
    proverb.ChangeFrequency.SpecifiedDay.Assign(CSpecifiedDay(CTimeUnit::tuWeek, 31));
    CCalendarOptions calendar;
    calendar.Position.Value = 42;
    calendar.Margin = 150;
    calendar.ReservedBottomMargin = 200;
    calendar.CalendarEffect.ShadowEffect.ShadowDistance = 0;
    calendar.CalendarEffect.BlendEffect.Alpha = 300;
    CEmailChkOptions check;
    check.TimeOut = 99999;
    check.SoundName = "No Such Sound";
    CZelvoOptions program;
    program.ScrWaitTime.Assign(CTimePeriod(75, CTimeUnit::tuHour));
    program.ScrTransitionEffectSwitches = "01";
    ASSERT_TRUE(image.SaveToXMLFile(install.Config() + "ImgOpts.xml"));
    ASSERT_TRUE(proverb.SaveToXMLFile(install.Config() + "PvbOpts.xml"));
    ASSERT_TRUE(calendar.SaveToXMLFile(install.Config() + "CldOpts.xml"));
    ASSERT_TRUE(check.SaveToXMLFile(install.Config() + "EmlChkOpts.xml"));
    ASSERT_TRUE(program.SaveToXMLFile(install.Config() + "ZelvoOpts.xml"));
}

// Pages made at the window's start while it lives.
struct PagesMadeAtStart {
    PagesMadeAtStart() { TMainForm::MakePagesAtStartForTesting(true); }
    ~PagesMadeAtStart() { TMainForm::MakePagesAtStartForTesting(false); }
    PagesMadeAtStart(const PagesMadeAtStart&) = delete;
    PagesMadeAtStart& operator=(const PagesMadeAtStart&) = delete;
};

}  // namespace

// Values out of range, saved with no page looked at, with each page (or tab) looked
// at alone, with every page looked at, and with every page made at the start: the
// same files each time, holding what the pages show of the values.
TEST(SettingsStoreTest, OutOfRangeValuesAreSavedAlikeWhicheverPagesWereLookedAt) {
    const std::vector<std::pair<int, int>> single{{0, 1}, {1, 0}, {1, 1}, {2, -1}, {3, 0}, {3, 1}, {4, -1}, {5, -1}};
    std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> ways{{"no page", {}}};
    for (const auto& turn : single)
        ways.push_back({"page " + std::to_string(turn.first) + " tab " + std::to_string(turn.second), {turn}});
    ways.push_back({"every page", single});
    ways.push_back({"every page made at the start", {}});
    testsupport::FolderState first;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        std::unique_ptr<PagesMadeAtStart> atStart;
        if (way.first == "every page made at the start") atStart.reset(new PagesMadeAtStart());
        testsupport::SettingsWindow window;
        ASSERT_TRUE(window.InstallDefaultData());
        WriteOutOfRangeFiles(window.Install());
        TMainForm* form = window.Open();
        for (const auto& turn : way.second) window.TurnTo(turn.first, turn.second);
        form->SaveAndExitBtn->Click();
        ASSERT_TRUE(window.Ended());
        const testsupport::FolderState state = StateOf(window);
        if (first.empty()) {
            first = state;
            const std::map<std::string, std::string> saved = SavedMembers(window.Install());
            const std::map<std::string, std::string> expected{
                {"ZelvoOptions/ScrWaitTime/TimePeriod@Amount", "60"},
                {"ZelvoOptions/ScrWaitTime/TimePeriod@Unit", "SECOND"},
                {"ZelvoOptions/ScrTransitionEffectSwitches", "111111111111101"},
                {"CalendarOptions/Position", "RIGHTBOTTOM"},
                {"CalendarOptions/Margin", "99"},
                {"CalendarOptions/ReservedBottomMargin", "90"},
                {"CalendarOptions/CalendarEffect/ShadowEffect@ShadowDistance", "1"},
                {"CalendarOptions/CalendarEffect/BlendEffect@Alpha", "255"},
                {"ProverbOptions/Position", "RIGHTTOP"},
                {"ProverbOptions/TextAlignment", "CENTER"},
                {"ProverbOptions/OriginAlignment", "RIGHT"},
                {"ProverbOptions/RectWidth", "800"},
                {"ProverbOptions/Margin", "99"},
                {"ProverbOptions/ReservedBottomMargin", "90"},
                {"ProverbOptions/ProverbEffect/ShadowEffect@ShadowDistance", "10"},
                {"ProverbOptions/ChangeFrequency/TimePeriod@Amount", "100"},
                {"ProverbOptions/ChangeFrequency/TimePeriod@Unit", "DAY"},
                {"ProverbOptions/ChangeFrequency/SpecifiedDay@DayCount", "7"},
                {"ImageOptions/GlassPaneName", "(None)"},
                {"ImageOptions/Alpha", "255"},
                {"ImageOptions/ChangeFrequency@Type", "STARTUP"},
                {"ImageOptions/ChangeFrequency/TimePeriod@Amount", "999"},
                {"ImageOptions/ChangeFrequency/TimePeriod@Unit", "DAY"},
                {"ImageOptions/ChangeFrequency/SpecifiedDay@Unit", "WEEK"},
                {"ImageOptions/ChangeFrequency/SpecifiedDay@DayCount", "7"},
                {"EmailChkOptions/TimeOut", "900"},
                {"EmailChkOptions/SoundName", "YouHaveMail"},
            };
            for (const auto& e : expected)
                EXPECT_EQ(e.second, saved.count(e.first) ? saved.at(e.first) : "?") << e.first;
        } else {
            EXPECT_EQ("", testsupport::DescribeChanges(first, state));
        }
    }
}

// A "Proverbs" page made after the scheme file the window's opening read was
// deleted shows the proverbs read (its box the scheme the opening saw), and Save &
// Exit writes them back, as when it is never turned to.
TEST(SettingsStoreTest, AProverbsPageMadeLateShowsWhatTheOpeningRead) {
    std::vector<testsupport::FolderState> states;
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned to" : "never turned to");
        testsupport::SettingsWindow window;
        ASSERT_TRUE(window.InstallDefaultData());
        CProverbSet shipped;
        ASSERT_TRUE(shipped.LoadFromXMLFile(window.Install().Proverbs() + "Default.pbs"));
        ASSERT_EQ(50, shipped.Count());
        TMainForm* form = window.Open();
        ASSERT_TRUE(DeleteFileA((window.Install().Proverbs() + "Default.pbs").c_str()));
        if (turned) {
            window.TurnTo(1, 0);
            const TProverbsPage* page = form->Page<TProverbsPage>();
            EXPECT_EQ(std::vector<std::string>{"Default"}, pagetests::SortedItems(page->PvbSchemeCB));
            EXPECT_EQ("Default", page->PvbSchemeCB->Text());
            EXPECT_EQ(50, page->PvbListView->Items().Count());
        }
        form->SaveAndExitBtn->Click();
        ASSERT_TRUE(window.Ended());
        EXPECT_FALSE(window.Install().Exists("proverbs\\(NoName).pbs"));
        CProverbSet saved;
        ASSERT_TRUE(saved.LoadFromXMLFile(window.Install().Proverbs() + "Default.pbs"));
        EXPECT_EQ(shipped.SaveToXMLString(), saved.SaveToXMLString());
        states.push_back(StateOf(window));
    }
    EXPECT_EQ("", testsupport::DescribeChanges(states[0], states[1]));
}

// zelvocfg itself, told by Wine that it runs on XP (64-bit): the desktop options are
// saved locked whether or not the Options page was turned to; on Windows 2000 they
// are saved as they were.
TEST(SettingsStoreTest, TheDesktopLockHoldsWhetherOrNotTheOptionsPageWasMade) {
    testsupport::SettingsWindow window;  // the guards: install path, shortcut in place
    const std::string program = window.Install().CopyProgram("zelvocfg.exe");
    ASSERT_FALSE(program.empty());
    testsupport::SavedRegistryValue version(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\zelvocfg.exe", "Version");
    const struct {
        const char* version;
        bool turned, locked;
    } rows[] = {{"winxp64", false, true}, {"winxp64", true, true}, {"win2k", false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.version) + (r.turned ? ", turned to" : ", never turned to"));
        version.SetString(r.version);
        CZelvoOptions stored;
        stored.EnableDesktopOptions = true;
        stored.HideDesktopIcons = true;
        stored.EnableDesktop = false;
        ASSERT_TRUE(stored.SaveToXMLFile(window.Install().Config() + "ZelvoOpts.xml"));
        testsupport::ChildProcess child =
            testsupport::ChildProcess::Start(testsupport::Quote(program), window.Install().Path());
        ASSERT_TRUE(child.Started());
        const HWND form = testsupport::WaitForWindow("Zelvo! config", 30000);
        ASSERT_NE(nullptr, form);
        ASSERT_TRUE(testsupport::PumpUntil([&] { return IsWindowVisible(form) != 0; }, 30000));
        if (r.turned) {
            POINT at;
            const HWND buttons = outsidewindow::PageButtonTarget(form, 4, at);
            ASSERT_NE(nullptr, buttons);
            outsidewindow::Click(buttons, at);
            ASSERT_TRUE(testsupport::PumpUntil(
                [&] { return pagetests::ChildWithText(form, "Enable desktop") != nullptr; }, 30000));
        }
        DWORD_PTR answer = 0;
        ASSERT_NE(0, SendMessageTimeoutA(form, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer));
        const HWND save = pagetests::ChildWithText(form, "Save && E&xit");
        ASSERT_NE(nullptr, save);
        PostMessageA(save, BM_CLICK, 0, 0);
        ASSERT_TRUE(child.Wait(30000));
        CZelvoOptions saved;
        ASSERT_TRUE(saved.LoadFromXMLFile(window.Install().Config() + "ZelvoOpts.xml"));
        EXPECT_EQ(!r.locked, saved.EnableDesktopOptions);
        EXPECT_EQ(!r.locked, saved.HideDesktopIcons);
        EXPECT_EQ(r.locked, saved.EnableDesktop);
    }
}
