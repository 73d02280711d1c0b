// Helper processes of the hook tests:
//   hook_probe window X Y W H    a topmost window of a CS_DBLCLKS class at that place, until
//                                the event "ZelkHookProbe.quit.window" is set
//   hook_probe launcher FOLDER   a second launcher: starts the mouse hook with the library in
//                                FOLDER and its own window as the target, until the event
//                                "ZelkHookProbe.quit.launcher" is set; then unloads it the way
//                                the launcher's shutdown does
// Each sets "ZelkHookProbe.<mode>" once it is up. Exit code 0 on success.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/program_paths.h"
#include "base/text.h"
#include "popup/hook_loader.h"
#include "support/test_system.h"
#include "win/show_message.h"

namespace {
int WINAPI noBox(HWND, LPCSTR, LPCSTR, UINT)
{
    return IDOK;
}

HANDLE openEvent(const std::string& name)
{
    return OpenEventA(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, name.c_str());
}

// Serves the thread's windows until the quit event is set.
void runUntil(HANDLE quit)
{
    for (;;) {
        DWORD woke = MsgWaitForMultipleObjects(1, &quit, FALSE, 20000, QS_ALLINPUT);
        if (woke != WAIT_OBJECT_0 + 1) {
            return;  // quit, or nobody asked for 20 s
        }
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
    }
}

HWND createWindow(const char* className, UINT classStyle, DWORD exStyle, DWORD style, int x, int y, int w, int h)
{
    WNDCLASSA wc{};
    wc.style = classStyle;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = className;
    RegisterClassA(&wc);
    return CreateWindowExA(exStyle, className, className, style, x, y, w, h, nullptr, nullptr, wc.hInstance,
                           nullptr);
}
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        return 2;
    }
    std::string mode = argv[1];
    HANDLE ready = openEvent("ZelkHookProbe." + mode);
    HANDLE quit = openEvent("ZelkHookProbe.quit." + mode);
    if (ready == nullptr || quit == nullptr) {
        return 2;
    }
    if (mode == "window" && argc >= 6) {
        HWND window = createWindow("ZelkHookProbeDoubleClicks", CS_DBLCLKS, WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE,
                                   atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]));
        if (window == nullptr) {
            return 3;
        }
        UpdateWindow(window);
        SetEvent(ready);
        runUntil(quit);
        return 0;
    }
    if (mode == "launcher") {
        TestSystemInUse.messageBox = noBox;
        copyText(ExecutableFolder, sizeof ExecutableFolder, argv[2]);
        HWND window = createWindow("ZelkHookProbeLauncher", 0, 0, WS_POPUP, 0, 0, 10, 10);
        if (window == nullptr || startMouseHook(window, GetModuleHandleA(nullptr), nullptr) != 1) {
            return 3;
        }
        SetEvent(ready);
        runUntil(quit);
        unloadHookLibrary();
        return HookLibraryInUse.module == nullptr ? 0 : 4;
    }
    return 2;
}
