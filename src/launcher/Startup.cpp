#include "Startup.h"

#include <windows.h>

#include "CommandLine.h"
#include "Commandlist.h"
#include "Files.h"
#include "Functions.h"

bool ParseCommandLine(CCommandList& list, const std::vector<std::string>& args) {
    const std::string switchArg = args.size() > 1 ? args[1] : std::string();
    if (switchArg != "-f") {
        ShowErrorBox("Unrecogonized command: '" + switchArg + "'.", true);
        return false;
    }
    std::string fileName = args.size() > 2 ? args[2] : std::string();
    if (fileName.empty()) {
        ShowErrorBox("Command '-f' must followed with command xml file.", true);
        return false;
    }
    if (!classlib::FileExists(fileName))
        fileName = classlib::ExtractFilePath(args[0]) + classlib::ExtractFileName(fileName);
    if (!classlib::FileExists(fileName)) return false;

    const CommandFileLoad result = list.LoadCommandFile(fileName);
    if (result != CommandFileLoad::Loaded) ShowErrorBox(list.ErrMsg.Text, true);
    // The launcher owns the command file it read, also a refused one; but a file that
    // is not a command file at all (another program's XML, a text file) is never deleted.
    if (result != CommandFileLoad::NotACommandFile) classlib::DeleteFile(fileName);
    return result == CommandFileLoad::Loaded;
}

bool ParseCommandLine(CCommandList& list) {
    std::vector<std::string> args = classlib::SplitCommandLine(GetCommandLineA());
    if (args.empty()) args.emplace_back();
    args[0] = classlib::ModuleFileName();
    return ParseCommandLine(list, args);
}
