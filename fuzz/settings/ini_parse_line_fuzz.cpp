// Any bytes as one key line: a line that parses writes a line that parses to the same key.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "settings/ini.h"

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
    CIniKey read;
    // The written line without its line feed, as the document parser hands it on.
    if (!read.parseLine(written.data, static_cast<int32_t>(written.length) - 1))
        std::abort();
    if (read.nameLength() != key.nameLength() || std::memcmp(read.name(), key.name(), key.nameLength()) != 0 ||
        read.type() != key.type() || read.size() != key.size() || read.count() != key.count() ||
        (key.size() > 0 && std::memcmp(read.value(), key.value(), static_cast<size_t>(key.size())) != 0))
        std::abort();
    return 0;
}
