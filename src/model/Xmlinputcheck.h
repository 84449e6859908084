#pragma once
// What in a document's text the parser would read otherwise than it is written,
// found before the document is parsed. TinyXML reads a character reference in an
// 8-bit document as the low byte of its number: a reference to 0 becomes a NUL that
// cuts the text ("abc&#x0;def" reads as "abc"), one above 0xFF another byte or a NUL.
// The text is walked as the parser reads it (Xmlscan.h), so that only references
// the parser decodes count: none inside comments, CDATA sections, declarations,
// other markup or bare attribute values, and none that only look as if they stood
// in such markup ("<!--" inside a quoted value opens no comment).
#include <string>

#include "Xmlscan.h"

namespace xmlinput {

// Empty when the text holds no such reference; else what follows "Parse XML error: ",
// naming the reference and its line.
std::string FindUnreadableText(const std::string& text);

// The same, from a walk of the text already made (xmlscan::Read).
std::string UnreadableText(const char* text, const xmlscan::Reading& reading);

}  // namespace xmlinput
