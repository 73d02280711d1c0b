#include "app/schedule_parts.h"

#include "app/window_timers.h"
#include "model/item_store.h"
#include "popup/popup_commands.h"
#include "schedule/startup_timer.h"
#include "schedule/timer_dialogs.h"
#include "ui/after_dialog.h"

namespace {
constexpr int ReserveEntryCommand = 1049;

const ItemRecord* commandEntry()
{
    int32_t tab = -1;
    int32_t position = -1;
    if (!resolveCommandTarget(&tab, &position)) {
        return nullptr;
    }
    return itemAt(tab, position);
}
}  // namespace

void startTimerOnWindow(HWND window, bool fromStartupSwitch)
{
    startStartupTimer(window, fromStartupSwitch, mainTimerProc);
}

bool runScheduleEntryCommand(HWND window, int command)
{
    if (command != ReserveEntryCommand) {
        return false;
    }
    const ItemRecord* entry = commandEntry();
    if (entry == nullptr) {
        return true;
    }
    const ItemFields target = *entry;
    reserveEntryLaunch(window, target);
    refreshAfterDialog();
    return true;
}
