// Writes what CPrjEnv answers in this process, one getter a line, to the file named
// by its first argument; tests run it under other file names (".scr" and the like).
#include <fstream>

#include "CommandLine.h"
#include "Prjenv.h"

int main() {
    std::ofstream out(classlib::ParamStr(1), std::ios::binary | std::ios::trunc);
    const CPrjEnv& env = *PrjEnv;
    out << env.GetProgramFolder() << "\n"
        << env.GetInstallFolder() << "\n"
        << env.GetConfigFolder() << "\n"
        << env.GetConfigProgramPath() << "\n";
    return out ? 0 : 1;
}
