#include "win/folder_browser.h"

#include <objbase.h>
#include <shlobj.h>

#include <cstring>

#include "base/path_expand.h"
#include "win/system_calls.h"

namespace {

// Selects the start folder once the browser has built its tree.
int CALLBACK selectStartFolder(HWND browser, UINT message, LPARAM, LPARAM data)
{
    const char* start = reinterpret_cast<const char*>(data);
    if (message == BFFM_INITIALIZED && start != nullptr && start[0] != '\0') {
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(start));
    }
    return 0;
}

// The browser is a COM client; a thread that has not joined an apartment joins one for it.
class ComApartment {
public:
    ComApartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment()
    {
        if (joined_) {
            CoUninitialize();
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool joined_;
};

}

bool browseForFolder(HWND owner, const char* title, char (&path)[FolderBrowserPathSize])
{
    path[FolderBrowserPathSize - 1] = '\0';
    char start[FolderBrowserPathSize];
    if (expandEnvironmentPath(start, sizeof start, path, FolderBrowserPathSize - 1) != 0) {
        start[0] = '\0';
    }

    ComApartment apartment;
    char display[MAX_PATH] = "";
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = display;
    info.lpszTitle = title;
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS;
    info.lpfn = selectStartFolder;
    info.lParam = reinterpret_cast<LPARAM>(start);
    LPITEMIDLIST chosen = systemBrowseForFolder(&info);
    if (chosen == nullptr) {
        return false;
    }
    // The shell writes at most MAX_PATH bytes, which fits the path buffer.
    char folder[MAX_PATH + 1] = "";
    const bool named = SHGetPathFromIDListA(chosen, folder) != FALSE && folder[0] != '\0';
    CoTaskMemFree(chosen);
    if (!named || std::strlen(folder) >= FolderBrowserPathSize) {
        return false;
    }
    std::memcpy(path, folder, std::strlen(folder) + 1);
    return true;
}
