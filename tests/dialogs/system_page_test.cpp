// The page "システム設定": the enabling rules, the signature setting left alone, the two
// messages about the cache and "sys.ini" written on OK only.
#include <windows.h>

#include <string>

#include "base/program_paths.h"
#include "dialogs/option_pages.h"
#include "option_pages_fixture.h"
#include "support/test_files.h"
#include "../../src/resources/dialogs_options_ids.h"

namespace {
class SystemPageTest : public OptionPagesTest {
protected:
    void SetUp() override
    {
        OptionPagesTest::SetUp();
        folder = freshFolder(currentFolder(), "system_page");
        ASSERT_FALSE(folder.empty());
        copyText(ExecutableFolder, sizeof ExecutableFolder, folder.c_str());
        sysIni = folder + "\\sys.ini";
        SystemSettings = SystemSettingsValues{};
    }
    void TearDown() override
    {
        OptionPagesTest::TearDown();
        removeTree(folder);
    }
    int readBack(const char* key) { return static_cast<int>(GetPrivateProfileIntA("System", key, -1, sysIni.c_str())); }
    std::string folder;
    std::string sysIni;
};
}

TEST_F(SystemPageTest, OkAfterAVisitLeavesTheSignatureSettingAsItWas)
{
    for (int32_t setting : {1, 0}) {
        InfoSettings.ExecuteVerifyDegitalTrust = setting;
        open("OPTION_SYSTEM_DIALOG", systemPageProc);
        EXPECT_EQ(GetDlgItem(page, 223), nullptr) << "the page has no signature box";
        apply();
        EXPECT_EQ(InfoSettings.ExecuteVerifyDegitalTrust, setting);
    }
}

TEST_F(SystemPageTest, FilterAndLinkCheckControlsFollowTheirBoxes)
{
    InfoSettings.FilterFile = 0;
    InfoSettings.CheckExecuteAttributes = 0;
    open("OPTION_SYSTEM_DIALOG", systemPageProc);
    const int filterControls[] = {IDC_SYSTEM_FILTER_GROUP, IDC_SYSTEM_FILTER_LABEL, IDC_SYSTEM_FILTER_EXTENSIONS,
                                  IDC_SYSTEM_FILTER_DIRECTORY};
    for (int control : filterControls) {
        EXPECT_FALSE(enabled(control)) << control;
    }
    EXPECT_FALSE(enabled(IDC_SYSTEM_CHECK_LINK));
    click(IDC_SYSTEM_FILTER_FILE);
    for (int control : filterControls) {
        EXPECT_TRUE(enabled(control)) << control;
    }
    EXPECT_FALSE(enabled(IDC_SYSTEM_CHECK_LINK)) << "each box rules only its own controls";
    click(IDC_SYSTEM_CHECK_EXECUTE);
    EXPECT_TRUE(enabled(IDC_SYSTEM_CHECK_LINK));
    click(IDC_SYSTEM_CHECK_EXECUTE);
    EXPECT_FALSE(enabled(IDC_SYSTEM_CHECK_LINK));
    click(IDC_SYSTEM_FILTER_FILE);
    for (int control : filterControls) {
        EXPECT_FALSE(enabled(control)) << control;
    }
}

TEST_F(SystemPageTest, OkStoresTheBoxesAndWritesSysIni)
{
    InfoSettings.FilterFile = 0;
    InfoSettings.FilterDirectory = 0;
    InfoSettings.PriolityRelative = 0;
    InfoSettings.CheckExecuteAttributes = 1;
    InfoSettings.CheckExecuteLinkAttributes = 1;
    open("OPTION_SYSTEM_DIALOG", systemPageProc);
    EXPECT_TRUE(ticked(IDC_SYSTEM_MUTEX));
    click(IDC_SYSTEM_MUTEX);
    click(IDC_SYSTEM_FILTER_FILE);
    click(IDC_SYSTEM_FILTER_DIRECTORY);
    click(IDC_SYSTEM_PRIORITY_RELATIVE);
    click(IDC_SYSTEM_CHECK_LINK);
    setText(IDC_SYSTEM_FILTER_EXTENSIONS, "exe;txt;");
    apply();
    EXPECT_EQ(InfoSettings.FilterFile, 1);
    EXPECT_EQ(InfoSettings.FilterDirectory, 1);
    EXPECT_EQ(InfoSettings.PriolityRelative, 1);
    EXPECT_EQ(InfoSettings.CheckExecuteAttributes, 1);
    EXPECT_EQ(InfoSettings.CheckExecuteLinkAttributes, 0);
    EXPECT_STREQ(InfoSettings.FilterExtensions, "exe;txt;");
    EXPECT_EQ(readBack("Mutex"), 0);
    EXPECT_EQ(readBack("UseCache"), 1);
    EXPECT_EQ(SystemSettings.mutex, 1) << "the running program keeps what it read at start";
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(SystemPageTest, CacheChangesAreAnnouncedFor802And803)
{
    struct Case {
        int startValue;
        bool click;
        const char* message;  // nullptr: no box
        int written;
    };
    const Case cases[] = {
        {1, true, "次回起動時よりキャッシュは利用しません。尚、現プログラムが終了するまでキャッシュは利用されます", 0},
        {0, true, "次回起動時よりキャッシュを使用します。現プログラムは終了するまでキャッシュ機能は使いません", 1},
        {1, false, nullptr, 1},
        {0, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SystemSettings.useCache = c.startValue;
        boxes.clear();
        open("OPTION_SYSTEM_DIALOG", systemPageProc);
        if (c.click) {
            click(IDC_SYSTEM_USE_CACHE);
        }
        apply();
        const std::vector<RecordedBox> shown = boxes.boxes();
        if (c.message == nullptr) {
            EXPECT_TRUE(shown.empty()) << c.startValue;
        } else {
            ASSERT_EQ(shown.size(), 1u) << c.startValue;
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(shown[0].caption, "お知らせ");
            EXPECT_EQ(shown[0].style, static_cast<UINT>(MB_OK));
        }
        EXPECT_EQ(readBack("UseCache"), c.written);
        EXPECT_EQ(SystemSettings.useCache, c.startValue);
    }
}

TEST_F(SystemPageTest, CancelWritesNothing)
{
    InfoSettings.FilterFile = 0;
    setFilterExtensions("exe;");
    open("OPTION_SYSTEM_DIALOG", systemPageProc);
    click(IDC_SYSTEM_FILTER_FILE);
    click(IDC_SYSTEM_USE_CACHE);
    setText(IDC_SYSTEM_FILTER_EXTENSIONS, "bat;");
    reset();
    DestroyWindow(page);
    EXPECT_EQ(GetFileAttributesA(sysIni.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(InfoSettings.FilterFile, 0);
    EXPECT_STREQ(InfoSettings.FilterExtensions, "exe;");
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(SystemPageTest, OverLongExtensionsAreCutAtACharacterBoundary)
{
    // 127 single bytes and then a two-byte character: 129 bytes do not fit the 128.
    const std::string text = std::string(127, 'a') + "\x95\x5C";
    open("OPTION_SYSTEM_DIALOG", systemPageProc);
    setText(IDC_SYSTEM_FILTER_EXTENSIONS, text.c_str());
    apply();
    const std::string stored = InfoSettings.FilterExtensions;
    EXPECT_LE(stored.size(), 128u);
    EXPECT_EQ(stored.compare(0, 127, text, 0, 127), 0);
    EXPECT_EQ(stored.size(), 127u) << "no half character is kept";
}
