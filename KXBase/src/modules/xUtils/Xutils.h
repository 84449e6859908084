#pragma once
// Small helpers of the base library: conversion, message boxes, error texts, a sort,
// list clean-up and key states.
#include <windows.h>

#include <cstddef>
#include <string>

namespace classlib {
class TList;
class TStringList;
}  // namespace classlib

// Reads a hexadecimal text without ever failing: letters are taken in either case,
// every other character counts as the digit 0 ("1G" is 16, "" is 0). The sum is
// formed in 32 bits and wraps, so only the last eight characters can contribute.
int HexToInt(const std::string& text);

// Message boxes captioned with the application's title, modal to the active window.
void MsgBox(const std::string& text);  // OK, information icon
void ErrBox(const std::string& text);  // OK, error icon
// Yes and No with the question icon and the extra MB_ flags; true for Yes.
bool YesNoBox(const std::string& text, UINT flags = 0);
// Yes, No and Cancel with the question icon: IDYES, IDNO or IDCANCEL.
int YesNoCancelBox(const std::string& text);

// MsgBox of the text, ": " and the system's message for the last error.
void ShowLastError(const std::string& text);
// Raises classlib::Exception of the text, ": " and the system's message for the last
// error (its code in decimal when the system has none).
[[noreturn]] void RaiseLastError(const std::string& text);

// Frees every object pointer of the list (blocks from std::malloc, freed without a
// destructor) and clears it.
void FreeStringsObjects(classlib::TStringList& list);
// The same for texts made by classlib::StrAlloc.
void FreeStringsPChars(classlib::TStringList& list);
// Frees every non-null pointer of the list (blocks from std::malloc) and clears it.
void FreeListPointers(classlib::TList& list);

// Below zero when the first element comes before the second.
using TSortCompareFunc = int (*)(const void* a, const void* b);
// Sorts count elements of size bytes in place by repeatedly swapping the smallest
// of the rest to the front (equal elements may change their order).
void InsertionSort(void* base, std::size_t count, std::size_t size, TSortCompareFunc compare);
// Compares two 32-bit integers: -1, 0 or 1.
int IntegerSortCompareFunc(const void* a, const void* b);

// Whether the left or right Shift (Control) key is down.
bool GetShiftPressed();
bool GetControlPressed();
