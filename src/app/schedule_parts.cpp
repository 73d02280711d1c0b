#include "app/schedule_parts.h"

#include "app/window_timers.h"
#include "model/item_store.h"
#include "popup/popup_commands.h"
#include "schedule/startup_timer.h"
#include "schedule/startup_timer_list.h"
#include "schedule/timer_dialogs.h"
#include "schedule/timer_waiter.h"
#include "ui/after_dialog.h"
#include "ui/window_parts.h"

namespace {
constexpr int ReserveEntryCommand = 1049;

void openTimerLaunches(HWND window)
{
    openTimerListDialog(window);
    refreshAfterDialog();
}

void startTimerOnWindow(HWND window, bool fromStartupSwitch)
{
    startStartupTimer(window, fromStartupSwitch, mainTimerProc);
}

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

void installScheduleParts()
{
    WindowPartHooks& window = WindowParts;
    fillPart(window.openTimerLaunches, openTimerLaunches);
    fillPart(window.onStartupTimer, onStartupTimer);
    fillPart(window.startStartupTimer, startTimerOnWindow);
}
