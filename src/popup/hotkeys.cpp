#include "popup/hotkeys.h"

#include <cstring>

#include "win/hotkey_modifiers.h"
#include "base/run_mode.h"
#include "win/show_message.h"
#include "win/system_calls.h"
#include "win/program_windows.h"
#include "launch/launch_request.h"
#include "launch/shortcut_resolve.h"
#include "popup/hotkey_list.h"
#include "settings/settings_tables.h"

namespace {
constexpr int32_t ShiftFlag = 0x01;
constexpr int32_t ControlFlag = 0x02;
constexpr int32_t AltFlag = 0x04;
bool ListShown = false;

UINT keyOf(int32_t value)
{
    return static_cast<UINT>(value) & 0xFF;
}

bool registerOne(int id, int32_t value, int32_t windowsKey)
{
    return RegisterHotKey(MainWindow, id, launchHotKeyModifiers(value, windowsKey), keyOf(value)) != FALSE;
}

// MapVirtualKeyA gives no character for function and arrow keys; their names come from
// the keyboard layout instead.
bool keyName(uint32_t virtualKey, char* name, size_t capacity)
{
    UINT character = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_CHAR) & 0xFFFF;
    if (character >= 0x21 && character < 0x7F) {
        name[0] = static_cast<char>(character);
        name[1] = '\0';
        return true;
    }
    UINT scan = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
    return scan != 0 && GetKeyNameTextA(static_cast<LONG>(scan << 16), name, static_cast<int>(capacity)) > 0;
}
}

UINT launchHotKeyModifiers(int32_t value, int32_t windowsKey)
{
    return hotkeyModifiers(value & 0xFFFF) | (windowsKey != 0 ? MOD_WIN : 0);
}

void registerLaunchHotKeys()
{
    for (int n = 1; n <= 5; ++n) {
        const LaunchHotKeyRecord& record = HotKeySettings.Launch[n - 1];
        if ((record.HotKey & 0xFFFF) == 0 || record.HotKeyFilePath[0] == '\0') {
            continue;
        }
        if (!registerOne(FirstLaunchHotKeyId + n - 1, record.HotKey, record.HotKeyWindows)) {
            showMessage(MainWindow, ProgramInstance, CaptionError, MB_ICONHAND, HotKeyFailedMessage,
                        record.HotKeyFilePath);
        }
    }
    if ((HotKeySettings.HotkeyListHotKey & 0xFFFF) != 0) {
        registerOne(HotKeyListId, HotKeySettings.HotkeyListHotKey, HotKeySettings.HotkeyListWindowsKey);
    }
}

void unregisterLaunchHotKeys()
{
    for (int id = FirstLaunchHotKeyId; id <= LastLaunchHotKeyId; ++id) {
        UnregisterHotKey(MainWindow, id);
    }
    UnregisterHotKey(MainWindow, HotKeyListId);
}

int validateHotKey(int32_t value, int32_t windowsKey)
{
    const int32_t flags = (value >> 8) & 0xFF;
    const int held = ((flags & ShiftFlag) != 0) + ((flags & ControlFlag) != 0) + ((flags & AltFlag) != 0);
    if (windowsKey == 0 && held < 2) {
        return 0;
    }
    if (!registerOne(HotKeyProbeId, value, windowsKey)) {
        return 0;
    }
    UnregisterHotKey(MainWindow, HotKeyProbeId);
    return 1;
}

int launchHotKeyFile(int id)
{
    if (id < FirstLaunchHotKeyId || id > LastLaunchHotKeyId) {
        return 0;
    }
    const char* path = HotKeySettings.Launch[id - FirstLaunchHotKeyId].HotKeyFilePath;
    char folder[PathCapacity] = {};
    if (deriveWorkingFolder(folder, path) != 1) {
        folder[0] = '\0';
    }
    startLaunch(LaunchOwnerWindow, path, nullptr, folder, nullptr, 0);
    return 1;
}

void showHotKeyList(HWND mainWindow)
{
    if (ListShown) {
        return;
    }
    char text[HotKeyListCapacity];
    buildHotKeyListText(HotKeySettings, keyName, text, sizeof text);
    ListShown = true;
    const bool wasRunning = hasRunMode(CommandInProgress);
    setRunMode(CommandInProgress);
    systemMessageBox(mainWindow, text, "Zelk - HotKeyList", MB_TOPMOST);
    if (!wasRunning) {
        clearRunMode(CommandInProgress);
    }
    ListShown = false;
}
