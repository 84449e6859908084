// The screen-saver values of Windows' control, read from real registry values of
// every kind, the password delay, and the 9x password services through a stub
// library of the tests.
#include "Scrsettings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Files.h"
#include "Processes.h"
#include "Registryguard.h"
#include "ScratchDir.h"

namespace {

// Returns the four bytes of the value as they lie in memory, so Set stores them as raw registry
// data; on x86, Dword(300) gives the bytes 2C 01 00 00.
std::string Dword(DWORD value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); }

// What the stub recorded; "" when it was not called.
std::string Calls(const std::string& log) {
    // A log that was never created reads as "", so a case where the stub was never loaded matches
    // an expected "".
    return classlib::FileExists(log) ? classlib::ReadFileBytes(log) : std::string();
}

}  // namespace

// ReadRegistry copies the bytes of a value into the low bytes of the field, whatever its registry
// type. So the three bytes of "12" and its terminator give 0x3231. Values of eight bytes are
// skipped, which leaves the defaults of 15 and 50.
TEST(ScrSettings, ReadRegistryTakesValuesThatReadAsFourBytes) {
    const struct {
        const char* what;
        bool key;
        DWORD delayType;
        std::string delay;  // "": no value
        DWORD thresholdType;
        std::string threshold;
        unsigned expectDelay;
        int expectThreshold;
    } cases[] = {
        {"no key", false, REG_NONE, "", REG_NONE, "", 15, 50},
        {"no values", true, REG_NONE, "", REG_NONE, "", 15, 50},
        {"DWORDs", true, REG_DWORD, Dword(300), REG_DWORD, Dword(4), 300, 4},
        {"a text \"0\" is its bytes", true, REG_SZ, std::string("0\0", 2), REG_SZ, std::string("12", 3), 48, 0x3231},
        {"8 bytes do not fit", true, REG_BINARY, std::string(8, '\x01'), REG_QWORD, std::string(8, '\0'), 15, 50},
        {"shorter values fill the low bytes", true, REG_BINARY, std::string("\x05", 1), REG_BINARY, std::string(), 5, 0},
        {"a huge delay", true, REG_DWORD, Dword(0xFFFFFFFFu), REG_DWORD, Dword(0x80000000u), 0xFFFFFFFFu, INT_MIN},
    };
    for (const auto& c : cases) {
        testsupport::ScratchRegistryKey scratch;
        const std::string sub = "Screen Savers";
        // An unrelated value creates the subkey, which separates "no values" from "no key".
        if (c.key) scratch.Set(sub, "Other", REG_DWORD, Dword(1));
        if (!c.delay.empty()) scratch.Set(sub, "Password Delay", c.delayType, c.delay);
        // The threshold is written whenever its type is set, even with no bytes, so the
        // zero-length binary in "shorter values" must read as 0.
        if (c.thresholdType != REG_NONE) scratch.Set(sub, "Mouse Threshold", c.thresholdType, c.threshold);
        ScrSettings settings;
        // The fields start at values that are not defaults, so each expectation proves that
        // ReadRegistry overwrote them and cleared InPasswordDialog.
        settings.PasswordDelay = 1;
        settings.MouseThreshold = 2;
        settings.InPasswordDialog = true;
        settings.ReadRegistry(scratch.Path() + "\\" + sub);
        EXPECT_EQ(settings.PasswordDelay, c.expectDelay) << c.what;
        EXPECT_EQ(settings.MouseThreshold, c.expectThreshold) << c.what;
        EXPECT_FALSE(settings.InPasswordDialog) << c.what;
        // Nothing is written.
        DWORD type = 0;
        std::string bytes;
        // The value exists only when the case wrote it, so ReadRegistry must create nothing.
        EXPECT_EQ(scratch.Get(sub, "Password Delay", type, bytes), !c.delay.empty()) << c.what;
    }
}

// The elapsed time is now minus start in unsigned 32-bit milliseconds. Across the wrap, 0x00000388
// - 0xFFFFF000 is 4096 + 904 = 5000 ms, exactly 5 s, so it has not passed. The delay counts as
// passed only when the elapsed time is strictly greater than it.
TEST(ScrSettings, PasswordDelayCountsFromTheStartAcrossTheTickWrap) {
    const struct { DWORD start, now; unsigned delay; bool passed; } cases[] = {
        {1000, 16000, 15, false},       // exactly the delay
        {1000, 16001, 15, true},
        {0xFFFFF000u, 0x00000388u, 5, false},  // 5 s across the wrap
        {0xFFFFF000u, 0x00000389u, 5, true},
        {0, 0xFFFFFFFFu, 0xFFFFFFFFu, false},  // a delay of 136 years never passes
        {5, 5, 0, false},
        {5, 6, 0, true},
    };
    for (const auto& c : cases) {
        ScrSettings settings;
        settings.StartTick = c.start;
        settings.PasswordDelay = c.delay;
        EXPECT_EQ(settings.PasswordDelayPassed(c.now), c.passed) << c.start << " to " << c.now << ", " << c.delay;
    }
}

TEST(SaverPassword, PlatformAndLibraryDecide) {
    testsupport::ScratchDir dir;
    const std::string log = dir.File("calls.txt");
    // The stub library appends one line per call to this file, which lets each case see what was
    // called.
    testsupport::ScopedEnvironment logTo("ZELVO_PASSWORD_STUB_LOG", log);
    const std::string stub = testsupport::ProgramPath("password_stub.dll");
    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    // The library exists but lacks the export the case needs, so verification behaves as if no
    // library were there.
    const std::string withoutExport = std::string(system) + "\\kernel32.dll";
    // A fixed number, so the stub's log shows the handle as "4242".
    HWND window = reinterpret_cast<HWND>(static_cast<UINT_PTR>(4242));
    const struct {
        const char* what;
        bool nt;
        std::string library;
        const char* answer;
        bool result;
        const char* called;
    } cases[] = {
        {"NT family: at once", true, stub, "0", true, ""},
        {"9x without the library", false, dir.File("PASSWORD.CPL"), "0", true, ""},
        {"9x, the library without the export", false, withoutExport, "0", true, ""},
        {"9x, the library refuses", false, stub, "0", false, "verify 4242\n"},
        {"9x, the library accepts", false, stub, "1", true, "verify 4242\n"},
    };
    for (const auto& c : cases) {
        classlib::DeleteFile(log);
        // Sets what the stub's verify answers: "0" refuses and "1" accepts.
        testsupport::ScopedEnvironment answer("ZELVO_PASSWORD_STUB_ANSWER", c.answer);
        CSaverPasswordServices services;
        services.NtFamily = c.nt;
        services.PasswordCpl = c.library;
        EXPECT_EQ(VerifySaverPassword(window, services), c.result) << c.what;
        EXPECT_EQ(Calls(log), c.called) << c.what;
    }

    classlib::DeleteFile(log);
    CSaverPasswordServices services;
    services.Mpr = stub;
    ChangeSaverPassword(window, services);
    EXPECT_EQ(Calls(log), "change SCRSAVE 4242 0 0\n");
    // With no library, ChangeSaverPassword makes no call, so the log keeps only the earlier line.
    services.Mpr = dir.File("MPR.DLL");  // missing: nothing
    ChangeSaverPassword(window, services);
    EXPECT_EQ(Calls(log), "change SCRSAVE 4242 0 0\n");
}

TEST(SaverPassword, ThisSystemsServicesLieInTheSystemFolder) {
    const CSaverPasswordServices services = CSaverPasswordServices::OfThisSystem();
    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    EXPECT_TRUE(services.NtFamily);  // Wine, as every 64-bit Windows
    EXPECT_EQ(services.PasswordCpl, std::string(system) + "\\PASSWORD.CPL");
    EXPECT_EQ(services.Mpr, std::string(system) + "\\MPR.DLL");
    // On the NT family, VerifySaverPassword with this system's services accepts at once, even with
    // a null window.
    EXPECT_TRUE(VerifySaverPassword(nullptr));
}
