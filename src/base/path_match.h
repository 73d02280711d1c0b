#pragma once
// Case-insensitive path comparison and the ";"-separated lists of the filters
// (extension filter of registration, name filters of synchronisation and search).

#include <cstddef>

// Longest token of an extension list and of a filter list; a longer token matches nothing.
constexpr size_t ExtensionTokenLimit = 31;
constexpr size_t FilterTokenLimit = 55;

// One token of a list: a view into the list's text.
struct ListToken {
    const char* text;
    size_t length;
};

// Takes the next non-empty token from *cursor and moves the cursor past it. Empty tokens
// (leading, doubled or trailing ";") are skipped. False at the end of the list.
bool nextListToken(const char** cursor, ListToken* token);

// Compares a and b (each up to 512 bytes) with single-byte letters lower-cased and two-byte
// characters kept as they are: -1, 0 or 1 by the first differing byte (unsigned). Either
// side missing gives -1.
int comparePathNoCase(const char* a, const char* b);

// 1 when the text after the path's last "." equals a token of the list, ignoring case.
int matchExtension(const char* path, const char* list);

// 1 when a token of the list occurs anywhere in the text, ignoring case.
int matchFilter(const char* text, const char* list);
