// Writing one key line: "name = value" and CR LF.
#include <cstdlib>
#include <cstring>

#include "settings/ini.h"
#include "settings/ini_text.h"

namespace {

char* putUnsigned(char* out, uint32_t v)
{
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

char* putSigned(char* out, int32_t v)
{
    if (v < 0) {
        *out++ = '-';
        return putUnsigned(out, 0u - static_cast<uint32_t>(v));
    }
    return putUnsigned(out, static_cast<uint32_t>(v));
}

// Copies count bytes of a value that has remaining bytes from src on. The caller reserved
// two bytes of room per value byte, so while eight value bytes remain there are sixteen
// bytes of room at out: a short run then moves as one 8-byte word instead of a call.
inline void copyRun(char* out, const unsigned char* src, size_t count, size_t remaining)
{
    if (count <= 8 && remaining >= 8) {
        uint64_t word;
        std::memcpy(&word, src, 8);
        std::memcpy(out, &word, 8);
    } else {
        std::memcpy(out, src, count);
    }
}

// Escapes the value bytes into the room appendLine reserved (lineRoom). A zero byte writes nothing, and a lead byte is paired only with
// a non-zero byte after it, so the zero padding of a text buffer never reaches the file.
// A paired second byte is written as it is, even when it equals a quote or a backslash.
char* putEscaped(char* out, const unsigned char* bytes, int32_t size)
{
    const size_t n = static_cast<size_t>(size);
    size_t i = 0;  // always at the start of a character
    while (i < n) {
        size_t j = i + findEscapeCandidate(bytes + i, n - i);
        // The candidate is the second byte of a pair when an odd run of lead-range bytes
        // stands right before it (the run starts at i or after a byte that cannot lead).
        size_t leads = 0;
        while (j < n && j - leads > i && startsIniPair(bytes[j - leads - 1]))
            ++leads;
        // A lead byte before a line feed is no character: written with it, the line would
        // end inside the value; written before the escape, the reader would pair it with
        // the backslash. It is left out, so the line feed keeps its escape and the value
        // its line. (Before a carriage return the pair reads back as it is.)
        const bool beforeBreak = (leads & 1) && j < n && bytes[j] == '\n';
        const bool paired = (leads & 1) && j < n && bytes[j] != 0 && !beforeBreak;
        const size_t copyEnd = paired ? j + 1 : j;
        const size_t written = beforeBreak ? j - 1 : copyEnd;
        copyRun(out, bytes + i, written - i, n - i);
        out += written - i;
        i = copyEnd;
        if (paired || i == n)
            continue;
        switch (bytes[i]) {
        case '\0': break;
        case '\t': *out++ = '\\'; *out++ = 't'; break;
        case '\n': *out++ = '\\'; *out++ = 'n'; break;
        case '\r': *out++ = '\\'; *out++ = 'r'; break;
        case '"': *out++ = '\\'; *out++ = '"'; break;
        case '\\': *out++ = '\\'; *out++ = '\\'; break;
        default: *out++ = static_cast<char>(bytes[i]); break;
        }
        ++i;
    }
    return out;
}

}  // namespace

IniTextBuffer::~IniTextBuffer() { std::free(data); }

bool IniTextBuffer::reserve(size_t extra)
{
    if (failed)
        return false;
    if (capacity - length >= extra)
        return true;
    size_t wanted = capacity < 4096 ? 4096 : capacity * 2;
    if (wanted - length < extra)
        wanted = length + extra;
    char* grown = static_cast<char*>(std::realloc(data, wanted));
    if (!grown) {
        failed = true;
        return false;
    }
    data = grown;
    capacity = wanted;
    return true;
}

void IniTextBuffer::append(const char* bytes, size_t count)
{
    if (!reserve(count))
        return;
    std::memcpy(data + length, bytes, count);
    length += count;
}

size_t CIniKey::lineRoom() const
{
    size_t valueRoom = 0;
    if (hasValue()) {
        switch (type_) {
        case IniString: valueRoom = 2 + 2 * static_cast<size_t>(size_); break;
        case IniIntArray: valueRoom = 13 * static_cast<size_t>(count_); break;
        default: valueRoom = 11; break;
        }
    }
    return static_cast<size_t>(nameLength_) + 3 + valueRoom + 2;
}

bool CIniKey::appendLine(IniTextBuffer& out) const
{
    if (!out.reserve(lineRoom()))
        return false;
    char* p = out.data + out.length;
    std::memcpy(p, name_, static_cast<size_t>(nameLength_));
    p += nameLength_;
    std::memcpy(p, " = ", 3);
    p += 3;
    if (hasValue()) {
        switch (type_) {
        case IniInt: p = putSigned(p, readLittleEndian32(value_, size_)); break;
        case IniByte: p = putUnsigned(p, value_[0]); break;
        case IniString:
            *p++ = '"';
            p = putEscaped(p, value_, size_);
            *p++ = '"';
            break;
        case IniIntArray:
            for (int32_t i = 0; i < count_ && int64_t(i) * 4 < size_; ++i) {
                if (i > 0) {
                    *p++ = ',';
                    *p++ = ' ';
                }
                p = putSigned(p, readLittleEndian32(value_ + i * 4, size_ - i * 4));
            }
            break;
        default: break;
        }
    }
    *p++ = '\r';
    *p++ = '\n';
    out.length = static_cast<size_t>(p - out.data);
    return true;
}

void CIniKey::write(FILE* file) const
{
    IniTextBuffer line;
    if (file && appendLine(line))
        std::fwrite(line.data, 1, line.length, file);
}
