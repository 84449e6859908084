#pragma once
// Playing an enhanced metafile whose records are well-formed (Metafilerecords.h)
// but whose drawing may still be absurd: GDI draws a shape, pen or font of any size
// in full before it clips, so one ellipse of a billion pixels takes gigabytes and
// minutes. The records are played one by one; each drawing record's extent in
// device pixels (through the transform in force), the pen it strokes with and the
// font it writes with are measured first, and the playing stops when one reaches
// far beyond the target rectangle or the drawing as a whole grows too costly.
#include <windows.h>

#include <string>

namespace imagereaders {

// Plays the metafile into rect of dc: "" when every record was played, else the
// reason it stopped (the picture is then partly drawn).
std::string PlayEnhancedMetafileChecked(HDC dc, HENHMETAFILE metafile, const RECT& rect);

}  // namespace imagereaders
