// Any bytes as one key line: a line that parses writes one line (no line feed inside)
// that parses to the same key; the one byte not kept is a lead byte before a line feed,
// which is no character.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "settings/ini.h"

namespace {
bool startsPair(unsigned char c) { return (c >= 0x81 && c <= 0xA0) || c >= 0xE0; }

// The value bytes as they read back after writing.
size_t keptBytes(const unsigned char* value, size_t size, unsigned char* out)
{
    size_t n = 0;
    for (size_t i = 0; i < size; ++i) {
        if (startsPair(value[i]) && i + 1 < size && value[i + 1] != 0) {
            if (value[i + 1] != '\n')
                out[n++] = value[i];
            out[n++] = value[++i];
        } else {
            out[n++] = value[i];
        }
    }
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > INT32_MAX)
        return 0;
    char* line = static_cast<char*>(std::malloc(size ? size : 1));
    if (size)
        std::memcpy(line, data, size);
    CIniKey key;
    bool parsed = key.parseLine(line, static_cast<int32_t>(size));
    std::free(line);
    if (!parsed)
        return 0;

    IniTextBuffer written;
    if (!key.appendLine(written) || written.length < 2)
        std::abort();
    if (std::memchr(written.data, '\n', written.length - 1) != nullptr)
        std::abort();
    CIniKey read;
    // The written line without its line feed, as the document parser hands it on.
    if (!read.parseLine(written.data, static_cast<int32_t>(written.length) - 1))
        std::abort();
    unsigned char* expected = static_cast<unsigned char*>(std::malloc(key.size() > 0 ? key.size() : 1));
    size_t expectedSize = static_cast<size_t>(key.size());
    if (key.size() > 0)
        std::memcpy(expected, key.value(), expectedSize);
    if (key.type() == IniString && key.size() > 0)
        expectedSize = keptBytes(key.value(), static_cast<size_t>(key.size()), expected);
    bool same = read.nameLength() == key.nameLength() && std::memcmp(read.name(), key.name(), key.nameLength()) == 0 &&
                read.type() == key.type() && static_cast<size_t>(read.size()) == expectedSize &&
                read.count() == key.count() && (expectedSize == 0 || std::memcmp(read.value(), expected, expectedSize) == 0);
    std::free(expected);
    if (!same)
        std::abort();
    return 0;
}
