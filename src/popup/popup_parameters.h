#pragma once
// The parameters a custom popup-menu program gets: its own text followed by the target
// entry's path in double quotes.

#include <cstddef>

// out = argument, then the target in double quotes, with no blank put between them. A run
// of backslashes that ends the target is doubled, so that "D:\" does not turn the closing
// quote into a literal one (two-byte characters are skipped: the 0x5C of 表 is no
// backslash). False, out empty, when the result would not fit into capacity bytes.
bool formatCustomParameters(char* out, size_t capacity, const char* argument, const char* target);
