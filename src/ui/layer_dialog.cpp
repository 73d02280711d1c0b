#include "ui/layer_dialog.h"

#include <windowsx.h>

#include "base/run_mode.h"
#include "cache/bitmap_holder.h"
#include "settings/settings_tables.h"
#include "ui/main_window.h"
#include "ui/render_grid.h"
#include "ui/window_drag.h"
#include "win/program_windows.h"
#include "win/scoped_win.h"

LayerImageState LayerImage;
WPARAM LayerActivation = 0;

namespace {
constexpr int HalfImage = LayerImageSize / 2;

bool mainWindowShown() { return MainWindow != nullptr && IsWindowVisible(MainWindow); }

bool layerShown() { return LayerDialog != nullptr && IsWindowVisible(LayerDialog); }

void placeLayer(HWND layer)
{
    RECT main = {}, work = {};
    if (MainWindow == nullptr || !GetWindowRect(MainWindow, &main) ||
        !SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        return;
    }
    const POINT place = layerDialogPlace(main, work, Grid.Layout, Grid.Cursor);
    MoveWindow(layer, place.x, place.y, LayerImageSize, LayerImageSize, TRUE);
}

void showAndPlace(HWND layer)
{
    if (!IsWindowVisible(layer)) {
        EnableWindow(layer, TRUE);
        ShowWindow(layer, SW_SHOWNA);
    }
    placeLayer(layer);
}

void placeIfShown(HWND layer)
{
    if (IsWindowVisible(layer)) {
        placeLayer(layer);
    }
}

void refresh(bool mayShow)
{
    if (LayerDialog == nullptr) {
        return;
    }
    if (!layerDialogUsable() || !mainWindowShown()) {
        if (layerShown()) {
            hideLayerDialog();
        }
        return;
    }
    if (mayShow || layerShown()) {
        drawLayerImage(LayerImage, LayerDialog, mayShow ? showAndPlace : placeIfShown);
    }
}
}  // namespace

bool layerDialogUsable()
{
    const GridLayout& layout = Grid.Layout;
    const bool statusBar = InfoSettings.StatusBarShow != 0 ||
                           (MainChildren.StatusBar != nullptr && IsWindowVisible(MainChildren.StatusBar));
    return InfoSettings.LayerShow != 0 && (layout.Rows == 1 || layout.Columns == 1) && !statusBar &&
           !hasRunMode(ModalDialogOpen);
}

POINT layerDialogPlace(const RECT& mainWindow, const RECT& workArea, const GridLayout& layout,
                       const GridCursor& cursor)
{
    POINT place = {mainWindow.left + cursor.Column * layout.CellWidth,
                   mainWindow.top + cursor.Row * layout.CellHeight - HalfImage};
    if (layout.Rows == 1) {
        if (workArea.top >= place.y) {
            place.y = mainWindow.bottom - HalfImage;
        }
        place.x += layout.CellWidth / 2 - HalfImage;
    } else {
        place.x -= HalfImage;
        if (workArea.left >= place.x) {
            place.x = mainWindow.right - HalfImage;
        }
        place.y += layout.CellHeight / 2;
    }
    return place;
}

void refreshLayerDialog() { refresh(true); }

void updateShownLayerDialog() { refresh(false); }

void followMainWindowWithLayer()
{
    if (LayerDialog == nullptr) {
        return;
    }
    if (!layerDialogUsable()) {
        if (layerShown()) {
            hideLayerDialog();
        }
    } else if (layerShown()) {
        placeLayer(LayerDialog);
    }
}

void hideLayerDialog()
{
    if (LayerDialog != nullptr) {
        EnableWindow(LayerDialog, FALSE);
        ShowWindow(LayerDialog, SW_HIDE);
    }
}

bool layerIconPlace(POINT* clientPlace)
{
    RECT layer = {};
    if (MainWindow == nullptr || !layerShown() || !layerDialogUsable() || !GetWindowRect(LayerDialog, &layer)) {
        return false;
    }
    POINT place = {layer.left, layer.top};
    if (!ScreenToClient(MainWindow, &place)) {
        return false;
    }
    *clientPlace = place;
    return true;
}

namespace LayerHandlers {
namespace {
// The answer of a handled message that carries a result.
INT_PTR answer(HWND dialog, LRESULT result)
{
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, result);
    return TRUE;
}

// A point of the view as the main window's client sees it.
LPARAM toMainClient(HWND dialog, LPARAM lParam)
{
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    MapWindowPoints(dialog, MainWindow, &point, 1);
    return MAKELPARAM(point.x, point.y);
}

void redrawMain()
{
    redrawGrid();
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}
}  // namespace

INT_PTR onPaint(HWND dialog, UINT, WPARAM, LPARAM)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (LayerImage.Image != nullptr && LayerImage.Image->MemoryDC != nullptr) {
        BitBlt(dc, 0, 0, LayerImageSize, LayerImageSize, LayerImage.Image->MemoryDC, 0, 0, SRCCOPY);
    }
    EndPaint(dialog, &paint);
    return TRUE;
}

INT_PTR onNotify(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return answer(dialog, MainWindow != nullptr ? SendMessageA(MainWindow, message, wParam, lParam) : 0);
}

INT_PTR onActivate(HWND dialog, UINT, WPARAM wParam, LPARAM)
{
    LayerActivation = LOWORD(wParam);
    if (LayerActivation != WA_INACTIVE && !mainWindowShown()) {
        ShowWindow(dialog, SW_HIDE);
    }
    return TRUE;
}

INT_PTR postToMain(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (MainWindow != nullptr) {
        PostMessageA(MainWindow, message, wParam, lParam);
    }
    return TRUE;
}

// Clicks land on the cell's place, so they arrive as clicks on the cell.
INT_PTR postPointToMain(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return postToMain(dialog, message, wParam, toMainClient(dialog, lParam));
}

// The view appears under the pointer after the first click on the cell: a second click
// on the view within the double-click time is the double click on the cell.
INT_PTR onLeftButtonDown(HWND dialog, UINT, WPARAM wParam, LPARAM lParam)
{
    const DWORD since = static_cast<DWORD>(GetMessageTime()) - WindowDrag.PressTime;
    if (since <= GetDoubleClickTime()) {
        postToMain(dialog, WM_LBUTTONDBLCLK, wParam, toMainClient(dialog, lParam));
    }
    return TRUE;
}

INT_PTR onKillFocus(HWND dialog, UINT message, WPARAM, LPARAM)
{
    const bool mainInFront = MainWindow != nullptr && GetForegroundWindow() == MainWindow;
    if (hasRunMode(ShownAtCursor) && !mainInFront) {
        postToMain(dialog, message, 0, 0);
    }
    if (!mainInFront) {
        ShowWindow(dialog, SW_HIDE);
    }
    redrawMain();
    return TRUE;
}

INT_PTR onSize(HWND dialog, UINT, WPARAM, LPARAM lParam)
{
    if (LOWORD(lParam) != LayerImageSize || HIWORD(lParam) != LayerImageSize) {
        SetWindowPos(dialog, HWND_TOPMOST, 0, 0, LayerImageSize, LayerImageSize, SWP_NOMOVE);
    }
    return TRUE;
}

INT_PTR onInitDialog(HWND dialog, UINT, WPARAM, LPARAM)
{
    if (LayerImage.Image == nullptr) {
        LayerImage.Image = new CBitmapRgnDC;
    }
    ScopedWindowDc screen(dialog);
    if (LayerImage.Image->MemoryDC == nullptr) {
        LayerImage.Image->createBlank(screen.get(), LayerImageSize, LayerImageSize, true);
    }
    if (LayerImage.Image->MemoryDC != nullptr) {
        ScopedGdiObject<HBRUSH> key(CreateSolidBrush(LayerColourKey));
        RECT all = {0, 0, LayerImageSize, LayerImageSize};
        FillRect(LayerImage.Image->MemoryDC, &all, key.get());
    }
    LayerImage.LastHash = 0;
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner != nullptr) {
        SetForegroundWindow(owner);
        SetFocus(owner);
    }
    return FALSE;
}

INT_PTR onDestroy(HWND dialog, UINT, WPARAM, LPARAM)
{
    SetWindowRgn(dialog, nullptr, FALSE);
    if (LayerImage.Image != nullptr) {
        LayerImage.Image->releaseAll();
        delete LayerImage.Image;
        LayerImage.Image = nullptr;
    }
    LayerImage.LastHash = 0;
    return TRUE;
}

INT_PTR onEraseBackground(HWND dialog, UINT, WPARAM, LPARAM) { return answer(dialog, 1); }

INT_PTR byDefault(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

INT_PTR onImeNotify(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam >= 1 && wParam <= 5) {
        return answer(dialog, 1);
    }
    return answer(dialog, DefWindowProcA(dialog, message, wParam, lParam));
}
}  // namespace LayerHandlers

namespace {
struct LayerMessage {
    UINT Message;
    INT_PTR (*Handler)(HWND, UINT, WPARAM, LPARAM);
};

constexpr LayerMessage LayerMessageTable[] = {
    {WM_PAINT, LayerHandlers::onPaint},
    {WM_NOTIFY, LayerHandlers::onNotify},
    {WM_ACTIVATE, LayerHandlers::onActivate},
    {WM_LBUTTONDBLCLK, LayerHandlers::postPointToMain},
    {WM_MOUSEWHEEL, LayerHandlers::postToMain},
    {WM_RBUTTONUP, LayerHandlers::postPointToMain},
    {WM_KEYDOWN, LayerHandlers::postToMain},
    {WM_LBUTTONDOWN, LayerHandlers::onLeftButtonDown},
    {WM_KILLFOCUS, LayerHandlers::onKillFocus},
    {WM_SIZE, LayerHandlers::onSize},
    {WM_INITDIALOG, LayerHandlers::onInitDialog},
    {WM_DESTROY, LayerHandlers::onDestroy},
    {WM_ERASEBKGND, LayerHandlers::onEraseBackground},
    {WM_NCHITTEST, LayerHandlers::byDefault},
    {WM_IME_SETCONTEXT, LayerHandlers::byDefault},
    {WM_IME_STARTCOMPOSITION, LayerHandlers::byDefault},
    {WM_IME_COMPOSITION, LayerHandlers::byDefault},
    {WM_IME_ENDCOMPOSITION, LayerHandlers::byDefault},
    {WM_IME_NOTIFY, LayerHandlers::onImeNotify},
};
static_assert(sizeof LayerMessageTable / sizeof LayerMessageTable[0] == 19);
}  // namespace

INT_PTR CALLBACK layerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    for (const LayerMessage& entry : LayerMessageTable) {
        if (entry.Message == message) {
            return entry.Handler(dialog, message, wParam, lParam);
        }
    }
    return FALSE;
}
