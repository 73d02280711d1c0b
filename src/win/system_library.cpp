/*
 * Builds a full path before each load and returns nullptr when that path cannot be built.
 */
#include "win/system_library.h"

#include "base/program_paths.h"

HMODULE loadSystemLibrary(const char* name)
{
    char path[MAX_PATH + 1];
    UINT n = GetSystemDirectoryA(path, MAX_PATH);
    // For a buffer that is too small, GetSystemDirectoryA returns the size needed, so a large n is
    // a failure too.
    if (n == 0 || n >= MAX_PATH) {
        return nullptr;
    }
    char full[PathCapacity];
    if (!joinPath(full, sizeof full, path, name)) {
        return nullptr;
    }
    return LoadLibraryExA(full, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

HMODULE loadProgramLibrary(const char* name)
{
    char full[PathCapacity];
    if (ExecutableFolder[0] == '\0' || !joinPath(full, sizeof full, ExecutableFolder, name)) {
        return nullptr;
    }
    return LoadLibraryExA(full, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
