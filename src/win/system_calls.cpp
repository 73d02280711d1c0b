/*
 * Forwards each request unchanged to a Windows function or to the helper that works out the
 * answer. It keeps no state of its own, so results, failures and ownership are those of the
 * function called.
 */
#include "win/system_calls.h"

#include "win/dwm_api.h"
#include "win/process_image.h"
#include "win/system_facts.h"
#include "win/windows_version.h"

int systemMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    return MessageBoxA(owner, text, caption, style);
}

SHORT systemKeyState(int key)
{
    // Follows the input messages this thread has taken from its queue, not the key's physical
    // state.
    return GetKeyState(key);
}

int systemVersionCode()
{
    return windowsVersionCode();
}

bool systemCompositionEnabled()
{
    return DwmApi.isCompositionEnabled();
}

bool systemRunsUnderWine()
{
    return isRunningUnderWine();
}

bool systemUserIsAdministrator()
{
    return isUserAdministrator();
}

LPITEMIDLIST systemBrowseForFolder(BROWSEINFOA* info)
{
    // The caller frees the returned list with CoTaskMemFree.
    return SHBrowseForFolderA(info);
}

bool systemProcessImagePath(DWORD processId, char* path, DWORD capacity)
{
    return processImagePath(processId, path, capacity);
}

BOOL systemNotifyIcon(DWORD message, NOTIFYICONDATAA* data)
{
    return Shell_NotifyIconA(message, data);
}

BOOL systemChooseColour(CHOOSECOLORA* choice)
{
    return ChooseColorA(choice);
}
