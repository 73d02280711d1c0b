#include "base/relative_path.h"

#include <cstring>

#include "base/text.h"

bool isAbsolutePath(const char* path)
{
    return (path[0] != '\0' && path[1] == ':') || (path[0] == '\\' && path[1] == '\\');
}

namespace {
// The stored path without its one trailing '\'; false when it is empty or over 512 bytes.
bool trimmedStoredPath(const char* stored, char* path)
{
    if (!copyText(path, PathCapacity, stored) || path[0] == '\0') {
        return false;
    }
    if (endsWithBackslash(path)) {
        path[std::strlen(path) - 1] = '\0';
    }
    return true;
}
}

bool storedPathIsAbsolute(const char* stored)
{
    char path[PathCapacity];
    return trimmedStoredPath(stored, path) && isAbsolutePath(path);
}

bool joinStoredPath(const char* folder, const char* stored, char* out, size_t cap)
{
    char path[PathCapacity];
    if (!trimmedStoredPath(stored, path)) {
        return false;
    }
    if (isAbsolutePath(path)) {
        char copy[PathCapacity];
        if (!copyText(copy, cap < sizeof copy ? cap : sizeof copy, path)) {
            return false;
        }
        std::memcpy(out, copy, std::strlen(copy) + 1);
        return true;
    }
    char joined[PathCapacity];
    if (path[0] == '\\') {
        // Root of the folder's drive.
        if (folder[0] == '\0' || folder[1] != ':') {
            return false;
        }
        const char drive[3] = {folder[0], ':', '\0'};
        if (!joinPath(joined, sizeof joined, drive, path + 1)) {
            return false;
        }
    } else if (!joinPath(joined, sizeof joined, folder, path)) {
        return false;
    }
    if (std::strlen(joined) >= cap) {
        return false;
    }
    std::memcpy(out, joined, std::strlen(joined) + 1);
    return true;
}

bool relativePathTarget(const char* path, const char* from, bool crossDrive, size_t limit, char* out, size_t cap)
{
    if (std::strlen(path) >= limit || !copyText(out, cap, path)) {
        return false;
    }
    // A `from` without a first byte has no drive letter to give (the path would end there).
    if (crossDrive && out[0] != '\0' && from[0] != '\0') {
        out[0] = from[0];
    }
    return true;
}

const char* lastPathComponent(const char* path)
{
    long last = findLastChar(path, '\\');
    return last >= 0 ? path + last + 1 : path + std::strlen(path);
}
