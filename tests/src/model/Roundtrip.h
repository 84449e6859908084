#pragma once
// Mutated files made member by member from the member tables, and the round trip
// that every file that loads must survive: loaded into a fresh object and saved, then
// that file loaded into another fresh object and saved again, the two files are the
// same, so a value nobody touched never changes on the next save.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Blendeffect.h"
#include "Calendareffect.h"
#include "Calendaroptions.h"
#include "Changefrequency.h"
#include "Emailacntrec.h"
#include "Emailchkoptions.h"
#include "Imageoptions.h"
#include "Imagerec.h"
#include "Proverbeffect.h"
#include "Proverboptions.h"
#include "Proverbrec.h"
#include "Shadoweffect.h"
#include "Specifiedday.h"
#include "Timeperiod.h"
#include "Xmlmembers.h"
#include "Xmlprinter.h"
#include "Zelvooptions.h"

namespace roundtrip {

using xmlmembers::Kind;
using xmlmembers::MemberInfo;
using xmlmembers::Place;

// SplitMix64: the same files on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }
    template <class C>
    const typename C::value_type& Pick(const C& c) { return c[Below(c.size())]; }

private:
    std::uint64_t state_;
};

// A seed from a string: one generator per class.
inline std::uint64_t SeedOf(const std::string& name) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The members of every table-backed class, by its element name.
inline const std::map<std::string, std::vector<MemberInfo>>& Tables() {
    static const std::map<std::string, std::vector<MemberInfo>> tables = [] {
        std::map<std::string, std::vector<MemberInfo>> t;
        const auto add = [&t](const auto& table) { t[table.Element()] = table.Describe(); };
        add(CTimePeriod::Table());
        add(CSpecifiedDay::Table());
        add(CChangeFrequency::Table());
        add(CShadowEffect::Table());
        add(CBlendEffect::Table());
        add(CProverbEffect::Table());
        add(CCalendarEffect::Table());
        add(CImageOptions::Table());
        add(CProverbOptions::Table());
        add(CCalendarOptions::Table());
        add(CEmailChkOptions::Table());
        add(CZelvoOptions::Table());
        add(CImageRec::Table());
        add(CProverbRec::Table());
        add(CEmailAcntRec::Table());
        return t;
    }();
    return tables;
}

// Texts as they stand in a file (escaped as the file holds them): what every member
// may meet, and what each kind reads or refuses.
inline const std::vector<std::string>& AnyValues() {
    static const std::vector<std::string> v = {
        "", " ", "x", "  a  b  ", "a\tb\r\n c", "&#x20;", "&#x20;a&#x20;&#x20;b&#x20;", "&#x09;x&#x0A;",
        "x&#x0D;&#x0A;y", "&amp;#x41;", "&#x26;#x41;", "&amp;#x26;#x41;", "&#x26;#x26;#x26;#x26;#x26;#x41;",
        "&amp;#x20;", "&#x26;#x20;&#x26;#x20;", "&amp;#x;", "&amp;#41;", "&#65;&#x42;", "caf&#xE9;",
        "\xE9t\xE9", "&lt;&amp;&gt;&quot;&apos;", "a&amp;b", "&#x7F;", std::string(300, 'W'),
        "a<!-- c -->b", "<!-- c -->", "<![CDATA[ x ]]>", "a<X/>b", "<X>y</X>", "C:\\x\\", "(None)",
    };
    return v;
}

inline const std::vector<std::string>& KindValues(Kind kind) {
    static const std::map<Kind, std::vector<std::string>> v = {
        {Kind::Text, {"Mine", "  spaced  ", "images\\a b.jpg"}},
        {Kind::Integer, {"0", "-1", "+7", " 12 ", "0012", "-0", "2147483647", "-2147483648", "2147483648",
                         "99999999999999999999", "12a", "1e3", "0x1F", "1.5", "-", "&#x31;&#x32;"}},
        {Kind::Boolean, {"True", "false", "TRUE", "1", "0", "-0.0", "2.50", ".5", "1.", "maybe", "yes",
                         " True ", "+1", "&#x30;"}},
        {Kind::Colour, {"FF0000", "#00ff00", "ff", "GGGGGG", "#", "1234567", " 123456", "FFFFFF00", "#12345"}},
        {Kind::Font, {"&quot;Arial&quot;, 12, [Bold], [clRed]", "&quot;&quot;, 0, [], []",
                      "&quot;A&quot;B&quot;, -5, [Bold|Bold|Foo], [$FFFFFFFF]",
                      "&quot;Arial&quot;, 99999999999, [], [clNone]",
                      "&quot;Ar, ial&quot;, 1, [Italic|Underline|StrikeOut], [$80000005]", "&quot;x", "[",
                      ", , , ", "&quot;Tahoma&quot;, 8, [], [$00123456]", "Arial, 10",
                      "&quot;Arial&quot;, -2147483648, [], [12]", "&quot;A&#x20;&#x20;B&quot;, 9, [], [clRed]",
                      "&quot;&amp;#x41;&quot;, 9, [Bold], [-1]", "&quot;Arial&quot;, 12", "&quot;Arial&quot;, 12, [Bold]",
                      "&quot;Arial&quot;, 12, [Bold], [$1]"}},
        {Kind::Enumeration, {"CENTER", "tile", "Stretch", "auto", "BESTFIT", "SEQUENTIAL", "random", "LEFTTOP",
                             "rightbottom", "CENTERCENTER", "LEFT", "center", "RIGHT", "CHECKACT", "nocheckact",
                             "SECOND", "minute", "HOUR", "DAY", "week", "MONTH", "YEAR", "HOURS", "&#x20;DAY"}},
        {Kind::TypeNumber, {"STARTUP", "periodical", "SPECIFIEDDAY", "SameAsImage", "NONE", "shadow", "BLEND",
                            "WEEKLY", "&#x20;SHADOW"}},
        {Kind::Custom, {"QVX01", "QVX01123", "QVX0112", "QVX01abc", "QVX01999", "QVX01000", "QVX01-12",
                        "qvx01123", "QVX01065066067", "QVX01 65066", "QVX01&#x20;065", "X"}},
        {Kind::Embedded, {}},
        {Kind::Wrapped, {}},
    };
    return v.at(kind);
}

// Raw file texts stand in the document as markers until it is printed.
class Document {
public:
    explicit Document(const std::string& seed) { doc_.Parse(seed.c_str(), nullptr, TIXML_ENCODING_LEGACY); }
    bool Parsed() const { return !doc_.Error() && doc_.RootElement(); }
    TiXmlElement* Root() { return doc_.RootElement(); }

    std::string Marker(const std::string& raw) {
        raws_.push_back(raw);
        return "@@" + std::to_string(raws_.size() - 1) + "@@";
    }
    std::string Print() {
        std::string text = xmlprint::FileForm(*doc_.RootElement(), 0);
        for (size_t i = raws_.size(); i-- > 0;) {
            const std::string marker = "@@" + std::to_string(i) + "@@";
            for (size_t at; (at = text.find(marker)) != std::string::npos;) text.replace(at, marker.size(), raws_[i]);
        }
        return text;
    }

private:
    TiXmlDocument doc_;
    std::vector<std::string> raws_;
};

// A place to change: a member of a table-backed element, or (member null) an element
// of no table (a set's root, a command) whose attributes and children are changed
// as they stand.
struct Slot {
    TiXmlElement* element;
    const MemberInfo* member;
};

inline void CollectSlots(TiXmlElement* element, std::vector<Slot>& slots) {
    const auto& tables = Tables();
    const auto table = tables.find(element->ValueStr());
    if (table != tables.end()) {
        for (const MemberInfo& m : table->second) slots.push_back({element, &m});
    } else {
        slots.push_back({element, nullptr});
    }
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        CollectSlots(child, slots);
}

// The name with some letters in the other case, at least one.
inline std::string OtherCase(const std::string& name, Rng& rng) {
    const auto flip = [](char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : (c >= 'A' && c <= 'Z' ? c + 32 : c));
    };
    std::string s = name;
    for (char& c : s)
        if (rng.Below(2)) c = flip(c);
    if (s == name) s[0] = flip(s[0]);
    return s;
}

inline TiXmlElement* ChildNamed(TiXmlElement* element, const char* name) {
    for (TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement())
        if (c->ValueStr() == name) return c;
    return nullptr;
}

// A value for a member: of its own kind mostly, sometimes of any kind.
inline std::string RawValue(const MemberInfo* m, Rng& rng) {
    static const Kind kinds[] = {Kind::Text, Kind::Integer, Kind::Boolean, Kind::Colour, Kind::Font,
                                 Kind::Enumeration, Kind::TypeNumber, Kind::Custom};
    const Kind kind = m && rng.Below(3) ? m->kind : kinds[rng.Below(8)];
    const std::vector<std::string>& own = KindValues(kind);
    return !own.empty() && rng.Below(2) ? rng.Pick(own) : rng.Pick(AnyValues());
}

inline void SetText(Document& doc, TiXmlElement* element, const std::string& raw) {
    element->Clear();
    element->InsertEndChild(TiXmlText(doc.Marker(raw)));
}

// Something the loaders skip or must take as it comes, put among an element's children.
inline void InsertJunk(Document& doc, TiXmlElement* element, Rng& rng) {
    TiXmlNode* before = element->FirstChild();
    for (size_t n = rng.Below(4); n && before; --n) before = before->NextSibling();
    TiXmlElement junk("Junk");
    junk.SetAttribute("a", doc.Marker(rng.Pick(AnyValues())));
    SetText(doc, &junk, rng.Pick(AnyValues()));
    const TiXmlComment comment(" note ");
    const TiXmlText text(doc.Marker(std::string(1 + rng.Below(1000), 'W')));
    const TiXmlNode* nodes[] = {&junk, &comment, &text};
    const TiXmlNode& node = *nodes[rng.Below(3)];
    if (before)
        element->InsertBeforeChild(before, node);
    else
        element->InsertEndChild(node);
}

// One change at the slot; touched gets "Element.Member" of what was changed.
inline void Change(Document& doc, const Slot& slot, Rng& rng, std::set<std::string>* touched) {
    TiXmlElement* e = slot.element;
    const MemberInfo* m = slot.member;
    if (rng.Below(8) == 0) return InsertJunk(doc, e, rng);
    if (!m) {
        // Attributes and child elements as they stand: values, duplicates, removals.
        std::vector<TiXmlAttribute*> attributes;
        for (TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
            if (e != doc.Root() || (a->NameTStr() != "Version" && a->NameTStr() != "VERSION")) attributes.push_back(a);
        if (!attributes.empty() && rng.Below(3)) {
            TiXmlAttribute* a = rng.Pick(attributes);
            if (rng.Below(6) == 0)
                e->RemoveAttribute(a->Name());
            else
                a->SetValue(doc.Marker(RawValue(nullptr, rng)));
            return;
        }
        std::vector<TiXmlElement*> children;
        for (TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) children.push_back(c);
        if (children.empty()) return;
        TiXmlElement* c = rng.Pick(children);
        switch (rng.Below(3)) {
            case 0: e->InsertAfterChild(c, *c); break;
            case 1: e->RemoveChild(c); break;
            default: c->SetAttribute("Version", rng.Below(2) ? "1" : ""); break;
        }
        return;
    }
    if (touched) touched->insert(e->ValueStr() + "." + m->name);
    if (m->place == Place::Attribute) {
        if (rng.Below(6) == 0)
            e->RemoveAttribute(m->name);
        else
            e->SetAttribute(m->name, doc.Marker(RawValue(m, rng)));
        return;
    }
    TiXmlElement* child = ChildNamed(e, m->name);
    if (!child) {
        TiXmlElement made(m->name);
        child = e->InsertEndChild(made)->ToElement();
    }
    const bool object = m->kind == Kind::Embedded || m->kind == Kind::Wrapped;
    switch (rng.Below(object ? 5 : 8)) {
        case 0: e->RemoveChild(child); break;
        case 1: {
            TiXmlNode* copy = e->InsertAfterChild(child, *child);
            if (!object) SetText(doc, copy->ToElement(), RawValue(m, rng));
            break;
        }
        case 2: child->SetValue(OtherCase(m->name, rng)); break;
        case 3: child->Clear(); break;
        case 4:
            if (object) {
                TiXmlElement* inner = m->kind == Kind::Wrapped ? child->FirstChildElement() : child;
                if (inner) inner->SetAttribute("Version", rng.Below(2) ? "1" : "");
                break;
            }
            [[fallthrough]];
        default: SetText(doc, child, RawValue(m, rng)); break;
    }
}

// One file: the seed with one to three changes.
inline std::string Mutate(const std::string& seed, Rng& rng, std::set<std::string>* touched = nullptr) {
    Document doc(seed);
    if (!doc.Parsed()) return seed;
    const size_t changes = 1 + rng.Below(3);
    for (size_t i = 0; i < changes; ++i) {
        std::vector<Slot> slots;
        CollectSlots(doc.Root(), slots);
        Change(doc, rng.Pick(slots), rng, touched);
    }
    return doc.Print();
}

// Every "Element.Member" of the tables whose elements the seed holds.
inline std::set<std::string> MembersIn(const std::string& seed) {
    std::set<std::string> names;
    Document doc(seed);
    if (!doc.Parsed()) return names;
    std::vector<Slot> slots;
    CollectSlots(doc.Root(), slots);
    for (const Slot& s : slots)
        if (s.member) names.insert(s.element->ValueStr() + "." + s.member->name);
    return names;
}

// The lines in which two texts differ, each as "- first" and "+ second".
inline std::string DifferentLines(const std::string& a, const std::string& b) {
    const auto lines = [](const std::string& t) {
        std::vector<std::string> v;
        for (size_t at = 0; at <= t.size();) {
            const size_t end = std::min(t.find("\r\n", at), t.size());
            v.push_back(t.substr(at, end - at));
            at = end + 2;
        }
        return v;
    };
    const std::vector<std::string> x = lines(a), y = lines(b);
    std::string out;
    for (size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string l = i < x.size() ? x[i] : "", r = i < y.size() ? y[i] : "";
        if (l != r) out += "- " + l + "\n+ " + r + "\n";
    }
    return out;
}

template <class T>
std::string SavedForm(const T& o) {
    TiXmlElement e("");
    o.SaveToXMLElement(&e);
    return xmlprint::FileForm(e, 0);
}

// "" when the file is refused or survives the round trip; else what went wrong.
template <class T>
std::string RoundTripFailure(const std::string& file, bool* loaded = nullptr) {
    T first;
    if (loaded) *loaded = first.LoadFromXMLString(file);
    if (loaded ? !*loaded : !first.LoadFromXMLString(file)) return "";
    const std::string saved = SavedForm(first);
    T second;
    if (!second.LoadFromXMLString(saved)) return "the saved file does not load: " + second.ErrMsg.Text + "\n" + saved;
    const std::string again = SavedForm(second);
    return saved == again ? "" : "saved, then saved again:\n" + DifferentLines(saved, again);
}

// Files made from the seeds in turn (with a generator seeded by the first seed),
// each checked by RoundTripFailure; the first failures are reported as test
// failures. The number of files that loaded.
template <class T>
int ExpectRoundTrips(const std::vector<std::string>& seeds, int files, std::set<std::string>* touched = nullptr) {
    Rng rng(SeedOf(seeds[0]));
    int loaded = 0, failed = 0;
    for (int i = 0; i < files; ++i) {
        const std::string file = Mutate(seeds[static_cast<size_t>(i) % seeds.size()], rng, touched);
        bool took = false;
        const std::string failure = RoundTripFailure<T>(file, &took);
        loaded += took;
        if (!failure.empty() && ++failed <= 3) ADD_FAILURE() << failure << "of the file:\n" << file;
    }
    EXPECT_EQ(failed, 0);
    return loaded;
}

}  // namespace roundtrip
