// Building the popup launcher's menu for 30 tabs of 255 entries and measuring every item
// the way the menu does before it is shown (WM_MEASUREITEM through the program's own
// measurePopupItem, one font and one measuring DC for the menu), against plain text menus of the same size
// whose items the system measures by their text with the same font. Rounds of the two
// alternate in one run; medians with spreads, and the median of the per-round ratios.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_stats.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "ui/tab_strip.h"
#include "popup/popup_draw.h"
#include "popup/popup_launcher.h"

namespace {
constexpr int Tabs = 30;
constexpr int EntriesPerTab = 255;
constexpr int Rounds = 11;

std::vector<std::string> Names;

void measureLauncherItems(HMENU menu)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_DATA | MIIM_SUBMENU;
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        MEASUREITEMSTRUCT item = {};
        item.CtlType = ODT_MENU;
        item.itemID = info.wID;
        item.itemData = info.dwItemData;
        measurePopupItem(&item);
        if (info.hSubMenu != nullptr) {
            measureLauncherItems(info.hSubMenu);
        }
    }
}

double launcherSeconds()
{
    auto start = std::chrono::steady_clock::now();
    PopupMenuTools tools;
    HMENU menu = buildPopupLauncherMenu();
    measureLauncherItems(menu);
    DestroyMenu(menu);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double plainSeconds()
{
    auto start = std::chrono::steady_clock::now();
    PopupFont font;
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font.get());
    HMENU top = CreatePopupMenu();
    size_t n = 0;
    for (int tab = 0; tab < Tabs; ++tab) {
        HMENU submenu = CreatePopupMenu();
        for (int i = 0; i < EntriesPerTab; ++i, ++n) {
            AppendMenuA(submenu, MF_STRING, 4096 + n, Names[n].c_str());
            SIZE size;
            GetTextExtentPoint32A(dc, Names[n].c_str(), static_cast<int>(Names[n].size()), &size);
        }
        char name[16];
        std::snprintf(name, sizeof name, "Tab%02d", tab);
        AppendMenuA(top, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), name);
        SIZE size;
        GetTextExtentPoint32A(dc, name, static_cast<int>(std::strlen(name)), &size);
    }
    DestroyMenu(top);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}

int main()
{
    HWND window = CreateWindowExA(0, "STATIC", "bench", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr || createTabStrip(window, GetModuleHandleA(nullptr), nullptr) == nullptr) {
        std::printf("no tab strip\n");
        return 1;
    }
    for (int tab = 0; tab < Tabs; ++tab) {
        char name[16];
        std::snprintf(name, sizeof name, "Tab%02d", tab);
        addTab(TabStrip.Window, name, 0);
        for (int i = 0; i < EntriesPerTab; ++i) {
            char path[64];
            std::snprintf(path, sizeof path, "C:\\Programs\\tool_%02d_%03d.exe", tab, i);
            ItemRecord record;
            clearItemRecord(record);
            fillItemTexts(record, path, "", "", 0);
            addItem(record, tab, 0, nullptr);
            Names.push_back(record.Name);
        }
    }
    Samples launcher, plain;
    for (int r = 0; r < Rounds; ++r) {
        launcher.add(launcherSeconds());
        plain.add(plainSeconds());
    }
    std::printf("popup launcher, %d tabs x %d entries: build and measure %s\n", Tabs, EntriesPerTab,
                milliseconds(launcher).text);
    std::printf("plain text menus of the same size:        %s\n", milliseconds(plain).text);
    std::printf("launcher / plain: %s\n", ratio(ratiosOf(launcher, plain)).text);
    clearItemStore();
    DestroyWindow(window);
    return 0;
}
