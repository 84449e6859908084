/*
 * Gives each record list its cell text by column number; ColumnTextWithin shortens overlong
 * proverb and account texts, prefixing their full length.
 */
#include "Columntexts.h"

#include "Emailacntrec.h"
#include "Files.h"
#include "Imagerec.h"
#include "LongText.h"
#include "Proverbrec.h"
#include "Strings.h"

std::string GetColumnText(const CImageRec& record, int column) {
    const std::string& name = record.ImageFileName;
    switch (column) {
        case 0:
            return classlib::ChangeFileExt(classlib::ExtractFileName(name), "");
        case 1: {
            const std::string ext = classlib::ExtractFileExt(name);
            // The extension keeps its dot, so ".jpg" becomes "JPG"; a name without one returns ""
            // before substr(1) could run past an empty string.
            return ext.empty() ? ext : classlib::AnsiUpperCase(ext.substr(1));
        }
        case 2:
            return classlib::ExtractFileDir(name);
        default:
            return std::string();
    }
}

std::string ColumnTextWithin(const std::string& text, int limit) {
    // Sizes are bytes: a 450-byte text with limit 400 becomes "[450 characters, cut] " followed by
    // TLongText::Part of it at 400.
    if (text.size() <= static_cast<size_t>(limit)) return text;
    return "[" + std::to_string(text.size()) + " characters, cut] " + classlib::TLongText::Part(text, limit);
}

std::string GetColumnText(const CProverbRec& record, int column) {
    switch (column) {
        case 0: return ColumnTextWithin(record.Text, kProverbTextLimit);
        case 1: return ColumnTextWithin(record.Origin, kProverbOriginLimit);
        default: return std::string();
    }
}

// A column past 2 yields "", so no other record field can reach the list.
std::string GetColumnText(const CEmailAcntRec& record, int column) {
    switch (column) {
        case 0: return ColumnTextWithin(record.Title, kAccountTitleLimit);
        case 1: return ColumnTextWithin(record.POP3Server, kAccountServerLimit);
        case 2: return ColumnTextWithin(record.UserID, kAccountUserLimit);
        default: return std::string();
    }
}
