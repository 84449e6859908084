// The screen-saver switches as Windows passes them.
#include "Scrcommandline.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Turns a number into the HWND the parser is expected to store, going through uintptr_t so the
// integer is widened or cut to pointer width before the cast.
HWND H(std::uint64_t value) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value)); }

}  // namespace

// Each row is a whole command line and the command it must give; for example "p 12ab" gives window
// 12 because the digits stop at the first non-digit, while "p abc" gives no window. "/c" with no
// number, or with an empty one after the colon, sets ForegroundOwner, but "/c:x" does not. Only
// "scrprev", "ScrPrev" and "SCRPREV" matched exactly set ScrprevHost; other casings or a trailing
// space do not.
TEST(SaverCommandLine, SwitchesModesAndWindows) {
    // Expected values for the four fields of CSaverCommand; the table is const and read in order.
    const struct {
        const char* line;
        TSaverMode mode;
        HWND window;
        // foreground is the expected ForegroundOwner and scrprev the expected ScrprevHost.
        bool foreground, scrprev;
    } cases[] = {
        {"zelvoscr.scr /s", smSaver, nullptr, false, false},
        {"zelvoscr.scr /S", smSaver, nullptr, false, false},
        {"zelvoscr.scr -s", smSaver, nullptr, false, false},
        {"zelvoscr.scr s", smSaver, nullptr, false, false},
        {"zelvoscr.scr    /s", smSaver, nullptr, false, false},
        {"\"C:\\Program Files\\My Saver\\zelvoscr.scr\" /s", smSaver, nullptr, false, false},
        {"\"C:\\Program Files\\My Saver\\zelvoscr.scr\"/s", smSaver, nullptr, false, false},
        {"zelvoscr.scr /p 1234", smPreview, H(1234), false, false},
        {"zelvoscr.scr /p:1234", smPreview, H(1234), false, false},
        {"zelvoscr.scr /P ::1234", smPreview, H(1234), false, false},
        {"zelvoscr.scr /l 77", smPreview, H(77), false, false},
        {"zelvoscr.scr p 12ab", smPreview, H(12), false, false},
        {"zelvoscr.scr p abc", smPreview, nullptr, false, false},
        {"zelvoscr.scr /p", smPreview, nullptr, false, false},
        {"zelvoscr.scr p scrprev", smPreview, nullptr, false, true},
        {"zelvoscr.scr /p:ScrPrev", smPreview, nullptr, false, true},
        {"zelvoscr.scr /p SCRPREV", smPreview, nullptr, false, true},
        {"zelvoscr.scr /p sCrPrEv", smPreview, nullptr, false, false},   // none of the three spellings
        {"zelvoscr.scr /p scrprev ", smPreview, nullptr, false, false},  // not exactly
        {"zelvoscr.scr /c:5678", smConfigure, H(5678), false, false},
        {"zelvoscr.scr /c 5678", smConfigure, H(5678), false, false},
        {"zelvoscr.scr /c", smConfigure, nullptr, true, false},
        {"zelvoscr.scr /c:", smConfigure, nullptr, true, false},
        {"zelvoscr.scr /c:x", smConfigure, nullptr, false, false},
        {"zelvoscr.scr", smConfigure, nullptr, false, false},
        {"zelvoscr.scr   ", smConfigure, nullptr, false, false},
        {"\"C:\\Program Files\\zelvoscr.scr\"", smConfigure, nullptr, false, false},
        {"\"C:\\no closing quote /s", smConfigure, nullptr, false, false},
        {"", smConfigure, nullptr, false, false},
        {"zelvoscr.scr /a 99", smChangePassword, H(99), false, false},
        {"zelvoscr.scr -A:99", smChangePassword, H(99), false, false},
        {"zelvoscr.scr /x", smNone, nullptr, false, false},
        {"zelvoscr.scr /", smNone, nullptr, false, false},
        {"zelvoscr.scr //s", smNone, nullptr, false, false},
        // Handles are unsigned 64-bit numbers; one that does not fit is none.
        {"zelvoscr.scr /p 18446744073709551615", smPreview, H(18446744073709551615ull), false, false},
        {"zelvoscr.scr /p 18446744073709551616", smPreview, nullptr, false, false},
        {"zelvoscr.scr /p 99999999999999999999999", smPreview, nullptr, false, false},
        {"zelvoscr.scr /p 4294967296", smPreview, H(4294967296ull), false, false},
    };
    // Every case checks all four fields independently with EXPECT, so one bad field does not hide
    // the others. The input line is streamed into each message so that a failure names the command
    // line that caused it.
    for (const auto& c : cases) {
        const CSaverCommand command = ParseSaverCommandLine(c.line);
        EXPECT_EQ(command.Mode, c.mode) << c.line;
        EXPECT_EQ(command.Window, c.window) << c.line;
        EXPECT_EQ(command.ForegroundOwner, c.foreground) << c.line;
        EXPECT_EQ(command.ScrprevHost, c.scrprev) << c.line;
    }
}
