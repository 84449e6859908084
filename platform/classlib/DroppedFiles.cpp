#include "DroppedFiles.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cwchar>

namespace classlib {

namespace {

struct LockedBlock {
    HGLOBAL block;
    const void* data;
    explicit LockedBlock(HGLOBAL b) : block(b), data(GlobalLock(b)) {}
    ~LockedBlock() {
        if (data) GlobalUnlock(block);
    }
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
};

std::string ToAnsi(const wchar_t* text, size_t length) {
    if (length == 0) return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size : 0, '\0');
    if (size > 0) WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(length), &result[0], size, nullptr, nullptr);
    return result;
}

// Names ending in NUL from begin up to an empty name or end; a name running into
// end is not taken.
template <typename Char, typename Convert>
void ReadNames(const Char* begin, const Char* end, Convert convert, std::vector<std::string>& names) {
    for (const Char* name = begin; name < end && *name != 0;) {
        const Char* stop = name;
        while (stop < end && *stop != 0) ++stop;
        if (stop == end) break;
        names.push_back(convert(name, static_cast<size_t>(stop - name)));
        name = stop + 1;
    }
}

// The way of a drop that is no readable block: name by name through the shell.
std::vector<std::string> QueriedNames(HDROP drop) {
    std::vector<std::string> names;
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileA(drop, i, nullptr, 0);
        std::string name(length + 1, '\0');
        name.resize(DragQueryFileA(drop, i, &name[0], length + 1));
        names.push_back(name);
    }
    return names;
}

// How far the block can be read: its global size, or for a block that is no
// global one (the handle the address of memory a program wrote the drop into) the
// committed, readable memory from its start on.
SIZE_T ReadableSize(HGLOBAL block, const void* data) {
    if (const SIZE_T size = GlobalSize(block)) return size;
    MEMORY_BASIC_INFORMATION region{};
    if (!data || !VirtualQuery(data, &region, sizeof region) || region.State != MEM_COMMIT ||
        (region.Protect & (PAGE_NOACCESS | PAGE_GUARD)) ||
        !(region.Protect & (PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                            PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY)))
        return 0;
    return static_cast<SIZE_T>(static_cast<const char*>(region.BaseAddress) + region.RegionSize -
                               static_cast<const char*>(data));
}

}  // namespace

std::vector<std::string> DroppedFileNames(HDROP drop) {
    const HGLOBAL block = reinterpret_cast<HGLOBAL>(drop);
    LockedBlock locked(block);
    const SIZE_T size = ReadableSize(block, locked.data);
    if (!locked.data || size < sizeof(DROPFILES)) return QueriedNames(drop);
    const auto* files = static_cast<const DROPFILES*>(locked.data);
    if (files->pFiles < sizeof(DROPFILES) || files->pFiles > size) return {};
    const char* base = static_cast<const char*>(locked.data);
    std::vector<std::string> names;
    if (files->fWide) {
        const auto* begin = reinterpret_cast<const wchar_t*>(base + files->pFiles);
        const auto* end = begin + (size - files->pFiles) / sizeof(wchar_t);
        ReadNames(begin, end, ToAnsi, names);
    } else {
        ReadNames(base + files->pFiles, base + size,
                  [](const char* text, size_t length) { return std::string(text, length); }, names);
    }
    return names;
}

}  // namespace classlib
