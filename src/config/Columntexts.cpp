#include "Columntexts.h"

#include "Emailacntrec.h"
#include "Files.h"
#include "Imagerec.h"
#include "Proverbrec.h"
#include "Strings.h"

std::string GetColumnText(const CImageRec& record, int column) {
    const std::string& name = record.ImageFileName;
    switch (column) {
        case 0:
            return classlib::ChangeFileExt(classlib::ExtractFileName(name), "");
        case 1: {
            const std::string ext = classlib::ExtractFileExt(name);
            return ext.empty() ? ext : classlib::AnsiUpperCase(ext.substr(1));
        }
        case 2:
            return classlib::ExtractFileDir(name);
        default:
            return std::string();
    }
}

std::string GetColumnText(const CProverbRec& record, int column) {
    switch (column) {
        case 0: return record.Text;
        case 1: return record.Origin;
        default: return std::string();
    }
}

std::string GetColumnText(const CEmailAcntRec& record, int column) {
    switch (column) {
        case 0: return record.Title;
        case 1: return record.POP3Server;
        case 2: return record.UserID;
        default: return std::string();
    }
}
