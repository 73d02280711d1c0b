#include "base/path_expand.h"

#include "base/bounded_output.h"
#include "base/text.h"

#include <cstdlib>
#include <cstring>

namespace {

const char* processEnvironment(const char* name) { return std::getenv(name); }

// Width of the character at i within the first `end` bytes (a lead byte at the very end
// counts as one byte).
size_t charWidth(const char* text, size_t i, size_t end)
{
    return (isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < end && text[i + 1] != '\0') ? 2 : 1;
}

// Index of the "%" that closes the reference opened at `open`, or `end` when a separator
// or the end of the text comes first.
size_t closingPercent(const char* text, size_t open, size_t end)
{
    for (size_t i = open + 1; i < end; i += charWidth(text, i, end)) {
        if (text[i] == '%') {
            return i;
        }
        if (text[i] == '\\' || text[i] == '/') {
            return end;
        }
    }
    return end;
}

}

int expandEnvironmentPath(char* out, size_t size, const char* text, size_t length)
{
    return expandEnvironmentPathWith(processEnvironment, out, size, text, length);
}

int expandEnvironmentPathWith(EnvironmentLookup lookup, char* out, size_t size,
                              const char* text, size_t length)
{
    if (out == nullptr || size == 0) {
        return -1;
    }
    out[0] = '\0';
    if (text == nullptr || lookup == nullptr) {
        return -1;
    }
    size_t end = 0;
    while (end < length && text[end] != '\0') {
        ++end;
    }

    BoundedOutput o{out, size};
    size_t copiedUpTo = 0;
    size_t i = 0;
    while (i < end) {
        if (text[i] != '%') {
            i += charWidth(text, i, end);
            continue;
        }
        size_t close = closingPercent(text, i, end);
        if (close == end) {
            ++i;
            continue;
        }
        size_t nameLength = close - i - 1;
        const char* value = nullptr;
        if (nameLength <= EnvironmentNameLimit) {
            char name[EnvironmentNameLimit + 1];
            std::memcpy(name, text + i + 1, nameLength);
            name[nameLength] = '\0';
            value = lookup(name);
        }
        if (value != nullptr) {
            o.put(text + copiedUpTo, i - copiedUpTo);
            o.put(value, std::strlen(value));
            copiedUpTo = close + 1;
        }
        i = close + 1;
    }
    o.put(text + copiedUpTo, end - copiedUpTo);
    if (o.full) {
        out[0] = '\0';
        return -1;
    }
    out[o.used] = '\0';
    return 0;
}
