#include "model/path_relative.h"

#include "base/program_paths.h"
#include "base/relative_path.h"
#include "base/text.h"

#include <windows.h>
#include <shlwapi.h>

#include <cstring>

namespace {

// The shell's relative-path function works on MAX_PATH buffers; longer paths get none.
constexpr size_t ShellPathLimit = MAX_PATH;

bool modulePath(char* path)
{
    DWORD n = GetModuleFileNameA(nullptr, path, ShellPathLimit);
    return n > 0 && n < ShellPathLimit;
}

// The folder relative paths start from: the program's folder, or the executable's own
// folder while start-up has not filled it in yet.
bool baseFolder(char* folder)
{
    if (ExecutableFolder[0] != '\0') {
        return copyText(folder, PathCapacity, ExecutableFolder);
    }
    char module[PathCapacity];
    return modulePath(module) && folderOfModulePath(module, folder, PathCapacity);
}
}

int makeRelativePath(const char* path, char* out, int crossDrive)
{
    if (path == nullptr || out == nullptr) {
        return 0;
    }
    char from[PathCapacity];
    char to[PathCapacity];
    if (!modulePath(from) || !relativePathTarget(path, from, crossDrive != 0, ShellPathLimit, to, sizeof to)) {
        return 0;
    }
    char result[MAX_PATH];
    if (!PathRelativePathToA(result, from, FILE_ATTRIBUTE_NORMAL, to, FILE_ATTRIBUTE_NORMAL)) {
        return 0;
    }
    return copyText(out, PathCapacity, result) ? 1 : 0;
}

int resolveRelativePath(const char* relative, char* out, char* fileName)
{
    if (relative == nullptr || out == nullptr || fileName == nullptr) {
        return 0;
    }
    // Joined onto the program's folder instead of looked up from the current directory,
    // which file dialogs and other threads may have moved.
    char folder[PathCapacity] = "";
    if (!storedPathIsAbsolute(relative) && !baseFolder(folder)) {
        return 0;
    }
    char joined[PathCapacity];
    if (!joinStoredPath(folder, relative, joined, sizeof joined)) {
        return 0;
    }
    char full[PathCapacity];
    DWORD n = GetFullPathNameA(joined, sizeof full, full, nullptr);
    if (n == 0 || n >= sizeof full) {
        return 0;
    }
    DWORD attributes = GetFileAttributesA(full);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return 0;
    }
    fileName[0] = '\0';
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        const char* name = lastPathComponent(full);
        std::memcpy(fileName, name, std::strlen(name) + 1);
    }
    std::memcpy(out, full, std::strlen(full) + 1);
    return 1;
}
