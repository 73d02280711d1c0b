#include "cache/system_calls.h"

BOOL cacheOpenFileDialog(OPENFILENAMEA* dialog)
{
    return GetOpenFileNameA(dialog);
}

BOOL cacheSaveFileDialog(OPENFILENAMEA* dialog)
{
    return GetSaveFileNameA(dialog);
}
