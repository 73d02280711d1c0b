#pragma once
// Byte-string helpers for text in the ANSI code page (Shift-JIS on the target systems).
// A byte of 0x80 or above outside 0xA1..0xDF starts a two-byte character; every scan
// here steps over such pairs, so a second byte of 0x5C ('\') or 0x22 ('"') is never
// taken for a separator or a quote.

#include <cstddef>

// Paths are held in buffers of 512 bytes plus the terminator throughout the program.
constexpr size_t PathCapacity = 513;

inline bool isLeadByte(unsigned char c) { return c >= 0x80 && (c < 0xA1 || c > 0xDF); }

// Length in bytes of the character that starts at s (1 or 2; a lead byte followed by the
// terminator counts as 1, so a scan never steps past the end).
inline size_t charLength(const char* s)
{
    return (isLeadByte(static_cast<unsigned char>(s[0])) && s[1] != '\0') ? 2 : 1;
}

// Index of the first / last single-byte character c in s, or -1.
long findFirstChar(const char* s, char c);
long findLastChar(const char* s, char c);
// Index of the last '\' or '/' in s, or -1.
long findLastSeparator(const char* s);

// True when the last character of s is a single-byte '\' (not the second byte of a pair).
bool endsWithBackslash(const char* s);

// Drops a lead byte left without its second byte at the end of s (after a cut).
void dropTrailingLeadByte(char* s);

// Copies src into dst of capacity cap (terminator included). Refuses (returns false and
// leaves dst as "") when src does not fit; never writes past cap.
bool copyText(char* dst, size_t cap, const char* src);
// Appends src to the text in dst; refuses (returns false, dst unchanged) when it does not fit.
bool appendText(char* dst, size_t cap, const char* src);
// dst = folder + "\" + name; the separator is counted before deciding that the result fits.
// A folder that already ends in a separator gets none added. Refuses what does not fit.
bool joinPath(char* dst, size_t cap, const char* folder, const char* name);
