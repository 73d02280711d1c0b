/*
 * Shows the common colour dialog; the custom colours sit at file scope because the dialog writes
 * them back there.
 */
#include "ui/colour_choice.h"

#include <commdlg.h>

#include "win/system_calls.h"

namespace {
constexpr int CustomColourCount = 16;
COLORREF CustomColours[CustomColourCount] = {};
}

bool chooseColour(HWND owner, COLORREF& colour)
{
    CHOOSECOLORA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.rgbResult = colour;
    choice.lpCustColors = CustomColours;
    // Without CC_RGBINIT the dialog would ignore rgbResult as its starting colour.
    choice.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!systemChooseColour(&choice)) {
        return false;
    }
    colour = choice.rgbResult;
    return true;
}
