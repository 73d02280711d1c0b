#pragma once
// Thin holders that give back a handle, a device context, a GDI object or a selection when
// they go out of scope, so no early return leaks one. Each owns at most one object; the
// owning ones can be moved but not copied, and release() hands the object on unfreed.

#include <windows.h>

// Owns a handle freed by Free (CloseHandle, DeleteObject, DestroyMenu, ...); Invalid is the
// value that means "none" besides nullptr.
template <class Handle, BOOL(WINAPI* Free)(Handle)>
class ScopedHandle {
public:
    explicit ScopedHandle(Handle handle = nullptr) : handle_(handle) {}
    ~ScopedHandle() { reset(); }
    ScopedHandle(ScopedHandle&& other) noexcept : handle_(other.release()) {}
    ScopedHandle& operator=(ScopedHandle&& other) noexcept
    {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
    void reset(Handle handle = nullptr)
    {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
            Free(handle_);
        }
        handle_ = handle;
    }
    Handle release()
    {
        Handle handle = handle_;
        handle_ = nullptr;
        return handle;
    }

private:
    Handle handle_;
};

using ScopedKernelHandle = ScopedHandle<HANDLE, CloseHandle>;
using ScopedMenu = ScopedHandle<HMENU, DestroyMenu>;
using ScopedIcon = ScopedHandle<HICON, DestroyIcon>;
using ScopedMemoryDc = ScopedHandle<HDC, DeleteDC>;  // from CreateCompatibleDC

// A GDI object (pen, brush, font, bitmap, region) of its real type, freed by DeleteObject.
template <class Object>
class ScopedGdiObject {
public:
    explicit ScopedGdiObject(Object object = nullptr) : object_(object) {}
    ~ScopedGdiObject() { reset(); }
    ScopedGdiObject(ScopedGdiObject&& other) noexcept : object_(other.release()) {}
    ScopedGdiObject& operator=(ScopedGdiObject&& other) noexcept
    {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;

    Object get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset(Object object = nullptr)
    {
        if (object_ != nullptr) {
            DeleteObject(object_);
        }
        object_ = object;
    }
    Object release()
    {
        Object object = object_;
        object_ = nullptr;
        return object;
    }

private:
    Object object_;
};

using ScopedBitmap = ScopedGdiObject<HBITMAP>;
using ScopedFont = ScopedGdiObject<HFONT>;

// A window's device context from GetDC, given back with ReleaseDC.
class ScopedWindowDc {
public:
    explicit ScopedWindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~ScopedWindowDc()
    {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    ScopedWindowDc(const ScopedWindowDc&) = delete;
    ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// Selects an object into a DC and puts the previous one back when it goes. Selecting
// nothing (a null object or DC) does nothing.
class ScopedSelection {
public:
    ScopedSelection(HDC dc, HGDIOBJ object)
        : dc_(dc), previous_(dc != nullptr && object != nullptr ? SelectObject(dc, object) : nullptr)
    {
    }
    ~ScopedSelection()
    {
        if (previous_ != nullptr) {
            SelectObject(dc_, previous_);
        }
    }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

    // Selects another object; the one from before the first selection still comes back.
    void select(HGDIOBJ object)
    {
        if (dc_ == nullptr || object == nullptr) {
            return;
        }
        HGDIOBJ before = SelectObject(dc_, object);
        if (previous_ == nullptr) {
            previous_ = before;
        }
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};
