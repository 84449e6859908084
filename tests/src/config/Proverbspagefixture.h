#pragma once
// What the Proverbs page's tests share: the settings window on an install folder with
// the proverb schemes each test asks for, and readers of the list, the scheme box and
// the scheme files.
#include <windows.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ComCtrls.h"
#include "Keyboard.h"
#include "Main.h"
#include "Proverboptionspage.h"
#include "Proverbspage.h"
#include "Pagetests.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "Settingswindow.h"

namespace proverbstest {

using Proverb = std::pair<std::string, std::string>;  // text, origin
using Proverbs = std::vector<Proverb>;
using Schemes = std::map<std::string, Proverbs>;

// Both tabs' parts of the proverb options into their controls, and back.
inline void LoadProverbOptions(TMainForm* f) {
    f->Page<TProverbsPage>()->LoadProverbOptions();
    f->Page<TProverbOptionsPage>()->LoadProverbOptions();
}
inline void StoreProverbOptions(TMainForm* f) {
    f->Page<TProverbsPage>()->StoreProverbOptions();
    f->Page<TProverbOptionsPage>()->StoreProverbOptions();
}

class ProverbsWindow {
public:
    // schemes: name -> proverbs; current: the options' SchemeName ("" leaves the
    // options file out).
    explicit ProverbsWindow(const Schemes& schemes = {}, const std::string& current = "") : window_(true, false) {
        for (const auto& s : schemes) WriteScheme(s.first, s.second);
        if (!current.empty()) {
            CProverbOptions options;
            options.SchemeName = current;
            options.SaveToXMLFile(Install().Config() + "PvbOpts.xml");
        }
    }

    // The window opened and turned to the "Proverbs" tab.
    TMainForm* Open() {
        form_ = window_.Open();
        window_.TurnTo(1, 0);
        return form_;
    }
    testsupport::SettingsWindow& Window() { return window_; }
    void TurnTo(int page, int tab) const { window_.TurnTo(page, tab); }
    const testsupport::TempInstallFolder& Install() const { return window_.Install(); }

    std::string SchemeFile(const std::string& name) const { return Install().Proverbs() + name + ".pbs"; }
    void WriteScheme(const std::string& name, const Proverbs& proverbs) const {
        CreateDirectoryA(Install().Proverbs().c_str(), nullptr);
        CProverbSet set;
        for (const Proverb& p : proverbs) {
            CProverbRec record;  // as given, untrimmed
            record.Text = p.first;
            record.Origin = p.second;
            set.Add(record);
        }
        set.SaveToXMLFile(SchemeFile(name));
    }
    // The proverbs a scheme file holds, in order.
    Proverbs SchemeOf(const std::string& name) const {
        CProverbSet set;
        if (!set.LoadFromXMLFile(SchemeFile(name))) return {{"(does not load)", ""}};
        Proverbs out;
        for (int i = 0; i < set.Count(); ++i) out.emplace_back(set.ItemAt(i)->Text, set.ItemAt(i)->Origin);
        return out;
    }

    // The list's records, and its column texts, in order.
    Proverbs List() const {
        Proverbs out;
        for (int i = 0; i < form_->Page<TProverbsPage>()->PvbListView->Items().Count(); ++i) {
            const auto* record =
                static_cast<const CProverbRec*>(form_->Page<TProverbsPage>()->PvbListView->Items()[i]->Data());
            out.emplace_back(record->Text, record->Origin);
        }
        return out;
    }
    Proverbs Columns() const {
        Proverbs out;
        for (int i = 0; i < form_->Page<TProverbsPage>()->PvbListView->Items().Count(); ++i) {
            const classlib::TListItem* item = form_->Page<TProverbsPage>()->PvbListView->Items()[i];
            out.emplace_back(item->Caption(), item->SubItem(0));
        }
        return out;
    }
    int SelectedIndex() const {
        const classlib::TListItem* item = form_->Page<TProverbsPage>()->PvbListView->Selected();
        return item ? item->Index() : -1;
    }
    void Select(int index) const { form_->Page<TProverbsPage>()->PvbListView->Items()[index]->SetSelected(true); }
    // What the two boxes hold.
    Proverb Boxes() const {
        return {form_->Page<TProverbsPage>()->PvbTextMemo->Text(), form_->Page<TProverbsPage>()->PvbOriginMemo->Text()};
    }
    // The scheme box's entries, sorted.
    std::vector<std::string> SchemeItems() const {
        return pagetests::SortedItems(form_->Page<TProverbsPage>()->PvbSchemeCB);
    }
    // Picks a scheme as the user does.
    void ChooseScheme(const std::string& name) const {
        pagetests::ChooseItem(form_->Page<TProverbsPage>()->PvbSchemeCB, name);
    }
    // Types into a box as the keyboard does (the box then counts as changed).
    static void Type(classlib::TMemo* memo, const std::string& text) { testsupport::TypeChars(memo->Handle(), text); }
    // Replaces a box's text as the user would: all selected, then typed over.
    static void TypeOver(classlib::TMemo* memo, const std::string& text) {
        memo->SelectAll();
        SendMessageA(memo->Handle(), WM_CLEAR, 0, 0);
        Type(memo, text);
    }

private:
    testsupport::SettingsWindow window_;
    TMainForm* form_ = nullptr;
};

}  // namespace proverbstest
