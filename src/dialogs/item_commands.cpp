#include "dialogs/item_commands.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "base/path_expand.h"
#include "base/program_paths.h"
#include "base/shortcut_path.h"
#include "base/text.h"
#include "cache/icon_maintenance.h"
#include "dialogs/options_sheet.h"
#include "launch/launch_path.h"
#include "launch/launch_request.h"
#include "launch/shortcut_resolve.h"
#include "launch/system_calls.h"
#include "model/item_store.h"
#include "model/path_relative.h"
#include "popup/popup_commands.h"
#include "popup/popup_parameters.h"
#include "schedule/startup_timer_page.h"
#include "settings/settings_tables.h"
#include "ui/entry_launch.h"
#include "ui/grid_scroll.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr UINT QuestionStyle = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;

HINSTANCE commandInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

// The text before the last single-byte '\' (the whole text when there is none).
void folderPart(char* out, size_t capacity, const char* path)
{
    copyText(out, capacity, path);
    const long cut = findLastChar(out, '\\');
    if (cut >= 0) {
        out[cut] = '\0';
    }
}

bool explorerPath(char* out, size_t capacity)
{
    char windows[PathCapacity] = {};
    const UINT length = GetWindowsDirectoryA(windows, sizeof windows);
    return length > 0 && length < sizeof windows && joinPath(out, capacity, windows, "explorer.exe");
}

// The path a start of the entry would use, expanded and absolute; false when it has none.
bool pathToStart(const ItemRecord& entry, char* out, size_t capacity)
{
    char absolute[PathCapacity] = {};
    char relative[PathCapacity] = {};
    if (expandEnvironmentPath(absolute, sizeof absolute, entry.FilePath, sizeof entry.FilePath) != 0) {
        return false;
    }
    expandEnvironmentPath(relative, sizeof relative, entry.Relative, sizeof entry.Relative);
    const char* chosen = choosePathToStart(absolute, relative);
    if (chosen == nullptr) {
        chosen = absolute;
    }
    if (chosen == relative) {
        char fileName[PathCapacity] = {};
        char resolved[PathCapacity] = {};
        if (resolveRelativePath(relative, resolved, fileName) == 1) {
            return copyText(out, capacity, resolved);
        }
    }
    return copyText(out, capacity, chosen);
}

void refreshGrid()
{
    updateScrollRange();
    redrawAndInvalidate();
}

bool commandTarget(int32_t* tab, int32_t* position)
{
    return resolveCommandTarget(tab, position);
}
}

bool selectInExplorerParameters(char* out, size_t capacity, const char* path)
{
    return formatCustomParameters(out, capacity, "/select,", path);
}

void openEntryFolder(HWND, int32_t tab, int32_t position)
{
    const ItemRecord* entry = itemAt(tab, position);
    if (entry == nullptr) {
        return;
    }
    char folder[PathCapacity] = {};
    char relativeFolder[PathCapacity] = {};
    folderPart(folder, sizeof folder, entry->FilePath);
    folderPart(relativeFolder, sizeof relativeFolder, entry->Relative);
    startLaunch(LaunchOwnerWindow, folder, nullptr, nullptr, relativeFolder, 0);
}

void openLinkTarget(HWND window, int32_t tab, int32_t position)
{
    const ItemRecord* entry = itemAt(tab, position);
    if (entry == nullptr) {
        return;
    }
    char explorer[PathCapacity] = {};
    if (!explorerPath(explorer, sizeof explorer)) {
        showMessage(window, commandInstance(), CaptionError, MB_ICONHAND, WindowsFolderMissingMessage);
        return;
    }
    char path[PathCapacity] = {};
    if (!pathToStart(*entry, path, sizeof path)) {
        return;
    }
    if (isShortcutPath(path)) {
        ResolvedShortcut resolved{};
        if (resolveShortcut(path, &resolved) == 1 && resolved.TargetPath[0] != '\0') {
            copyText(path, sizeof path, resolved.TargetPath);
        }
    }
    char parameters[LaunchArgCapacity] = {};
    if (selectInExplorerParameters(parameters, sizeof parameters, path)) {
        startLaunch(LaunchOwnerWindow, explorer, parameters, nullptr, nullptr, 0);
    }
}

void openProgramFolder(HWND)
{
    char explorer[PathCapacity] = {};
    char parameters[LaunchArgCapacity] = {};
    if (ExecutableFolder[0] == '\0' || !explorerPath(explorer, sizeof explorer) ||
        !formatCustomParameters(parameters, sizeof parameters, "", ExecutableFolder)) {
        return;
    }
    startLaunch(LaunchOwnerWindow, explorer, parameters, nullptr, nullptr, 0);
}

void showEntryProperties(HWND window, int32_t tab, int32_t position)
{
    const ItemRecord* entry = itemAt(tab, position);
    char path[PathCapacity] = {};
    if (entry == nullptr || !pathToStart(*entry, path, sizeof path)) {
        return;
    }
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_INVOKEIDLIST | SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = window;
    info.lpVerb = "properties";
    info.lpFile = path;
    info.nShow = SW_SHOWNORMAL;
    // The shell needs the item list for the verb (without it some shells refuse the call).
    LPITEMIDLIST itemList = ILCreateFromPathA(path);
    info.lpIDList = itemList;
    launchShellExecute(&info);
    if (itemList != nullptr) {
        ILFree(itemList);
    }
    if (info.hProcess != nullptr) {
        CloseHandle(info.hProcess);
    }
}

void deleteEntry(HWND window, int32_t tab, int32_t position)
{
    const ItemRecord* entry = itemAt(tab, position);
    if (entry == nullptr) {
        return;
    }
    if (InfoSettings.DeleteCheck != 0 &&
        showMessage(window, commandInstance(), CaptionConfirm, QuestionStyle, DeleteQuestionMessage, entry->FilePath) != IDYES) {
        return;
    }
    dropEntryIcons(tab, entry->FilePath, entry->Name);
    removeItem(tab, position);
    refreshGrid();
}

bool runItemCommand(HWND window, int command)
{
    switch (command) {
    case OpenFolderCommand:
    case OpenLinkTargetCommand:
    case PropertiesCommand:
    case DeleteEntryCommand:
    case MoveEntryCommand:
    case CopyEntryCommand:
    case StartupTimerCommand:
        break;
    case OpenProgramFolderCommand:
        openProgramFolder(window);
        return true;
    default:
        return false;
    }
    int32_t tab = -1;
    int32_t position = -1;
    if (!commandTarget(&tab, &position)) {
        return true;
    }
    switch (command) {
    case OpenFolderCommand: openEntryFolder(window, tab, position); break;
    case OpenLinkTargetCommand: openLinkTarget(window, tab, position); break;
    case PropertiesCommand: showEntryProperties(window, tab, position); break;
    case DeleteEntryCommand: deleteEntry(window, tab, position); break;
    case MoveEntryCommand: transferEntryCommand(window, TransferKind::Move, tab, position); break;
    case CopyEntryCommand: transferEntryCommand(window, TransferKind::Copy, tab, position); break;
    case StartupTimerCommand:
        setPendingStartupTimerPath(itemAt(tab, position)->FilePath);
        openStartupTimerSheet(window);
        break;
    }
    return true;
}
