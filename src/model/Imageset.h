#pragma once
// An image scheme: the ordered images of one ".ims" file. The set owns its records.
#include <memory>
#include <vector>

#include "Imagerec.h"

class CImageSet : public AXMLSerializable {
public:
    void Clear() { items_.clear(); }
    // Appends a copy; false only when no copy could be made.
    bool Add(const CImageRec& record);
    // Appends the record itself and owns it; null gives false.
    bool AddOwned(std::unique_ptr<CImageRec> record);
    // The record, owned by the set until the next Clear or load; null out of range.
    CImageRec* ItemAt(int index) const;
    int Count() const { return static_cast<int>(items_.size()); }

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;

private:
    std::vector<std::unique_ptr<CImageRec>> items_;
};
