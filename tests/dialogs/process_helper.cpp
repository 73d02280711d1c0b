// A helper process for the process monitor's tests: with "window" it shows a small top-level
// window and ends when the window is asked to close; with anything else it has no window.
// Either way it ends by itself after a minute.
#include <windows.h>

#include <cstring>

namespace {
LRESULT CALLBACK helperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    constexpr UINT LifetimeMs = 60000;
    if (std::strstr(commandLine, "window") == nullptr) {
        Sleep(LifetimeMs);
        return 2;
    }
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = helperProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "FinderProcessHelper";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("FinderProcessHelper", "helper", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 700, 120, 80,
                                nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 3;
    }
    SetTimer(window, 1, LifetimeMs, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER) {
            DestroyWindow(window);
            continue;
        }
        DispatchMessageA(&message);
    }
    return 0;
}
