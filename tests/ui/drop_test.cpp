/*
 * Drops files on the main window through WM_DROPFILES and checks what the current tab registers,
 * in which order, and which message appears. Keys are read through a replaceable system table, so
 * a test decides whether Ctrl is held. With Ctrl, a single folder is first offered to the tab's
 * synchronisation, and a refusal sends it down the normal path. The settings for sorting, limits
 * and filters are set to fixed values before each test.
 */
#include "window_fixture.h"

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/drops.h"
#include "support/restore_globals.h"
#include "support/tab_paths.h"
#include "support/test_system.h"
#include "ui/drop_files.h"
#include "ui/tab_strip.h"
#include "ui/tab_sync_control.h"

namespace {
using DropTest = WindowTest;

// The high bit of the returned SHORT means that the key is down, as with GetKeyState.
SHORT WINAPI controlHeld(int key) { return key == VK_CONTROL ? static_cast<SHORT>(0x8000) : 0; }
SHORT WINAPI noKeyHeld(int) { return 0; }

struct DropFixture : DropTest {
    void SetUp() override
    {
        DropTest::SetUp();
        // Replaces the real keyboard, so a key held on the machine cannot change a result.
        // restoreSystem was filled when the fixture was constructed, before this line, and puts
        // the old table back.
        TestSystemInUse.keyState = noKeyHeld;
        InfoSettings.UseCache = 0;
        InfoSettings.FilterFile = 0;
        InfoSettings.ShortcutFull = 0;
        InfoSettings.AddMultiFile = 0;
        InfoSettings.Sort = 0;
    }
    void drop(const std::vector<std::wstring>& files)
    {
        // SendMessageA returns after the window has handled the drop, so tests can look at the
        // items straight away.
        SendMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(makeWideDrop(files)), 0);
    }

    RestoreGlobals<TestSystem> restoreSystem{TestSystemInUse};
};

TEST_F(DropFixture, WithoutACurrentTabMessage790IsShownAndNothingRegistered)
{
    drop({L"C:\\windows\\notepad.exe"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(790));
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));
    EXPECT_EQ(itemCount(0), 0);
}

TEST_F(DropFixture, PlainDropRegistersEveryFileInDropOrderWithJapaneseNames)
{
    addTabs({"Main"});
    drop({L"C:\\b.exe", L"C:\\\x65e5\x672c\x8a9e.txt", L"C:\\a.exe"});
    // The three wide characters U+65E5 U+672C U+8A9E must arrive as the Shift-JIS bytes 93 FA, 96
    // 7B and 8C EA.
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{"C:\\b.exe", "C:\\\x93\xfa\x96\x7b\x8c\xea.txt", "C:\\a.exe"}));
    EXPECT_STREQ(itemAt(0, 1)->Name, "\x93\xfa\x96\x7b\x8c\xea.txt");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DropFixture, NameSortedTabsAreSortedAgainAfterADrop)
{
    addTabs({"Main"});
    InfoSettings.Sort = 1;
    drop({L"C:\\zulu.exe", L"C:\\alpha.exe"});
    ASSERT_EQ(itemCount(0), 2);
    EXPECT_STREQ(itemAt(0, 0)->FilePath, "C:\\alpha.exe");
    // In name order bravo would land at index 1, between alpha and zulu, so index 2 shows that no
    // name sort took place.
    InfoSettings.Sort = 2;
    drop({L"C:\\bravo.exe"});
    EXPECT_STREQ(itemAt(0, 2)->FilePath, "C:\\bravo.exe");  // count order leaves it at the end
}

TEST_F(DropFixture, TheLimitLetsATabGrowToExactlyItsCount)
{
    addTabs({"Main"});
    InfoSettings.AddFileLimit = 1;
    InfoSettings.AddFileLimitCount = 255;
    // With 254 entries in place there is room for one more: 1.exe becomes number 255, while 2.exe
    // and 3.exe are not registered. Once the limit is off, the next drop reaches 256.
    for (int i = 0; i < 254; ++i) {
        ItemFields fields = {};
        wsprintfA(fields.FilePath, "C:\\old\\%d.exe", i);
        ASSERT_GE(addItem(fields, 0, 0, nullptr), 0);
    }
    drop({L"C:\\1.exe", L"C:\\2.exe", L"C:\\3.exe"});
    EXPECT_EQ(itemCount(0), 255);
    EXPECT_STREQ(itemAt(0, 254)->FilePath, "C:\\1.exe");
    InfoSettings.AddFileLimit = 0;
    drop({L"C:\\4.exe"});
    EXPECT_EQ(itemCount(0), 256);
}

std::vector<std::string> offeredFolders;
// The answer recordOffer gives: true means the synchronisation took the folder, false leaves it to
// be registered.
bool takeOffer = true;
bool recordOffer(HWND, const char* folder)
{
    offeredFolders.push_back(folder);
    return takeOffer;
}

TEST_F(DropFixture, ControlDropOfOneFolderIsOfferedToTheSynchronisationOtherwiseRegisters)
{
    addTabs({"Main"});
    RestoreGlobals restore(TabSync);
    TabSync.offerDroppedFolder = recordOffer;
    offeredFolders.clear();
    TestSystemInUse.keyState = controlHeld;
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    std::wstring folder(windows, windows + strlen(windows));
    takeOffer = true;
    drop({folder});
    EXPECT_EQ(offeredFolders, (std::vector<std::string>{windows}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(itemCount(0), 0) << "taken as the tab's synchronised folder";
    takeOffer = false;
    drop({folder});
    EXPECT_EQ(offeredFolders.size(), 2u);
    EXPECT_EQ(itemCount(0), 1) << "declined: registered as an entry";
    // Two paths in one drop are not offered at all, so the offers stay at 2. The count goes from 1
    // to 3, since the folder is registered a second time.
    drop({folder, L"C:\\a.exe"});  // more than one folder: Ctrl changes nothing
    EXPECT_EQ(offeredFolders.size(), 2u);
    EXPECT_EQ(itemCount(0), 3);
}

TEST_F(DropFixture, OverlongNamesAreLeftOutRatherThanCutWithOneMessageForTheDrop)
{
    addTabs({"Main"});
    // 512 bytes fit a path buffer, 513 do not.
    const std::wstring fits = L"C:\\" + std::wstring(505, L'f') + L".exe";
    drop({L"C:\\" + std::wstring(600, L'x') + L".exe", L"C:\\short.exe", L"C:\\" + std::wstring(506, L'y') + L".exe",
          fits});
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{"C:\\short.exe", std::string(fits.begin(), fits.end())}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "パスが512バイトを超えるファイルは扱えません\r\nドロップされたファイルの内2個は処理しませんでした");
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));

    // A later drop without long names must stay silent: the count of skipped files belongs to one
    // drop.
    boxes.clear();
    drop({L"C:\\other.exe"});
    EXPECT_TRUE(boxes.empty());
}
}
