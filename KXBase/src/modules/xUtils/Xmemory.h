#pragma once
// Named shared memory backed by the paging file, and the blocks of the process's heaps.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TRange {
    std::uintptr_t Start;
    std::size_t Size;
};
using TRangeList = std::vector<TRange>;

// Creates the named mapping of size bytes, or opens the existing one of that name,
// and maps all of it: the mapping handle, the view in view. 0 and a null view when
// that fails, also when an existing mapping is smaller than size.
HANDLE MapGlobalData(const std::string& name, DWORD size, void*& view);
// Unmaps a view and closes a mapping, clearing both.
void ReleaseGlobalData(HANDLE& mapping, void*& view);
// Whether a mapping of that name exists and opens with full access.
bool IsGlobalDataExistent(const std::string& name);
// Start and size of every entry of every heap of the process (only those of
// sizeFilter bytes unless it is 0). Raises EOSError when the heaps cannot be listed.
TRangeList GetProcessHeapList(std::size_t sizeFilter);
