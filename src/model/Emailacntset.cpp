/*
 * Keeps the mail accounts as owned records in their order, and reads and writes them as the
 * EmailAcntSet element through the shared list helpers. Loading passes HasTitleOrServer as the
 * test each record is checked by.
 */
#include "Emailacntset.h"

#include <new>

#include "Xmlmembers.h"

namespace {

const char* const kElement = "EmailAcntSet";

bool HasTitleOrServer(const CEmailAcntRec& r) { return !r.Title.empty() || !r.POP3Server.empty(); }

}  // namespace

bool CEmailAcntSet::Add(const CEmailAcntRec& record) {
    try {
        // Copies the record. If memory runs out, false is returned and the list is left as it was.
        items_.push_back(std::make_unique<CEmailAcntRec>(record));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool CEmailAcntSet::AddOwned(std::unique_ptr<CEmailAcntRec> record) {
    // A null pointer is refused; otherwise the set takes ownership.
    if (!record) return false;
    items_.push_back(std::move(record));
    return true;
}

CEmailAcntRec* CEmailAcntSet::ItemAt(int index) const {
    // Any out-of-range index, negatives included, gives nullptr. The record stays owned by the
    // set.
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

std::unique_ptr<CEmailAcntRec> CEmailAcntSet::CopyItemAt(int index) const {
    const CEmailAcntRec* record = ItemAt(index);
    // Returns a separate copy that the caller owns, or nullptr for a bad index.
    return record ? std::make_unique<CEmailAcntRec>(*record) : nullptr;
}

bool CEmailAcntSet::LoadFromXMLElement(const TiXmlElement* element) {
    return xmlmembers::LoadList(element, kElement, ErrMsg, items_, HasTitleOrServer);
}

void CEmailAcntSet::SaveToXMLElement(TiXmlElement* node) const { xmlmembers::SaveList(items_, node, kElement); }
