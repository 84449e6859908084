// Stands in for a mail client or browser: writes its own command line to the file
// named by ZELVO_RECORDER_OUT and ends. The file appears whole or not at all.
#include <windows.h>

#include <fstream>
#include <string>

int main() {
    char out[MAX_PATH] = {};
    if (!GetEnvironmentVariableA("ZELVO_RECORDER_OUT", out, MAX_PATH)) return 2;
    const std::string partial = std::string(out) + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file << GetCommandLineA();
        if (!file) return 3;
    }
    return MoveFileExA(partial.c_str(), out, MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
