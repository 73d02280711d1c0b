#pragma once
// Byte-level rules shared by the reader and the writer of the settings file.

#include <cstdint>
#include <cstring>

// A byte that starts a two-byte character in the file (0x81..0xA0, 0xE0..0xFF). The reader
// and the writer use the same rule, so what one pairs the other pairs too.
inline bool startsIniPair(unsigned char c) { return (c >= 0x81 && c <= 0xA0) || c >= 0xE0; }

// The first up to 4 bytes of a value as a little-endian 32-bit integer (missing bytes are 0).
inline int32_t readLittleEndian32(const unsigned char* bytes, int32_t size)
{
    uint32_t v = 0;
    int32_t n = size < 4 ? size : 4;
    for (int32_t i = 0; i < n; ++i)
        v |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// Index of the first line feed or zero byte in text[from, length), or length.
inline int32_t findLineEnd(const char* text, int32_t from, int32_t length)
{
    size_t rest = static_cast<size_t>(length - from);
    const char* start = text + from;
    const void* lf = std::memchr(start, '\n', rest);
    size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) : rest;
    const void* zero = std::memchr(start, '\0', end);
    if (zero)
        end = static_cast<size_t>(static_cast<const char*>(zero) - start);
    return from + static_cast<int32_t>(end);
}
