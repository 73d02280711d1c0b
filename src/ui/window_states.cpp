#include "ui/window_states.h"

#include "base/run_mode.h"
#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "ui/grid_sources.h"
#include "ui/layer_dialog.h"
#include "ui/main_window.h"
#include "ui/render_grid.h"
#include "ui/window_place.h"
#include "ui/window_timer_ids.h"
#include "win/program_windows.h"

WindowStateData WindowStates;

namespace {
constexpr UINT KeepPlace = SWP_NOMOVE | SWP_NOSIZE;
constexpr int DesktopBackground = 4;

bool pointStrictlyInside(const RECT& area, POINT point)
{
    return area.left < point.x && point.x < area.right && area.top < point.y && point.y < area.bottom;
}

bool popupMenuShown()
{
    HWND menu = FindWindowA("#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu);
}

bool layerClickActive() { return InfoSettings.LayerShow != 0 && LayerActivation == WA_CLICKACTIVE; }

bool layerActive() { return LayerActivation == WA_ACTIVE || LayerActivation == WA_CLICKACTIVE; }

void redrawAndInvalidate(HWND window)
{
    redrawGrid();
    InvalidateRect(window, nullptr, FALSE);
}

// A modal dialog is owned by the main window: it must never stay without it.
void keepDialogOwnerShown(HWND window)
{
    if (hasRunMode(ModalDialogOpen) && !IsWindowVisible(window)) {
        redrawAndInvalidate(window);
        ShowWindow(window, SW_SHOW);
    }
}

void followPointer(HWND window)
{
    POINT pointer = {};
    RECT frame = {};
    if (!GetCursorPos(&pointer) || !GetWindowRect(window, &frame)) {
        return;
    }
    const bool inside = pointStrictlyInside(frame, pointer);
    if (inside && !IsWindowVisible(window)) {
        ShowWindow(window, SW_SHOW);
        SetWindowPos(window, topMostOrder(), 0, 0, 0, 0, KeepPlace);
        SetForegroundWindow(window);
        SetFocus(window);
        redrawGrid();
    } else if (!inside && IsWindowVisible(window) && GetForegroundWindow() != window && !layerClickActive()) {
        if (InfoSettings.LayerShow != 0) {
            hideLayerDialog();
        }
        ShowWindow(window, SW_HIDE);
    }
}
}  // namespace

void rememberWindowRect(HWND window)
{
    RECT frame = {};
    if (window != nullptr && GetWindowRect(window, &frame)) {
        WindowStates.Remembered = frame;
        WindowStates.HasRemembered = true;
    }
}

bool rememberedWindowPlace(POINT* leftTop)
{
    if (!WindowStates.HasRemembered) {
        return false;
    }
    *leftTop = {WindowStates.Remembered.left, WindowStates.Remembered.top};
    return true;
}

void showMainWindow(HWND window)
{
    ShowWindow(window, SW_SHOW);
    if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
    }
    SetActiveWindow(window);
    SetForegroundWindow(window);
}

void hideMainWindow(HWND window)
{
    ShowWindow(window, SW_HIDE);
    hideLayerDialog();
}

void toggleTopMost(HWND window)
{
    InfoSettings.TopMost = InfoSettings.TopMost != 0 ? 0 : 1;
    SetWindowPos(window, topMostOrder(), 0, 0, 0, 0, KeepPlace);
}

void toggleMoveLock(HWND) { InfoSettings.MoveLock = InfoSettings.MoveLock != 0 ? 0 : 1; }

void toggleSizeLock(HWND) { InfoSettings.SizeLock = InfoSettings.SizeLock != 0 ? 0 : 1; }

void setAutoHide(HWND window, bool on)
{
    InfoSettings.MainWindowAutoHide = on ? 1 : 0;
    if (on) {
        setRunMode(AutoHideActive);
        SetTimer(window, AutoHideTimerId, AutoHidePeriod, WindowStates.TimerProcedure);
    } else {
        clearRunMode(AutoHideActive);
        KillTimer(window, AutoHideTimerId);
    }
}

void onAutoHideTick(HWND window)
{
    if (hasRunMode(CommandInProgress)) {
        return;
    }
    if (!hasRunMode(ShownAtCursor | MenuLoopActive | ModalDialogOpen) && !popupMenuShown()) {
        followPointer(window);
    }
    keepDialogOwnerShown(window);
}

void onMainKillFocus(HWND window)
{
    if (!hasRunMode(ModalDialogOpen | MenuLoopActive)) {
        if (hasRunMode(AutoHideActive) && !hasRunMode(CommandInProgress) &&
            (InfoSettings.LayerShow == 0 || !layerActive())) {
            SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        const bool layerInFront = InfoSettings.LayerShow != 0 && LayerDialog != nullptr &&
                                  GetForegroundWindow() == LayerDialog;
        if (hasRunMode(ShownAtCursor) && !layerInFront) {
            clearRunMode(ShownAtCursor);
            SetWindowPos(window, topMostOrder(), WindowStates.Remembered.left, WindowStates.Remembered.top, 0, 0,
                         SWP_NOSIZE);
        }
    }
    if (InfoSettings.LayerShow != 0 && !layerActive() && LayerDialog != nullptr && IsWindowVisible(LayerDialog)) {
        ShowWindow(LayerDialog, SW_HIDE);
        redrawAndInvalidate(window);
    }
}

void onMainActivate(HWND window, WPARAM)
{
    refreshLayerDialog();
    redrawAndInvalidate(window);
}

void onMainMove(HWND window)
{
    if (!hasRunMode(ShownAtCursor)) {
        rememberWindowRect(window);
    }
    if (InfoSettings.MoveDraw != 0) {
        const TabDrawSettings* draw = gridDrawSettings();
        if (draw != nullptr && draw->TabDrawUseColor == DesktopBackground) {
            redrawGrid();
        }
        InvalidateRect(window, nullptr, FALSE);
    }
    followMainWindowWithLayer();
}

void callUpAtPointer(HWND window)
{
    POINT pointer = {};
    GetCursorPos(&pointer);
    if (!hasRunMode(ShownAtCursor)) {
        rememberWindowRect(window);
    }
    setRunMode(ShownAtCursor);
    SetWindowPos(window, topMostOrder(), pointer.x, pointer.y, 0, 0, SWP_NOSIZE);
    keepInWorkArea(window);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(window);
    if (layerDialogUsable()) {
        refreshLayerDialog();
        redrawAndInvalidate(window);
    }
}

void placeByKey(HWND window, WPARAM key)
{
    RECT work = {}, frame = {}, client = {};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(window, &frame) ||
        !GetClientRect(window, &client)) {
        return;
    }
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    int left = frame.left;
    int top = frame.top;
    bool corner = true;
    switch (key) {
    case '1': left = 0; top = 0; break;
    case '2': left = work.right - width; top = 0; break;
    case '3': left = 0; top = work.bottom - height; break;
    case '4': left = work.right - width; top = work.bottom - height; break;
    case 'W': left = work.right / 2 - client.right / 2; corner = false; break;
    case 'Q': top = work.bottom / 2 - client.bottom / 2; corner = false; break;
    default: return;
    }
    SetWindowPos(window, topMostOrder(), left, top, 0, 0, SWP_NOSIZE);
    if (corner) {
        keepInWorkArea(window);
    }
}
