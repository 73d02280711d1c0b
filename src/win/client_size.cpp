#include "win/client_size.h"

void setClientSize(HWND window, int width, int height)
{
    if (height < 0) {
        return;
    }
    constexpr UINT Flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(window, nullptr, 0, 0, width, height, Flags);
    RECT client = {};
    GetClientRect(window, &client);
    SetWindowPos(window, nullptr, 0, 0, width * 2 - (client.right - client.left),
                 height * 2 - (client.bottom - client.top), Flags);
}
