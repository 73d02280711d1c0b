/*
 * Gives a dialog one tooltip window that serves all its listed controls, and keeps the handle in a
 * window property so that the release call can find it.
 */
#include "ui/dialog_tooltips.h"

#include <commctrl.h>

namespace {
constexpr char TooltipProperty[] = "ZelkDialogTip";
constexpr int TooltipTextCapacity = 256;
}

void attachDialogTooltips(HWND dialog, HINSTANCE instance, const int* controls, size_t count)
{
    HWND tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog, nullptr, instance, nullptr);
    if (tooltip == nullptr) {
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        char text[TooltipTextCapacity];
        if (LoadStringA(instance, static_cast<UINT>(controls[i]), text, sizeof text) <= 0) {
            continue;
        }
        TTTOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        // uId holds a window handle, and the tooltip subclasses that control to see its mouse
        // messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = dialog;
        tool.uId = reinterpret_cast<UINT_PTR>(GetDlgItem(dialog, controls[i]));
        // The tooltip copies the text when the tool is added, so the buffer can be reused.
        tool.lpszText = text;
        SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SetPropA(dialog, TooltipProperty, tooltip);
}

void releaseDialogTooltips(HWND dialog)
{
    // RemovePropA also clears the property, so a second call does nothing.
    HWND tooltip = static_cast<HWND>(RemovePropA(dialog, TooltipProperty));
    if (tooltip != nullptr) {
        DestroyWindow(tooltip);
    }
}
