#include "app/dialog_parts.h"

#include "app/window_timers.h"
#include "dialogs/item_commands.h"
#include "dialogs/option_pages.h"
#include "dialogs/options_sheet.h"
#include "ui/window_parts.h"

void installDialogParts()
{
    WindowPartHooks& window = WindowParts;
    fillPart(window.openOptions, openOptionsSheet);
    fillPart(window.openStylePage, openStyleSheet);
    fillPart(OptionLinks.timerProcedure, &MainTimerProcedure);
}

bool runDialogItemCommand(HWND window, int command)
{
    if (OptionLinks.timerProcedure == nullptr) {
        fillPart(OptionLinks.timerProcedure, &MainTimerProcedure);
    }
    return runItemCommand(window, command);
}
