#pragma once
// Little-endian reads and writes at explicit offsets; callers check the bounds first
// (or use ByteReader, which does).

#include <cstddef>
#include <cstdint>

inline uint16_t readU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t readU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline void writeU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void writeU32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

inline void writeU64(uint8_t* p, uint64_t v)
{
    writeU32(p, static_cast<uint32_t>(v));
    writeU32(p + 4, static_cast<uint32_t>(v >> 32));
}

// The first up to 4 bytes of a value as a little-endian 32-bit integer (missing bytes are 0).
inline int32_t readLittleEndian32(const unsigned char* bytes, int32_t size)
{
    uint32_t v = 0;
    int32_t n = size < 4 ? size : 4;
    for (int32_t i = 0; i < n; ++i)
        v |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// A cursor over a buffer that refuses to step past its end.
struct ByteReader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool has(size_t n) const { return n <= size && at <= size - n; }
    bool u16(uint16_t& v)
    {
        if (!has(2)) {
            return false;
        }
        v = readU16(data + at);
        at += 2;
        return true;
    }
    bool u32(uint32_t& v)
    {
        if (!has(4)) {
            return false;
        }
        v = readU32(data + at);
        at += 4;
        return true;
    }
    bool skip(size_t n)
    {
        if (!has(n)) {
            return false;
        }
        at += n;
        return true;
    }
};
