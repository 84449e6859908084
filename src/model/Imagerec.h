#pragma once
// One image of an image scheme: the file as the user added it, absolute or
// relative to the install folder.
#include <string>

#include "Xmlserialize.h"

class CImageRec : public AXMLSerializable {
public:
    std::string ImageFileName;

    CImageRec() = default;
    explicit CImageRec(const std::string& imageFileName) : ImageFileName(imageFileName) {}
    // A copy takes the name only, never the error text.
    CImageRec(const CImageRec& other) : AXMLSerializable(), ImageFileName(other.ImageFileName) {}
    CImageRec& operator=(const CImageRec& other) {
        ImageFileName = other.ImageFileName;
        return *this;
    }

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
