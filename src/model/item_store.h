#pragma once
// The entries of all tabs: for each of the 30 tab slots a circular, doubly linked ring in
// display order. Every item knows its position; a middle item and a cursor (the item
// found last) shorten the walks, so sequential access moves one step per item.
// A tab index outside 0..29 gives the failure result of the operation. Main thread only.

#include <cstdint>

#include "model/item_record.h"
#include "model/tab_slots.h"

struct ItemRing {
    ItemRecord* Head = nullptr;    // position 0; its Previous is the last item
    ItemRecord* Middle = nullptr;  // near the middle, only to shorten walks
    ItemRecord* Cursor = nullptr;  // the item found last
    int32_t Count = 0;
};

struct ItemStore {
    ItemRing Rings[TabSlotCount];
};

// The process-wide store.
extern ItemStore Items;

// How entries get and lose their icon pictures; the icon caches fill these in. Every
// hook may stay null (then an item is added without pictures and nothing is freed).
struct ItemIconHooks {
    // A new item was linked in; cacheKey is its archive directory, or null.
    void (*attachIcons)(ItemRecord& item, int32_t tab, const char* cacheKey);
    // The item is about to be freed: release the pictures it owns.
    void (*freeIcons)(ItemRecord& item);
    // Every item of every tab has been freed (shared pictures may go now).
    void (*afterClear)();
    // The stored item is about to take the persistent part 'updated' (its path may change):
    // the cached pictures follow the new folder or name.
    void (*pathChanging)(int32_t tab, const ItemRecord& stored, const ItemFields& updated);
    // Archive directory of an entry's icons ("Cache\" + tab name + "\" + folder of the
    // path, at most 512 bytes into a 513-byte buffer); false when it cannot be built.
    bool (*buildCacheKey)(char* key, const char* tabName, const char* filePath);
};
extern ItemIconHooks ItemIcons;

// Appends a copy of the record's persistent part at the end of the tab. Returns the new
// position, or -1 (bad tab, no memory; nothing added).
int32_t addItem(const ItemFields& record, int32_t tab, int32_t userIcon, const char* cacheKey);
// The stored item at a position, or null.
ItemRecord* itemAt(int32_t tab, int32_t position);
int32_t itemCount(int32_t tab);
// Position of the first item whose FilePath equals path, ASCII letters compared without
// case (two-byte characters exactly), or -1.
int32_t findItemByPath(const char* path, int32_t tab);
// Replaces the persistent part of the stored item; false when there is none.
bool updateItem(const ItemFields& record, int32_t tab, int32_t position);
// 1 when removed (later items move one position forward), else 0.
int32_t removeItem(int32_t tab, int32_t position);
// Frees the tab's items and moves the rings of all later tabs one index down.
void removeTabItems(int32_t tab);
// Exchanges the rings of two tabs.
void swapTabItems(int32_t a, int32_t b);
// Exchanges the places of two items of one tab (positions follow the places).
bool swapItems(ItemRecord* x, ItemRecord* y, int32_t tab);
// Frees every item of every tab.
void clearItemStore();

// Validates a ring: links, positions 0..n-1, head/middle/cursor membership. For tests.
bool itemRingIsConsistent(int32_t tab);
