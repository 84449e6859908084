#pragma once
// The shape every list file shares: an ordered set of records that the set owns,
// loaded and saved by the list rule. Traits give the element name, the version
// attribute and the key that a record must have to be kept.
#include <memory>
#include <new>
#include <vector>

#include "Xmlmembers.h"

template <class Rec, class Traits>
class CRecordSet : public AXMLSerializable {
public:
    void Clear() { items_.clear(); }
    // Appends a copy (records copy without their error text); false only when no
    // copy could be made.
    bool Add(const Rec& record) {
        try {
            items_.push_back(std::make_unique<Rec>(record));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    // Appends the record itself and owns it; null gives false.
    bool AddOwned(std::unique_ptr<Rec> record) {
        if (!record) return false;
        items_.push_back(std::move(record));
        return true;
    }
    // The record, owned by the set until the next Clear or load; null out of range.
    Rec* ItemAt(int index) const {
        return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
    }
    // A copy that the caller owns; null out of range.
    std::unique_ptr<Rec> CopyItemAt(int index) const {
        const Rec* record = ItemAt(index);
        return record ? std::make_unique<Rec>(*record) : nullptr;
    }
    int Count() const { return static_cast<int>(items_.size()); }

    bool LoadFromXMLElement(const TiXmlElement* element) final {
        ElementLoading(element);
        return xmlmembers::LoadList(element, Traits::kElement, ErrMsg, items_, &Traits::HasKey,
                                    Traits::kVersionAttribute);
    }
    void SaveToXMLElement(TiXmlElement* node) const override {
        xmlmembers::SaveList(items_, node, Traits::kElement, Traits::kVersionAttribute);
    }

protected:
    // Told of the element every load starts from, a file's and an element's alike,
    // before the list rule reads it.
    virtual void ElementLoading(const TiXmlElement*) {}

    bool LoadFromParsedElement(TiXmlElement* root) final {
        ElementLoading(root);
        return xmlmembers::LoadList(root, Traits::kElement, ErrMsg, items_, &Traits::HasKey, Traits::kVersionAttribute,
                                    root);
    }

private:
    std::vector<std::unique_ptr<Rec>> items_;
};
