#include "dialogs/search_hits.h"

#include "base/path_match.h"
#include "model/item_store.h"
#include "model/tab_slots.h"

bool entryMatchesQuery(const ItemFields& entry, const char* query)
{
    if (matchFilter(entry.Name, query) != 0) {
        return true;
    }
    return entry.Comment[0] != '\0' && matchFilter(entry.Comment, query) != 0;
}

uint32_t searchEntries(int32_t tabCount, const char* query, SearchHitSink found, void* context)
{
    uint32_t hits = 0;
    if (tabCount > TabSlotCount) {
        tabCount = TabSlotCount;
    }
    for (int32_t tab = 0; tab < tabCount; ++tab) {
        // Walking the ring itself keeps every step O(1) whatever the store's cursor holds.
        const ItemRing& ring = Items.Rings[tab];
        const ItemRecord* entry = ring.Head;
        for (int32_t position = 0; position < ring.Count && entry != nullptr; ++position, entry = entry->Next) {
            if (entryMatchesQuery(*entry, query)) {
                ++hits;
                if (found != nullptr) {
                    found(SearchHit{tab, position}, *entry, context);
                }
            }
        }
    }
    return hits;
}
