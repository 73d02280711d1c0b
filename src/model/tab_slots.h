#pragma once
// Every per-tab table has one slot per possible tab, indexed by the tab's position.

#include <cstddef>
#include <cstdint>

constexpr int32_t TabSlotCount = 30;
// Tab names are read back with 31-byte buffers (30 bytes of text); typed names hold 29.
constexpr size_t TabNameCapacity = 31;
constexpr size_t TabTypedNameLimit = 29;

inline bool isTabSlot(int32_t tab) { return tab >= 0 && tab < TabSlotCount; }
