// The popup launcher's menus in the program: the entry commands of the list, the
// administrator item, the entry a command applies to, and the owner-drawn entry items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/run_mode.h"
#include "app/startup.h"
#include "model/item_test_support.h"
#include "popup/popup_commands.h"
#include "popup/popup_draw.h"
#include "popup/popup_launcher.h"
#include "popup/popup_menu_list.h"
#include "app/popup_parts.h"
#include "support/restore_globals.h"
#include "support/test_system.h"

namespace {
int VersionCode = 12;
int testVersion() { return VersionCode; }

class PopupMenuTest : public ::testing::Test {
protected:
    RestoreGlobals<TestSystem> restore{TestSystemInUse};
    void SetUp() override
    {
        ProgramInstance = GetModuleHandleA(nullptr);
        installPopupParts();
        TestSystemInUse.versionCode = testVersion;
        clearItemStore();
        installDefaultPopupMenuList();
    }
    void TearDown() override
    {
        clearItemStore();
        clearPopupMenuList();
        PopupLauncher.CommandItem = 0;
    }
};

std::vector<std::string> menuTexts(HMENU menu)
{
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = "";
        texts.push_back(GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION) > 0 ? text : "-");
    }
    return texts;
}

TEST_F(PopupMenuTest, EntryCommandMenuHasOneItemPerRow)
{
    HMENU menu = buildEntryCommandMenu();
    ASSERT_NE(menu, nullptr);
    const std::vector<std::string> texts = menuTexts(menu);
    ASSERT_EQ(texts.size(), 19u);
    EXPECT_EQ(texts[0], "リンク先を開く");
    EXPECT_EQ(texts[3], "-");
    EXPECT_EQ(texts[17], "プロパティ");
    EXPECT_EQ(GetMenuItemID(menu, 4), 1055u);
    DestroyMenu(menu);

    clearPopupMenuList();
    EXPECT_EQ(buildEntryCommandMenu(), nullptr) << "an empty list gives no menu";
}

TEST_F(PopupMenuTest, AlwaysAdministratorItemFromVersion12ForAnEntry)
{
    ItemRecord admin = makeItem("C:\\tools\\a.exe");
    admin.AdminExecute = 1;
    addItem(admin, 0, 0, nullptr);
    addItem(makeItem("C:\\tools\\b.exe"), 0, 0, nullptr);
    struct Case {
        int version;
        int32_t index;
        int added;
        UINT state;
    };
    const Case cases[] = {{11, 0, 0, 0}, {12, 0, 1, MF_CHECKED}, {12, 1, 1, MF_UNCHECKED}, {12, 2, 0, 0}};
    for (const Case& c : cases) {
        VersionCode = c.version;
        HMENU menu = CreatePopupMenu();
        EXPECT_EQ(addAlwaysAdminItem(menu, 0, c.index), c.added) << c.version << " " << c.index;
        if (c.added == 1) {
            EXPECT_EQ(GetMenuItemID(menu, 0), 1056u);
            EXPECT_EQ(GetMenuState(menu, 1056, MF_BYCOMMAND) & MF_CHECKED, c.state);
        }
        DestroyMenu(menu);
    }
    VersionCode = 12;
}

TEST_F(PopupMenuTest, CommandTargetIsTheLaunchersEntryUnderTheRightButton)
{
    fillTab(0, 2);
    fillTab(2, 3, "C:\\Other\\item");
    struct Case {
        uint16_t item;
        bool found;
        int32_t tab;
        int32_t index;
    };
    const Case cases[] = {{4096, true, 0, 0}, {4098, true, 2, 0}, {4100, true, 2, 2},
                          {4101, false, -1, -1}, {1030, false, -1, -1}, {0, false, -1, -1}};
    for (const Case& c : cases) {
        PopupLauncher.CommandItem = c.item;
        int32_t tab = -1;
        int32_t index = -1;
        EXPECT_EQ(resolveCommandTarget(&tab, &index), c.found) << c.item;
        EXPECT_EQ(tab, c.tab) << c.item;
        EXPECT_EQ(index, c.index) << c.item;
    }
}

// Draws entry item 4096 + index into a bitmap and returns the colour at (x, 10).
COLORREF drawnEntryPixel(bool selected, int x)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 20);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_MENU;
    item.itemID = 4096;
    item.itemState = selected ? ODS_SELECTED : 0;
    item.hDC = dc;
    item.rcItem = {0, 0, 200, 20};
    COLORREF colour = drawPopupItem(&item) ? GetPixel(dc, x, 10) : CLR_INVALID;
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return colour;
}

TEST_F(PopupMenuTest, AdministratorEntriesArePurpleAlsoWhenNotSelected)
{
    ItemRecord entry = makeItem("C:\\nowhere\\x.exe", 0, -1);
    entry.Name[0] = '\0';
    addItem(entry, 0, 0, nullptr);
    EXPECT_EQ(drawnEntryPixel(false, 19), 0xC0C0C0u) << "plain entries stay grey";
    EXPECT_EQ(drawnEntryPixel(true, 18), 0x8A442Au);
    EXPECT_EQ(drawnEntryPixel(false, 0), 0xDDDDDDu) << "the icon column's gradient starts at 0xDDDDDD";
    clearItemStore();
    entry.AdminExecute = 1;
    addItem(entry, 0, 0, nullptr);
    EXPECT_EQ(drawnEntryPixel(false, 18), 0x5A547Au);
    EXPECT_EQ(drawnEntryPixel(true, 18), 0x8A44BAu);
    EXPECT_EQ(drawnEntryPixel(false, 199), 0xDCDCDCu);
}

TEST_F(PopupMenuTest, ItemsAreMeasuredWithTheLaunchersFont)
{
    char name[] = "タブ";
    MEASUREITEMSTRUCT tab = {};
    tab.CtlType = ODT_MENU;
    tab.itemData = reinterpret_cast<ULONG_PTR>(name);
    ASSERT_TRUE(measurePopupItem(&tab));
    EXPECT_EQ(tab.itemHeight, static_cast<UINT>(GetSystemMetrics(SM_CYSMICON) + 4));
    EXPECT_GT(tab.itemWidth, 10u);
    MEASUREITEMSTRUCT missing = {};
    missing.CtlType = ODT_MENU;
    missing.itemID = 4096;
    EXPECT_FALSE(measurePopupItem(&missing)) << "no entry behind the id";
}
}

namespace {
void CALLBACK closeMenus(HWND, UINT, UINT_PTR, DWORD)
{
    EndMenu();
}

TEST_F(PopupMenuTest, LauncherHoldsStillWhileADialogAMenuOrACommandRuns)
{
    HWND window = CreateWindowExA(0, "STATIC", "owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    UINT_PTR safety = SetTimer(nullptr, 0, 500, closeMenus);  // a menu that opened is closed again
    for (uint32_t mode : {ModalDialogOpen, MenuLoopActive, CommandInProgress}) {
        PopupLauncher.PopupOpen = false;
        setRunMode(mode);
        openPopupLauncher(window);
        clearRunMode(mode);
        EXPECT_FALSE(PopupLauncher.PopupOpen) << std::hex << mode;
    }
    openPopupLauncher(window);
    EXPECT_TRUE(PopupLauncher.PopupOpen) << "without them it opens";
    PopupLauncher.PopupOpen = false;
    KillTimer(nullptr, safety);
    DestroyWindow(window);
}
}
