// Compiled into the Windows build only (the native build uses rename()).
#include "base/safe_file.h"

#include <windows.h>

bool replaceFileWith(const char* temporaryPath, const char* targetPath)
{
    return MoveFileExA(temporaryPath, targetPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
