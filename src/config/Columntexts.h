#pragma once
// The column texts of the settings window's three record lists, which their
// list-view managers ask for: images ("Name", "Type", "Location"), proverbs
// ("Proverb text", "Origin") and mail accounts ("Title", "POP3 Server", "User ID").
// A column a list does not have gives "".
#include <string>

class CImageRec;
class CProverbRec;
class CEmailAcntRec;

// 0: the file name without folder and extension; 1: the extension without its dot,
// upper-cased; 2: the folder without its trailing backslash (a root keeps it: "C:\").
std::string GetColumnText(const CImageRec& record, int column);
// 0: the text; 1: the origin.
std::string GetColumnText(const CProverbRec& record, int column);
// 0: the title; 1: the server; 2: the user. The password is never a column.
std::string GetColumnText(const CEmailAcntRec& record, int column);

// What the pages' boxes take by typing. A stored text longer than its box's limit
// (a file written by hand or by another program) shows cut in the box, and its
// column says so: "[N characters, cut] " and the part the box shows.
constexpr int kProverbTextLimit = 400, kProverbOriginLimit = 200;
constexpr int kAccountServerLimit = 100, kAccountUserLimit = 20, kAccountPasswordLimit = 20,
              kAccountTitleLimit = 100;
std::string ColumnTextWithin(const std::string& text, int limit);
