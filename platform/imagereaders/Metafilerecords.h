#pragma once
// A walk over every record of a metafile before GDI plays it. GDI trusts the sizes,
// counts, offsets and object indices inside the records it plays; a damaged or
// crafted file makes it read outside the file or loop for ever. The walk refuses
// what GDI could not play safely: records whose size is not a whole number of
// units inside the file, counts and offsets that point beyond their record, object
// indices beyond the file's table, embedded bitmaps without their bits, unknown
// record types, and a file that does not end with its end record.
#include <cstddef>
#include <cstdint>
#include <string>

namespace imagereaders {

// An enhanced metafile (EMF): "" when it can be played, else the reason. size is
// the number of bytes the header gives (already checked to lie inside the file).
std::string CheckEnhancedMetafileRecords(const std::uint8_t* data, std::size_t size);

// A Windows metafile (WMF) after its placement header: "" or the reason; size is
// every byte that follows the placement header.
std::string CheckWindowsMetafileRecords(const std::uint8_t* data, std::size_t size);

}  // namespace imagereaders
