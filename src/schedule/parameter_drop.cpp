#include "schedule/parameter_drop.h"

#include <cstring>
#include <string>

#include "base/text.h"

namespace {
// The number of single-byte backslashes that end the path (a second byte of 0x5C is not one).
size_t trailingBackslashes(const char* path)
{
    size_t run = 0;
    for (const char* p = path; *p != '\0';) {
        size_t length = charLength(p);
        run = (length == 1 && *p == '\\') ? run + 1 : 0;
        p += length;
    }
    return run;
}

bool holdsBlank(const char* path)
{
    for (const char* p = path; *p != '\0'; p += charLength(p)) {
        if (*p == ' ') {
            return true;
        }
    }
    return false;
}
}  // namespace

bool appendParameterPath(char* out, size_t cap, const char* path)
{
    if (out == nullptr || path == nullptr || cap == 0) {
        return false;
    }
    std::string text(out);
    if (!text.empty()) {
        text += ' ';
    }
    if (holdsBlank(path)) {
        text += '"';
        text += path;
        text.append(trailingBackslashes(path), '\\');
        text += '"';
    } else {
        text += path;
    }
    if (text.size() + 1 > cap) {
        return false;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}
