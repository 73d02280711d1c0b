/*
 * Writes a file by way of a flushed temporary beside it, and reads a file whole up to a limit. The
 * target is not touched until the new bytes are on disk and closed, so a failed write leaves the
 * old content in place.
 */
#include "cache/safe_file.h"

#include <cstdio>
#include <new>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
bool flushToDisk(FILE* file)
{
    // The C library's buffer must reach the system first; the call after it only forces out what
    // the system already has.
    if (std::fflush(file) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool writeTemporary(const char* path, const void* bytes, size_t size)
{
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    // Size 0 skips fwrite, so `bytes` may then be null.
    bool ok = (size == 0 || std::fwrite(bytes, 1, size, file) == size) && flushToDisk(file);
    // Closed even after a failed write, and a close error counts as failure too.
    ok = (std::fclose(file) == 0) && ok;
    return ok;
}
}

bool writeFileReplacing(const char* path, const void* bytes, size_t size)
{
    if (path == nullptr || path[0] == '\0') {
        return false;
    }
    try {
        std::string temporary = std::string(path) + ".tmp";
        if (writeTemporary(temporary.c_str(), bytes, size) &&
            replaceFileWith(temporary.c_str(), path)) {
            return true;
        }
        std::remove(temporary.c_str());
    } catch (const std::bad_alloc&) {
    }
    return false;
}

bool readWholeFile(const char* path, std::vector<uint8_t>& bytes, size_t limit)
{
    bytes.clear();
    if (path == nullptr) {
        return false;
    }
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    bool ok = false;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long length = std::ftell(file);
        // A failed ftell gives -1, so the sign is tested before the cast.
        if (length >= 0 && static_cast<unsigned long>(length) <= limit &&
            std::fseek(file, 0, SEEK_SET) == 0) {
            try {
                bytes.resize(static_cast<size_t>(length));
                // A short read fails, and the partial bytes are cleared below.
                ok = length == 0 || std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
            } catch (const std::bad_alloc&) {
            }
        }
    }
    std::fclose(file);
    if (!ok) {
        bytes.clear();
    }
    return ok;
}
