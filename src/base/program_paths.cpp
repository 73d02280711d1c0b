#include "base/program_paths.h"

#include <cstdio>
#include <cstring>

char ExecutableFolder[PathCapacity];
char SettingsFilePath[PathCapacity];
char CacheFolderPath[PathCapacity];
char CacheFilePaths[CacheArchiveCount][PathCapacity];

const char* const CacheFileNames[CacheArchiveCount] = {
    "Cache.arc", "CacheSmall.arc", "CacheRgn.arc", "CacheUser.arc", "CacheUserSmall.arc",
};

bool folderOfModulePath(const char* modulePath, char* folder, size_t cap)
{
    if (modulePath == nullptr || modulePath[0] == '\0') {
        return false;
    }
    long last = findLastChar(modulePath, '\\');
    if (last <= 0) {
        return false;
    }
    size_t n = static_cast<size_t>(last);
    if (n > PathCapacity - 1 || n >= cap) {
        return false;
    }
    std::memcpy(folder, modulePath, n);
    folder[n] = '\0';
    return true;
}

bool driveRootOf(const char* folder, char* root, size_t cap)
{
    size_t n = std::strlen(folder);
    size_t cut = n;
    for (size_t i = 0; i < n; ++i) {
        if (folder[i] == '\\' || folder[i] == '/') {
            cut = i + 1;
            break;
        }
    }
    bool addSeparator = cut == n && (n == 0 || (folder[n - 1] != '\\' && folder[n - 1] != '/'));
    size_t total = cut + (addSeparator ? 1 : 0);
    if (total >= cap) {
        return false;
    }
    std::memcpy(root, folder, cut);
    if (addSeparator) {
        root[cut++] = '\\';
    }
    root[cut] = '\0';
    return true;
}

static bool formatPath(char* dst, const char* format, const char* a, const char* b)
{
    int n = std::snprintf(dst, PathCapacity, format, a, b);
    if (n < 0 || static_cast<size_t>(n) >= PathCapacity) {
        dst[0] = '\0';
        return false;
    }
    return true;
}

bool buildProgramPaths()
{
    bool ok = formatPath(SettingsFilePath, "%s%s", ExecutableFolder, "\\default.ini");
    ok = formatPath(CacheFolderPath, "%s%s", ExecutableFolder, "\\Cache") && ok;
    for (int i = 0; i < CacheArchiveCount; ++i) {
        ok = formatPath(CacheFilePaths[i], "%s\\%s", CacheFolderPath, CacheFileNames[i]) && ok;
    }
    return ok;
}

bool systemSettingsPath(char* path, size_t cap)
{
    int n = std::snprintf(path, cap, "%s%s", ExecutableFolder, "\\sys.ini");
    return n >= 0 && static_cast<size_t>(n) < cap;
}
