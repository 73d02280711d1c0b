#include "app/lifecycle_migration.h"

void renumberLegacyPopupMenuIds(size_t count, int32_t* (*commandIdAt)(size_t index))
{
    int32_t next = FirstCustomMenuId;
    for (size_t i = 0; i < count; ++i) {
        int32_t* id = commandIdAt(i);
        if (id != nullptr && *id > LegacyCustomMenuIdLimit) {
            *id = next++;
        }
    }
}
