#include "launch/launch_worker.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "base/path_match.h"
#include "base/shortcut_path.h"
#include "base/text.h"
#include "base/version_code.h"
#include "launch/launch_path.h"
#include "launch/launch_signature.h"
#include "launch/shortcut_resolve.h"
#include "launch/system_calls.h"
#include "model/path_relative.h"
#include "win/show_message.h"
#include "win/system_calls.h"

namespace {
constexpr UINT ErrorBoxStyle = MB_ICONHAND;

bool isBareDrive(const char* path)
{
    size_t n = std::strlen(path);
    return (n == 2 && path[1] == ':') || (n == 3 && path[1] == ':' && path[2] == '\\');
}

// The shell needs the item list for these two kinds; Wine refuses them without one.
bool wantsItemList(const char* file)
{
    long dot = findLastChar(file, '.');
    if (dot < 0) {
        return false;
    }
    const char* extension = file + dot + 1;
    return comparePathNoCase(extension, "exe") == 0 || comparePathNoCase(extension, "lnk") == 0;
}

// A relative path was chosen: start its absolute form, in the folder that form gives
// (for a shortcut, the shortcut's own working folder), not in the stored one.
void useRelativeTarget(LaunchRequest& request, char* file, size_t fileCap)
{
    char absolute[PathCapacity] = {};
    char name[PathCapacity] = {};
    if (resolveRelativePath(request.Relative, absolute, name) != 1) {
        copyText(file, fileCap, request.Relative);
        return;
    }
    copyText(request.FilePath, sizeof request.FilePath, absolute);
    copyText(file, fileCap, absolute);
    char folder[PathCapacity] = {};
    if (deriveWorkingFolder(folder, absolute) != 1) {
        folder[0] = '\0';
    }
    copyText(request.WorkPath, sizeof request.WorkPath, folder);
}
}

HINSTANCE launchOwnerInstance(HWND owner)
{
    HINSTANCE instance = nullptr;
    if (owner != nullptr) {
        instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(owner, GWLP_HINSTANCE));
    }
    return instance != nullptr ? instance : GetModuleHandleA(nullptr);
}

bool driveRootLaunch(const char* path, char* file, size_t fileCap, char* parameters, size_t parametersCap)
{
    if (path == nullptr || !isBareDrive(path)) {
        return false;
    }
    char windows[PathCapacity];
    UINT n = GetWindowsDirectoryA(windows, sizeof windows);
    if (n == 0 || n >= sizeof windows) {
        return false;
    }
    return joinPath(file, fileCap, windows, "explorer.exe") && copyText(parameters, parametersCap, path);
}

LaunchOutcome runLaunch(LaunchRequest& request)
{
    const char* chosen = choosePathToStart(request.FilePath, request.Relative);
    if (chosen == nullptr) {
        const char* named = request.FilePath[0] != '\0' ? request.FilePath : request.Relative;
        showMessage(request.Owner, launchOwnerInstance(request.Owner), CaptionError, ErrorBoxStyle,
                    LaunchNoFileMessage, named);
        return LaunchOutcome::NoPath;
    }

    char file[PathCapacity] = {};
    char driveParameters[PathCapacity] = {};
    const char* parameters = request.Arg;
    if (driveRootLaunch(chosen, file, sizeof file, driveParameters, sizeof driveParameters)) {
        parameters = driveParameters;
    } else if (chosen == request.Relative) {
        useRelativeTarget(request, file, sizeof file);
    } else {
        copyText(file, sizeof file, chosen);
    }

    if (checkLaunchSignature(file) == LaunchSignatureResult::Failed) {
        showMessage(request.Owner, launchOwnerInstance(request.Owner), CaptionError, ErrorBoxStyle,
                    LaunchSignatureFailedMessage, file);
        return LaunchOutcome::SignatureFailed;
    }

    if (request.AdminExecute != 0 && systemVersionCode() < FirstVistaVersionCode) {
        request.AdminExecute = 0;
    }

    SHELLEXECUTEINFOA& info = request.ExecuteInfo;
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    LPITEMIDLIST itemList = nullptr;
    if (wantsItemList(file)) {
        info.fMask |= SEE_MASK_INVOKEIDLIST;
        itemList = ILCreateFromPathA(file);
        info.lpIDList = itemList;
    }
    info.hwnd = request.Owner;
    info.lpVerb = request.AdminExecute != 0 ? "runas" : nullptr;
    info.lpFile = file;
    info.lpParameters = parameters;
    info.lpDirectory = request.WorkPath;
    info.nShow = SW_SHOWNORMAL;

    launchShellExecute(&info);

    info.lpIDList = nullptr;
    if (itemList != nullptr) {
        ILFree(itemList);
    }
    Sleep(10);
    if (info.hProcess != nullptr) {
        CloseHandle(info.hProcess);
        info.hProcess = nullptr;
    }
    // The texts it pointed at live in this frame only.
    info.lpFile = nullptr;
    info.lpParameters = nullptr;
    info.lpDirectory = nullptr;
    info.lpVerb = nullptr;
    return LaunchOutcome::Started;
}
