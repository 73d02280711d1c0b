#include "ui/transparency.h"

namespace {
using LayeredAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

// Looked up at run time: systems without layered windows lack the function.
LayeredAttributesFunction layeredAttributesFunction()
{
    HMODULE user = GetModuleHandleA("user32.dll");
    if (user == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<LayeredAttributesFunction>(
        reinterpret_cast<void*>(GetProcAddress(user, "SetLayeredWindowAttributes")));
}
}  // namespace

bool applyTransparency(HWND window, int32_t alpha)
{
    LayeredAttributesFunction apply = layeredAttributesFunction();
    if (apply == nullptr || window == nullptr) {
        return false;
    }
    const bool allowed = alpha >= MinimumWindowAlpha && alpha <= 255;
    return apply(window, 0, static_cast<BYTE>(allowed ? alpha : 255), LWA_ALPHA) != FALSE;
}
