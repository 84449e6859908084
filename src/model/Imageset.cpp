/*
 * Keeps a scheme's image records as owned pointers, and loads and saves them as an ImageSet
 * element list.
 */
#include "Imageset.h"

#include <new>

#include "Xmlmembers.h"

namespace {

const char* const kElement = "ImageSet";

bool HasFileName(const CImageRec& r) { return !r.ImageFileName.empty(); }

}  // namespace

// Stores a copy; only an allocation failure answers false.
bool CImageSet::Add(const CImageRec& record) {
    try {
        items_.push_back(std::make_unique<CImageRec>(record));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// A null record is refused.
bool CImageSet::AddOwned(std::unique_ptr<CImageRec> record) {
    if (!record) return false;
    items_.push_back(std::move(record));
    return true;
}

// An out-of-range index gives null rather than throwing.
CImageRec* CImageSet::ItemAt(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

// HasFileName is the key test handed to LoadList.
bool CImageSet::LoadFromXMLElement(const TiXmlElement* element) {
    return xmlmembers::LoadList(element, kElement, ErrMsg, items_, HasFileName);
}

void CImageSet::SaveToXMLElement(TiXmlElement* node) const { xmlmembers::SaveList(items_, node, kElement); }
