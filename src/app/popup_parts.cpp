#include "app/popup_parts.h"

#include <windows.h>
#include <mmsystem.h>

#include "app/lifecycle_hooks.h"
#include "base/hook_fill.h"
#include "popup/hotkeys.h"
#include "popup/popup_launcher.h"
#include "popup/popup_menu_list.h"
#include "popup/wheel_press.h"
#include "settings/settings_tables.h"
#include "win/program_windows.h"

namespace {
WheelPress Wheel;

bool stringTableCaption(int32_t id, char* caption, size_t capacity)
{
    return LoadStringA(ProgramInstance, static_cast<UINT>(id), caption, static_cast<int>(capacity)) > 0;
}

// A file of version 1.0 numbered its custom items from 1048.
bool loadListFromSettings()
{
    const bool firstVersion = InfoSettings.VersionMajor == 1 && InfoSettings.VersionMiner == 0;
    return loadPopupMenuList(firstVersion) == 1;
}
}

void onWheelPollTimer(HWND window)
{
    if (wheelPressPoll(Wheel, GetKeyState(VK_MBUTTON) < 0, timeGetTime())) {
        beginWheelOpen(Wheel);
        openPopupLauncher(window);
        endWheelOpen(Wheel);
    }
}

void installPopupParts()
{
    PopupMenuCaptions = stringTableCaption;

    LifecycleHooks& lifecycle = LifecycleHooksInUse;
    fillPart(lifecycle.clearPopupMenuList, clearPopupMenuList);
    fillPart(lifecycle.loadPopupMenuList, loadListFromSettings);
    fillPart(lifecycle.installDefaultPopupMenu, installDefaultPopupMenuList);
    fillPart(lifecycle.savePopupMenuList, savePopupMenuList);
    fillPart(lifecycle.registerFileHotkeys, registerLaunchHotKeys);
    fillPart(lifecycle.unregisterFileHotkeys, unregisterLaunchHotKeys);
}
