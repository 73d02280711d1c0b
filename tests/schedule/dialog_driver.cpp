// Drives the dialogs of a running zelk.exe from another Wine process, for the scheduling
// scenarios (titles and texts in UTF-8, whatever the code page):
//   schedule_dialog_driver settext TITLE S ID TEXT  waits up to S seconds for a dialog titled
//                                                   TITLE and sets the text of its control ID
//   schedule_dialog_driver press TITLE S ID         ... and clicks its button ID
//   schedule_dialog_driver closed TITLE S           waits up to S seconds until no such dialog shows
// Exit code 0 on success, 1 when the dialog or control is not there in time.
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
struct Search {
    DWORD process;
    const wchar_t* title;
    HWND dialog;
};

BOOL CALLBACK findTitled(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    char name[32];
    wchar_t title[256] = L"";
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && GetClassNameA(window, name, sizeof name) && lstrcmpA(name, "#32770") == 0 &&
        IsWindowVisible(window) && GetWindowTextW(window, title, 256) > 0 && lstrcmpW(title, search->title) == 0) {
        search->dialog = window;
        return FALSE;
    }
    return TRUE;
}

// A visible dialog of zelk titled title, waited for up to milliseconds (0: one look).
HWND findDialog(const std::wstring& title, DWORD milliseconds)
{
    HWND main = FindWindowA("ZELK_WINC", nullptr);
    if (main == nullptr) {
        return nullptr;
    }
    Search search = {0, title.c_str(), nullptr};
    GetWindowThreadProcessId(main, &search.process);
    const DWORD start = GetTickCount();
    for (;;) {
        EnumWindows(findTitled, reinterpret_cast<LPARAM>(&search));
        if (search.dialog != nullptr || GetTickCount() - start >= milliseconds) {
            return search.dialog;
        }
        Sleep(50);
    }
}

DWORD milliseconds(const wchar_t* seconds) { return static_cast<DWORD>(_wtof(seconds) * 1000); }
}  // namespace

int main()
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc < 4) {
        return 2;
    }
    const std::wstring command = argv[1];
    const std::wstring title = argv[2];
    const DWORD wait = milliseconds(argv[3]);
    if (command == L"closed") {
        const DWORD start = GetTickCount();
        while (findDialog(title, 0) != nullptr) {
            if (GetTickCount() - start >= wait) {
                return 1;
            }
            Sleep(50);
        }
        return 0;
    }
    if (argc < 5) {
        return 2;
    }
    HWND dialog = findDialog(title, wait);
    HWND control = dialog != nullptr ? GetDlgItem(dialog, _wtoi(argv[4])) : nullptr;
    if (control == nullptr) {
        return 1;
    }
    if (command == L"settext" && argc >= 6) {
        return SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[5])) ? 0 : 1;
    }
    if (command == L"press") {
        return PostMessageW(control, BM_CLICK, 0, 0) ? 0 : 1;
    }
    return 2;
}
