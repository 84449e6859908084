#pragma once
// Our printer over TinyXML's document model. The option files are pure ASCII in a
// fixed form that every program of the suite reads and writes: four-blank indents,
// CR LF line ends, " />" for empty elements, and character references for every
// control byte, 0x7F and every byte from 0x80 up.
#include <string>

class TiXmlNode;

namespace xmlprint {

// Escapes a text or attribute value: the five entities, "&#x%02X;" for bytes below
// 0x20, 0x7F and 0x80-0xFF. A well-formed reference "&#x" + one or two hex digits
// + ";" already in the text passes unchanged, but for one to 0; any other "&"
// becomes "&amp;".
std::string EncodeText(const std::string& text);

// The file form of a node at the given depth (no line end after the last tag).
// Element and attribute names are written as they are; a name that would not read
// back (empty, or with a blank, a quote, ...) raises classlib::EWriteError.
std::string FileForm(const TiXmlNode& node, int depth);

// The compact form: no line breaks and no indentation, same escaping.
std::string CompactForm(const TiXmlNode& node);

}  // namespace xmlprint
