#pragma once
// The loading and saving rules that every serialisable class shares. A class
// describes its members once, as a table of typed entries; the table resets,
// copies, reads (each member under its own guard with the fallbacks of its kind)
// and writes every member in the class's order. Element names, versions and lists
// are checked here.
#include <tinyxml.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Colors.h"
#include "Exceptions.h"
#include "Font.h"
#include "Tableserializable.h"
#include "Xmlserialize.h"

namespace xmlmembers {

// Option and list classes carry Version "1"; records, schedules and effects none.
enum class VersionRule { One, Absent };

// Signed decimal integer within 32 bits: optional sign and digits, nothing else.
bool ReadInteger(const std::string& text, int& value);
// "True" or "False" in any case, or a number (optional sign, digits, optional
// "." fraction) where zero is false.
bool ReadBoolean(const std::string& text, bool& value);
std::string WriteBoolean(bool value);
std::string WriteInteger(int value);
std::string WriteColour(classlib::TColor colour);
classlib::TColor ReadColour(const std::string& text);
std::string WriteFont(const classlib::TFont& font);
void ReadFont(const std::string& text, classlib::TFont& font);

// The element's own text as the parser condensed it, or null when it has none.
const char* ElementText(const TiXmlElement& element);

enum class Place { Attribute, Child };

// A text read from a file as it comes back from a save and another load, so that a
// value nobody changed never changes on the next save: in an element's text the
// blanks that references put where the parser condenses them go, and a reference
// that the text itself holds ("&#x41;", written "&amp;#x41;") is read, as the
// printer keeps it and the next load reads it. False where the text does not
// settle within a few rounds or comes back as no text: the member then takes what
// a missing value gives.
bool SettledText(const std::string& text, Place place, std::string& settled);

// Name exactly as given, then the version rule; a refusal sets the error text.
bool CheckElement(const TiXmlElement* element, const char* name, VersionRule rule,
                  CSimpleErrMsg& err, const char* versionAttribute = "Version");
// Names the node and, for VersionRule::One, sets the version "1" as first attribute.
void StartElement(TiXmlElement* node, const char* name, VersionRule rule,
                  const char* versionAttribute = "Version");
// Appends <name>text</name>, holding a text child also when the text is empty.
void AppendTextChild(TiXmlElement* node, const char* name, const std::string& text);
// Appends the element that an embedded object writes of itself.
void AppendObject(TiXmlElement* node, const IXMLSerializable& object);

// What a member is, for those that make files member by member (tests, the fuzz
// harness): its kind tells which texts it reads.
enum class Kind { Text, Integer, Boolean, Colour, Font, Enumeration, TypeNumber, Custom, Embedded, Wrapped };
struct MemberInfo {
    const char* name;
    Place place;
    Kind kind;
};

template <class T>
class Members {
public:
    using Setter = std::function<void(T&)>;
    // How an entry copies its member: one function per member type (not per member),
    // given the member as a pointer of the one stored type.
    using Member = char T::*;
    struct Copier {
        Member member;
        void (*copy)(T&, const T&, Member);
    };

    // The class's element and its version rule.
    Members(const char* element, VersionRule rule) : element_(element), rule_(rule) {}

    // A text member. Missing attribute: empty text; child without text: the default.
    Members& Text(const char* name, std::string T::*m, std::function<std::string()> def,
                  Place place = Place::Child) {
        return Add(name, place, Kind::Text, CopyOf(m), [m](const T& o) { return o.*m; },
                   [m](T& o, std::string& t) { o.*m = std::move(t); },
                   [m, def](T& o) { o.*m = def(); });
    }
    Members& Text(const char* name, std::string T::*m, const std::string& def,
                  Place place = Place::Child) {
        return Text(name, m, [def] { return def; }, place);
    }

    // A signed decimal integer; a text that does not convert gives the default.
    Members& Integer(const char* name, int T::*m, int def, Place place = Place::Child) {
        return Add(name, place, Kind::Integer, CopyOf(m), [m](const T& o) { return WriteInteger(o.*m); },
                   [m, def](T& o, const std::string& t) {
                       if (!ReadInteger(t, o.*m)) o.*m = def;
                   },
                   [m, def](T& o) { o.*m = def; });
    }

    // A truth value; a text that does not convert gives the default.
    Members& Boolean(const char* name, bool T::*m, bool def, Place place = Place::Child) {
        return Add(name, place, Kind::Boolean, CopyOf(m), [m](const T& o) { return WriteBoolean(o.*m); },
                   [m, def](T& o, const std::string& t) {
                       if (!ReadBoolean(t, o.*m)) o.*m = def;
                   },
                   [m, def](T& o) { o.*m = def; });
    }

    // A colour in the six-digit hex form; every text converts (a bad one to white).
    Members& Colour(const char* name, classlib::TColor T::*m, classlib::TColor def,
                    Place place = Place::Child) {
        return Add(name, place, Kind::Colour, CopyOf(m), [m](const T& o) { return WriteColour(o.*m); },
                   [m](T& o, const std::string& t) { o.*m = ReadColour(t); },
                   [m, def](T& o) { o.*m = def; });
    }

    // A font in its text form with colour; a text it cannot read leaves the font
    // as far as it got. def fills the font with its default. Copies go into the
    // object's own font.
    Members& Font(const char* name, classlib::TFont T::*m, std::function<void(classlib::TFont&)> def,
                  Place place = Place::Child) {
        return Add(name, place, Kind::Font, AssignOf(m), [m](const T& o) { return WriteFont(o.*m); },
                   [m](T& o, const std::string& t) { ReadFont(t, o.*m); },
                   [m, def](T& o) { def(o.*m); });
    }

    // An enumeration class (ToString/FromString/Value): an unknown word leaves the
    // member as it was.
    template <class E>
    Members& Enumeration(const char* name, E T::*m, unsigned def, Place place = Place::Child) {
        return Add(name, place, Kind::Enumeration, Copier{Erased(m), &CopyValue<E>},
                   [m](const T& o) { return (o.*m).ToString(); },
                   [m](T& o, const std::string& t) { (o.*m).FromString(t); },
                   [m, def](T& o) { (o.*m).Value = def; });
    }

    // The Type number of schedules and effects, written and read as the class's word.
    Members& TypeNumber(const char* name, int T::*m, std::string (*toText)(int),
                        int (*fromText)(const std::string&), int def) {
        return Add(name, Place::Attribute, Kind::TypeNumber, CopyOf(m), [m, toText](const T& o) { return toText(o.*m); },
                   [m, fromText](T& o, const std::string& t) { o.*m = fromText(t); },
                   [m, def](T& o) { o.*m = def; });
    }

    // Any other member kind: the member (copied as it is), its text form both ways
    // and its default.
    template <class M>
    Members& Custom(const char* name, Place place, M T::*m, std::function<std::string(const T&)> write,
                    std::function<void(T&, const std::string&)> read, Setter def) {
        return Add(name, place, Kind::Custom, CopyOf(m), std::move(write), std::move(read), std::move(def));
    }

    // An embedded object kept as its own child element, matched ignoring case and
    // handed to the object's own loader, whose result is ignored. An error raised
    // out of that loader resets the object with def.
    template <class O>
    Members& Embedded(const char* name, O T::*m, std::function<void(O&)> def) {
        return AddObject(name, Kind::Embedded, AssignOf(m),
                         [m](const T& o, TiXmlElement* node) { AppendObject(node, o.*m); },
                         [m](T& o, const TiXmlElement& child) { (o.*m).LoadFromXMLElement(&child); },
                         [m, def](T& o) { def(o.*m); });
    }

    // An embedded object kept inside a child element of the member's own name:
    // <name><ObjectElement ... /></name>. The first element inside that child,
    // whatever its name, goes to the object's own loader (which checks the name),
    // whose result is ignored; a child holding no element leaves the object. An
    // error raised out of that loader resets the object with def.
    template <class O>
    Members& Wrapped(const char* name, O T::*m, std::function<void(O&)> def) {
        return AddObject(name, Kind::Wrapped, AssignOf(m),
                         [m, name](const T& o, TiXmlElement* node) {
                             TiXmlNode* wrapper = node->InsertEndChild(TiXmlElement(name));
                             if (wrapper && wrapper->ToElement()) AppendObject(wrapper->ToElement(), o.*m);
                         },
                         [m](T& o, const TiXmlElement& child) {
                             if (const TiXmlElement* inner = child.FirstChildElement())
                                 (o.*m).LoadFromXMLElement(inner);
                         },
                         [m, def](T& o) { def(o.*m); });
    }

    // Replaces the value that the last entry takes after an error or a child
    // without text, where a class names a fallback other than its default.
    Members& Fallback(Setter fallback) {
        entries_.back().fallback = std::move(fallback);
        return *this;
    }

    // Every member to its default, in order.
    void ResetToDefaults(T& object) const {
        for (const Entry& e : entries_) e.reset(object);
    }

    // Every member of source into target, in order; nothing else (the error text stays).
    void Assign(T& target, const T& source) const {
        if (&target == &source) return;
        for (const Entry& e : entries_) e.copy.copy(target, source, e.copy.member);
    }

    // The member rules: attributes by name in order, then the children in document
    // order by name ignoring case; every member read under its own guard.
    void Load(const TiXmlElement& element, T& object) const {
        for (const Entry& e : entries_) {
            if (e.place != Place::Attribute) continue;
            const std::string* value = element.Attribute(std::string(e.name));
            std::string text;
            if (value && !SettledText(*value, Place::Attribute, text)) text.clear();
            Guarded(e, object, [&] { e.readText(object, text); });
        }
        for (const TiXmlElement* child = element.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            const Entry* e = FindChild(child->Value());
            if (!e) continue;
            Guarded(*e, object, [&] {
                std::string text;
                if (e->embedded) {
                    e->readElement(object, *child);
                } else if (ElementText(*child) && SettledText(ElementText(*child), Place::Child, text)) {
                    e->readText(object, text);
                } else {
                    Fall(*e, object);
                }
            });
        }
    }

    // Every member, in order: attributes set, children appended.
    void Save(const T& object, TiXmlElement* node) const {
        for (const Entry& e : entries_) {
            if (e.embedded)
                e.saveObject(object, node);
            else if (e.place == Place::Attribute)
                node->SetAttribute(e.name, e.write(object));
            else
                AppendTextChild(node, e.name, e.write(object));
        }
    }

    // The whole element: name and version checked, then the members.
    bool LoadElement(const TiXmlElement* element, T& object, CSimpleErrMsg& err) const {
        if (!CheckElement(element, element_, rule_, err)) return false;
        Load(*element, object);
        return true;
    }
    void SaveElement(const T& object, TiXmlElement* node) const {
        if (!node) return;
        StartElement(node, element_, rule_);
        Save(object, node);
    }

    // The class's element and its members in order.
    const char* Element() const { return element_; }
    std::vector<MemberInfo> Describe() const {
        std::vector<MemberInfo> members;
        for (const Entry& e : entries_) members.push_back({e.name, e.place, e.kind});
        return members;
    }
    // The entry of a member, found by the member itself (the settings window's
    // bindings name what they bind by it); false for a member the table lacks.
    template <class M>
    bool Find(M T::*m, MemberInfo& info) const {
        const Member member = Erased(m);
        for (const Entry& e : entries_)
            if (e.copy.member == member) {
                info = {e.name, e.place, e.kind};
                return true;
            }
        return false;
    }

private:
    struct Entry {
        const char* name = "";
        Place place = Place::Child;
        Kind kind = Kind::Text;
        bool embedded = false;
        Copier copy{};
        std::function<std::string(const T&)> write;
        // Given the text read, which it may take: nothing reads it afterwards.
        std::function<void(T&, std::string&)> readText;
        std::function<void(const T&, TiXmlElement*)> saveObject;
        std::function<void(T&, const TiXmlElement&)> readElement;
        Setter reset;
        Setter fallback;
    };

    template <class M>
    static Member Erased(M T::*m) {
        return reinterpret_cast<Member>(m);  // given back as M T::* before any use
    }
    template <class M>
    static void CopyPlain(T& o, const T& from, Member m) {
        const auto typed = reinterpret_cast<M T::*>(m);
        o.*typed = from.*typed;
    }
    template <class O>
    static void CopyAssigned(T& o, const T& from, Member m) {
        const auto typed = reinterpret_cast<O T::*>(m);
        (o.*typed).Assign(from.*typed);
    }
    template <class E>
    static void CopyValue(T& o, const T& from, Member m) {
        const auto typed = reinterpret_cast<E T::*>(m);
        (o.*typed).Value = (from.*typed).Value;
    }
    template <class M>
    static Copier CopyOf(M T::*m) {
        return {Erased(m), &CopyPlain<M>};
    }
    template <class O>
    static Copier AssignOf(O T::*m) {
        return {Erased(m), &CopyAssigned<O>};
    }

    Members& Add(const char* name, Place place, Kind kind, Copier copy, std::function<std::string(const T&)> write,
                 std::function<void(T&, std::string&)> read, Setter reset) {
        Entry e;
        e.name = name;
        e.place = place;
        e.kind = kind;
        e.copy = copy;
        e.write = std::move(write);
        e.readText = std::move(read);
        e.reset = std::move(reset);
        entries_.push_back(std::move(e));
        return *this;
    }

    Members& AddObject(const char* name, Kind kind, Copier copy, std::function<void(const T&, TiXmlElement*)> save,
                       std::function<void(T&, const TiXmlElement&)> read, Setter reset) {
        Entry e;
        e.name = name;
        e.place = Place::Child;
        e.kind = kind;
        e.embedded = true;
        e.copy = copy;
        e.saveObject = std::move(save);
        e.readElement = std::move(read);
        e.reset = std::move(reset);
        entries_.push_back(std::move(e));
        return *this;
    }

    const Entry* FindChild(const char* name) const;

    static void Fall(const Entry& e, T& object) { (e.fallback ? e.fallback : e.reset)(object); }

    // One bad member never fails the load: an error of the class library raised
    // while reading it gives the member its fallback. Anything else (no memory, say)
    // is no fault of the file and goes on to the caller.
    template <class F>
    static void Guarded(const Entry& e, T& object, F&& read) {
        try {
            read();
        } catch (const classlib::Exception&) {
            Fall(e, object);
        }
    }

    const char* element_;
    VersionRule rule_;
    std::vector<Entry> entries_;
};

bool SameName(const char* a, const char* b);

template <class T>
const typename Members<T>::Entry* Members<T>::FindChild(const char* name) const {
    for (const Entry& e : entries_)
        if (e.place == Place::Child && SameName(e.name, name)) return &e;
    return nullptr;
}

// The list rule: name and version checked (a refusal leaves the list), the list
// cleared, then every child element loaded into a record fresh from its initial
// state and appended when it loads and has a key. Refused children are skipped.
// Given taken (the element itself, of a document that ends with the load), each
// child element is removed once read: a long list's records then take the memory
// the document gives up instead of more.
template <class Rec>
bool LoadList(const TiXmlElement* element, const char* name, CSimpleErrMsg& err,
              std::vector<std::unique_ptr<Rec>>& items, bool (*hasKey)(const Rec&),
              const char* versionAttribute = "Version", TiXmlElement* taken = nullptr) {
    if (!CheckElement(element, name, VersionRule::One, err, versionAttribute)) return false;
    items.clear();
    for (const TiXmlElement* child = element->FirstChildElement(); child;) {
        auto record = std::make_unique<Rec>();
        if (record->LoadFromXMLElement(child) && hasKey(*record)) items.push_back(std::move(record));
        const TiXmlElement* next = child->NextSiblingElement();
        if (taken) taken->RemoveChild(const_cast<TiXmlElement*>(child));
        child = next;
    }
    return true;
}

template <class Rec>
void SaveList(const std::vector<std::unique_ptr<Rec>>& items, TiXmlElement* node, const char* name,
              const char* versionAttribute = "Version") {
    if (!node) return;
    StartElement(node, name, VersionRule::One, versionAttribute);
    for (const auto& record : items) AppendObject(node, *record);
}

}  // namespace xmlmembers

// The shared shape of the table-backed classes (Tableserializable.h), over the table
// that each class defines as C::Table().
template <class T>
void ATableSerializable<T>::ResetToDefault() {
    T::Table().ResetToDefaults(static_cast<T&>(*this));
}

template <class T>
void ATableSerializable<T>::Assign(const T& other) {
    T::Table().Assign(static_cast<T&>(*this), other);
}

template <class T>
bool ATableSerializable<T>::LoadFromXMLElement(const TiXmlElement* element) {
    return T::Table().LoadElement(element, static_cast<T&>(*this), ErrMsg);
}

template <class T>
void ATableSerializable<T>::SaveToXMLElement(TiXmlElement* node) const {
    T::Table().SaveElement(static_cast<const T&>(*this), node);
}
