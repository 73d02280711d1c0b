#include "popup/hook_loader.h"

#include "settings/settings_tables.h"
#include "ui/window_messages.h"
#include "ui/window_timer_ids.h"
#include "win/show_message.h"
#include "win/system_library.h"

HookLibrary HookLibraryInUse;

int loadHookLibrary()
{
    unloadHookLibrary();
    HMODULE module = loadProgramLibrary(HookLibraryFileName);
    if (module == nullptr) {
        return 0;
    }
    HookLibrary library;
    library.module = module;
    library.setSendMouseActionInfo =
        libraryFunction<decltype(library.setSendMouseActionInfo)>(module, "setSendMouseActionInfo");
    library.setMouseHook = libraryFunction<decltype(library.setMouseHook)>(module, "setMouseHook");
    library.unMouseHook = libraryFunction<decltype(library.unMouseHook)>(module, "unMouseHook");
    library.isMouseHooking = libraryFunction<decltype(library.isMouseHooking)>(module, "isMouseHooking");
    library.setClosePopupMenuFlg =
        libraryFunction<decltype(library.setClosePopupMenuFlg)>(module, "setClosePopupMenuFlg");
    if (library.setSendMouseActionInfo == nullptr || library.setMouseHook == nullptr ||
        library.unMouseHook == nullptr || library.isMouseHooking == nullptr ||
        library.setClosePopupMenuFlg == nullptr) {
        FreeLibrary(module);
        return 0;
    }
    HookLibraryInUse = library;
    HookLibraryInUse.setClosePopupMenuFlg(0);
    return 1;
}

void unloadHookLibrary()
{
    if (HookLibraryInUse.module == nullptr) {
        return;
    }
    if (HookLibraryInUse.isMouseHooking() == 1) {
        HookLibraryInUse.unMouseHook();
    }
    FreeLibrary(HookLibraryInUse.module);
    HookLibraryInUse = HookLibrary{};
}

int startMouseHook(HWND mainWindow, HINSTANCE instance, TIMERPROC timerProcedure)
{
    if (loadHookLibrary() == 0) {
        showMessage(mainWindow, instance, CaptionError, MB_ICONHAND, HookLibraryMissingMessage);
        return 0;
    }
    if (HookLibraryInUse.setMouseHook() == 0) {
        showMessage(mainWindow, instance, CaptionError, MB_ICONHAND, HookNotSetMessage);
        return 0;
    }
    HookLibraryInUse.setSendMouseActionInfo(mainWindow, WheelDoubleClickMessage);
    if (InfoSettings.UseMouseWheelTimer != 0) {
        SetTimer(mainWindow, WheelPollTimerId, WheelPollInterval, timerProcedure);
    } else {
        KillTimer(mainWindow, WheelPollTimerId);
    }
    return 1;
}

void reclaimHookTarget(HWND mainWindow)
{
    if (HookLibraryInUse.module != nullptr && HookLibraryInUse.isMouseHooking() == 1) {
        HookLibraryInUse.setSendMouseActionInfo(mainWindow, WheelDoubleClickMessage);
    }
}

void setHookMenuOpen(bool open)
{
    if (HookLibraryInUse.module != nullptr) {
        HookLibraryInUse.setClosePopupMenuFlg(open ? 1 : 0);
    }
}
