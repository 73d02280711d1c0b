#include "dialogs/quoted_parameter.h"

#include <cstring>

#include "launch/launch_drop_arguments.h"

namespace {
// Appends an optional blank and the path, quoted or not.
bool appendPath(char* parameters, const char* path, bool blank, bool quoted)
{
    const size_t have = std::strlen(parameters);
    const size_t length = std::strlen(path);
    // droppedPathLength counts two quotes, one blank and the doubled backslashes.
    const size_t quotedAdd = droppedPathLength(path);
    const size_t add = quoted ? quotedAdd - (blank ? 0 : 1) : length + (blank ? 1 : 0);
    if (have > ParameterTextLimit || add > ParameterTextLimit - have) {
        return false;
    }
    char* at = parameters + have;
    if (blank) {
        *at++ = ' ';
    }
    if (quoted) {
        *at++ = '"';
    }
    std::memcpy(at, path, length);
    at += length;
    if (quoted) {
        for (size_t extra = quotedAdd - length - 3; extra > 0; --extra) {
            *at++ = '\\';
        }
        *at++ = '"';
    }
    *at = '\0';
    return true;
}
}

bool appendQuotedParameter(char* parameters, const char* path)
{
    if (parameters == nullptr || path == nullptr) {
        return false;
    }
    return appendPath(parameters, path, true, true);
}

bool appendDroppedParameter(char* parameters, const char* path)
{
    if (parameters == nullptr || path == nullptr) {
        return false;
    }
    return appendPath(parameters, path, parameters[0] != '\0', std::strchr(path, ' ') != nullptr);
}
