/*
 * Stores proverbs in insertion order, each owned through a unique_ptr, and loads and saves them
 * through the shared list rule under the element "ProverbSet".
 */
#include "Proverbset.h"

#include <new>

#include "Xmlmembers.h"

namespace {

const char* const kElement = "ProverbSet";

// A record whose text is empty is the one the list rule is told not to keep.
bool HasText(const CProverbRec& r) { return !r.Text.empty(); }

}  // namespace

bool CProverbSet::Add(const CProverbRec& record) {
    try {
        items_.push_back(std::make_unique<CProverbRec>(record));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool CProverbSet::AddOwned(std::unique_ptr<CProverbRec> record) {
    if (!record) return false;
    items_.push_back(std::move(record));
    return true;
}

CProverbRec* CProverbSet::ItemAt(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

std::unique_ptr<CProverbRec> CProverbSet::CopyItemAt(int index) const {
    const CProverbRec* record = ItemAt(index);
    return record ? std::make_unique<CProverbRec>(*record) : nullptr;
}

bool CProverbSet::LoadFromXMLElement(const TiXmlElement* element) {
    return xmlmembers::LoadList(element, kElement, ErrMsg, items_, HasText);
}

void CProverbSet::SaveToXMLElement(TiXmlElement* node) const { xmlmembers::SaveList(items_, node, kElement); }
