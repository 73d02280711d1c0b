#include "base/text.h"

#include <cstring>

long findFirstChar(const char* s, char c)
{
    for (size_t i = 0; s[i] != '\0'; i += charLength(s + i)) {
        if (s[i] == c) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

long findLastChar(const char* s, char c)
{
    long found = -1;
    for (size_t i = 0; s[i] != '\0'; i += charLength(s + i)) {
        if (s[i] == c) {
            found = static_cast<long>(i);
        }
    }
    return found;
}

long findLastSeparator(const char* s)
{
    long found = -1;
    for (size_t i = 0; s[i] != '\0'; i += charLength(s + i)) {
        if (s[i] == '\\' || s[i] == '/') {
            found = static_cast<long>(i);
        }
    }
    return found;
}

bool endsWithBackslash(const char* s)
{
    size_t n = std::strlen(s);
    return n > 0 && findLastChar(s, '\\') == static_cast<long>(n - 1);
}

void dropTrailingLeadByte(char* s)
{
    size_t i = 0;
    while (s[i] != '\0') {
        if (isLeadByte(static_cast<unsigned char>(s[i])) && s[i + 1] == '\0') {
            s[i] = '\0';
            return;
        }
        i += charLength(s + i);
    }
}

bool copyText(char* dst, size_t cap, const char* src)
{
    if (cap == 0) {
        return false;
    }
    size_t n = std::strlen(src);
    if (n >= cap) {
        dst[0] = '\0';
        return false;
    }
    std::memcpy(dst, src, n + 1);
    return true;
}

bool appendText(char* dst, size_t cap, const char* src)
{
    size_t have = std::strlen(dst);
    size_t add = std::strlen(src);
    if (have + add >= cap) {
        return false;
    }
    std::memcpy(dst + have, src, add + 1);
    return true;
}

bool joinPath(char* dst, size_t cap, const char* folder, const char* name)
{
    size_t f = std::strlen(folder);
    size_t n = std::strlen(name);
    bool needSeparator = f > 0 && !(endsWithBackslash(folder) || folder[f - 1] == '/');
    size_t total = f + (needSeparator ? 1 : 0) + n;
    if (total >= cap) {
        return false;
    }
    std::memmove(dst, folder, f);
    size_t at = f;
    if (needSeparator) {
        dst[at++] = '\\';
    }
    std::memcpy(dst + at, name, n);
    dst[total] = '\0';
    return true;
}
