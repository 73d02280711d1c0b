#include "cache/file_choice.h"

#include <commdlg.h>

#include "cache/system_calls.h"

bool chooseExistingFile(HWND owner, const char* startFolder, char (&chosen)[PathCapacity])
{
    chosen[0] = '\0';
    OPENFILENAMEA request = {};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = "All files {*.*}\0*.*\0\0";
    request.lpstrFile = chosen;
    request.nMaxFile = sizeof chosen;
    request.lpstrInitialDir = startFolder != nullptr && startFolder[0] != '\0' ? startFolder : nullptr;
    request.Flags = OFN_PATHMUSTEXIST;
    return cacheOpenFileDialog(&request) != 0 && chosen[0] != '\0';
}
