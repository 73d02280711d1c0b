#include "app/main_messages.h"

#include "app/lifecycle.h"
#include "app/main_handlers.h"
#include "ui/window_messages.h"
#include "win/dwm_api.h"

namespace {
LRESULT onClose(HWND window, UINT, WPARAM, LPARAM)
{
    shutdown(window, ShutdownCause::Close);
    return 0;
}

LRESULT onQueryEndSessionMessage(HWND window, UINT, WPARAM, LPARAM)
{
    return onQueryEndSession(window);
}

LRESULT onEndSessionMessage(HWND, UINT, WPARAM wParam, LPARAM)
{
    return onEndSession(wParam);
}

// Searched from the first entry. The window's own handlers (MainHandlers) and those that
// also reach the window states, the popup launcher or the hooks (ProgramHandlers). "TaskbarCreated" has no fixed number; the procedure asks
// for it before the table (its number, 0xC000 or above, is none of the table's).
constexpr MessageEntry MainMessageTable[] = {
    {WM_PAINT, MainHandlers::onPaint},
    {WM_DRAWITEM, ProgramHandlers::onDrawItem},
    {WM_ACTIVATE, ProgramHandlers::onActivate},
    {WM_MEASUREITEM, ProgramHandlers::onMeasureItem},
    {WM_LBUTTONUP, ProgramHandlers::onLeftButtonUp},
    {WM_LBUTTONDOWN, ProgramHandlers::onLeftButtonDown},
    {WM_RBUTTONUP, ProgramHandlers::onRightButtonUp},
    {WM_RBUTTONDOWN, MainHandlers::onRightButtonDown},
    {WM_MOUSEMOVE, ProgramHandlers::onMouseMove},
    {WM_LBUTTONDBLCLK, MainHandlers::onLeftButtonDoubleClick},
    {WM_MOUSEWHEEL, MainHandlers::onMouseWheel},
    {WM_KEYDOWN, ProgramHandlers::onKeyDown},
    {WM_COMMAND, MainHandlers::onCommandMessage},
    {WM_MENUSELECT, ProgramHandlers::onMenuSelect},
    {WM_MENURBUTTONUP, ProgramHandlers::onMenuRightButtonUp},
    {WM_VSCROLL, MainHandlers::onVerticalScroll},
    {WM_DROPFILES, MainHandlers::onDropFilesMessage},
    {WM_NOTIFY, MainHandlers::onNotify},
    {WM_CREATE, ProgramHandlers::onCreate},
    {WM_DESTROY, MainHandlers::onDestroy},
    {WM_CLOSE, onClose},
    {WM_QUERYENDSESSION, onQueryEndSessionMessage},
    {WM_ENDSESSION, onEndSessionMessage},
    {WM_ERASEBKGND, nullptr},
    {WM_MOVE, ProgramHandlers::onMove},
    {WM_SIZE, MainHandlers::onSize},
    {WM_SYSCOMMAND, ProgramHandlers::onSystemCommand},
    {WM_HOTKEY, ProgramHandlers::onHotKey},
    {WM_KILLFOCUS, ProgramHandlers::onKillFocus},
    {WM_ENTERMENULOOP, ProgramHandlers::onEnterMenuLoop},
    {WM_EXITMENULOOP, ProgramHandlers::onExitMenuLoop},
    {NotifyIconMessage, ProgramHandlers::onNotifyIcon},
    {ShutdownMessage, MainHandlers::onShutdownRequest},
    {ForcedShutdownMessage, MainHandlers::onShutdownRequest},
    {RestartMessage, MainHandlers::onShutdownRequest},
    {ForcedRestartMessage, MainHandlers::onShutdownRequest},
    {LogOffMessage, MainHandlers::onShutdownRequest},
    {IgnoredMessage, nullptr},
    {CommandEndedMessage, ProgramHandlers::onCommandEnded},
    {WheelDoubleClickMessage, ProgramHandlers::onWheelDoubleClick},
    {WM_IME_SETCONTEXT, nullptr},
    {WM_IME_STARTCOMPOSITION, nullptr},
    {WM_IME_COMPOSITION, nullptr},
    {WM_IME_ENDCOMPOSITION, nullptr},
    {WM_IME_NOTIFY, MainHandlers::onImeNotify},
};
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != 0 && message == TaskbarCreatedMessage) {
        return ProgramHandlers::onTaskbarCreated(window, message, wParam, lParam);
    }
    MessageHandler handler = nullptr;
    if (findMainMessageHandler(message, &handler)) {
        return handler != nullptr ? handler(window, message, wParam, lParam) : 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool findMainMessageHandler(UINT message, MessageHandler* handler)
{
    for (const MessageEntry& entry : MainMessageTable) {
        if (entry.Message == message) {
            *handler = entry.Handler;
            return true;
        }
    }
    return false;
}

size_t mainMessageCount()
{
    return sizeof MainMessageTable / sizeof MainMessageTable[0];
}
