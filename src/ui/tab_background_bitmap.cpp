// The bitmap side of the background dialog's buttons: which bitmap the tab shows, and which
// region-cache entries go when it moves on to another one. An entry is dropped by the path
// it was stored under, never by what the holder happens to show at that moment.
#include "ui/tab_background_dialog.h"

#include <cstring>

#include "base/path_expand.h"
#include "base/path_match.h"
#include "cache/tab_backgrounds.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
HINSTANCE dialogInstance() { return ProgramInstance != nullptr ? ProgramInstance : GetModuleHandleA(nullptr); }

bool samePath(const char* a, const char* b)
{
    char first[PathCapacity];
    char second[PathCapacity];
    return a[0] != '\0' && b[0] != '\0' && expandEnvironmentPath(first, sizeof first, a, std::strlen(a)) == 0 &&
           expandEnvironmentPath(second, sizeof second, b, std::strlen(b)) == 0 &&
           comparePathNoCase(first, second) == 0;
}

void dropUnlessEmpty(int32_t tab, const char* path)
{
    if (path[0] != '\0') {
        dropRegionCacheEntry(tab, path);
    }
}

// After a failed load the holder is empty: it gets back what it showed before.
void reloadShownBitmap(const TabBackgroundDialogState& state)
{
    const bool preview = state.PreviewLoaded;
    const char* path = preview ? state.PreviewPath : state.LoadedPath;
    const char* relative = preview ? state.PreviewRelative : state.LoadedRelative;
    const bool region = (preview ? state.Working.TabUseBitmapRgn : state.Saved.TabUseBitmapRgn) != 0;
    if (path[0] == '\0' || loadTabBackground(path, relative, state.Tab, region) == 0) {
        if (CBitmapRgnDC* holder = TabRecords[state.Tab].Background) {
            holder->releaseAll();
        }
    }
}

bool loadWorkingBitmap(HWND dialog, const TabBackgroundDialogState& state)
{
    const TabDrawSettings& w = state.Working;
    if (loadTabBackground(w.TabBitmapPath, w.TabBitmapRelative, state.Tab, w.TabUseBitmapRgn != 0) != 0) {
        return true;
    }
    reloadShownBitmap(state);
    showMessage(dialog, dialogInstance(), CaptionError, MB_ICONHAND, BitmapLoadFailedMessage, w.TabBitmapPath);
    return false;
}

void forgetPreview(TabBackgroundDialogState& state)
{
    state.PreviewLoaded = false;
    state.PreviewPath[0] = '\0';
    state.PreviewRelative[0] = '\0';
}
}  // namespace

bool applyBackgroundBitmap(HWND dialog, TabBackgroundDialogState& state)
{
    const TabDrawSettings& w = state.Working;
    if (w.TabUseBitmap == 0 || w.TabBitmapPath[0] == '\0') {
        return true;
    }
    if (!loadWorkingBitmap(dialog, state)) {
        return false;
    }
    if (state.PreviewLoaded && !samePath(state.PreviewPath, w.TabBitmapPath)) {
        dropRegionCacheEntry(state.Tab, state.PreviewPath);
    }
    if (samePath(w.TabBitmapPath, state.LoadedPath)) {
        forgetPreview(state);
        return true;
    }
    state.PreviewLoaded = true;
    std::memcpy(state.PreviewPath, w.TabBitmapPath, sizeof state.PreviewPath);
    std::memcpy(state.PreviewRelative, w.TabBitmapRelative, sizeof state.PreviewRelative);
    return true;
}

bool commitBackgroundBitmap(HWND dialog, TabBackgroundDialogState& state)
{
    const TabDrawSettings& w = state.Working;
    if (w.TabUseBitmap == 0) {
        // A bitmap only tried on the tab does not stay in it unused.
        restoreBackgroundBitmap(state);
        return true;
    }
    if (w.TabBitmapPath[0] == '\0') {
        dropUnlessEmpty(state.Tab, state.LoadedPath);
        if (state.PreviewLoaded) {
            dropRegionCacheEntry(state.Tab, state.PreviewPath);
        }
        // The grid draws whatever the holder keeps: an emptied path leaves no picture.
        if (CBitmapRgnDC* shown = TabRecords[state.Tab].Background) {
            shown->releaseAll();
        }
        forgetPreview(state);
        return true;
    }
    const CBitmapRgnDC* holder = TabRecords[state.Tab].Background;
    const bool regionMissing = w.TabUseBitmapRgn != 0 && holder != nullptr && holder->Region == nullptr;
    if ((!tabShowsBitmap(state.Tab, w.TabBitmapPath) || regionMissing) && !loadWorkingBitmap(dialog, state)) {
        return false;
    }
    if (!samePath(state.LoadedPath, w.TabBitmapPath)) {
        dropUnlessEmpty(state.Tab, state.LoadedPath);
    }
    if (state.PreviewLoaded && !samePath(state.PreviewPath, w.TabBitmapPath)) {
        dropRegionCacheEntry(state.Tab, state.PreviewPath);
    }
    forgetPreview(state);
    return true;
}

void restoreBackgroundBitmap(TabBackgroundDialogState& state)
{
    if (!state.PreviewLoaded) {
        return;
    }
    if (state.LoadedPath[0] == '\0' ||
        loadTabBackground(state.LoadedPath, state.LoadedRelative, state.Tab, state.Saved.TabUseBitmapRgn != 0) == 0) {
        if (CBitmapRgnDC* holder = TabRecords[state.Tab].Background) {
            holder->releaseAll();
        }
    }
    if (!samePath(state.PreviewPath, state.LoadedPath)) {
        dropRegionCacheEntry(state.Tab, state.PreviewPath);
    }
    forgetPreview(state);
}
