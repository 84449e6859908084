// Tells whether the system's screen-saver running flag is on, as a process that
// starts now sees it (a process keeps the value it read first): exit code 1 when
// on, 0 when off.
#include <windows.h>

int main() {
    BOOL running = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0);
    return running ? 1 : 0;
}
