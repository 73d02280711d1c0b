#include "app/states_parts.h"

#include "app/lifecycle_hooks.h"
#include "app/window_timers.h"
#include "base/hook_fill.h"
#include "ui/grid_sources.h"
#include "ui/layer_dialog.h"
#include "ui/notify_icon.h"
#include "ui/window_states.h"
#include "win/program_windows.h"

namespace {
void removeIconAtShutdown() { removeNotifyIcon(MainWindow); }
}  // namespace

void installStatesParts()
{
    if (WindowStates.TimerProcedure == nullptr) {
        WindowStates.TimerProcedure = mainTimerProc;
    }

    GridSources& links = GridLinks;
    fillPart(links.layerIconPlace, layerIconPlace);
    fillPart(links.updateLayer, updateShownLayerDialog);
    fillPart(links.showLayer, refreshLayerDialog);
    fillPart(links.rememberedWindowPlace, rememberedWindowPlace);

    fillPart(LifecycleHooksInUse.removeNotifyIcon, removeIconAtShutdown);
}
