// Reading one key line: "name = value".
#include <climits>
#include <cstring>

#include "settings/ini.h"
#include "settings/ini_text.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits from text[i] on, saturated to 0 .. 2^31; i moves past them.
int64_t readMagnitude(const char* text, int32_t length, int32_t& i)
{
    int64_t v = 0;
    for (; i < length && isDigit(text[i]); ++i) {
        if (v <= INT64_C(0x80000000))
            v = v * 10 + (text[i] - '0');
    }
    return v > INT64_C(0x80000000) ? INT64_C(0x80000000) : v;
}

int32_t saturate(int64_t v)
{
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Like strtol in base 10 but bounded by length: white space, an optional sign, digits.
int64_t readNumber(const char* text, int32_t length)
{
    int32_t i = 0;
    while (i < length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t v = readMagnitude(text, length, i);
    return negative ? -v : v;
}

void storeElement(unsigned char* bytes, int32_t index, int32_t value)
{
    uint32_t v = static_cast<uint32_t>(value);
    for (int k = 0; k < 4; ++k)
        bytes[index * 4 + k] = static_cast<unsigned char>(v >> (8 * k));
}

}  // namespace

bool CIniKey::parseName(const char* text, int32_t length, int32_t* nameStart, int32_t* nameLength)
{
    int32_t i = 0;
    while (i < length && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i == length)
        return false;
    int32_t end = i + static_cast<int32_t>(findNameEnd(text + i, static_cast<size_t>(length - i)));
    *nameStart = i;
    *nameLength = end < length ? end - i : 0;
    return true;
}

bool CIniKey::parseValueShape(const char* text, int32_t length, int32_t* valueStart, ValueShape* shape)
{
    shape->type = IniNone;
    shape->length = 0;
    shape->count = 0;
    int32_t equals = static_cast<int32_t>(findEitherByte(text, static_cast<size_t>(length), '=', '='));
    if (equals == length)
        return false;
    int32_t start = equals + 1;
    while (start < length && text[start] == ' ')
        ++start;
    if (start == length)
        return false;
    int32_t i = start;
    for (; i < length && text[i] != '\0'; ++i) {
        char c = text[i];
        if (shape->type == IniNone) {
            if (c == '"') {
                shape->type = IniString;
                shape->count = 1;
                // Only the end of the value matters from here on.
                i += static_cast<int32_t>(findEitherByte(text + i, static_cast<size_t>(length - i), '\0', '\0'));
                break;
            }
            if (isDigit(c)) {
                shape->type = IniInt;
                shape->count = 1;
            }
        } else if (c == ',') {
            ++shape->count;
            shape->type = IniIntArray;
        }
    }
    *valueStart = start;
    shape->length = i - start;
    return true;
}

void CIniKey::parseInt(const char* value, int32_t length)
{
    int64_t v = (length > 0 && value[0] == '-') ? -readNumber(value + 1, length - 1) : readNumber(value, length);
    storeElement(value_, 0, saturate(v));
}

void CIniKey::parseIntArray(const char* value, int32_t length)
{
    std::memset(value_, 0, static_cast<size_t>(size_));
    int32_t element = 0;
    bool numberSinceComma = false;
    bool anyNumber = false;
    for (int32_t i = 0; i < length;) {
        char c = value[i];
        if (isDigit(c)) {
            bool negative = i > 0 && value[i - 1] == '-';
            int64_t v = readMagnitude(value, length, i);
            if (element < count_)
                storeElement(value_, element, saturate(negative ? -v : v));
            ++element;
            numberSinceComma = anyNumber = true;
            continue;
        }
        if (c == ',') {
            if (anyNumber && !numberSinceComma)
                ++element;  // an empty place keeps its 0
            numberSinceComma = false;
        }
        ++i;
    }
}

// Decodes a quoted text. Whether the last quote closes the text or is escaped is decided
// by the same left-to-right walk as the decoding, so the second byte of a two-byte
// character (0x5C in many kanji) is never taken for an escaping backslash.
void CIniKey::parseString(const char* value, const char* valueEnd)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(value);
    const unsigned char* end = reinterpret_cast<const unsigned char*>(valueEnd);
    if (p < end && *p == '"')
        ++p;
    if (p < end && end[-1] == '\n')
        --end;
    if (p < end && end[-1] == '\r')
        --end;
    bool closingQuote = p < end && end[-1] == '"';
    const unsigned char* contentEnd = closingQuote ? end - 1 : end;
    unsigned char* out = value_;
    const unsigned char* q = p;  // always at the start of a character
    while (q < contentEnd) {
        const unsigned char* slash =
            q + findEitherByte(reinterpret_cast<const char*>(q), static_cast<size_t>(contentEnd - q), '\\', '\\');
        // Bytes up to the backslash copy unchanged, pairs or not. The backslash is the second
        // byte of a pair when an odd run of lead-range bytes stands right before it (the run
        // starts at a character start: q, or a byte that cannot lead).
        size_t leads = 0;
        for (const unsigned char* b = slash; slash < contentEnd && b > q && startsIniPair(b[-1]); --b)
            ++leads;
        const unsigned char* copyEnd = (leads & 1) ? slash + 1 : slash;
        std::memmove(out, q, static_cast<size_t>(copyEnd - q));  // out may trail q in the same text
        out += copyEnd - q;
        q = copyEnd;
        if (q == contentEnd || (leads & 1))
            continue;
        if (q + 1 == contentEnd) {  // a backslash at the very end
            *out++ = closingQuote ? '"' : '\\';  // escaped, the last quote belongs to the text
            ++q;
            continue;
        }
        switch (q[1]) {
        case '"': *out++ = '"'; break;
        case '\\': *out++ = '\\'; break;
        case 'n': *out++ = '\n'; break;
        case 'r': *out++ = '\r'; break;
        case 't': *out++ = '\t'; break;
        default: *out++ = '\\'; break;
        }
        q += 2;
    }
    *out = '\0';
    size_ = static_cast<int32_t>(out - value_) + 1;
}

bool CIniKey::parseLine(const char* text, int32_t length)
{
    if (!parseKeyLine(text, length, nullptr)) {
        reset();
        refused_ = true;
        return false;
    }
    return true;
}

// text[0, length) is a line of the document's own text without a zero byte, and text[length]
// is its line end; both stay until the document is cleared and may be overwritten.
bool CIniKey::parseOwnedLine(char* text, int32_t length)
{
    // A key without an arena frees its storage itself, so it must not point into the text.
    if (!parseKeyLine(text, length, arena_ ? text : nullptr)) {
        reset();
        refused_ = true;
        return false;
    }
    return true;
}

// With borrowable (the same bytes as text, writable), the name and a string value are left
// in place: the name is ended by a zero over the byte after it and the string is decoded
// over its own quoted form, which is never shorter.
bool CIniKey::parseKeyLine(const char* text, int32_t length, char* borrowable)
{
    reset();
    if (!text || length <= 0)
        return false;
    int32_t nameStart = 0;
    int32_t nameLength = 0;
    // A key needs a name: an empty one could never be found and would not read back.
    if (!parseName(text, length, &nameStart, &nameLength))
        return false;
    if (borrowable) {
        // parseName leaves at least the byte that ended the name inside the line.
        if (nameStart < 0 || nameLength <= 0 || nameLength >= IniKeyNameCapacity || nameStart + nameLength >= length)
            return false;
    } else if (!storeName(text + nameStart, nameLength)) {
        return false;
    }
    const char* rest = text + nameStart + nameLength;
    int32_t restLength = length - nameStart - nameLength;
    int32_t valueStart = 0;
    ValueShape shape;
    if (!parseValueShape(rest, restLength, &valueStart, &shape))
        return false;
    int64_t bytes = shape.type == IniString ? int64_t(shape.length) + 1 : int64_t(shape.count) * 4;
    if (bytes > INT32_MAX)
        return false;
    const int32_t valueOffset = nameStart + nameLength + valueStart;
    if (borrowable && shape.type == IniString) {
        // The value and the line end after it (text[length]) hold the decoded text and its zero.
        value_ = reinterpret_cast<unsigned char*>(borrowable + valueOffset);
        capacity_ = static_cast<int32_t>(bytes);
    } else if (!allocate(static_cast<int32_t>(bytes))) {
        return false;
    }
    if (shape.type != IniNone) {
        type_ = static_cast<uint8_t>(shape.type);
        count_ = shape.count;
        size_ = static_cast<int32_t>(bytes);
        const char* value = text + valueOffset;
        switch (shape.type) {
        case IniInt: parseInt(value, shape.length); break;
        case IniIntArray: parseIntArray(value, shape.length); break;
        case IniString: parseString(value, value + shape.length); break;
        default: break;
        }
    } else {
        // Text that makes no value ("abc") is not written again: the check after loading
        // counts such a key as not taken in.
        const char* value = text + valueOffset;
        for (int32_t i = 0; i < shape.length; ++i) {
            if (value[i] != ' ' && value[i] != '\t' && value[i] != '\r') {
                use_ |= 4;
                break;
            }
        }
    }
    if (borrowable) {
        // Last, since the byte after the name may be the '=' the value was found by.
        borrowable[nameStart + nameLength] = '\0';
        name_ = borrowable + nameStart;
        nameLength_ = nameLength;
        hashKnown_ = false;
    }
    return true;
}
