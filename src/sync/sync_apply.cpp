#include "sync/sync_apply.h"

#include <windows.h>

#include <cstring>

#include "base/path_match.h"
#include "model/item_files.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "sync/sync_counters.h"
#include "ui/grid_scroll.h"
#include "ui/registration.h"
#include "ui/render_grid.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {

bool inFolder(const ItemRecord& item, const char* folder)
{
    const long separator = itemFolderLength(item.FilePath);
    if (separator < 0) {
        return false;
    }
    char itemFolder[ItemPathCapacity];
    std::memcpy(itemFolder, item.FilePath, static_cast<size_t>(separator));
    itemFolder[separator] = '\0';
    return comparePathNoCase(itemFolder, folder) == 0;
}

// A removed folder takes the entries directly in it (deeper ones stay, the icon caches
// keep their pictures); a removed file takes its own entry and cached icons.
bool applyRemove(const SyncStep& step, int32_t tab)
{
    bool removed = false;
    for (int32_t position = 0; position < itemCount(tab);) {
        ItemRecord* item = itemAt(tab, position);
        if (item != nullptr && inFolder(*item, step.Path.c_str()) && removeItem(tab, position) == 1) {
            removed = true;
        } else {
            ++position;
        }
    }
    if (removed) {
        return true;
    }
    return step.Flag && removeRegisteredFile(step.Path.c_str(), tab) == 1;
}

// The entry keeps its place and everything the user gave it; the path, the name and the
// relative path follow the new name, as for the entries of a renamed folder.
bool applyRename(const SyncStep& step, int32_t tab)
{
    bool changed = false;
    if (step.Flag) {
        changed = moveFolderItems(step.NewPath.c_str(), step.Path.c_str(), tab) > 0;
    }
    const int32_t position = findItemByPath(step.Path.c_str(), tab);
    ItemRecord* item = position >= 0 ? itemAt(tab, position) : nullptr;
    if (item == nullptr) {
        return changed;
    }
    ItemFields record = *item;
    fillItemRecord(record, step.NewPath.c_str(), item->Arg, item->WorkPath, item->Count, false);
    return updateItem(record, tab, position) || changed;
}

bool applyStep(const SyncStep& step, int32_t tab)
{
    switch (step.Kind) {
    case SyncStepKind::Register: return registerFile(step.Path.c_str(), tab, false) == 1;
    case SyncStepKind::Remove: return applyRemove(step, tab);
    case SyncStepKind::Rename: return applyRename(step, tab);
    }
    return false;
}

void refreshShownTab(int32_t tab)
{
    if (TabStrip.Window == nullptr || currentTab(TabStrip.Window) != tab) {
        return;
    }
    SyncCountersInUse.Refreshes.fetch_add(1);
    updateScrollRange();
    redrawGrid();
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}

}

bool applySyncBatch(const SyncBatch& batch)
{
    if (!isTabSlot(batch.Slot)) {
        return false;
    }
    bool changed = false;
    for (const SyncStep& step : batch.Steps) {
        changed = applyStep(step, batch.Slot) || changed;
    }
    SyncCountersInUse.Batches.fetch_add(1);
    if (changed) {
        refreshShownTab(batch.Slot);
    }
    return changed;
}
