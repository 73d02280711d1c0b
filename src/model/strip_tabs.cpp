#include "model/strip_tabs.h"

namespace {
class NoTabs : public TabList {
public:
    int32_t tabCount() const override { return 0; }
    bool tabName(int32_t, char (&name)[TabNameCapacity]) const override
    {
        name[0] = '\0';
        return false;
    }
    int32_t appendTab(const char*, int32_t) override { return -1; }
};

NoTabs Empty;
TabList* Registered = nullptr;
}

void setStripTabs(TabList* tabs)
{
    Registered = tabs;
}

TabList& stripTabs()
{
    return Registered != nullptr ? *Registered : Empty;
}
