/*
 * Small library helpers that share no state: a lenient hexadecimal reader, message boxes captioned
 * with the application's title, last-error reporting, release of memory hung on list slots, a
 * byte-wise sort and tests for the Shift and Control keys. Every message box goes through the one
 * Box wrapper.
 */
#include "Xutils.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Application.h"
#include "Exceptions.h"
#include "List.h"
#include "OSError.h"
#include "StringList.h"
#include "Strings.h"

namespace {

int Box(const std::string& text, UINT flags) {
    return MessageBoxA(GetActiveWindow(), text.c_str(), classlib::Application->Title().c_str(), flags);
}

// The high bit of GetKeyState means down, as this thread's input last saw it; the toggle bit is
// ignored.
bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

int HexToInt(const std::string& text) {
    // A digit's value is its index plus one, so '1' gives 1 and 'F' gives 15; '0' and every other
    // character are not found and add 0.
    static const std::string kDigits = "123456789ABCDEF";
    const std::string upper = classlib::UpperCase(text);
    // Unsigned, so that long texts wrap instead of overflowing.
    std::uint32_t result = 0;
    // Example: "1f" is read from its end, so F adds 15 times 1 and 1 adds 1 times 16, giving 31.
    std::uint32_t weight = 1;
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) {
        const std::size_t at = kDigits.find(*it);
        const std::uint32_t digit = at == std::string::npos ? 0u : static_cast<std::uint32_t>(at + 1);
        result += digit * weight;
        weight *= 16u;
    }
    // Two's complement reading of the 32 bits, spelled out to stay well defined.
    return result <= 0x7FFFFFFFu ? static_cast<int>(result) : -static_cast<int>(~result) - 1;
}

void MsgBox(const std::string& text) { Box(text, MB_OK | MB_ICONINFORMATION); }

void ErrBox(const std::string& text) { Box(text, MB_OK | MB_ICONERROR); }

bool YesNoBox(const std::string& text, UINT flags) {
    // Any other result, including 0 from a box that failed to show, gives false.
    return Box(text, MB_YESNO | MB_ICONQUESTION | flags) == IDYES;
}

int YesNoCancelBox(const std::string& text) { return Box(text, MB_YESNOCANCEL | MB_ICONQUESTION); }

void ShowLastError(const std::string& text) { MsgBox(text + ": " + classlib::SystemErrorMessage(GetLastError())); }

void RaiseLastError(const std::string& text) {
    const DWORD code = GetLastError();
    std::string message = classlib::SystemErrorMessage(code);
    if (message.empty()) message = classlib::IntToStr(code);
    throw classlib::Exception(text + ": " + message);
}

// Nulling each freed slot keeps a second call from freeing it again; the strings and the count are
// left as they were.
void FreeStringsObjects(classlib::TStringList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        if (void* object = list.Objects(i)) {
            std::free(object);
            list.SetObject(i, nullptr);
        }
    }
}

void FreeStringsPChars(classlib::TStringList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        if (void* object = list.Objects(i)) {
            classlib::StrDispose(static_cast<char*>(object));
            list.SetObject(i, nullptr);
        }
    }
}

void FreeListPointers(classlib::TList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        if (void* item = list.Items(i)) {
            std::free(item);
            list.SetItem(i, nullptr);
        }
    }
}

// Each pass finds the smallest element of the unsorted tail and swaps it into place i through a
// one-element scratch buffer, moving raw bytes only. Example: 3 1 2 becomes 1 3 2, then 1 2 3.
void InsertionSort(void* base, std::size_t count, std::size_t size, TSortCompareFunc compare) {
    if (count < 2 || size == 0) return;
    auto* bytes = static_cast<unsigned char*>(base);
    std::vector<unsigned char> scratch(size);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < count; ++j)
            if (compare(bytes + j * size, bytes + smallest * size) < 0) smallest = j;
        if (smallest == i) continue;
        std::memcpy(scratch.data(), bytes + i * size, size);
        std::memcpy(bytes + i * size, bytes + smallest * size, size);
        std::memcpy(bytes + smallest * size, scratch.data(), size);
    }
}

// Compares instead of subtracting, so extreme values cannot overflow the result.
int IntegerSortCompareFunc(const void* a, const void* b) {
    const std::int32_t x = *static_cast<const std::int32_t*>(a);
    const std::int32_t y = *static_cast<const std::int32_t*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

bool GetShiftPressed() { return KeyDown(VK_LSHIFT) || KeyDown(VK_RSHIFT); }

bool GetControlPressed() { return KeyDown(VK_LCONTROL) || KeyDown(VK_RCONTROL); }
