#pragma once
// The mail accounts of "EmlAcnts.xml", in order. The set owns its records.
#include <memory>
#include <vector>

#include "Emailacntrec.h"

class CEmailAcntSet : public AXMLSerializable {
public:
    void Clear() { items_.clear(); }
    // Appends a copy; false only when no copy could be made.
    bool Add(const CEmailAcntRec& record);
    // Appends the record itself and owns it; null gives false.
    bool AddOwned(std::unique_ptr<CEmailAcntRec> record);
    // The record, owned by the set until the next Clear or load; null out of range.
    CEmailAcntRec* ItemAt(int index) const;
    // A copy that the caller owns; null out of range.
    std::unique_ptr<CEmailAcntRec> CopyItemAt(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;

private:
    std::vector<std::unique_ptr<CEmailAcntRec>> items_;
};
