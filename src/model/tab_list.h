#pragma once
// The tab names as the persistence code sees them. The names live only in the tab strip
// (the Windows side wraps the control); tests use MemoryTabList.

#include <cstddef>
#include <cstdint>

#include "model/tab_slots.h"

class TabList {
public:
    virtual ~TabList() = default;
    virtual int32_t tabCount() const = 0;
    // Copies the name of the tab at a position (31-byte buffer); false when there is none.
    virtual bool tabName(int32_t position, char (&name)[TabNameCapacity]) const = 0;
    // Appends a tab with its slot records (addTab); new position, or negative when refused.
    virtual int32_t appendTab(const char* name, int32_t attribute) = 0;
};

// Names kept in memory; appendTab refuses beyond the 30 slots and fills the slot records.
class MemoryTabList : public TabList {
public:
    int32_t tabCount() const override { return count_; }
    bool tabName(int32_t position, char (&name)[TabNameCapacity]) const override;
    int32_t appendTab(const char* name, int32_t attribute) override;
    void clear() { count_ = 0; }

private:
    char names_[TabSlotCount][TabNameCapacity] = {};
    int32_t count_ = 0;
};
