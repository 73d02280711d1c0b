#include "model/tab_record.h"

#include <cstring>

TabRecord TabRecords[TabSlotCount];
TabBackgroundHooks TabBackgrounds = {};

namespace {

void releaseHolder(CBitmapRgnDC* holder)
{
    if (holder != nullptr && TabBackgrounds.release != nullptr) {
        TabBackgrounds.release(holder);
    }
}

void zeroRecords(TabRecord& record)
{
    CBitmapRgnDC* holder = record.Background;
    std::memset(&record, 0, sizeof record);
    record.Background = holder;
}

}  // namespace

void setTabDrawDefaults(TabDrawSettings& draw)
{
    draw.TabDrawUseColor = 3;
    draw.TabColorNormal = 0x777777;
    draw.TabColorGradientStart = 0x94A21E;
    draw.TabColorGradientCenter = 0xE3EAD7;
    draw.TabColorGradientEnd = 0xDCD19C;
    draw.TabGradDrawHeight = 1;
    draw.TabSelectColorNormal = 0x777777;
    draw.TabSelectColorGradientStart = 0x94A21E;
    draw.TabSelectColorGradientCenter = 0xE3EAD7;
    draw.TabSelectColorGradientEnd = 0xDCD19C;
    draw.TabSelectGradDrawHeight = 1;
    draw.TabSelectUseColor = 2;
    draw.TabSelectUseAlpha = 1;
    draw.TabSelectDrawColor = 1;
    draw.TabGridColor = 0x646D38;
    draw.TabGridType = 0;
    draw.TabDrawGridLine = 1;
}

void initTabSlot(int32_t slot, int32_t attribute)
{
    if (!isTabSlot(slot)) {
        return;
    }
    TabRecord& record = TabRecords[slot];
    record.TabAttribute = attribute != 0 ? 1 : 0;
    std::memset(&record.Sync, 0, sizeof record.Sync);
    record.Sync.TabSyncFilterMode = 3;
    std::memcpy(record.Sync.TabSyncExtension, "exe;lnk;", sizeof "exe;lnk;");
    setTabDrawDefaults(record.Draw);
}

void shiftTabSlotsDown(int32_t slot)
{
    if (!isTabSlot(slot)) {
        return;
    }
    CBitmapRgnDC* emptied = TabRecords[slot].Background;
    releaseHolder(emptied);
    for (int32_t k = slot; k + 1 < TabSlotCount; ++k) {
        TabRecords[k] = TabRecords[k + 1];
    }
    TabRecord& last = TabRecords[TabSlotCount - 1];
    std::memset(&last, 0, sizeof last);
    last.Background = emptied;
}

void clearTabSlot(int32_t slot)
{
    if (!isTabSlot(slot)) {
        return;
    }
    releaseHolder(TabRecords[slot].Background);
    zeroRecords(TabRecords[slot]);
}

void swapTabSlots(int32_t a, int32_t b)
{
    if (!isTabSlot(a) || !isTabSlot(b) || a == b) {
        return;
    }
    TabRecord held = TabRecords[a];
    TabRecords[a] = TabRecords[b];
    TabRecords[b] = held;
}

int32_t createTabBackgrounds()
{
    if (TabBackgrounds.create == nullptr) {
        return 1;
    }
    for (TabRecord& record : TabRecords) {
        if (record.Background != nullptr) {
            continue;
        }
        record.Background = TabBackgrounds.create();
        if (record.Background == nullptr) {
            return 0;
        }
    }
    return 1;
}

void deleteTabBackgrounds()
{
    for (TabRecord& record : TabRecords) {
        if (record.Background != nullptr && TabBackgrounds.destroy != nullptr) {
            TabBackgrounds.destroy(record.Background);
        }
        record.Background = nullptr;
    }
}
