#pragma once
// Run-time libraries are never loaded by bare name: the program's folder is often a
// writable USB stick, and a planted copy there would run inside the launcher.

#include <windows.h>

// Loads a system library from the system folder only; nullptr when it is missing.
HMODULE loadSystemLibrary(const char* name);
// Loads a library of the program's own (the hook library) by its full path beside the executable.
HMODULE loadProgramLibrary(const char* name);

// Looks up a function of a loaded library with its real type; nullptr when missing.
template <class Function>
Function libraryFunction(HMODULE module, const char* name)
{
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Owns a library handle and frees it when it goes.
class LibraryHandle {
public:
    explicit LibraryHandle(HMODULE module = nullptr) : module_(module) {}
    ~LibraryHandle() { reset(); }
    LibraryHandle(const LibraryHandle&) = delete;
    LibraryHandle& operator=(const LibraryHandle&) = delete;

    HMODULE get() const { return module_; }
    explicit operator bool() const { return module_ != nullptr; }
    void reset(HMODULE module = nullptr)
    {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
        module_ = module;
    }
    template <class Function>
    Function function(const char* name) const { return libraryFunction<Function>(module_, name); }

private:
    HMODULE module_;
};
