#include "model/sort_tab.h"

#include <windows.h>

#include "model/item_store.h"
#include "model/sort.h"
#include "settings/settings_tables.h"

int compareItemNames(const char* a, const char* b)
{
    return lstrcmpA(a, b);
}

void sortTab(int32_t last, int32_t tab, int32_t mode)
{
    sortTabWith(last, tab, mode, compareItemNames);
}

bool runSortCommand(int32_t command, int32_t tab)
{
    static const uint8_t SortSettingOf[] = {1, 2, 3, 0};  // commands 21 to 24
    if (command < 21 || command > 24) {
        return false;
    }
    InfoSettings.Sort = SortSettingOf[command - 21];
    sortTabBySetting(tab);
    return true;
}

void sortTabBySetting(int32_t tab)
{
    int32_t mode = sortModeForSetting(InfoSettings.Sort);
    if (mode >= 0 && itemCount(tab) > 0) {
        sortTab(itemCount(tab) - 1, tab, mode);
    }
}
