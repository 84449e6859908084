/* Stands in for the Windows 9x password libraries: VerifyScreenSavePwd answers
 * what ZELVO_PASSWORD_STUB_ANSWER says ("0" refuses, anything else accepts), and
 * each call appends a line with its arguments to the file named by
 * ZELVO_PASSWORD_STUB_LOG ("verify WINDOW", "change PROVIDER WINDOW A B"). */
#include <windows.h>

#include <stdio.h>

static void Record(const char* line) {
    char file[MAX_PATH * 2];
    DWORD n = GetEnvironmentVariableA("ZELVO_PASSWORD_STUB_LOG", file, sizeof file);
    if (n == 0 || n >= sizeof file) return;
    HANDLE f = CreateFileA(file, FILE_APPEND_DATA, FILE_SHARE_READ, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (f == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(f, line, (DWORD)lstrlenA(line), &written, NULL);
    CloseHandle(f);
}

__declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND window) {
    char line[64];
    snprintf(line, sizeof line, "verify %llu\n", (unsigned long long)(UINT_PTR)window);
    Record(line);
    char answer[8] = "";
    GetEnvironmentVariableA("ZELVO_PASSWORD_STUB_ANSWER", answer, sizeof answer);
    return answer[0] != '0';
}

__declspec(dllexport) DWORD WINAPI PwdChangePasswordA(LPCSTR provider, HWND window, DWORD a, LPVOID b) {
    char line[160];
    snprintf(line, sizeof line, "change %s %llu %lu %llu\n", provider ? provider : "(null)",
             (unsigned long long)(UINT_PTR)window, (unsigned long)a, (unsigned long long)(UINT_PTR)b);
    Record(line);
    return 0;
}
