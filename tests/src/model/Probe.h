#pragma once
// A serialisable class with one member of every kind (and an embedded object), for
// the tests of the shared persistence rules.
#include <tinyxml.h>

#include <string>

#include "Xmlmembers.h"
#include "Xmlprinter.h"
#include "Xmlserialize.h"

namespace probe {

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

// A small enumeration with the shape of the option classes' ones.
struct Colour3 {
    unsigned Value = 0;
    std::string ToString() const {
        static const char* words[] = {"RED", "GREEN", "BLUE"};
        return Value < 3 ? words[Value] : "";
    }
    bool FromString(const std::string& t) {
        for (unsigned i = 0; i < 3; ++i)
            if (t == Colour3{i}.ToString() || (t == "blue" && i == 2)) return Value = i, true;
        return false;
    }
};

class CInner : public ATableSerializable<CInner> {
public:
    int Amount = 1;
    static const Members<CInner>& Table() {
        static const Members<CInner> t =
            Members<CInner>("Inner", VersionRule::Absent).Integer("Amount", &CInner::Amount, 1, Place::Attribute);
        return t;
    }
};

// One member of every kind, stored as child elements, plus an attribute type word.
class CProbe : public ATableSerializable<CProbe> {
public:
    CProbe() { ResetToDefault(); }
    std::string Name;
    int Count = 0;
    bool Flag = false;
    Colour3 Hue;
    int Type = 0;
    CInner Inner;
    classlib::TColor Back = 0;
    classlib::TFont Face;

    static void DefaultFace(classlib::TFont& f) {
        f.Name = "Comic Sans MS";
        f.Size = 16;
        f.Style = classlib::TFontStyles{classlib::fsBold};
        f.Color = classlib::clYellow;
    }

    static std::string TypeToString(int t) { return t == 1 ? "ONE" : "ZERO"; }
    static int TypeFromString(const std::string& s) { return s == "ONE" || s == "one" ? 1 : 0; }

    static const Members<CProbe>& Table() {
        static const Members<CProbe> t = Members<CProbe>("Probe", VersionRule::One)
            .TypeNumber("Type", &CProbe::Type, TypeToString, TypeFromString, 1)
            .Text("Name", &CProbe::Name, "Default")
            .Integer("Count", &CProbe::Count, 7)
            .Boolean("Flag", &CProbe::Flag, true)
            .Enumeration("Hue", &CProbe::Hue, 1)
            .Embedded<CInner>("Inner", &CProbe::Inner, [](CInner& i) { i.Amount = 5; })
            .Colour("Back", &CProbe::Back, 0x00C08000)
            .Font("Face", &CProbe::Face, DefaultFace);
        return t;
    }
};

inline std::string FileFormOf(const AXMLSerializable& o) {
    TiXmlElement e("");
    o.SaveToXMLElement(&e);
    return xmlprint::FileForm(e, 0);
}


}  // namespace probe
