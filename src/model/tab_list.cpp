#include "model/tab_list.h"

#include <cstring>

#include "model/tab_record.h"

bool MemoryTabList::tabName(int32_t position, char (&name)[TabNameCapacity]) const
{
    if (position < 0 || position >= count_) {
        name[0] = '\0';
        return false;
    }
    std::memcpy(name, names_[position], TabNameCapacity);
    return true;
}

int32_t MemoryTabList::appendTab(const char* name, int32_t attribute)
{
    if (count_ >= TabSlotCount) {
        return -1;
    }
    char* slot = names_[count_];
    std::memset(slot, 0, TabNameCapacity);
    std::strncpy(slot, name != nullptr ? name : "", TabNameCapacity - 1);
    initTabSlot(count_, attribute);
    return count_++;
}
