#include "app/states_parts.h"

#include "app/window_timers.h"
#include "base/hook_fill.h"
#include "ui/grid_sources.h"
#include "ui/layer_dialog.h"
#include "ui/window_states.h"

void installStatesParts()
{
    if (WindowStates.TimerProcedure == nullptr) {
        WindowStates.TimerProcedure = mainTimerProc;
    }

    GridWindowSide& side = GridWindowSideInUse;
    fillPart(side.layerIconPlace, layerIconPlace);
    fillPart(side.updateLayer, updateShownLayerDialog);
    fillPart(side.showLayer, refreshLayerDialog);
    fillPart(side.rememberedWindowPlace, rememberedWindowPlace);
}
