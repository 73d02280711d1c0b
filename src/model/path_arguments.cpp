#include "model/path_arguments.h"

#include <cstring>

bool appendQuotedPath(char* out, size_t cap, const char* path)
{
    if (out == nullptr || cap == 0 || path == nullptr) {
        return false;
    }
    size_t have = std::strlen(out);
    size_t n = std::strlen(path);
    // Two quotes and a blank go with every path; the terminator needs its byte as well.
    if (have >= cap || n + 3 > cap - 1 - have) {
        return false;
    }
    char* at = out + have;
    *at++ = '"';
    std::memcpy(at, path, n);
    at += n;
    *at++ = '"';
    *at++ = ' ';
    *at = '\0';
    return true;
}

size_t joinQuotedPaths(char* out, size_t cap, const char* const* paths, size_t count)
{
    if (out == nullptr || cap == 0) {
        return 0;
    }
    out[0] = '\0';
    size_t joined = 0;
    while (joined < count && appendQuotedPath(out, cap, paths[joined])) {
        ++joined;
    }
    return joined;
}
