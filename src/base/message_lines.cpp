#include "base/message_lines.h"

#include "base/bounded_output.h"
#include "base/text.h"

namespace {

bool isBreakAfter(char c) { return c == '\\' || c == '/' || c == ' '; }

// Where the first line of [start, end) must end: at least one character.
const char* lineBreak(const char* start, const char* end, int maxWidth, TextWidthFunction width, void* context)
{
    const char* fitting = start + charLength(start);
    const char* afterSeparator = nullptr;
    for (const char* at = start; at < end;) {
        const char* next = at + charLength(at);
        if (next > end || width(start, static_cast<size_t>(next - start), context) > maxWidth) {
            break;
        }
        fitting = next;
        if (isBreakAfter(*at)) {
            afterSeparator = next;
        }
        at = next;
    }
    if (afterSeparator != nullptr && (afterSeparator - start) * 2 >= fitting - start) {
        return afterSeparator;
    }
    return fitting;
}
}

bool breakLongLines(const char* text, char* out, size_t capacity, int maxWidth, TextWidthFunction width,
                    void* context)
{
    if (out == nullptr || capacity == 0) {
        return false;
    }
    BoundedOutput result{out, capacity};
    const char* line = text != nullptr ? text : "";
    while (*line != '\0' && !result.full) {
        const char* end = line;
        while (*end != '\0' && *end != '\n') {
            end += charLength(end);
        }
        // A carriage return before the line feed takes no room in the box.
        const char* content = end > line && end[-1] == '\r' ? end - 1 : end;
        const char* start = line;
        while (start < content &&
               width(start, static_cast<size_t>(content - start), context) > maxWidth) {
            const char* at = lineBreak(start, content, maxWidth, width, context);
            if (at >= content) {
                break;  // a single character wider than a line
            }
            result.put(start, static_cast<size_t>(at - start));
            result.put("\r\n", 2);
            start = at;
        }
        result.put(start, static_cast<size_t>(end - start));
        if (*end == '\n') {
            result.put("\n", 1);
            ++end;
        }
        line = end;
    }
    out[result.used] = '\0';
    dropTrailingLeadByte(out);
    return !result.full;
}
