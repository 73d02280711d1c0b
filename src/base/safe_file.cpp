#include "base/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
int LastErrno = 0;

bool flushToDisk(FILE* file)
{
    if (std::fflush(file) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// Writes bytes[0, size); with a head to finish, completes it afterwards and writes
// bytes[0, headSize) again over the first version.
bool writeTemporary(const char* path, const uint8_t* bytes, size_t size, uint8_t* head, size_t headSize,
                    const std::function<void(uint8_t*)>& finishHead)
{
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        LastErrno = errno;
        return false;
    }
    bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
    if (ok && head != nullptr) {
        // Flushing the rest first keeps the disk busy while finishHead may still wait for
        // its value; the flush after it then has little more than the head to write.
        ok = flushToDisk(file);
    }
    if (ok && head != nullptr) {
        finishHead(head);
        ok = std::fseek(file, 0, SEEK_SET) == 0 && std::fwrite(head, 1, headSize, file) == headSize;
    }
    ok = ok && flushToDisk(file);
    if (!ok) {
        LastErrno = errno;
    }
    if (std::fclose(file) != 0 && ok) {
        LastErrno = errno;
        ok = false;
    }
    return ok;
}

bool replaceWithTemporary(const char* path, const uint8_t* bytes, size_t size, uint8_t* head,
                          size_t headSize, const std::function<void(uint8_t*)>& finishHead)
{
    if (path == nullptr || path[0] == '\0') {
        return false;
    }
    try {
        std::string temporary = std::string(path) + ".tmp";
        bool written = writeTemporary(temporary.c_str(), bytes, size, head, headSize, finishHead);
        if (written && replaceFileWith(temporary.c_str(), path)) {
            return true;
        }
        if (written) {
            LastErrno = EACCES;
        }
        std::remove(temporary.c_str());
    } catch (const std::bad_alloc&) {
    }
    return false;
}
}

int lastReplaceErrno()
{
    return LastErrno;
}

bool writeFileReplacing(const char* path, const void* bytes, size_t size)
{
    return replaceWithTemporary(path, static_cast<const uint8_t*>(bytes), size, nullptr, 0, nullptr);
}

bool writeFileReplacing(const char* path, uint8_t* bytes, size_t size, size_t headSize,
                        const std::function<void(uint8_t* bytes)>& finishHead)
{
    if (headSize > size || !finishHead) {
        return false;
    }
    return replaceWithTemporary(path, bytes, size, bytes, headSize, finishHead);
}

namespace {
// Opens the file and tells its length; null when it cannot be opened, measured or is
// larger than `limit`.
FILE* openForReading(const char* path, size_t limit, size_t& length)
{
    if (path == nullptr) {
        return nullptr;
    }
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return nullptr;
    }
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long end = std::ftell(file);
        if (end >= 0 && static_cast<unsigned long>(end) <= limit && std::fseek(file, 0, SEEK_SET) == 0) {
            length = static_cast<size_t>(end);
            return file;
        }
    }
    std::fclose(file);
    return nullptr;
}
}

bool readWholeFile(const char* path, std::vector<uint8_t>& bytes, size_t limit)
{
    bytes.clear();
    size_t length = 0;
    FILE* file = openForReading(path, limit, length);
    if (file == nullptr) {
        return false;
    }
    bool ok = false;
    try {
        bytes.resize(length);
        ok = length == 0 || std::fread(bytes.data(), 1, length, file) == length;
    } catch (const std::bad_alloc&) {
    }
    std::fclose(file);
    if (!ok) {
        bytes.clear();
    }
    return ok;
}

bool readWholeFile(const char* path, std::shared_ptr<uint8_t[]>& bytes, size_t& size, size_t limit)
{
    bytes.reset();
    size = 0;
    size_t length = 0;
    FILE* file = openForReading(path, limit, length);
    if (file == nullptr) {
        return false;
    }
    bool ok = false;
    try {
        // One byte at least, so that an empty file still gives a buffer.
        bytes.reset(new uint8_t[length > 0 ? length : 1]);
        ok = length == 0 || std::fread(bytes.get(), 1, length, file) == length;
    } catch (const std::bad_alloc&) {
    }
    std::fclose(file);
    if (ok) {
        size = length;
    } else {
        bytes.reset();
    }
    return ok;
}
