#include "popup/popup_parameters.h"

#include <cstring>

#include "base/text.h"

namespace {
// Number of backslash characters at the very end of the text.
size_t trailingBackslashes(const char* text)
{
    size_t run = 0;
    for (const char* p = text; *p != '\0';) {
        size_t n = charLength(p);
        run = (n == 1 && *p == '\\') ? run + 1 : 0;
        p += n;
    }
    return run;
}
}

bool formatCustomParameters(char* out, size_t capacity, const char* argument, const char* target)
{
    if (out == nullptr || capacity == 0) {
        return false;
    }
    out[0] = '\0';
    if (argument == nullptr || target == nullptr) {
        return false;
    }
    const size_t argumentLength = std::strlen(argument);
    const size_t targetLength = std::strlen(target);
    const size_t doubled = trailingBackslashes(target);
    const size_t total = argumentLength + targetLength + doubled + 2;
    if (total >= capacity) {
        return false;
    }
    char* p = out;
    std::memcpy(p, argument, argumentLength);
    p += argumentLength;
    *p++ = '"';
    std::memcpy(p, target, targetLength);
    p += targetLength;
    std::memset(p, '\\', doubled);
    p += doubled;
    *p++ = '"';
    *p = '\0';
    return true;
}
