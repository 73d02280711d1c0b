#include "cache/cache_paths.h"

#include "base/text.h"

#include <cstdio>
#include <cstring>

namespace {
// Index of the last single-byte '\' in the first `limit` bytes of s, or -1.
long lastBackslashWithin(const char* s, size_t limit)
{
    long found = -1;
    for (size_t i = 0; i < limit && s[i] != '\0'; i += charLength(s + i)) {
        if (s[i] == '\\') {
            found = static_cast<long>(i);
        }
    }
    return found;
}
}

size_t cacheDirectoryPath(char* out, const char* base, const char* filePath)
{
    if (out == nullptr || base == nullptr || filePath == nullptr) {
        return 0;
    }
    const size_t limit = PathCapacity - 1;
    size_t folderLength = strnlen(filePath, limit);
    long cut = lastBackslashWithin(filePath, folderLength);
    if (cut > 0) {
        folderLength = static_cast<size_t>(cut);
    }

    size_t baseLength = strnlen(base, limit);
    if (baseLength > 0) {
        char last = base[baseLength - 1];
        bool separator = last == '/' || (last == '\\' && lastBackslashWithin(base, baseLength) ==
                                                             static_cast<long>(baseLength - 1));
        if (separator) {
            --baseLength;
        }
    }
    const size_t total = baseLength + 1 + folderLength;
    if (total >= PathCapacity) {
        out[0] = '\0';
        return 0;
    }
    std::memmove(out, base, baseLength);
    out[baseLength] = '\\';
    std::memmove(out + baseLength + 1, filePath, folderLength);
    out[total] = '\0';
    return total;
}

bool tabCacheDirectory(char* out, const char* tabName, const char* filePath)
{
    if (tabName == nullptr) {
        return false;
    }
    char base[PathCapacity];
    int n = std::snprintf(base, sizeof base, "Cache\\%s", tabName);
    return n > 0 && static_cast<size_t>(n) < sizeof base && cacheDirectoryPath(out, base, filePath) > 0;
}

const char* fileNameOfPath(const char* path)
{
    long cut = findLastChar(path, '\\');
    return cut < 0 ? path : path + cut + 1;
}
