#include "launch/launch_drop_arguments.h"

#include <cstring>

#include "base/text.h"

namespace {
// Backslashes at the end of the path that the closing quote would otherwise escape. A
// second byte of a two-byte character is no backslash.
size_t trailingBackslashes(const char* path)
{
    size_t run = 0;
    for (const char* p = path; *p != '\0'; p += charLength(p)) {
        run = (*p == '\\') ? run + 1 : 0;
    }
    return run;
}
}

size_t droppedPathLength(const char* path)
{
    return std::strlen(path) + trailingBackslashes(path) + 3;
}

bool appendDroppedPath(char* out, size_t cap, const char* path)
{
    if (out == nullptr || path == nullptr || cap == 0) {
        return false;
    }
    size_t have = std::strlen(out);
    size_t add = droppedPathLength(path);
    if (have >= cap || add > cap - 1 - have) {
        return false;
    }
    size_t n = std::strlen(path);
    char* at = out + have;
    *at++ = '"';
    std::memcpy(at, path, n);
    at += n;
    for (size_t extra = trailingBackslashes(path); extra > 0; --extra) {
        *at++ = '\\';
    }
    *at++ = '"';
    *at++ = ' ';
    *at = '\0';
    return true;
}
