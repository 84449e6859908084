// The floor of a program start under the same conditions as the launcher's: a
// Windows program linked like the suite's that asks the window system one thing
// (so that its connection is made, as for any program with a window) and ends.
// changenow_bench times it beside zelvocfg, so that the launcher's own share shows.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return GetSystemMetrics(SM_CXSCREEN) > 0 ? 0 : 1; }
