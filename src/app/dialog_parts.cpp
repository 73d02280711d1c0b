#include "app/dialog_parts.h"

#include "app/window_timers.h"
#include "base/hook_fill.h"
#include "dialogs/item_commands.h"
#include "dialogs/option_pages.h"

void installDialogParts()
{
    fillPart(OptionLinks.timerProcedure, static_cast<TIMERPROC>(mainTimerProc));
}

bool runDialogItemCommand(HWND window, int command)
{
    fillPart(OptionLinks.timerProcedure, static_cast<TIMERPROC>(mainTimerProc));
    return runItemCommand(window, command);
}
