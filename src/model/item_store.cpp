/*
 * Allocates, links, finds, reorders and frees the entries behind the tab lists, all in the global
 * Items. addItem copies a record into a new heap item at the ring's end, and removeItem,
 * removeTabItems and clearItemStore delete such items through freeItem. Lookups by position go
 * through itemAt, which also moves the ring's Cursor, so even updateItem and removeItem change
 * that shared state. The functions in ItemIcons are called at fixed points of an item's life and
 * are tested for null first, so the store also works without icons.
 */
#include "model/item_store.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/text.h"

ItemStore Items;
ItemIconHooks ItemIcons = {};

// Next and Previous are reset too, so clearing an item that is linked in a ring would cut the
// ring.
void clearItemRecord(ItemRecord& record)
{
    record = ItemRecord{};
}

namespace {

ItemRing* ringOf(int32_t tab)
{
    return isTabSlot(tab) ? &Items.Rings[tab] : nullptr;
}

void freeItem(ItemRecord* item)
{
    // The hook needs the item's fields, so it runs before the delete.
    if (ItemIcons.freeIcons != nullptr) {
        ItemIcons.freeIcons(*item);
    }
    delete item;
}

void freeRing(ItemRing& ring)
{
    ItemRecord* item = ring.Head;
    // The ring has no null end, so Count stops the walk; Next is read before the item is freed.
    for (int32_t n = 0; n < ring.Count && item != nullptr; ++n) {
        ItemRecord* next = item->Next;
        freeItem(item);
        item = next;
    }
    ring = ItemRing();
}

int32_t distance(int32_t a, int32_t b)
{
    return a > b ? a - b : b - a;
}

// Copies at most 512 bytes of a path with single-byte letters lower-cased; the two bytes of
// a two-byte character stay as they are.
void lowerPathCopy(char (&out)[PathCapacity], const char* path)
{
    size_t i = 0;
    while (path[i] != '\0' && i < PathCapacity - 1) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        if (isLeadByte(c) && path[i + 1] != '\0') {
            // A two-byte character that would straddle the limit is dropped whole, so no lone lead
            // byte ends the copy.
            if (i + 2 > PathCapacity - 1) {
                break;
            }
            // The second byte may have the value of an ASCII capital; lower-casing it would turn
            // the character into another one.
            out[i] = path[i];
            out[i + 1] = path[i + 1];
            i += 2;
            continue;
        }
        out[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : path[i];
        ++i;
    }
    out[i] = '\0';
}

}  // namespace

int32_t addItem(const ItemFields& record, int32_t tab, int32_t userIcon, const char* cacheKey)
{
    ItemRing* ring = ringOf(tab);
    if (ring == nullptr) {
        return -1;
    }
    // Allocated before any link changes, so a failure leaves the ring as it was.
    ItemRecord* item = new (std::nothrow) ItemRecord();
    if (item == nullptr) {
        return -1;
    }
    if (ring->Head == nullptr) {
        item->Position = 0;
        item->Next = item;
        item->Previous = item;
        ring->Head = item;
    } else {
        ItemRecord* last = ring->Head->Previous;
        item->Position = last->Position + 1;
        item->Previous = last;
        item->Next = ring->Head;
        last->Next = item;
        ring->Head->Previous = item;
        // Middle first appears with the third item, at position 1, and then advances on each odd
        // new position: the fourth item (position 3) moves it to 2, the sixth (position 5) to 3.
        if (ring->Count > 1) {
            if (ring->Middle == nullptr) {
                ring->Middle = last;
            } else if ((item->Position & 1) != 0) {
                ring->Middle = ring->Middle->Next;
            }
        }
    }
    ++ring->Count;
    copyItemFields(*item, record);
    item->UserIcon = userIcon;
    // Called last, when the item already has its fields, position and links.
    if (ItemIcons.attachIcons != nullptr) {
        ItemIcons.attachIcons(*item, tab, cacheKey);
    }
    return item->Position;
}

ItemRecord* itemAt(int32_t tab, int32_t position)
{
    ItemRing* ring = ringOf(tab);
    if (ring == nullptr || position < 0 || position >= ring->Count || ring->Head == nullptr) {
        return nullptr;
    }
    // Start from the nearest known item; ties go to head, cursor, middle, then last.
    ItemRecord* start = ring->Head;
    // The distance from Head is the position itself. With 10 items, position 7 and Cursor at 5,
    // best drops from 7 to 2; the last item is also 2 away, which is not less, so the walk goes
    // two steps forward from Cursor.
    int32_t best = position;
    bool forward = true;
    const ItemRecord* candidates[2] = {ring->Cursor, ring->Middle};
    for (const ItemRecord* known : candidates) {
        if (known != nullptr && distance(known->Position, position) < best) {
            best = distance(known->Position, position);
            start = const_cast<ItemRecord*>(known);
            forward = known->Position < position;
        }
    }
    ItemRecord* last = ring->Head->Previous;
    if (last->Position - position < best) {
        start = last;
        forward = false;
    }
    ItemRecord* item = start;
    while (item->Position != position) {
        item = forward ? item->Next : item->Previous;
        // Back at the start without a match: the walk ends instead of circling for ever.
        if (item == start) {
            return nullptr;
        }
    }
    ring->Cursor = item;
    return item;
}

int32_t itemCount(int32_t tab)
{
    ItemRing* ring = ringOf(tab);
    return ring == nullptr ? 0 : ring->Count;
}

int32_t findItemByPath(const char* path, int32_t tab)
{
    ItemRing* ring = ringOf(tab);
    if (ring == nullptr || path == nullptr) {
        return -1;
    }
    char wanted[PathCapacity];
    char stored[PathCapacity];
    // Both sides pass through the same copy, so paths are compared by their first 512 bytes at
    // most.
    lowerPathCopy(wanted, path);
    ItemRecord* item = ring->Head;
    for (int32_t n = 0; n < ring->Count; ++n, item = item->Next) {
        lowerPathCopy(stored, item->FilePath);
        if (std::strcmp(stored, wanted) == 0) {
            return item->Position;
        }
    }
    return -1;
}

bool updateItem(const ItemFields& record, int32_t tab, int32_t position)
{
    ItemRecord* item = itemAt(tab, position);
    if (item == nullptr) {
        return false;
    }
    // Runs before the copy, while the item still holds the old path for the hook to compare with
    // the new one.
    if (ItemIcons.pathChanging != nullptr && std::strcmp(item->FilePath, record.FilePath) != 0) {
        ItemIcons.pathChanging(tab, *item, record);
    }
    copyItemFields(*item, record);
    return true;
}

int32_t removeItem(int32_t tab, int32_t position)
{
    ItemRecord* item = itemAt(tab, position);
    if (item == nullptr) {
        return 0;
    }
    ItemRing& ring = *ringOf(tab);
    // Renumbers while the item is still linked; for the last item Next is already Head and nothing
    // changes.
    for (ItemRecord* later = item->Next; later != ring.Head; later = later->Next) {
        --later->Position;
    }
    --ring.Count;
    if (ring.Count == 0) {
        ring = ItemRing();
    } else {
        ItemRecord* successor = item->Next;
        item->Previous->Next = successor;
        successor->Previous = item->Previous;
        if (ring.Head == item) {
            ring.Head = successor;
        }
        // Middle and Cursor must leave the item before it is freed. Middle need not be exact,
        // because itemAt reads its Position rather than assuming one.
        if (ring.Middle == item) {
            ring.Middle = successor;
        } else if (ring.Middle != nullptr && (ring.Count & 1) == 0) {
            ring.Middle = ring.Middle->Previous;
        }
        // itemAt has just set Cursor to this item, so it passes to the successor, which is Head
        // when the last item goes.
        if (ring.Cursor == item) {
            ring.Cursor = successor;
        }
    }
    freeItem(item);
    return 1;
}

void removeTabItems(int32_t tab)
{
    if (!isTabSlot(tab)) {
        return;
    }
    freeRing(Items.Rings[tab]);
    for (int32_t k = tab; k + 1 < TabSlotCount; ++k) {
        Items.Rings[k] = Items.Rings[k + 1];
    }
    // The last slot was copied down; without this reset two slots would own the same items.
    Items.Rings[TabSlotCount - 1] = ItemRing();
}

void swapTabItems(int32_t a, int32_t b)
{
    if (!isTabSlot(a) || !isTabSlot(b) || a == b) {
        return;
    }
    // Exchanging the ring structs is enough, since items do not store their tab.
    ItemRing held = Items.Rings[a];
    Items.Rings[a] = Items.Rings[b];
    Items.Rings[b] = held;
}

// Relinks the records instead of copying their contents, so pointers to them stay valid. Both must
// belong to the given tab, which is not checked.
bool swapItems(ItemRecord* x, ItemRecord* y, int32_t tab)
{
    ItemRing* ring = ringOf(tab);
    if (ring == nullptr || x == nullptr || y == nullptr) {
        return false;
    }
    if (x == y) {
        return true;
    }
    if (ring->Count > 2) {
        // Puts the pair in order x, y, so one neighbour case covers both; this includes last and
        // head, which are adjacent in the ring.
        if (y->Next == x) {
            ItemRecord* held = x;
            x = y;
            y = held;
        }
        if (x->Next == y) {
            // Neighbours: p x y n becomes p y x n.
            ItemRecord* p = x->Previous;
            ItemRecord* n = y->Next;
            p->Next = y;
            y->Previous = p;
            y->Next = x;
            x->Previous = y;
            x->Next = n;
            n->Previous = x;
        } else {
            // All four neighbours are read before the first write, as the writes overwrite these
            // links.
            ItemRecord* xp = x->Previous;
            ItemRecord* xn = x->Next;
            ItemRecord* yp = y->Previous;
            ItemRecord* yn = y->Next;
            x->Previous = yp;
            x->Next = yn;
            y->Previous = xp;
            y->Next = xn;
            xp->Next = y;
            xn->Previous = y;
            yp->Next = x;
            yn->Previous = x;
        }
    }
    // With two items the circular order stays; only the head changes.
    int32_t position = x->Position;
    // Middle and Cursor stay on their records, and the exchanged positions keep their distances
    // right for itemAt.
    x->Position = y->Position;
    y->Position = position;
    if (ring->Head == x) {
        ring->Head = y;
    } else if (ring->Head == y) {
        ring->Head = x;
    }
    return true;
}

void clearItemStore()
{
    for (ItemRing& ring : Items.Rings) {
        freeRing(ring);
    }
    // Waits until all rings are freed, since items of different tabs may share pictures.
    if (ItemIcons.afterClear != nullptr) {
        ItemIcons.afterClear();
    }
}

bool itemRingIsConsistent(int32_t tab)
{
    ItemRing* ring = ringOf(tab);
    if (ring == nullptr) {
        return false;
    }
    if (ring->Count == 0) {
        return ring->Head == nullptr && ring->Middle == nullptr && ring->Cursor == nullptr;
    }
    if (ring->Head == nullptr) {
        return false;
    }
    // A null Middle or Cursor is valid and counts as found.
    bool middleSeen = ring->Middle == nullptr;
    bool cursorSeen = ring->Cursor == nullptr;
    const ItemRecord* item = ring->Head;
    for (int32_t n = 0; n < ring->Count; ++n, item = item->Next) {
        if (item->Position != n || item->Next->Previous != item || item->Previous->Next != item) {
            return false;
        }
        middleSeen = middleSeen || item == ring->Middle;
        cursorSeen = cursorSeen || item == ring->Cursor;
    }
    // After Count steps the walk must be back at Head, otherwise Count and the links disagree.
    return item == ring->Head && middleSeen && cursorSeen;
}
