#include "app/dialog_parts.h"

#include "app/window_timers.h"
#include "base/hook_fill.h"
#include "dialogs/item_commands.h"
#include "dialogs/option_pages.h"

void installDialogParts()
{
    fillPart(OptionLinks.timerProcedure, &MainTimerProcedure);
}

bool runDialogItemCommand(HWND window, int command)
{
    if (OptionLinks.timerProcedure == nullptr) {
        fillPart(OptionLinks.timerProcedure, &MainTimerProcedure);
    }
    return runItemCommand(window, command);
}
