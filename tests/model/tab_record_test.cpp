/*
 * Follows tab records and their background holders through creation, defaults, swapping, clearing
 * and the shift after a tab is deleted. The hooks in TabBackgrounds hand out addresses inside
 * holderStore and log each call in the global holders, so a test can tell which holder sits in
 * which slot and what was released or destroyed. Holders are created in slot order, so at first
 * holder n belongs to slot n.
 */
#include "model/tab_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/tab_info.h"
#include "settings/ini.h"

namespace {

// Stand-ins for background holders: distinct addresses, never dereferenced by the code.
char holderStore[64];
CBitmapRgnDC* fakeHolder(int i) { return reinterpret_cast<CBitmapRgnDC*>(&holderStore[i]); }
// Reverses fakeHolder by pointer subtraction, so the pointer must come from holderStore; null has
// no index.
int holderIndex(const CBitmapRgnDC* h) { return static_cast<int>(reinterpret_cast<const char*>(h) - holderStore); }

struct HolderLog {
    // Counts the holders handed out and is also the index of the next one.
    int created = 0;
    // The default of -1 never equals the count, so no creation fails unless a test sets it.
    int failAt = -1;
    std::vector<int> released;
    std::vector<int> destroyed;
    std::vector<int> loaded;
};
HolderLog holders;

void installHolderHooks()
{
    holders = HolderLog();
    TabBackgrounds.create = []() -> CBitmapRgnDC* {
        // A failure does not advance the count, so any further request would fail as well.
        if (holders.created == holders.failAt) {
            return nullptr;
        }
        return fakeHolder(holders.created++);
    };
    TabBackgrounds.destroy = [](CBitmapRgnDC* h) { holders.destroyed.push_back(holderIndex(h)); };
    TabBackgrounds.release = [](CBitmapRgnDC* h) { holders.released.push_back(holderIndex(h)); };
    TabBackgrounds.load = [](CBitmapRgnDC*, int32_t slot, const char*, const char*, int32_t) {
        holders.loaded.push_back(slot);
    };
}

class TabRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(TabRecords, 0, sizeof TabRecords);
        installHolderHooks();
    }
    void TearDown() override
    {
        // Comes first because it needs both the holder pointers in the records and the destroy
        // hook, which the next lines wipe.
        deleteTabBackgrounds();
        std::memset(TabRecords, 0, sizeof TabRecords);
        TabBackgrounds = {};
    }
};

// Marks a slot's records with its own number so that moves can be followed.
void markSlot(int32_t slot)
{
    TabRecord& r = TabRecords[slot];
    r.TabAttribute = 1;
    // The offset keeps slot 0's mark different from a zeroed field.
    r.TabSyncUseDefault = slot + 100;
    std::snprintf(r.Sync.TabSyncDirPath, sizeof r.Sync.TabSyncDirPath, "C:\\sync%d", static_cast<int>(slot));
    r.Sync.TabSyncDirDeep = slot;
    r.Draw.TabColorNormal = static_cast<uint32_t>(slot);
    r.Draw.TabUseBitmap = 1;
    std::snprintf(r.Draw.TabBitmapPath, sizeof r.Draw.TabBitmapPath, "C:\\bmp%d.bmp", static_cast<int>(slot));
}

bool slotIsZero(int32_t slot)
{
    TabRecord copy = TabRecords[slot];
    // An emptied slot keeps its holder, so the pointer is blanked in a copy before the whole
    // record is compared with zeros.
    copy.Background = nullptr;
    TabRecord zero;
    std::memset(&zero, 0, sizeof zero);
    return std::memcmp(&copy, &zero, sizeof zero) == 0;
}

TEST_F(TabRecordTest, NewTabsGetTheDefaults)
{
    TabRecords[4].TabSyncUseDefault = 1;
    TabRecords[4].Draw.TabUseBitmap = 1;
    initTabSlot(4, 7);
    const TabRecord& r = TabRecords[4];
    // The attribute passed was 7, yet 1 is stored.
    EXPECT_EQ(r.TabAttribute, 1);
    EXPECT_EQ(r.TabSyncUseDefault, 1);  // kept from the slot
    EXPECT_EQ(r.Draw.TabUseBitmap, 1);  // likewise
    EXPECT_STREQ(r.Sync.TabSyncExtension, "exe;lnk;");
    EXPECT_EQ(r.Sync.TabSyncFilterMode, 3);
    EXPECT_EQ(r.Draw.TabDrawUseColor, 3);
    EXPECT_EQ(r.Draw.TabColorNormal, 0x777777u);
    EXPECT_EQ(r.Draw.TabColorGradientStart, 0x94A21Eu);
    EXPECT_EQ(r.Draw.TabColorGradientCenter, 0xE3EAD7u);
    EXPECT_EQ(r.Draw.TabColorGradientEnd, 0xDCD19Cu);
    EXPECT_EQ(r.Draw.TabGradDrawHeight, 1);
    EXPECT_EQ(r.Draw.TabSelectColorNormal, 0x777777u);
    EXPECT_EQ(r.Draw.TabSelectColorGradientEnd, 0xDCD19Cu);
    EXPECT_EQ(r.Draw.TabSelectGradDrawHeight, 1);
    EXPECT_EQ(r.Draw.TabSelectUseColor, 2);
    EXPECT_EQ(r.Draw.TabSelectUseAlpha, 1);
    EXPECT_EQ(r.Draw.TabSelectDrawColor, 1);
    EXPECT_EQ(r.Draw.TabGridColor, 0x646D38u);
    EXPECT_EQ(r.Draw.TabGridType, 0);
    EXPECT_EQ(r.Draw.TabDrawGridLine, 1);
    initTabSlot(4, 0);
    EXPECT_EQ(TabRecords[4].TabAttribute, 0);
    initTabSlot(30, 1);  // no such slot: nothing happens
}

TEST_F(TabRecordTest, DeletingTheFirstOfThirtyMovesEveryRecordForward)
{
    ASSERT_EQ(createTabBackgrounds(), 1);
    for (int32_t slot = 0; slot < TabSlotCount; ++slot) {
        markSlot(slot);
    }
    shiftTabSlotsDown(0);
    for (int32_t slot = 0; slot + 1 < TabSlotCount; ++slot) {
        // Slot n now holds the mark of slot n + 1, which is n + 1 + 100.
        EXPECT_EQ(TabRecords[slot].TabSyncUseDefault, slot + 101);
        EXPECT_EQ(TabRecords[slot].Sync.TabSyncDirDeep, slot + 1);
        EXPECT_EQ(TabRecords[slot].Draw.TabColorNormal, static_cast<uint32_t>(slot + 1));
        EXPECT_EQ(holderIndex(TabRecords[slot].Background), slot + 1);
    }
    EXPECT_TRUE(slotIsZero(29));
    // Holder 0 belonged to the deleted slot. It moves to the end instead of being lost or shared,
    // so the thirty slots still own thirty different holders.
    EXPECT_EQ(holderIndex(TabRecords[29].Background), 0);  // the emptied holder
    EXPECT_EQ(holders.released, std::vector<int>{0});

    initTabSlot(29, 0);  // a tab created afterwards
    EXPECT_EQ(TabRecords[29].Draw.TabDrawUseColor, 3);
    // initTabSlot leaves this field as it finds it, so the 0 here depends on the shift having
    // zeroed the last slot. Otherwise the new tab would take over the bitmap of a former one.
    EXPECT_EQ(TabRecords[29].Draw.TabUseBitmap, 0);
    EXPECT_STREQ(TabRecords[29].Draw.TabBitmapPath, "");
    EXPECT_EQ(TabRecords[29].TabSyncUseDefault, 0);
}

TEST_F(TabRecordTest, SwappingExchangesWholeSlots)
{
    createTabBackgrounds();
    markSlot(2);
    markSlot(5);
    swapTabSlots(2, 5);
    EXPECT_STREQ(TabRecords[2].Sync.TabSyncDirPath, "C:\\sync5");
    EXPECT_STREQ(TabRecords[5].Draw.TabBitmapPath, "C:\\bmp2.bmp");
    EXPECT_EQ(holderIndex(TabRecords[2].Background), 5);
    EXPECT_EQ(holderIndex(TabRecords[5].Background), 2);
    // Slot 30 does not exist, so the swap is ignored and slot 2 keeps what it received from slot
    // 5.
    swapTabSlots(2, 30);
    EXPECT_STREQ(TabRecords[2].Sync.TabSyncDirPath, "C:\\sync5");
}

TEST_F(TabRecordTest, ClearingKeepsTheEmptiedHolder)
{
    createTabBackgrounds();
    markSlot(3);
    clearTabSlot(3);
    EXPECT_TRUE(slotIsZero(3));
    EXPECT_EQ(holderIndex(TabRecords[3].Background), 3);
    // The holder is released, which empties it, but it is not destroyed and can serve the slot
    // again.
    EXPECT_EQ(holders.released, std::vector<int>{3});
}

TEST_F(TabRecordTest, AFailedHolderLeavesTheRestEmpty)
{
    holders.failAt = 7;
    // Slots 0 to 6 get holders, the request for slot 7 fails, and 0 reports the failure.
    EXPECT_EQ(createTabBackgrounds(), 0);
    EXPECT_NE(TabRecords[6].Background, nullptr);
    EXPECT_EQ(TabRecords[7].Background, nullptr);
    EXPECT_EQ(TabRecords[29].Background, nullptr);
    deleteTabBackgrounds();
    // Only the seven holders that exist are destroyed. The pointers are then null, so the second
    // call in TearDown finds nothing to destroy.
    EXPECT_EQ(holders.destroyed.size(), 7u);
    EXPECT_EQ(TabRecords[0].Background, nullptr);
}

TEST_F(TabRecordTest, WithoutAHolderClassSlotsStayEmpty)
{
    TabBackgrounds = {};
    // Having no create hook counts as success, unlike a hook that returns null.
    EXPECT_EQ(createTabBackgrounds(), 1);
    EXPECT_EQ(TabRecords[0].Background, nullptr);
    markSlot(0);
    // From here on the calls must cope with null holders and unset hooks, and so must TearDown.
    shiftTabSlotsDown(0);
    clearTabSlot(1);
    deleteTabBackgrounds();
}

}  // namespace
