// Speaks to its debugger through the base library's debugger output: the plain text
// "plain", the text "ends\r\n" that already ends a line, and "7-x" formatted.
#include "Xkernel.h"

int main() {
    DebugStr("plain");
    DebugStr("ends\r\n");
    DebugStrFmt("%d-%s", 7, "x");
    return 0;
}
