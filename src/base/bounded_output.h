#pragma once
// Writing into a fixed buffer piece by piece: every write is checked, so a result that does
// not fit is noticed without ever writing past the buffer. A piece that does not fit whole
// is not written, and nothing after it is.

#include <cstddef>
#include <cstring>

struct BoundedOutput {
    char* out;
    size_t size;
    size_t used = 0;
    bool full = false;

    void put(const char* bytes, size_t n)
    {
        if (full || n >= size - used) {
            full = true;
            return;
        }
        std::memcpy(out + used, bytes, n);
        used += n;
    }
};
