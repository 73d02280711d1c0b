#include "base/shortcut_path.h"

#include "base/text.h"

#include <cstring>

namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c; }

}

int isShortcutPath(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    // A "." is never the second byte of a two-byte character, so a plain byte scan is safe.
    size_t n = std::strlen(path);
    for (size_t i = n; i-- > 0;) {
        if (path[i] == '.' && n - i - 1 >= 3 && lowerAscii(path[i + 1]) == 'l' &&
            lowerAscii(path[i + 2]) == 'n' && lowerAscii(path[i + 3]) == 'k') {
            return 1;
        }
    }
    return 0;
}

bool folderOfPath(char* folder, size_t cap, const char* path)
{
    if (folder == nullptr || cap == 0) {
        return false;
    }
    folder[0] = '\0';
    if (path == nullptr) {
        return false;
    }
    size_t n = std::strlen(path);
    if (n >= PathCapacity) {
        return false;
    }
    // Trailing separators belong to the path itself, not to its folder.
    char trimmed[PathCapacity];
    std::memcpy(trimmed, path, n + 1);
    while (n > 0 && endsWithBackslash(trimmed)) {
        trimmed[--n] = '\0';
    }
    long last = findLastChar(trimmed, '\\');
    if (last <= 0) {
        return true;
    }
    size_t length = static_cast<size_t>(last);
    if (length >= cap) {
        return false;
    }
    std::memcpy(folder, trimmed, length);
    folder[length] = '\0';
    return true;
}
