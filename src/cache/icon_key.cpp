#include "cache/icon_key.h"

#include "base/text.h"

#include <cstring>

const char* const OwnIconExtensions[6] = {"exe", "lnk", "ico", "scr", "msc", "url"};

void iconKeyOf(char (&key)[IconKeyCapacity], const char* name, bool folder)
{
    if (folder) {
        std::strcpy(key, "Directory");
        return;
    }
    long dot = findLastChar(name, '.');
    if (dot <= 0) {
        std::strcpy(key, "Unknown");
        return;
    }
    // Only single-byte letters are lowered; a two-byte character is copied whole or not at all.
    size_t n = 0;
    for (const char* c = name + dot + 1; *c != '\0';) {
        size_t step = charLength(c);
        if (n + step > IconKeyCapacity - 1) {
            break;
        }
        if (step == 1) {
            key[n++] = (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
        } else {
            key[n++] = c[0];
            key[n++] = c[1];
        }
        c += step;
    }
    key[n] = '\0';
}

bool keepsOwnIcon(const char* name, bool folder)
{
    if (folder) {
        return true;
    }
    long dot = findLastChar(name, '.');
    if (dot < 0) {
        return false;
    }
    char key[IconKeyCapacity];
    iconKeyOf(key, name, false);
    for (const char* own : OwnIconExtensions) {
        if (std::strcmp(key, own) == 0) {
            return true;
        }
    }
    return false;
}
