// Drives a running zelk.exe from another Wine process, for the end-to-end tests:
//   window_driver wait SECONDS        waits for the main window; prints "x y" of its client origin
//   window_driver post MSG WPARAM LPARAM
//   window_driver send MSG WPARAM LPARAM   prints the result
//   window_driver key VK               WM_KEYDOWN to the main window
//   window_driver visible              prints 1 or 0
//   window_driver tab                  prints "current count" of the tab strip
//   window_driver gone SECONDS         waits until the main window is gone (exit 0) or fails
//   window_driver box SECONDS [BUTTON] waits for a message box of zelk, prints its text
//                                      (UTF-8) and presses BUTTON (default IDOK); BUTTON -1
//                                      prints the box's handle instead and presses nothing
//   window_driver menu                 prints 1 when a popup menu is open
//   window_driver hook                 prints the mouse hook's shared block as "HOOK TARGET MESSAGE
//                                      MENUS": HOOK 1 when a hook is stored, TARGET 1 when the main
//                                      window is the target, MENUS the close-menus flag; "none"
//                                      when no block exists
//   window_driver keys CHORD...        SendInput of key chords, each "VK" or "VK+VK+..." (pressed in
//                                      order, released in reverse)
//   window_driver wheel2 X Y           a wheel double click (SendInput) over a window of a
//                                      CS_DBLCLKS class of this process at X, Y
//   window_driver wheelhold X Y MS     the wheel button held MS milliseconds with the pointer at X, Y
//   window_driver menus                prints "left top right bottom" of every visible popup menu
//   window_driver holdkey MODS VK S    holds a global hotkey for S seconds (prints "held" first)
//   window_driver press TITLE S BUTTON waits up to S seconds for a dialog of zelk titled TITLE
//                                      and clicks its button BUTTON (or posts WM_COMMAND)
//   window_driver settext TITLE S CONTROL TEXT
//                                      waits up to S seconds for that dialog and sets the text of its
//                                      control CONTROL
//   window_driver hold                 keeps a 1 x 1 window "ZelkE2EHold" open until killed, so
//                                      that Wine's desktop stays up between the program's runs
//   window_driver rect                 prints "left top right bottom" of the main window
//   window_driver alpha                prints the main window's layered opacity (or "none")
//   window_driver front S              shows a window "ZelkE2EFront" in front with the focus for
//                                      S seconds (prints "front" once it has it)
// Numbers may be decimal or 0x hexadecimal. Exit code 1 when the window is not there.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
HWND mainWindow()
{
    return FindWindowA("ZELK_WINC", nullptr);
}

long number(const char* text)
{
    return strtol(text, nullptr, 0);
}

HWND tabStrip(HWND window)
{
    return FindWindowExA(window, nullptr, "SysTabControl32", nullptr);
}

struct BoxSearch {
    DWORD process;
    HWND box;
};

BOOL CALLBACK findBox(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<BoxSearch*>(parameter);
    char name[32];
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && GetClassNameA(window, name, sizeof name) && strcmp(name, "#32770") == 0 &&
        IsWindowVisible(window) && FindWindowExA(window, nullptr, "Static", nullptr) != nullptr &&
        GetDlgItem(window, 0xFFFF) != nullptr) {
        search->box = window;
        return FALSE;
    }
    return TRUE;
}

std::string utf8(const wchar_t* text)
{
    char out[4096];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, out, sizeof out, nullptr, nullptr);
    return n > 0 ? std::string(out) : std::string();
}

int waitForBox(HWND window, double seconds, int button)
{
    BoxSearch search = {0, nullptr};
    GetWindowThreadProcessId(window, &search.process);
    DWORD deadline = GetTickCount() + static_cast<DWORD>(seconds * 1000);
    while (search.box == nullptr && GetTickCount() < deadline) {
        EnumWindows(findBox, reinterpret_cast<LPARAM>(&search));
        if (search.box == nullptr) {
            Sleep(50);
        }
    }
    if (search.box == nullptr) {
        return 1;
    }
    if (button < 0) {
        printf("%p\n", static_cast<void*>(search.box));
        return 0;
    }
    // A box found while it is still being filled has no text yet.
    wchar_t text[2048] = L"";
    while (GetDlgItemTextW(search.box, 0xFFFF, text, 2048) == 0 && GetTickCount() < deadline) {
        Sleep(50);
    }
    printf("%s\n", utf8(text).c_str());
    fflush(stdout);
    PostMessageA(search.box, WM_COMMAND, button, 0);
    return 0;
}

BOOL CALLBACK findMenu(HWND window, LPARAM parameter)
{
    char name[32];
    if (GetClassNameA(window, name, sizeof name) && strcmp(name, "#32768") == 0 && IsWindowVisible(window)) {
        *reinterpret_cast<bool*>(parameter) = true;
        return FALSE;
    }
    return TRUE;
}

int hold()
{
    HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "ZelkE2EHold", WS_POPUP | WS_VISIBLE, 1279, 1023, 1, 1,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) {
        return 1;
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        DispatchMessageA(&message);
    }
    return 0;
}

void sendKey(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
    Sleep(30);
}

void sendChord(const char* chord)
{
    WORD keys[8];
    int count = 0;
    for (const char* p = chord; *p != '\0' && count < 8;) {
        char* end = nullptr;
        long key = strtol(p, &end, 0);
        if (end == p) {
            break;
        }
        keys[count++] = static_cast<WORD>(key);
        p = *end == '+' ? end + 1 : end;
    }
    for (int i = 0; i < count; ++i) {
        sendKey(keys[i], false);
    }
    for (int i = count - 1; i >= 0; --i) {
        sendKey(keys[i], true);
    }
    Sleep(100);
}

void sendMouse(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

void pump(DWORD milliseconds)
{
    DWORD end = GetTickCount() + milliseconds;
    while (GetTickCount() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

int wheelDoubleClick(int x, int y)
{
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ZelkE2EDoubleClicks";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, wc.lpszClassName, "ZelkE2EDoubleClicks",
                                  WS_POPUP | WS_VISIBLE, x, y, 60, 60, nullptr, nullptr, wc.hInstance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    pump(500);
    SetCursorPos(x + 30, y + 30);
    pump(200);
    for (int i = 0; i < 2; ++i) {
        sendMouse(MOUSEEVENTF_MIDDLEDOWN);
        sendMouse(MOUSEEVENTF_MIDDLEUP);
    }
    pump(700);
    DestroyWindow(window);
    return 0;
}

struct TitledSearch {
    DWORD process;
    const wchar_t* title;
    HWND dialog;
};

BOOL CALLBACK findTitled(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<TitledSearch*>(parameter);
    char name[32];
    wchar_t title[256] = L"";
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && GetClassNameA(window, name, sizeof name) && strcmp(name, "#32770") == 0 &&
        IsWindowVisible(window) && GetWindowTextW(window, title, 256) > 0 && wcscmp(title, search->title) == 0) {
        search->dialog = window;
        return FALSE;
    }
    return TRUE;
}

// The visible dialog of zelk titled `title`, waited for up to `seconds`; or null. Wine
// hands the shell's UTF-8 arguments to the program in the ANSI code page.
HWND waitForDialog(HWND window, const char* title, double seconds)
{
    wchar_t wide[256] = L"";
    MultiByteToWideChar(CP_ACP, 0, title, -1, wide, 256);
    TitledSearch search = {0, wide, nullptr};
    GetWindowThreadProcessId(window, &search.process);
    DWORD deadline = GetTickCount() + static_cast<DWORD>(seconds * 1000);
    while (search.dialog == nullptr && GetTickCount() < deadline) {
        EnumWindows(findTitled, reinterpret_cast<LPARAM>(&search));
        if (search.dialog == nullptr) {
            Sleep(50);
        }
    }
    return search.dialog;
}

int setDialogText(HWND window, const char* title, double seconds, int control, const char* text)
{
    HWND dialog = waitForDialog(window, title, seconds);
    HWND edit = dialog != nullptr ? GetDlgItem(dialog, control) : nullptr;
    if (edit == nullptr) {
        return 1;
    }
    wchar_t wide[1024] = L"";
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 1024);
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide), SMTO_NORMAL, 10000, &result) ? 0 : 1;
}

int pressInDialog(HWND window, const char* title, double seconds, int button)
{
    HWND dialog = waitForDialog(window, title, seconds);
    if (dialog == nullptr) {
        return 1;
    }
    // A button of the dialog is clicked, so that the dialog sees it as from the button.
    HWND control = GetDlgItem(dialog, button);
    return control != nullptr ? (PostMessageA(control, BM_CLICK, 0, 0) ? 0 : 1)
                              : (PostMessageA(dialog, WM_COMMAND, button, 0) ? 0 : 1);
}

// A window of its own in front, taking the focus from the launcher.
int front(double seconds)
{
    HWND window = CreateWindowExA(0, "STATIC", "ZelkE2EFront", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 700, 600, 200, 120,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) {
        return 1;
    }
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(window);
    printf("front\n");
    fflush(stdout);
    pump(static_cast<DWORD>(seconds * 1000));
    return 0;
}

BOOL CALLBACK printMenu(HWND window, LPARAM)
{
    char name[32];
    RECT place;
    if (GetClassNameA(window, name, sizeof name) && strcmp(name, "#32768") == 0 && IsWindowVisible(window) &&
        GetWindowRect(window, &place)) {
        printf("%ld %ld %ld %ld\n", place.left, place.top, place.right, place.bottom);
    }
    return TRUE;
}
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    std::string command = argv[1];
    if (command == "hold") {
        return hold();
    }
    // Files made by a Windows program: Wine reports their changes to a watching program
    // reliably, also in a burst (changes made on the Unix side now and then go missing).
    if (command == "files" && argc >= 5) {  // files FOLDER PREFIX COUNT: PREFIX1.exe ...
        for (long i = 1; i <= number(argv[4]); ++i) {
            std::string path = std::string(argv[2]) + "\\" + argv[3] + std::to_string(i) + ".exe";
            HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            if (file == INVALID_HANDLE_VALUE) {
                return 1;
            }
            CloseHandle(file);
        }
        return 0;
    }
    if (command == "move" && argc >= 4) {
        return MoveFileA(argv[2], argv[3]) ? 0 : 1;
    }
    if (command == "keys") {
        for (int i = 2; i < argc; ++i) {
            sendChord(argv[i]);
        }
        return 0;
    }
    if (command == "wheel2" && argc >= 4) {
        return wheelDoubleClick(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])));
    }
    if (command == "wheelhold" && argc >= 5) {
        SetCursorPos(static_cast<int>(number(argv[2])), static_cast<int>(number(argv[3])));
        Sleep(100);
        sendMouse(MOUSEEVENTF_MIDDLEDOWN);
        Sleep(static_cast<DWORD>(number(argv[4])));
        sendMouse(MOUSEEVENTF_MIDDLEUP);
        return 0;
    }
    if (command == "menus") {
        EnumWindows(printMenu, 0);
        return 0;
    }
    if (command == "holdkey" && argc >= 5) {
        if (!RegisterHotKey(nullptr, 1, static_cast<UINT>(number(argv[2])), static_cast<UINT>(number(argv[3])))) {
            return 1;
        }
        printf("held\n");
        fflush(stdout);
        pump(static_cast<DWORD>(atof(argv[4]) * 1000));
        return 0;
    }
    if (command == "front" && argc >= 3) {
        return front(atof(argv[2]));
    }
    if (command == "wait" || command == "gone") {
        double seconds = argc > 2 ? atof(argv[2]) : 10;
        DWORD deadline = GetTickCount() + static_cast<DWORD>(seconds * 1000);
        for (;;) {
            HWND window = mainWindow();
            if (command == "gone" && window == nullptr) {
                return 0;
            }
            if (command == "wait" && window != nullptr && IsWindowVisible(window)) {
                POINT origin = {0, 0};
                ClientToScreen(window, &origin);
                printf("%ld %ld\n", origin.x, origin.y);
                return 0;
            }
            if (GetTickCount() > deadline) {
                return 1;
            }
            Sleep(50);
        }
    }
    HWND window = mainWindow();
    if (window == nullptr) {
        return 1;
    }
    if (command == "press" && argc >= 5) {
        return pressInDialog(window, argv[2], atof(argv[3]), static_cast<int>(number(argv[4])));
    }
    if (command == "settext" && argc >= 6) {
        return setDialogText(window, argv[2], atof(argv[3]), static_cast<int>(number(argv[4])), argv[5]);
    }
    if (command == "post" && argc >= 5) {
        return PostMessageA(window, number(argv[2]), number(argv[3]), number(argv[4])) ? 0 : 1;
    }
    if (command == "send" && argc >= 5) {
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutA(window, number(argv[2]), number(argv[3]), number(argv[4]), SMTO_NORMAL, 10000, &result)) {
            return 1;
        }
        printf("%ld\n", static_cast<long>(result));
        return 0;
    }
    if (command == "key" && argc >= 3) {
        return PostMessageA(window, WM_KEYDOWN, number(argv[2]), 1) ? 0 : 1;
    }
    if (command == "rect") {
        RECT place;
        if (!GetWindowRect(window, &place)) {
            return 1;
        }
        printf("%ld %ld %ld %ld\n", place.left, place.top, place.right, place.bottom);
        return 0;
    }
    if (command == "alpha") {
        BYTE alpha = 0;
        DWORD flags = 0;
        if (GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) && (flags & LWA_ALPHA) != 0) {
            printf("%d\n", alpha);
        } else {
            printf("none\n");
        }
        return 0;
    }
    if (command == "visible") {
        printf("%d\n", IsWindowVisible(window) ? 1 : 0);
        return 0;
    }
    if (command == "tab") {
        HWND strip = tabStrip(window);
        if (strip == nullptr) {
            return 1;
        }
        printf("%ld %ld\n", static_cast<long>(SendMessageA(strip, TCM_GETCURSEL, 0, 0)),
               static_cast<long>(SendMessageA(strip, TCM_GETITEMCOUNT, 0, 0)));
        return 0;
    }
    if (command == "box") {
        return waitForBox(window, argc > 2 ? atof(argv[2]) : 5, argc > 3 ? static_cast<int>(number(argv[3])) : IDOK);
    }
    if (command == "hook") {
        HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, "ZELK_HOOK_SHARED_X64");
        const unsigned char* block =
            mapping != nullptr ? static_cast<const unsigned char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 24)) : nullptr;
        if (block == nullptr) {
            printf("none\n");
        } else {
            unsigned long long hook = 0, target = 0;
            unsigned message = 0;
            int menus = 0;
            memcpy(&hook, block, 8);
            memcpy(&target, block + 8, 8);
            memcpy(&message, block + 16, 4);
            memcpy(&menus, block + 20, 4);
            printf("%d %d 0x%X %d\n", hook != 0 ? 1 : 0, target == reinterpret_cast<uintptr_t>(window) ? 1 : 0, message,
                   menus);
            UnmapViewOfFile(block);
        }
        if (mapping != nullptr) {
            CloseHandle(mapping);
        }
        return 0;
    }
    if (command == "scroll") {  // the grid scroll bar's range maximum and page
        HWND bar = FindWindowExA(window, nullptr, "ScrollBar", nullptr);
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        if (bar == nullptr || !GetScrollInfo(bar, SB_CTL, &info)) {
            return 1;
        }
        printf("%d %u\n", info.nMax, info.nPage);
        return 0;
    }
    if (command == "menu") {
        bool open = false;
        EnumWindows(findMenu, reinterpret_cast<LPARAM>(&open));
        printf("%d\n", open ? 1 : 0);
        return 0;
    }
    return 2;
}
