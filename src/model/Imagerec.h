#pragma once
// One image of an image scheme: the file as the user added it, absolute or
// relative to the install folder.
#include <string>

#include "Tableserializable.h"

class CImageRec : public ATableSerializable<CImageRec> {
public:
    std::string ImageFileName;

    CImageRec() = default;
    explicit CImageRec(const std::string& imageFileName) : ImageFileName(imageFileName) {}

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CImageRec>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CImageRec>;
