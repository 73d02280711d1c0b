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
#include "ui/window_parts.h"

namespace {
using DropTest = WindowTest;

SHORT WINAPI controlHeld(int key) { return key == VK_CONTROL ? static_cast<SHORT>(0x8000) : 0; }
SHORT WINAPI noKeyHeld(int) { return 0; }

struct DropFixture : DropTest {
    void SetUp() override
    {
        DropTest::SetUp();
        TestSystemInUse.keyState = noKeyHeld;
        InfoSettings.UseCache = 0;
        InfoSettings.FilterFile = 0;
        InfoSettings.ShortcutFull = 0;
        InfoSettings.AddMultiFile = 0;
        InfoSettings.Sort = 0;
    }
    void drop(const std::vector<std::wstring>& files)
    {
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
    InfoSettings.Sort = 2;
    drop({L"C:\\bravo.exe"});
    EXPECT_STREQ(itemAt(0, 2)->FilePath, "C:\\bravo.exe");  // count order leaves it at the end
}

TEST_F(DropFixture, TheLimitLetsATabGrowToExactlyItsCount)
{
    addTabs({"Main"});
    InfoSettings.AddFileLimit = 1;
    InfoSettings.AddFileLimitCount = 255;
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

TEST_F(DropFixture, ControlDropOfOneFolderWaitsForSynchronisationOtherwiseRegisters)
{
    addTabs({"Main"});
    TestSystemInUse.keyState = controlHeld;
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    std::wstring folder(windows, windows + strlen(windows));
    drop({folder});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(901));
    EXPECT_EQ(itemCount(0), 0);
    drop({folder, L"C:\\a.exe"});  // more than one folder: Ctrl changes nothing
    EXPECT_EQ(itemCount(0), 2);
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

    boxes.clear();
    drop({L"C:\\other.exe"});
    EXPECT_TRUE(boxes.empty());
}
}
