#include "dialogs/startup_shortcut.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>

#include "base/path_expand.h"
#include "base/text.h"
#include "base/program_paths.h"

namespace {
// COM for one call; uninitialised again only when this call initialised it.
class ComScope {
public:
    ComScope() : result_(CoInitialize(nullptr)) {}
    ~ComScope()
    {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

bool saveLink(IShellLinkA* link, const char* linkPath)
{
    IPersistFile* file = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        return false;
    }
    WCHAR wide[MAX_PATH] = {};
    bool saved = MultiByteToWideChar(CP_ACP, 0, linkPath, -1, wide, MAX_PATH) > 0 &&
                 SUCCEEDED(file->Save(wide, TRUE));
    file->Release();
    return saved;
}
}

bool startupShortcutPath(char* out, size_t capacity)
{
    char folder[MAX_PATH + 1] = {};
    if (!SHGetSpecialFolderPathA(nullptr, folder, CSIDL_STARTUP, FALSE)) {
        return false;
    }
    char joined[PathCapacity] = {};
    const int written = std::snprintf(joined, sizeof joined, "%s\\%s", folder, StartupShortcutName);
    if (written < 0 || static_cast<size_t>(written) >= sizeof joined) {
        return false;
    }
    return expandEnvironmentPath(out, capacity, joined, sizeof joined) == 0;
}

bool fileExists(const char* path)
{
    return path != nullptr && path[0] != '\0' && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool createStartupShortcut(const char* linkPath, const char* executable, const char* description)
{
    char folder[PathCapacity] = {};
    if (!folderOfModulePath(executable, folder, sizeof folder)) {
        return false;
    }
    ComScope com;
    if (!com.usable()) {
        return false;
    }
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link)))) {
        return false;
    }
    link->SetPath(executable);
    link->SetDescription(description);
    link->SetArguments("/startup");
    link->SetWorkingDirectory(folder);
    link->SetIconLocation(executable, 0);
    link->SetShowCmd(SW_SHOWNORMAL);
    const bool saved = saveLink(link, linkPath);
    link->Release();
    return saved;
}

bool keepStartupShortcut(bool wanted, const char* description)
{
    char linkPath[PathCapacity] = {};
    if (!startupShortcutPath(linkPath, sizeof linkPath)) {
        return false;
    }
    const bool exists = fileExists(linkPath);
    if (wanted && !exists) {
        char executable[PathCapacity] = {};
        const DWORD length = GetModuleFileNameA(nullptr, executable, sizeof executable);
        if (length == 0 || length >= sizeof executable) {
            return false;
        }
        return createStartupShortcut(linkPath, executable, description);
    }
    if (!wanted && exists) {
        return DeleteFileA(linkPath) != FALSE;
    }
    return true;
}
