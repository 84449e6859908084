#pragma once
// What in a document's text the parser would read otherwise than it is written,
// found before the document is parsed. TinyXML reads a character reference in an
// 8-bit document as the low byte of its number: a reference to 0 becomes a NUL that
// cuts the text ("abc&#x0;def" reads as "abc"), one above 0xFF another byte or a NUL.
#include <string>

namespace xmlinput {

// Empty when the text holds no such reference; else what follows "Parse XML error: ",
// naming the reference and its line. References inside comments, CDATA sections,
// declarations and processing instructions are not read and not looked at.
std::string FindUnreadableText(const std::string& text);

}  // namespace xmlinput
