#include "model/sort.h"

#include <cstring>

#include "model/item_store.h"

namespace {

int compareCounts(const ItemFields& x, const ItemFields& y)
{
    if (x.Count > y.Count) {
        return -1;
    }
    return x.Count < y.Count ? 1 : 0;
}

int compareNames(const ItemFields& x, const ItemFields& y, NameCompare names)
{
    bool xFolder = isFolderItem(x);
    bool yFolder = isFolderItem(y);
    if (xFolder != yFolder) {
        return xFolder ? -1 : 1;
    }
    return names(x.Name, y.Name);
}

struct Range {
    int32_t low;
    int32_t high;
};

// Pending ranges. Only the larger half of a partition is pushed while the smaller one is
// sorted at once, so each entry covers at most half of the one below it: 32 suffice for
// any tab (positions are 32-bit).
struct RangeStack {
    static constexpr int Capacity = 32;
    Range entries[Capacity];
    int size = 0;
    bool push(Range r)
    {
        if (size == Capacity) {
            return false;
        }
        entries[size++] = r;
        return true;
    }
};

// Partitions one range as the steps describe; the pending sub-ranges are returned in
// left and right (an empty range has low >= high).
void partition(int32_t tab, int32_t mode, NameCompare names, Range range, Range& left, Range& right)
{
    ItemRecord* a = itemAt(tab, range.low);
    ItemRecord* b = itemAt(tab, range.high);
    ItemRecord* pivot = itemAt(tab, range.low + (range.high - range.low) / 2);
    int32_t i = range.low;
    int32_t j = range.high;
    if (a != nullptr && b != nullptr && pivot != nullptr) {
        for (;;) {
            while (compareItems(*a, *pivot, mode, names) < 0) {
                a = a->Next;
                ++i;
            }
            while (compareItems(*b, *pivot, mode, names) > 0) {
                b = b->Previous;
                --j;
            }
            if (i >= j) {
                break;
            }
            // Move on first: the exchange below changes the places of the old pair.
            a = a->Next;
            b = b->Previous;
            if (compareItems(*a->Previous, *b->Next, mode, names) != 0) {
                swapItems(a->Previous, b->Next, tab);
            }
            ++i;
            --j;
        }
    }
    left = {range.low, i - 1};
    right = {j + 1, range.high};
}

}  // namespace

int compareItems(const ItemFields& x, const ItemFields& y, int32_t mode, NameCompare names)
{
    if (names == nullptr) {
        names = std::strcmp;
    }
    switch (mode) {
    case SortByCount:
        return compareCounts(x, y);
    case SortByName:
        return compareNames(x, y, names);
    case SortByCountThenName: {
        int byCount = compareCounts(x, y);
        return byCount != 0 ? byCount : compareNames(x, y, names);
    }
    default:
        return 0;
    }
}

void sortTabWith(int32_t last, int32_t tab, int32_t mode, NameCompare names)
{
    if (last <= 0 || !isTabSlot(tab)) {
        return;
    }
    RangeStack pending;
    pending.push({0, last});
    while (pending.size > 0) {
        Range range = pending.entries[--pending.size];
        while (range.low < range.high) {
            Range left;
            Range right;
            partition(tab, mode, names, range, left, right);
            bool hasLeft = left.low < left.high;
            bool hasRight = right.low < right.high;
            if (hasLeft && hasRight) {
                bool leftLarger = left.high - left.low > right.high - right.low;
                pending.push(leftLarger ? left : right);
                range = leftLarger ? right : left;
            } else if (hasLeft) {
                range = left;
            } else if (hasRight) {
                range = right;
            } else {
                break;
            }
        }
    }
}

int32_t sortModeForSetting(int32_t sort)
{
    switch (sort) {
    case 1:
        return SortByName;
    case 2:
        return SortByCount;
    case 3:
        return SortByCountThenName;
    default:
        return -1;
    }
}
