#pragma once
// The parameter text that files dropped onto a parameter field make. Platform-free.

#include <cstddef>

// Appends path to the text in out (capacity cap, terminator included), after one blank
// when the text is not empty, and in double quotes when the path holds a blank. A quoted
// path's final backslashes are doubled before the closing quote (so "C:\My Dir\" stays
// one parameter); that counts against cap too. False (text unchanged) when it does not fit.
bool appendParameterPath(char* out, size_t cap, const char* path);
