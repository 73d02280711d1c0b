/* Stand-ins for zelk_hook_x64.dll that the launcher must refuse or report: one whose
   hook cannot be set, and (FAKE_WITHOUT_MENU_FLAG) one that lacks an export. */
#include <windows.h>

__declspec(dllexport) int setMouseHook(void) { return 0; }
__declspec(dllexport) int unMouseHook(void) { return 0; }
__declspec(dllexport) int isMouseHooking(void) { return 0; }
__declspec(dllexport) int setSendMouseActionInfo(HWND window, UINT message)
{
    (void)window;
    (void)message;
    return 0;
}
#ifndef FAKE_WITHOUT_MENU_FLAG
__declspec(dllexport) int setClosePopupMenuFlg(int flag)
{
    (void)flag;
    return 1;
}
#endif
