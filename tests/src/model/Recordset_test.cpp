// The list rule that every record set shares (the image, proverb and account sets
// and the command list): refused roots, refused and keyless records, order, and
// the ownership of the records. What is particular to one set stays in its own test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Commandlist.h"
#include "Defaultdata.h"
#include "Emailacntset.h"
#include "Files.h"
#include "Imageset.h"
#include "Proverbset.h"
#include "Roundtrip.h"
#include "Strings.h"

namespace {

// Per set: its root, its version attribute, and a record element with a given
// name, extra attributes and key (empty: a record without its key).
template <class Set>
struct SetForm;

// The image set's record is a single empty element whose ImageFileName attribute is its key.
template <>
struct SetForm<CImageSet> {
    using Rec = CImageRec;
    static constexpr const char* kRoot = "ImageSet";
    static constexpr const char* kVersion = "Version";
    static constexpr const char* kRecord = "ImageRec";
    // name and extra let a test change the element's case or add attributes such as Version; an
    // empty key yields ImageFileName="".
    static std::string Record(const std::string& name, const std::string& extra, const std::string& key) {
        return "<" + name + extra + " ImageFileName=\"" + key + "\" />";
    }
    static Rec Make(const std::string& key) { return CImageRec(key); }
    static std::string Key(const Rec& r) { return r.ImageFileName; }
};

// Proverbs keep their key in a Text child, and every record gets the fixed origin o so that only
// the key varies.
template <>
struct SetForm<CProverbSet> {
    using Rec = CProverbRec;
    static constexpr const char* kRoot = "ProverbSet";
    static constexpr const char* kVersion = "Version";
    static constexpr const char* kRecord = "ProverbRec";
    static std::string Record(const std::string& name, const std::string& extra, const std::string& key) {
        return "<" + name + extra + "><Text>" + key + "</Text><Origin>o</Origin></" + name + ">";
    }
    static Rec Make(const std::string& key) { return CProverbRec(key, "o"); }
    static std::string Key(const Rec& r) { return r.Text; }
};

// Accounts use Title as the key, and UserID is fixed at u so that only the key varies between
// records.
template <>
struct SetForm<CEmailAcntSet> {
    using Rec = CEmailAcntRec;
    static constexpr const char* kRoot = "EmailAcntSet";
    static constexpr const char* kVersion = "Version";
    static constexpr const char* kRecord = "EmailAcntRec";
    static std::string Record(const std::string& name, const std::string& extra, const std::string& key) {
        return "<" + name + extra + "><Title>" + key + "</Title><UserID>u</UserID></" + name + ">";
    }
    static Rec Make(const std::string& key) { return CEmailAcntRec(key, "", "u", "", 110, true); }
    static std::string Key(const Rec& r) { return r.Title; }
};

// The command list spells its root, version attribute and record names in capitals, so the
// version-case test picks Version as its other case.
template <>
struct SetForm<CCommandList> {
    using Rec = CCommandObject;
    static constexpr const char* kRoot = "COMMANDLIST";
    static constexpr const char* kVersion = "VERSION";
    static constexpr const char* kRecord = "COMMANDOBJECT";
    // The command name is an attribute, and an empty PARAMETERS child is written with it.
    static std::string Record(const std::string& name, const std::string& extra, const std::string& key) {
        return "<" + name + extra + " COMMAND=\"" + key + "\"><PARAMETERS /></" + name + ">";
    }
    static Rec Make(const std::string& key) {
        CCommandObject c;
        c.SetCommand(key);
        return c;
    }
    static std::string Key(const Rec& r) { return r.Command; }
};

// The keys are joined by | in list order, for example c|a|b, and an empty set gives the empty
// string.
template <class Set>
std::string Keys(const Set& set) {
    std::string keys;
    for (int i = 0; i < set.Count(); ++i) keys += (i ? "|" : "") + SetForm<Set>::Key(*set.ItemAt(i));
    return keys;
}

// The set is cleared first, so it holds exactly the given keys; an ASSERT_TRUE in a void helper
// ends only this helper when an Add is refused.
template <class Set>
void Fill(Set& set, std::initializer_list<const char*> keys) {
    set.Clear();
    for (const char* k : keys) ASSERT_TRUE(set.Add(SetForm<Set>::Make(k)));
}

template <class Set>
class RecordSet : public ::testing::Test {
protected:
    using Form = SetForm<Set>;

    // versionAttribute carries its own leading space, or is empty for a root with no version; name
    // defaults to the set's own root.
    static std::string Root(const std::string& versionAttribute, const std::string& body,
                            const std::string& name = Form::kRoot) {
        return "<" + name + versionAttribute + ">" + body + "</" + name + ">";
    }
    // The accepted root: the set's version attribute with the value 1.
    static std::string Versioned(const std::string& body) { return Root(std::string(" ") + Form::kVersion + "=\"1\"", body); }
    static std::string Rec(const std::string& key, const std::string& extra = "") {
        return Form::Record(Form::kRecord, extra, key);
    }
};

using Sets = ::testing::Types<CImageSet, CProverbSet, CEmailAcntSet, CCommandList>;
// Each RecordSet test runs once for each of the four set types.
TYPED_TEST_SUITE(RecordSet, Sets);

// Each refused file must leave the three records and the saved form untouched and must set the
// given error text.
TYPED_TEST(RecordSet, RefusedRootsLeaveTheRecords) {
    using Form = SetForm<TypeParam>;
    // The version attribute's name in the other letter case is no version at all.
    const std::string otherCase = std::string(Form::kVersion) == "Version" ? "VERSION" : "Version";
    // The body holds one valid record, so each refusal comes from the root alone.
    const std::string record = TestFixture::Rec("new");
    const struct { std::string xml, error; } rows[] = {
        {TestFixture::Root("", record), "Can't load XML of version: "},
        {TestFixture::Root(std::string(" ") + Form::kVersion + "=\"2\"", record), "Can't load XML of version: 2"},
        {TestFixture::Root(std::string(" ") + Form::kVersion + "=\"\"", record), "Can't load XML of version: "},
        {TestFixture::Root(" " + otherCase + "=\"1\"", record), "Can't load XML of version: "},
        {TestFixture::Root(std::string(" ") + Form::kVersion + "=\"1\"", record, classlib::LowerCase(Form::kRoot)),
         "Wrong type of feed in XML."},
        {"<!-- no element -->", "Wrong type of feed in XML."},
        {"", "Parse XML error: Error document empty."},
    };
    // Each row gets a fresh set filled with 1, 2, 3 and saved before the load, so the comparison
    // afterwards covers every member written, not just the count.
    for (const auto& r : rows) {
        TypeParam set;
        Fill(set, {"1", "2", "3"});
        const std::string before = set.SaveToXMLString();
        EXPECT_FALSE(set.LoadFromXMLString(r.xml)) << r.xml;
        EXPECT_EQ(set.ErrMsg.Text, r.error) << r.xml;
        EXPECT_EQ(set.SaveToXMLString(), before) << r.xml;
    }
}

TYPED_TEST(RecordSet, AcceptedListReplacesTheRecordsInFileOrder) {
    using Form = SetForm<TypeParam>;
    // The record name in lower case, used in the last row as a child that the loader skips.
    const std::string lower = classlib::LowerCase(Form::kRecord);
    // Each body is wrapped in an accepted root. In the last row, the empty key, the Version="1"
    // record, the lower-case and Other elements, the text and the comment drop out, leaving a and
    // b.
    const struct { std::string body, keys; } rows[] = {
        {"", ""},
        {TestFixture::Rec("c") + TestFixture::Rec("a") + TestFixture::Rec("b"), "c|a|b"},
        {TestFixture::Rec("same") + TestFixture::Rec("same"), "same|same"},
        // Refused, keyless and unknown children are skipped, those after them read;
        // an empty version is no version.
        {TestFixture::Rec("") + TestFixture::Rec("v", " Version=\"1\"") + Form::Record(lower, "", "x") +
             Form::Record("Other", "", "y") + TestFixture::Rec("a", " Version=\"\"") + "text<!-- c -->" +
             TestFixture::Rec("b"),
         "a|b"},
    };
    // The set starts with the record old and an error text; a successful load must replace old,
    // even with an empty body, and must leave the text.
    for (const auto& r : rows) {
        TypeParam set;
        Fill(set, {"old"});
        set.ErrMsg.SetErrMsg("before");
        const std::string xml = TestFixture::Versioned(r.body);
        EXPECT_TRUE(set.LoadFromXMLString(xml)) << xml;
        EXPECT_EQ(set.ErrMsg.Text, "before") << "a load that works leaves the error text";
        EXPECT_EQ(Keys(set), r.keys) << xml;
    }
}

TYPED_TEST(RecordSet, TheSetOwnsCopiesAndHandsOutCopies) {
    using Form = SetForm<TypeParam>;
    TypeParam set;
    // The caller's record carries an error text, to show that Add copies the members but not the
    // error.
    auto record = Form::Make("a");
    record.ErrMsg.SetErrMsg("old failure");
    ASSERT_TRUE(set.Add(record));
    // The saved form compares every member written to XML, not just the key.
    EXPECT_EQ(set.ItemAt(0)->SaveToXMLString(), record.SaveToXMLString());  // every member
    // Changing the caller's record after Add leaves the stored copy's key at a.
    record = Form::Make("changed");
    EXPECT_EQ(Keys(set), "a");
    EXPECT_EQ(set.ItemAt(0)->ErrMsg.Text, "");  // a copy never takes the error text

    // A null record is refused, and the count stays at one.
    EXPECT_FALSE(set.AddOwned(nullptr));
    EXPECT_EQ(set.Count(), 1);
    // AddOwned keeps the record itself: ItemAt returns the same pointer the caller handed over.
    auto owned = std::make_unique<typename Form::Rec>(Form::Make("b"));
    const auto* raw = owned.get();
    ASSERT_TRUE(set.AddOwned(std::move(owned)));
    EXPECT_EQ(set.ItemAt(1), raw);

    // CopyItemAt returns a separate record, so changing it leaves the keys at a|b.
    std::unique_ptr<typename Form::Rec> copy = set.CopyItemAt(0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->SaveToXMLString(), set.ItemAt(0)->SaveToXMLString());
    *copy = Form::Make("copy changed");
    EXPECT_EQ(Keys(set), "a|b");
    // With two records, -1 and 2 lie just outside the range 0..1, and both accessors give null
    // there.
    for (int outside : {-1, 2}) {
        EXPECT_EQ(set.ItemAt(outside), nullptr) << outside;
        EXPECT_EQ(set.CopyItemAt(outside), nullptr) << outside;
    }
    // The changed copy can be handed back as an owned record, and it lands at the end.
    ASSERT_TRUE(set.AddOwned(std::move(copy)));
    EXPECT_EQ(Keys(set), "a|b|copy changed");
    // After Clear, index 0 is out of range too.
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.ItemAt(0), nullptr);
}

// Files made from the shipped schemes and from small lists by changing their records
// member by member, and the records themselves (repeated, dropped, given a version),
// either are refused or come back the same from a save and a load.
template <class Set>
std::vector<std::string> SetSeeds();
template <>
std::vector<std::string> SetSeeds<CImageSet>() {
    // The shipped default scheme is read as raw bytes from the data folder.
    return {classlib::ReadFileBytes(testsupport::DefaultDataFolder() + "config\\Default.ims")};
}
template <>
std::vector<std::string> SetSeeds<CProverbSet>() {
    return {classlib::ReadFileBytes(testsupport::DefaultDataFolder() + "proverbs\\Default.pbs")};
}
template <>
std::vector<std::string> SetSeeds<CEmailAcntSet>() {
    CEmailAcntSet set;
    // The second account has an empty Title, so the seed itself holds a keyless record that a load
    // skips.
    set.Add(CEmailAcntRec("Home", "pop.example.invalid", "me", "s3cret pass", 995, false));
    set.Add(CEmailAcntRec("", "mail.example.invalid", "other", "", 110, true));
    return {roundtrip::SavedForm(set)};
}
template <>
std::vector<std::string> SetSeeds<CCommandList>() {
    CCommandList list;
    // One command with three parameters and one with none, saved in the list's own form.
    CCommandObject set;
    set.SetCommand("SetWallpaper");
    set.Parameters.SetValue("IMAGE", "images\\Aurora.jpg");
    set.Parameters.SetValue("STYLE", "CENTER");
    set.Parameters.SetValue("BKGCOLOR", "0080C0");
    list.Add(set);
    CCommandObject now;
    now.SetCommand("ChangeNow");
    list.Add(now);
    return {roundtrip::SavedForm(list)};
}

// 400 files are made from the seeds; each one that loads must save the same way twice, and more
// than half must load at all.
TYPED_TEST(RecordSet, MutatedFilesThatLoadSaveToFilesThatLoadTheSame) {
    const int files = 400;
    EXPECT_GT(roundtrip::ExpectRoundTrips<TypeParam>(SetSeeds<TypeParam>(), files), files / 2)
        << "most changed files still load";
}

}  // namespace
