/*
 * Wraps named mappings backed by the paging file, and takes a snapshot of the blocks in the
 * process's heaps. MapGlobalData returns the mapping handle and passes the view back through a
 * reference; the caller owns both, and ReleaseGlobalData unmaps the view before it closes the
 * handle. GetProcessHeapList lists the heaps and walks each one while it is locked. It collects
 * the blocks into PageArray and builds the result vector only after every heap has been unlocked.
 */
#include "Xmemory.h"

#include "Handles.h"
#include "OSError.h"

using classlib::KernelHandle;

namespace {

// A growing array of ranges in pages of its own: filled while heaps are walked, so
// it must not live in any of them.
class PageArray {
public:
    PageArray() = default;
    ~PageArray() {
        if (items_) VirtualFree(items_, 0, MEM_RELEASE);
    }
    PageArray(const PageArray&) = delete;
    PageArray& operator=(const PageArray&) = delete;

    bool Add(const TRange& range) {
        // When Grow fails, count_ and the stored items stay as they were.
        if (count_ == capacity_ && !Grow()) return false;
        items_[count_++] = range;
        return true;
    }
    const TRange* begin() const { return items_; }
    const TRange* end() const { return items_ + count_; }

private:
    bool Grow() {
        // Capacity starts at 4096 ranges and then doubles: 4096, 8192, 16384. The old pages are
        // freed only after the copy, so a failed allocation leaves them intact.
        const std::size_t capacity = capacity_ ? capacity_ * 2 : 4096;
        auto* items = static_cast<TRange*>(
            VirtualAlloc(nullptr, capacity * sizeof(TRange), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        if (!items) return false;
        for (std::size_t i = 0; i < count_; ++i) items[i] = items_[i];
        if (items_) VirtualFree(items_, 0, MEM_RELEASE);
        items_ = items;
        capacity_ = capacity;
        return true;
    }
    TRange* items_ = nullptr;
    std::size_t count_ = 0, capacity_ = 0;
};

}  // namespace

HANDLE MapGlobalData(const std::string& name, DWORD size, void*& view) {
    view = nullptr;
    KernelHandle mapping(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str()));
    // A failed creation is retried as an open only for ERROR_ALREADY_EXISTS; any other error gives
    // a null handle.
    if (!mapping) {
        if (GetLastError() != ERROR_ALREADY_EXISTS) return nullptr;
        mapping.reset(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name.c_str()));
        if (!mapping) return nullptr;
    }
    // Size 0 maps the whole mapping, whatever size it was created with.
    void* mapped = MapViewOfFile(mapping.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0);
    if (!mapped) return nullptr;
    // An existing mapping of the name keeps its own, maybe smaller, size.
    MEMORY_BASIC_INFORMATION info = {};
    if (VirtualQuery(mapped, &info, sizeof info) == 0 || info.RegionSize < size) {
        UnmapViewOfFile(mapped);
        return nullptr;
    }
    view = mapped;
    return mapping.release();
}

void ReleaseGlobalData(HANDLE& mapping, void*& view) {
    if (view) {
        UnmapViewOfFile(view);
        view = nullptr;
    }
    if (mapping) {
        CloseHandle(mapping);
        mapping = nullptr;
    }
}

bool IsGlobalDataExistent(const std::string& name) {
    return static_cast<bool>(KernelHandle(OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, name.c_str())));
}

TRangeList GetProcessHeapList(std::size_t sizeFilter) {
    const DWORD count = GetProcessHeaps(0, nullptr);
    // The first call has no buffer and returns the number of heaps; a count of 0 is treated as a
    // failure.
    if (count == 0) classlib::RaiseLastOSError();
    std::vector<HANDLE> heaps(count);
    // A heap made between the two calls is left out.
    const DWORD listed = GetProcessHeaps(count, heaps.data());
    if (listed == 0) classlib::RaiseLastOSError();
    if (listed < count) heaps.resize(listed);
    PageArray found;
    bool complete = true;
    DWORD failure = ERROR_SUCCESS;
    for (HANDLE heap : heaps) {
        // Locked, so that no other thread changes the heap under the walk.
        const bool locked = HeapLock(heap) != FALSE;
        PROCESS_HEAP_ENTRY entry = {};
        while (complete && HeapWalk(heap, &entry)) {
            if (sizeFilter == 0 || entry.cbData == sizeFilter)
                complete = found.Add({reinterpret_cast<std::uintptr_t>(entry.lpData), entry.cbData});
            // The error is saved at once, before HeapUnlock or later calls can overwrite it. A
            // failed Add ends this walk and, through complete, the walks of all remaining heaps.
            if (!complete) failure = GetLastError();
        }
        if (locked) HeapUnlock(heap);
    }
    if (!complete) classlib::RaiseLastOSError(failure);
    return TRangeList(found.begin(), found.end());
}
