// Saves a proverb scheme of about 4 MB to the file given, again and again, until it
// is killed: a settings window that is stopped in the middle of a save.
//   scheme_writer FILE
#include <string>

#include "CommandLine.h"
#include "Proverbset.h"

int main() {
    if (classlib::ParamCount() < 1) return 2;
    const std::string file = classlib::ParamStr(1);
    CProverbSet set;
    for (int i = 0; i < 20000; ++i)
        set.Add(CProverbRec("Proverb number " + std::to_string(i) + std::string(150, 'x'), "Origin " + std::to_string(i)));
    for (;;)
        if (!set.SaveToXMLFile(file)) return 1;
}
