#include "dialogs/quoted_parameter.h"

#include <cstring>

#include "launch/launch_drop_arguments.h"

bool appendQuotedParameter(char* parameters, const char* path)
{
    if (parameters == nullptr || path == nullptr) {
        return false;
    }
    const size_t have = std::strlen(parameters);
    const size_t length = std::strlen(path);
    // A blank and two quotes: as many bytes as a dropped path's quotes and blank.
    const size_t add = droppedPathLength(path);
    if (have > ParameterTextLimit || add > ParameterTextLimit - have) {
        return false;
    }
    char* at = parameters + have;
    *at++ = ' ';
    *at++ = '"';
    std::memcpy(at, path, length);
    at += length;
    for (size_t extra = add - length - 3; extra > 0; --extra) {
        *at++ = '\\';
    }
    *at++ = '"';
    *at = '\0';
    return true;
}
