/* zelk_hook_x64.dll: the system-wide mouse hook of the launcher. Windows loads this
   library into every process that receives mouse input, so it is plain C without the
   C run-time (its entry point is DllMain itself) and imports only kernel32 and user32.
   It keeps its state in the shared block and talks to the launcher only by posting. */
#include <windows.h>

#include "hook/hook_procedure.h"
#include "hook/hook_shared.h"

/* State of this copy; every process that loads the library has its own. */
static HINSTANCE ModuleInstance;
static HANDLE AttachMapping;       /* keeps the block alive while this copy is loaded */
static ZelkHookShared* AttachView; /* the block, mapped once for the hook procedure */
static HHOOK OwnHook;              /* the hook this copy set; the only one it removes */
static HWND OwnTarget;             /* the window this copy stored at offset 8 */
static int Hooking;
static ZelkHookWindowFunctions SystemFunctions;

int setMouseHook(void);
int unMouseHook(void);
int isMouseHooking(void);
int setSendMouseActionInfo(HWND window, UINT message);
int setClosePopupMenuFlg(int flag);

/* Runs for every mouse message of every program. The block stays mapped for the life of
   this copy: opening and mapping it per message made the hook about ten times as costly
   as one that only passes the message on (bench/hook). */
static LRESULT CALLBACK mouseHookProcedure(int code, WPARAM wParam, LPARAM lParam)
{
    return zelkHookProcedure(&SystemFunctions, AttachView, code, wParam, lParam);
}

/* Another launcher (two may run with "Mutex" 0) may have stored its own values since;
   those stay. */
static void forgetOwnValues(ZelkHookShared* view)
{
    if (OwnHook != NULL) {
        InterlockedCompareExchangePointer((PVOID volatile*)&view->hookHandle, NULL, OwnHook);
    }
    if (OwnTarget != NULL) {
        InterlockedCompareExchangePointer((PVOID volatile*)&view->targetWindow, NULL, OwnTarget);
        OwnTarget = NULL;
    }
}

int setMouseHook(void)
{
    ZelkSharedAccess access;
    if (!zelkOpenShared(&access)) {
        return 0;
    }
    if (!Hooking) {
        OwnHook = SetWindowsHookExA(WH_MOUSE, mouseHookProcedure, ModuleInstance, 0);
        Hooking = OwnHook != NULL;
    }
    /* A failed attempt leaves another launcher's handle in place. */
    if (OwnHook != NULL) {
        access.view->hookHandle = OwnHook;
    }
    zelkCloseShared(&access);
    return Hooking;
}

int unMouseHook(void)
{
    ZelkSharedAccess access;
    if (!zelkOpenShared(&access)) {
        return 0;
    }
    int result = 0;
    forgetOwnValues(access.view);
    if (OwnHook != NULL && UnhookWindowsHookEx(OwnHook)) {
        OwnHook = NULL;
        Hooking = 0;
        result = 1;
    }
    zelkCloseShared(&access);
    return result;
}

int isMouseHooking(void)
{
    ZelkSharedAccess access;
    if (!zelkOpenShared(&access)) {
        return 0;
    }
    zelkCloseShared(&access);
    return Hooking;
}

int setSendMouseActionInfo(HWND window, UINT message)
{
    ZelkSharedAccess access;
    if (!zelkOpenShared(&access)) {
        return 0;
    }
    access.view->actionMessage = message;
    access.view->targetWindow = window;
    OwnTarget = window;
    zelkCloseShared(&access);
    return 0;
}

int setClosePopupMenuFlg(int flag)
{
    ZelkSharedAccess access;
    if (!zelkOpenShared(&access)) {
        return 0;
    }
    access.view->closeMenusFlag = flag;
    zelkCloseShared(&access);
    return 1;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        ModuleInstance = instance;
        DisableThreadLibraryCalls(instance);
        zelkSystemWindowFunctions(&SystemFunctions);
        AttachMapping = zelkCreateShared();
        AttachView = zelkMapShared(AttachMapping);
    } else if (reason == DLL_PROCESS_DETACH) {
        if (AttachView != NULL) {
            forgetOwnValues(AttachView);
            UnmapViewOfFile(AttachView);
            AttachView = NULL;
        }
        if (AttachMapping != NULL) {
            CloseHandle(AttachMapping);
            AttachMapping = NULL;
        }
    }
    return TRUE;
}
