#pragma once
// Finding the built hook library and reading the shared block the way another process does.

#include <windows.h>

#include <string>
#include <vector>

#include "hook/hook_shared.h"
#include "support/test_files.h"

// zelk_hook_x64.dll as the build made it.
std::string builtHookLibraryPath();
std::vector<unsigned char> readWholeFile(const std::string& path);

// The block opened by name; view() is null when no copy of the library holds it.
class SharedBlock {
public:
    SharedBlock();
    ~SharedBlock();
    SharedBlock(const SharedBlock&) = delete;
    SharedBlock& operator=(const SharedBlock&) = delete;
    ZelkHookShared* view() const { return view_; }

private:
    HANDLE mapping_ = nullptr;
    ZelkHookShared* view_ = nullptr;
};
