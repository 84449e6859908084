#pragma once
// An image scheme: the ordered images of one ".ims" file.
#include "Imagerec.h"
#include "Recordset.h"

struct CImageSetTraits {
    static constexpr const char* kElement = "ImageSet";
    static constexpr const char* kVersionAttribute = "Version";
    static bool HasKey(const CImageRec& r) { return !r.ImageFileName.empty(); }
};

class CImageSet : public CRecordSet<CImageRec, CImageSetTraits> {};
