/*
 * Cuts a text to an edit box's limit for display. Show records whether it was cut and keeps the
 * whole text if so, Part does the cutting, and Drop forgets the whole text.
 */
#include "LongText.h"

#include <windows.h>

namespace classlib {

std::string TLongText::Part(const std::string& text, int limit, UINT codePage) {
    if (limit <= 0 || text.size() <= static_cast<size_t>(limit)) return text;
    size_t end = 0;
    // Whole characters of the code page only.
    while (end < static_cast<size_t>(limit)) {
        // A lead byte whose trail byte would pass the limit ends the cut before it: with limit 3
        // and a lead byte at 2, two bytes are kept.
        const size_t step = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(text[end])) && end + 1 < text.size() ? 2 : 1;
        if (end + step > static_cast<size_t>(limit)) break;
        end += step;
    }
    // With limit 5 on "abcd\r\nx" the cut stops after the CR; stepping back gives "abcd", so no
    // half line break is shown.
    if (end > 0 && text[end - 1] == '\r' && text[end] == '\n') --end;
    return text.substr(0, end);
}

std::string TLongText::Show(const std::string& text, int limit) {
    cut_ = limit > 0 && text.size() > static_cast<size_t>(limit);
    if (!cut_) {
        Drop();
        return text;
    }
    whole_ = text;
    return Part(text, limit);
}

void TLongText::Drop() {
    cut_ = false;
    std::string().swap(whole_);
}

}  // namespace classlib
