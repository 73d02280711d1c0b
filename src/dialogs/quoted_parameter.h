#pragma once
// Files chosen as parameters of an entry: each goes after the text, one blank before it,
// in double quotes. Platform-free.

#include <cstddef>

// Longest parameter text of an entry (its buffer holds one byte more).
constexpr size_t ParameterTextLimit = 512;

// Appends " \"path\"" to the text in `parameters` (ParameterTextLimit + 1 bytes). A run of
// backslashes at the end of the path is doubled so that the closing quote stays a quote
// ("D:\" gives "\"D:\\\""); the doubled ones count against the limit. False (the text as it
// was) when the result would pass ParameterTextLimit bytes.
bool appendQuotedParameter(char* parameters, const char* path);

// A file dropped onto the parameters: after one blank when there is text already, in double
// quotes (with the trailing backslashes doubled) only when it holds a blank. False (the text
// as it was) when it would not fit ParameterTextLimit bytes.
bool appendDroppedParameter(char* parameters, const char* path);
