#include "base/path_match.h"

#include "base/text.h"

#include <cstring>

namespace {

constexpr size_t CompareLimit = 512;

unsigned char lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 0x20) : c; }

// Byte at i of s with single-byte letters lower-cased; `pair` tracks whether the byte is
// the second byte of a two-byte character, which is kept as it is.
unsigned char foldedByte(const char* s, size_t i, bool* pair)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (*pair) {
        *pair = false;
        return c;
    }
    if (isLeadByte(c)) {
        *pair = true;
        return c;
    }
    return lowerAscii(c);
}

// Whether `length` bytes of `token` equal the text at `at`, ignoring case of single-byte
// letters. The text must hold at least `length` bytes there.
bool equalsFolded(const char* text, const char* token, size_t length)
{
    bool textPair = false;
    bool tokenPair = false;
    for (size_t i = 0; i < length; ++i) {
        if (foldedByte(text, i, &textPair) != foldedByte(token, i, &tokenPair)) {
            return false;
        }
    }
    return true;
}

}

bool nextListToken(const char** cursor, ListToken* token)
{
    const char* p = *cursor;
    while (*p == ';') {
        ++p;
    }
    if (*p == '\0') {
        *cursor = p;
        return false;
    }
    const char* start = p;
    while (*p != '\0' && *p != ';') {
        p += charLength(p);
    }
    token->text = start;
    token->length = static_cast<size_t>(p - start);
    *cursor = p;
    return true;
}

int comparePathNoCase(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) {
        return -1;
    }
    bool aPair = false;
    bool bPair = false;
    for (size_t i = 0; i < CompareLimit; ++i) {
        unsigned char x = a[i] == '\0' ? 0 : foldedByte(a, i, &aPair);
        unsigned char y = b[i] == '\0' ? 0 : foldedByte(b, i, &bPair);
        if (x != y) {
            return x < y ? -1 : 1;
        }
        if (x == 0) {
            return 0;
        }
    }
    return 0;
}

int matchExtension(const char* path, const char* list)
{
    if (path == nullptr || list == nullptr) {
        return 0;
    }
    long dot = findLastChar(path, '.');
    if (dot < 0) {
        return 0;
    }
    const char* extension = path + dot + 1;
    size_t length = std::strlen(extension);
    ListToken token;
    for (const char* cursor = list; nextListToken(&cursor, &token);) {
        if (token.length <= ExtensionTokenLimit && token.length == length &&
            equalsFolded(extension, token.text, length)) {
            return 1;
        }
    }
    return 0;
}

int matchFilter(const char* text, const char* list)
{
    if (text == nullptr || list == nullptr) {
        return 0;
    }
    size_t textLength = std::strlen(text);
    ListToken token;
    for (const char* cursor = list; nextListToken(&cursor, &token);) {
        if (token.length > FilterTokenLimit || token.length > textLength) {
            continue;
        }
        // Only character starts are candidates, so a token never matches from the middle
        // of a two-byte character.
        for (size_t i = 0; i + token.length <= textLength; i += charLength(text + i)) {
            if (equalsFolded(text + i, token.text, token.length)) {
                return 1;
            }
        }
    }
    return 0;
}
