#pragma once
// Owning wrappers of Windows handles: each closes its handle once, when it goes.
#include <windows.h>

#include <utility>

namespace classlib {

// Traits: using type; static bool valid(type); static void close(type).
template <typename Traits>
class UniqueHandle {
public:
    using type = typename Traits::type;

    UniqueHandle() = default;
    explicit UniqueHandle(type h) : h_(h) {}
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& o) noexcept : h_(o.release()) {}
    UniqueHandle& operator=(UniqueHandle&& o) noexcept {
        if (this != &o) reset(o.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    type get() const { return h_; }
    explicit operator bool() const { return Traits::valid(h_); }
    type release() { return std::exchange(h_, type()); }
    void reset(type h = type()) {
        if (Traits::valid(h_)) Traits::close(h_);
        h_ = h;
    }

private:
    type h_ = type();
};

namespace handle_traits {
struct File {
    using type = HANDLE;
    static bool valid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void close(HANDLE h) { ::CloseHandle(h); }
};
struct Kernel : File {};
template <typename T>
struct Gdi {
    using type = T;
    static bool valid(T h) { return h != nullptr; }
    static void close(T h) { ::DeleteObject(h); }
};
struct Dc {
    using type = HDC;
    static bool valid(HDC h) { return h != nullptr; }
    static void close(HDC h) { ::DeleteDC(h); }
};
struct Key {
    using type = HKEY;
    static bool valid(HKEY h) { return h != nullptr; }
    static void close(HKEY h) { ::RegCloseKey(h); }
};
struct Window {
    using type = HWND;
    static bool valid(HWND h) { return h != nullptr && ::IsWindow(h); }
    static void close(HWND h) { ::DestroyWindow(h); }
};
}  // namespace handle_traits

using FileHandle = UniqueHandle<handle_traits::File>;      // files, pipes
using KernelHandle = UniqueHandle<handle_traits::Kernel>;  // processes, threads, events, mutexes
using MemoryDc = UniqueHandle<handle_traits::Dc>;          // from CreateCompatibleDC
using RegKey = UniqueHandle<handle_traits::Key>;
using OwnedWindow = UniqueHandle<handle_traits::Window>;
template <typename T>
using GdiObject = UniqueHandle<handle_traits::Gdi<T>>;     // brushes, pens, fonts, bitmaps

}  // namespace classlib
