#include "Imagerec.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {

const char* const kElement = "ImageRec";

const Members<CImageRec>& Table() {
    static const Members<CImageRec> t =
        Members<CImageRec>().Text("ImageFileName", &CImageRec::ImageFileName, "", Place::Attribute);
    return t;
}

}  // namespace

bool CImageRec::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::Absent, *this, ErrMsg);
}

void CImageRec::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::Absent);
}
