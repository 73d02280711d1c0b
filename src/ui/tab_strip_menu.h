#pragma once
// The tab menu: on a right click on the strip, and as "タブメニュー" in the context menu.

#include <windows.h>

// A new popup menu; the caller shows and destroys it.
HMENU buildTabMenu();
