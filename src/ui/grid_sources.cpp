#include "ui/grid_sources.h"

GridSources GridLinks;

int32_t gridCurrentTab()
{
    return GridLinks.currentTab != nullptr ? GridLinks.currentTab() : -1;
}

int32_t gridEntryCount()
{
    const int32_t tab = gridCurrentTab();
    if (tab < 0 || GridLinks.entryCount == nullptr) {
        return 0;
    }
    return GridLinks.entryCount(tab);
}

TabDrawSettings* gridDrawSettings()
{
    const int32_t tab = gridCurrentTab();
    if (tab < 0 || GridLinks.drawSettings == nullptr) {
        return nullptr;
    }
    return GridLinks.drawSettings(tab);
}
