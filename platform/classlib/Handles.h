#pragma once
// Owning wrappers of Windows handles and COM pointers, each closing or releasing once,
// when it goes, and the scoped GDI selection and device contexts.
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
    // For a call that hands a new handle out through a pointer: the old one goes first.
    type* put() {
        reset();
        return &h_;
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
struct Find {
    using type = HANDLE;
    static bool valid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void close(HANDLE h) { ::FindClose(h); }
};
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
template <typename T>
struct Com {
    using type = T*;
    static bool valid(T* p) { return p != nullptr; }
    static void close(T* p) { p->Release(); }
};
}  // namespace handle_traits

using FileHandle = UniqueHandle<handle_traits::File>;      // files, pipes
using KernelHandle = UniqueHandle<handle_traits::Kernel>;  // processes, threads, events, mutexes
using FindHandle = UniqueHandle<handle_traits::Find>;      // from FindFirstFile
using MemoryDc = UniqueHandle<handle_traits::Dc>;          // from CreateCompatibleDC
using RegKey = UniqueHandle<handle_traits::Key>;
using OwnedWindow = UniqueHandle<handle_traits::Window>;
template <typename T>
using GdiObject = UniqueHandle<handle_traits::Gdi<T>>;     // brushes, pens, fonts, bitmaps

// One reference to a COM interface: ComPtr<IStream> p(raw) takes the reference over,
// CoCreateInstance(..., p.put_void()) receives one.
template <typename T>
class ComPtr : public UniqueHandle<handle_traits::Com<T>> {
public:
    using UniqueHandle<handle_traits::Com<T>>::UniqueHandle;
    T* operator->() const { return this->get(); }
    void** put_void() { return reinterpret_cast<void**>(this->put()); }
};

// A GDI object selected into a device context. The object that the context held
// before the first selection is put back when this goes (or on reset), so that a
// context never keeps an object that is freed; declare it after the object it selects.
class SelectedObject {
public:
    SelectedObject() = default;
    SelectedObject(HDC dc, HGDIOBJ object) { Select(dc, object); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { reset(); }

    // Another selection into the same context keeps the first previous object.
    void Select(HDC dc, HGDIOBJ object) {
        if (dc != dc_) reset();
        const HGDIOBJ previous = ::SelectObject(dc, object);
        if (!dc_ && previous && previous != HGDI_ERROR) {
            dc_ = dc;
            previous_ = previous;
        }
    }
    void reset() {
        if (dc_) ::SelectObject(dc_, previous_);
        dc_ = nullptr;
        previous_ = nullptr;
    }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// The device context of a window's client area (of the screen for null), from GetDC
// to ReleaseDC; with WholeWindow of the whole window, frame and title too (GetWindowDC).
class WindowDc {
public:
    struct WholeWindow {};
    explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
    WindowDc(HWND window, WholeWindow) : window_(window), dc_(::GetWindowDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (dc_) ::ReleaseDC(window_, dc_);
    }
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// A WM_PAINT's device context, from BeginPaint to EndPaint.
class PaintDc {
public:
    explicit PaintDc(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {}
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc() { ::EndPaint(window_, &paint_); }
    HDC get() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

}  // namespace classlib
