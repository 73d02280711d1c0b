#pragma once
// The search over every tab: an entry is a hit when its name, or its comment when it has
// one, holds one of the query's ";"-separated words, letters compared without case.
// Platform-free.

#include <cstddef>
#include <cstdint>

#include "model/item_record.h"

// Longest query the search field takes (and its terminator).
constexpr size_t SearchQueryCapacity = 272;

// Where a hit lies: tab position and 0-based entry position.
struct SearchHit {
    int32_t Tab;
    int32_t Position;
};

bool entryMatchesQuery(const ItemFields& entry, const char* query);

// Visits tabs 0..tabCount-1 in order and each tab's entries in order; `found` gets every
// hit. Returns the number of hits.
using SearchHitSink = void (*)(const SearchHit& hit, const ItemRecord& entry, void* context);
uint32_t searchEntries(int32_t tabCount, const char* query, SearchHitSink found, void* context);
