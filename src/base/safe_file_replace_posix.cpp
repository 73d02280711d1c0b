#include "base/safe_file.h"

#include <cstdio>

bool replaceFileWith(const char* temporaryPath, const char* targetPath)
{
    return std::rename(temporaryPath, targetPath) == 0;
}
