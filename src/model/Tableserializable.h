#pragma once
// The base of every class whose members one table describes (xmlmembers::Members):
// the table resets, copies, loads and saves them, so a class writes only its members,
// its defaults and its table. Copies, by Assign or by copying the object, never take
// the error text.
//
// A class C derives from ATableSerializable<C> and declares its table,
//     static const xmlmembers::Members<C>& Table();
// which its own unit defines, together with the base: template class ATableSerializable<C>;
// its header says "extern template class ATableSerializable<C>;", so that no other
// unit makes the base again (and a program links only the classes it uses).
#include "Xmlserialize.h"

namespace xmlmembers {
template <class T>
class Members;
}  // namespace xmlmembers

template <class T>
class ATableSerializable : public AXMLSerializable {
public:
    // Every member to its default.
    void ResetToDefault();
    // Every member of other; the error text stays. Assigning an object to itself
    // does nothing.
    void Assign(const T& other);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;

protected:
    ATableSerializable() = default;
    ATableSerializable(const ATableSerializable&) : AXMLSerializable() {}
    ATableSerializable& operator=(const ATableSerializable&) { return *this; }
    ~ATableSerializable() override = default;
};
