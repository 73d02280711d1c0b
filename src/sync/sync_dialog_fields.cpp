#include "sync/sync_dialog_fields.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "../resources/dialogs_sync_ids.h"
#include "base/path_expand.h"
#include "base/text.h"
#include "sync/explored_rules.h"
#include "ui/dialog_tooltips.h"
#include "win/folder_browser.h"
#include "win/program_windows.h"

namespace {
constexpr UINT BrowseTitle = 795;  // "同期を取るディレクトリを選択して下さい"
constexpr int DepthLimit = 99;
constexpr int TextLimit = TabTextCapacity - 1;

constexpr int TooltipControls[] = {
    IDC_SYNC_PATH, IDC_SYNC_BROWSE, IDC_SYNC_DESKTOP, IDC_SYNC_START_MENU, IDC_SYNC_STARTUP,
    IDC_SYNC_DOCUMENTS, IDC_SYNC_MUSIC, IDC_SYNC_VIDEO, IDC_SYNC_DEPTH, IDC_SYNC_EXTENSION,
    IDC_SYNC_FILTER, IDC_SYNC_MODE_ONLY, IDC_SYNC_MODE_REFUSE, IDC_SYNC_MODE_ASK, IDC_SYNC_MODE_NONE,
};

struct SpecialFolder {
    WORD button;
    int folder;
};
constexpr SpecialFolder SpecialFolders[] = {
    {IDC_SYNC_DESKTOP, CSIDL_DESKTOP},   {IDC_SYNC_START_MENU, CSIDL_STARTMENU},
    {IDC_SYNC_STARTUP, CSIDL_STARTUP},   {IDC_SYNC_DOCUMENTS, CSIDL_PERSONAL},
    {IDC_SYNC_MUSIC, CSIDL_MYMUSIC},     {IDC_SYNC_VIDEO, CSIDL_MYVIDEO},
};

constexpr WORD ModeButtons[] = {IDC_SYNC_MODE_ONLY, IDC_SYNC_MODE_REFUSE, IDC_SYNC_MODE_ASK, IDC_SYNC_MODE_NONE};

// The folder's path, or "" when the system has no such folder here.
void specialFolderPath(int folder, char (&path)[MAX_PATH + 1])
{
    path[0] = '\0';
    LPITEMIDLIST list = nullptr;
    if (SHGetSpecialFolderLocation(nullptr, folder, &list) != S_OK || list == nullptr) {
        return;
    }
    if (!SHGetPathFromIDListA(list, path)) {
        path[0] = '\0';
    }
    CoTaskMemFree(list);
}

void browseIntoPathField(HWND dialog)
{
    char path[FolderBrowserPathSize] = "";
    GetDlgItemTextA(dialog, IDC_SYNC_PATH, path, sizeof path);
    char title[256] = "";
    LoadStringA(ProgramInstance, BrowseTitle, title, sizeof title);
    if (browseForFolder(dialog, title, path)) {
        SetDlgItemTextA(dialog, IDC_SYNC_PATH, path);
    }
}

int32_t readDepth(HWND dialog)
{
    char text[32] = "";
    GetDlgItemTextA(dialog, IDC_SYNC_DEPTH, text, sizeof text);
    errno = 0;
    long value = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || value > INT32_MAX) {
        return INT32_MAX;
    }
    return value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}

void readText(HWND dialog, int control, char (&text)[TabTextCapacity])
{
    text[0] = '\0';
    GetDlgItemTextA(dialog, control, text, TabTextCapacity);
}
}

void prepareSyncFields(HWND dialog)
{
    for (int control : {IDC_SYNC_PATH, IDC_SYNC_EXTENSION, IDC_SYNC_FILTER}) {
        SendDlgItemMessageA(dialog, control, EM_LIMITTEXT, TextLimit, 0);
    }
    SendDlgItemMessageA(dialog, IDC_SYNC_DEPTH_SPIN, UDM_SETRANGE32, 0, DepthLimit);
    attachDialogTooltips(dialog, ProgramInstance, TooltipControls, std::size(TooltipControls));
}

void releaseSyncFieldTooltips(HWND dialog)
{
    releaseDialogTooltips(dialog);
}

void showSyncFields(HWND dialog, const TabSyncSettings& block, bool askOffered)
{
    char text[TabTextCapacity];
    copyText(text, sizeof text, block.TabSyncDirPath);
    SetDlgItemTextA(dialog, IDC_SYNC_PATH, text);
    SetDlgItemInt(dialog, IDC_SYNC_DEPTH, static_cast<UINT>(block.TabSyncDirDeep), TRUE);
    copyText(text, sizeof text, block.TabSyncExtension);
    SetDlgItemTextA(dialog, IDC_SYNC_EXTENSION, text);
    copyText(text, sizeof text, block.TabSyncFilter);
    SetDlgItemTextA(dialog, IDC_SYNC_FILTER, text);
    int32_t mode = askOffered ? effectiveFilterMode(block.TabSyncFilterMode) : watcherFilterMode(block.TabSyncFilterMode);
    CheckRadioButton(dialog, IDC_SYNC_MODE_ONLY, IDC_SYNC_MODE_NONE, ModeButtons[mode]);
}

void readSyncFields(HWND dialog, TabSyncSettings& block)
{
    readText(dialog, IDC_SYNC_PATH, block.TabSyncDirPath);
    block.TabSyncDirDeep = readDepth(dialog);
    readText(dialog, IDC_SYNC_EXTENSION, block.TabSyncExtension);
    readText(dialog, IDC_SYNC_FILTER, block.TabSyncFilter);
    block.TabSyncFilterMode = FilterUnused;
    for (int32_t mode = 0; mode < static_cast<int32_t>(std::size(ModeButtons)); ++mode) {
        if (IsDlgButtonChecked(dialog, ModeButtons[mode]) == BST_CHECKED) {
            block.TabSyncFilterMode = mode;
            break;
        }
    }
}

bool isSyncFolder(const char* path)
{
    char folder[TabTextCapacity];
    if (expandEnvironmentPath(folder, sizeof folder, path, TabTextCapacity - 1) != 0 || folder[0] == '\0') {
        return false;
    }
    DWORD attributes = GetFileAttributesA(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void storeSyncBlock(TabSyncSettings& to, const TabSyncSettings& from)
{
    std::memcpy(to.TabSyncDirPath, from.TabSyncDirPath, sizeof to.TabSyncDirPath);
    to.TabSyncDirDeep = from.TabSyncDirDeep;
    std::memcpy(to.TabSyncExtension, from.TabSyncExtension, sizeof to.TabSyncExtension);
    std::memcpy(to.TabSyncFilter, from.TabSyncFilter, sizeof to.TabSyncFilter);
    to.TabSyncFilterMode = from.TabSyncFilterMode;
}

bool onSyncFieldCommand(HWND dialog, WORD command)
{
    if (command == IDC_SYNC_BROWSE) {
        browseIntoPathField(dialog);
        return true;
    }
    for (const SpecialFolder& special : SpecialFolders) {
        if (special.button == command) {
            char path[MAX_PATH + 1];
            specialFolderPath(special.folder, path);
            SetDlgItemTextA(dialog, IDC_SYNC_PATH, path);
            return true;
        }
    }
    return false;
}
