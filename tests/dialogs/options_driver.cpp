// Drives the options sheet of a running zelk.exe from another Wine process, for the
// end-to-end scenarios:
//   options_driver page SECONDS     waits for the sheet "全体設定"; prints its selected page's title
//   options_driver click ID         clicks control ID of the selected page
//   options_driver slide POSITION   moves the transparency slider of the selected page
//   options_driver button N         presses sheet button N (1 OK, 2 Cancel)
//   options_driver select N         shows page N (0 the first)
//   options_driver alpha            prints the main window's layered alpha
//   options_driver startup          prints the arguments of zelk.lnk in the Startup folder, or "none"
// Exit code 1 when the window or the sheet is not there.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <prsht.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
std::string utf8(const wchar_t* text)
{
    char out[512] = "";
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out, sizeof out, nullptr, nullptr);
    return out;
}

struct SheetSearch {
    DWORD process;
    HWND sheet;
};

BOOL CALLBACK findSheet(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<SheetSearch*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char name[32] = "";
    wchar_t title[64] = L"";
    if (process == search->process && GetClassNameA(window, name, sizeof name) && std::strcmp(name, "#32770") == 0 &&
        IsWindowVisible(window) && GetWindowTextW(window, title, 64) > 0 && wcscmp(title, L"全体設定") == 0) {
        search->sheet = window;
        return FALSE;
    }
    return TRUE;
}

HWND findOptionsSheet(double seconds)
{
    HWND main = FindWindowA("ZELK_WINC", nullptr);
    if (main == nullptr) {
        return nullptr;
    }
    SheetSearch search = {0, nullptr};
    GetWindowThreadProcessId(main, &search.process);
    const DWORD deadline = GetTickCount() + static_cast<DWORD>(seconds * 1000);
    do {
        EnumWindows(findSheet, reinterpret_cast<LPARAM>(&search));
        if (search.sheet == nullptr) {
            Sleep(50);
        }
    } while (search.sheet == nullptr && GetTickCount() < deadline);
    return search.sheet;
}

HWND currentPage(HWND sheet) { return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }

// The page's own window text is its template's caption, the title on its tab.
int printPageTitle(HWND sheet)
{
    wchar_t text[64] = L"";
    GetWindowTextW(currentPage(sheet), text, 64);
    std::printf("%s\n", utf8(text).c_str());
    return 0;
}

int printStartupShortcut()
{
    char folder[MAX_PATH] = "";
    if (!SHGetSpecialFolderPathA(nullptr, folder, CSIDL_STARTUP, FALSE)) {
        return 1;
    }
    const std::string link = std::string(folder) + "\\zelk.lnk";
    if (GetFileAttributesA(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
        std::printf("none\n");
        return 0;
    }
    CoInitialize(nullptr);
    IShellLinkA* shell = nullptr;
    IPersistFile* file = nullptr;
    char arguments[MAX_PATH] = "?";
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&shell))) &&
        SUCCEEDED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t wide[MAX_PATH];
        MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wide, MAX_PATH);
        if (SUCCEEDED(file->Load(wide, STGM_READ))) {
            shell->GetArguments(arguments, sizeof arguments);
        }
        file->Release();
    }
    if (shell != nullptr) {
        shell->Release();
    }
    CoUninitialize();
    std::printf("%s\n", arguments);
    return 0;
}
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string command = argv[1];
    if (command == "startup") {
        return printStartupShortcut();
    }
    if (command == "alpha") {
        HWND main = FindWindowA("ZELK_WINC", nullptr);
        BYTE alpha = 0;
        DWORD flags = 0;
        COLORREF key = 0;
        if (main == nullptr || !GetLayeredWindowAttributes(main, &key, &alpha, &flags)) {
            return 1;
        }
        std::printf("%d\n", alpha);
        return 0;
    }
    HWND sheet = findOptionsSheet(command == "page" && argc >= 3 ? std::atof(argv[2]) : 5);
    if (sheet == nullptr) {
        return 1;
    }
    if (command == "page") {
        return printPageTitle(sheet);
    }
    if (command == "click" && argc >= 3) {
        HWND control = GetDlgItem(currentPage(sheet), std::atoi(argv[2]));
        return control != nullptr && SendMessageA(control, BM_CLICK, 0, 0) == 0 ? 0 : 1;
    }
    if (command == "slide" && argc >= 3) {
        HWND page = currentPage(sheet);
        HWND slider = GetDlgItem(page, 202);
        const int position = std::atoi(argv[2]);
        SendMessageA(slider, TBM_SETPOS, TRUE, position);
        SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), reinterpret_cast<LPARAM>(slider));
        return 0;
    }
    if (command == "select" && argc >= 3) {
        return SendMessageA(sheet, PSM_SETCURSEL, std::atoi(argv[2]), 0) ? 0 : 1;
    }
    if (command == "button" && argc >= 3) {
        return PostMessageA(sheet, PSM_PRESSBUTTON, std::atoi(argv[2]) == 1 ? PSBTN_OK : PSBTN_CANCEL, 0) ? 0 : 1;
    }
    return 2;
}
