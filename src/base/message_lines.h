#pragma once
// Breaking the lines of a message text that would make its box wider than the screen: a
// path has no blanks, so the box's own word wrap never breaks it.

#include <cstddef>

// Width in pixels of the first length bytes of text, in the box's font.
using TextWidthFunction = int (*)(const char* text, size_t length, void* context);

// Copies text into out (capacity bytes, always terminated) and breaks every line wider
// than maxWidth with "\r\n": after the last "\", "/" or blank that keeps the line within
// the width (unless that would leave less than half of what fits), else before the first
// character that does not fit. Never inside a two-byte character, never an empty line;
// the text's own line ends stay. False when out was too small (the copy ends early, at a
// character boundary).
bool breakLongLines(const char* text, char* out, size_t capacity, int maxWidth, TextWidthFunction width,
                    void* context);
