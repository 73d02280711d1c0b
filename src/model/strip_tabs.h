#pragma once
// The tabs as the window's tab strip shows them, for the layers below the window (the
// entries' persistence, the icon-cache keys). The strip registers itself when it is made;
// until then the list is empty.

#include "model/tab_list.h"

void setStripTabs(TabList* tabs);
// The registered strip, or an empty list that refuses new tabs while none is registered.
TabList& stripTabs();
