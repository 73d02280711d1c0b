#include "app/states_parts.h"

#include "app/window_timers.h"
#include "popup/hook_loader.h"
#include "ui/grid_sources.h"
#include "ui/layer_dialog.h"
#include "ui/notify_icon.h"
#include "ui/window_drag.h"
#include "ui/window_parts.h"
#include "ui/window_states.h"
#include "win/program_windows.h"

namespace {
void addIcon(HWND window) { addNotifyIcon(window); }

void onActivated(HWND window, WPARAM wParam)
{
    onMainActivate(window, wParam);
    reclaimHookTarget(window);
}
}  // namespace

void installStatesParts()
{
    if (WindowStates.TimerProcedure == nullptr) {
        WindowStates.TimerProcedure = mainTimerProc;
    }

    WindowPartHooks& parts = WindowParts;
    fillPart(parts.addNotifyIcon, addIcon);
    fillPart(parts.readdNotifyIcon, readdNotifyIcon);
    fillPart(parts.onNotifyIcon, onNotifyIconMessage);
    fillPart(parts.onActivate, onActivated);
    fillPart(parts.onMove, onMainMove);
    fillPart(parts.onKillFocus, onMainKillFocus);
    fillPart(parts.onAutoHideTimer, onAutoHideTick);
    fillPart(parts.startDrag, startWindowDrag);
    fillPart(parts.endDrag, endWindowDrag);
    fillPart(parts.onDragMove, onWindowDragMove);
    fillPart(parts.hideMainWindow, hideMainWindow);
    fillPart(parts.toggleTopMost, toggleTopMost);
    fillPart(parts.toggleMoveLock, toggleMoveLock);
    fillPart(parts.toggleSizeLock, toggleSizeLock);
    fillPart(parts.setAutoHide, setAutoHide);
    fillPart(parts.placeWindow, placeByKey);
    fillPart(parts.windowToPointer, callUpAtPointer);
    fillPart(parts.refreshLayerDialog, refreshLayerDialog);
    fillPart(parts.layerDialogProc, static_cast<DLGPROC>(layerDialogProc));

    GridWindowSide& side = GridWindowSideInUse;
    fillPart(side.layerIconPlace, layerIconPlace);
    fillPart(side.updateLayer, updateShownLayerDialog);
    fillPart(side.showLayer, refreshLayerDialog);
    fillPart(side.rememberedWindowPlace, rememberedWindowPlace);
}
