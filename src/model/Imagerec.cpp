/*
 * Gives an image record its one member, the file name, stored as an XML attribute with an empty
 * default under the Absent version rule.
 */
#include "Imagerec.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {

const char* const kElement = "ImageRec";
}  // namespace

const Members<CImageRec>& CImageRec::Table() {
    static const Members<CImageRec> t =
        Members<CImageRec>(kElement, VersionRule::Absent).Text("ImageFileName", &CImageRec::ImageFileName, "", Place::Attribute);
    return t;
}

template class ATableSerializable<CImageRec>;
