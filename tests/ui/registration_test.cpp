/*
 * Exercises how file paths become entries of a tab, and how those entries and their cached icons
 * go away again. Paths enter one at a time through registerFile or as a built drop through
 * registerDropIntoTab, and the tests read the outcome from the item store. Settings, store, tab
 * strip, cache archives and icon hooks are shared by the whole process. SetUp therefore starts
 * from default settings, an empty store and one tab, and TearDown clears what a test may leave. A
 * test has to change a setting before the registration it should affect.
 */
#include "ui/registration.h"
#include "ui/registration_drop.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/program_paths.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"
#include "cache/icon_pictures.h"
#include "model/item_persistence.h"
#include "model/item_store.h"
#include "model/path_relative.h"
#include "settings/ini.h"
#include "settings/settings_tables.h"
#include "support/drops.h"
#include "support/tab_paths.h"
#include "support/test_files.h"
#include "support/test_system.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {

int boxCalls = 0;
UINT lastBoxStyle = 0;
std::string lastBoxText;
// Stands in for the message box: it records the call and answers at once, so no test waits for a
// user.
int WINAPI recordBox(HWND, LPCSTR text, LPCSTR, UINT style)
{
    ++boxCalls;
    lastBoxText = text;
    lastBoxStyle = style;
    return IDOK;
}

struct RegistrationTest : ::testing::Test {
    HWND window = nullptr;
    std::string folder;
    int32_t tab = -1;

    void SetUp() override
    {
        window = CreateWindowExA(0, "STATIC", "zelk registration test", WS_POPUP, 0, 0, 200, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(createTabStrip(window, GetModuleHandleA(nullptr), nullptr), nullptr);
        tab = addTab(TabStrip.Window, "Tools", 0);
        ASSERT_EQ(tab, 0);
        selectTab(TabStrip.Window, 0);
        // The defaults come first, because they would overwrite the cache switch set next. Tests
        // that need the caches turn them on themselves.
        setInfoDefaults();
        InfoSettings.UseCache = 0;
        clearItemStore();
        // Relative paths are formed against this folder, and the test files lie in a folder
        // directly below it.
        std::strcpy(ExecutableFolder, programFolder().c_str());

        folder = freshFolder(programFolder(), "registration");
        ASSERT_FALSE(folder.empty());
        // The contents do not matter, but the names do: mixed case for the extension filter, one
        // foreign extension, and b, a, c out of order for sorting.
        for (const char* name : {"tool.exe", "PROG.EXE", "notes.txt", "b.exe", "a.exe", "c.exe"}) {
            ASSERT_TRUE(writeFileBytes(folder + "\\" + name, "MZ"));
        }
        ASSERT_TRUE(CreateDirectoryA((folder + "\\sub").c_str(), nullptr));
        ProgramInstance = GetModuleHandleA(nullptr);
        TestSystemInUse.messageBox = recordBox;
        boxCalls = 0;
    }
    void TearDown() override
    {
        TestSystemInUse.messageBox = nullptr;
        clearItemStore();
        // Back to empty hooks, so a test that installs none does not run those of an earlier test.
        ItemIcons = ItemIconHooks{};
        for (int archive = 0; archive < CacheArchiveCount; ++archive) {
            clearArchive(archive);
            // Reset after the archive is cleared, so a mark set by the clearing would go too.
            CacheDirty[archive] = 0;
        }
        releaseTabCaptionBitmap();
        DestroyWindow(window);
        // The strip is a child of the window and dies with it, so the handle kept here would be
        // stale from now on.
        TabStrip = TabStripState{};
        ExecutableFolder[0] = '\0';
    }

    std::string file(const char* name) const { return folder + "\\" + name; }

    // Returns how many entries were added. The drop handle stays with this helper, which frees it
    // after the call, so registerDropIntoTab must neither free nor keep it.
    int32_t drop(const std::vector<std::string>& names)
    {
        HDROP handle = makeDrop(names);
        int32_t added = registerDropIntoTab(handle, tab);
        DragFinish(handle);
        return added;
    }
};

}

TEST_F(RegistrationTest, TheLimitLetsATabGrowToExactlyItsCount)
{
    InfoSettings.AddFileLimit = 1;
    ASSERT_EQ(InfoSettings.AddFileLimitCount, 255);
    // With 0 duplicates are accepted, which lets the same filler path be stored 254 times.
    InfoSettings.AddMultiFile = 0;
    ItemRecord filler;
    clearItemRecord(filler);
    std::strcpy(filler.FilePath, "C:\\filler.exe");
    for (int i = 0; i < 254; ++i) {
        ASSERT_GE(addItem(filler, tab, 0, nullptr), 0);
    }
    // 254 entries leave room for one more, so the first of the three files is taken and the other
    // two are dropped. The next drop finds the tab full at 255.
    EXPECT_EQ(drop({file("a.exe"), file("b.exe"), file("c.exe")}), 1);
    EXPECT_EQ(itemCount(tab), 255);
    EXPECT_EQ(drop({file("c.exe")}), 0);

    InfoSettings.AddFileLimit = 0;
    // Without the limit both files go in, although the tab is already at 255: 255 + 2 = 257.
    EXPECT_EQ(drop({file("b.exe"), file("c.exe")}), 2);
    EXPECT_EQ(itemCount(tab), 257);
}

TEST_F(RegistrationTest, DuplicatesRefusedSilentlyOnlyWithAddMultiFile)
{
    InfoSettings.Sort = 0;
    // Despite its name, 1 means that a path already in the tab is refused, and 0 lets it in again.
    ASSERT_EQ(InfoSettings.AddMultiFile, 1);
    EXPECT_EQ(drop({file("tool.exe")}), 1);
    std::string otherCase = folder + "\\TOOL.exe";
    // Paths are compared without regard to case, so TOOL.exe counts as the tool.exe already there.
    EXPECT_EQ(drop({otherCase, file("tool.exe")}), 0);
    EXPECT_EQ(itemCount(tab), 1);
    // Refusing a duplicate must not bring up a message box.
    EXPECT_EQ(boxCalls, 0);

    InfoSettings.AddMultiFile = 0;
    EXPECT_EQ(drop({file("tool.exe")}), 1);
    EXPECT_EQ(tabPaths(tab), (std::vector<std::string>{file("tool.exe"), file("tool.exe")}));
}

TEST_F(RegistrationTest, FiltersByExtensionAndFolder)
{
    InfoSettings.FilterFile = 1;
    std::string missing = file("missing.exe");
    // The extension filter passes PROG.EXE in capitals and stops notes.txt. Folders are outside
    // its reach and depend on FilterDirectory alone.
    struct Case {
        std::string path;
        int32_t filterDirectory;
        int expected;
    } cases[] = {
        {file("notes.txt"), 0, 0},
        {file("PROG.EXE"), 0, 1},
        {file("sub"), 0, 1},
        {file("sub"), 1, 0},
        {missing, 0, 1},  // a missing path counts as a folder
        {missing, 1, 0},
    };
    for (const Case& c : cases) {
        // Several cases repeat a path. Without emptying the store the second one would be refused
        // as a duplicate, not by the filter under test.
        clearItemStore();
        InfoSettings.FilterDirectory = c.filterDirectory;
        EXPECT_EQ(registerFile(c.path.c_str(), tab, true), c.expected) << c.path << " " << c.filterDirectory;
    }
    // Without asking for the filters (directory synchronisation) everything is taken.
    clearItemStore();
    EXPECT_EQ(registerFile(file("notes.txt").c_str(), tab, false), 1);
    // With the extension filter off, the 0 on the next line can only come from the duplicate
    // check. Once AddMultiFile is 0 as well, the same call succeeds.
    InfoSettings.FilterFile = 0;
    EXPECT_EQ(registerFile(file("notes.txt").c_str(), tab, true), 0);  // a duplicate now
    InfoSettings.AddMultiFile = 0;
    EXPECT_EQ(registerFile(file("notes.txt").c_str(), tab, true), 1);
    EXPECT_EQ(itemAt(tab, 0)->Attribute, static_cast<int32_t>(GetFileAttributesA(file("notes.txt").c_str())));
}

TEST_F(RegistrationTest, ShortcutsByTargetOrAsThemselves)
{
    // The target lies in the subfolder, while the shortcut names the parent as its working folder.
    // The two differ, so the test can tell which one was used.
    std::string bin = folder + "\\sub";
    std::string target = bin + "\\app.exe";
    ASSERT_TRUE(writeFileBytes(target, "MZ"));
    std::string link = file("app.lnk");
    ASSERT_TRUE(writeShortcut(link, {target, "-v \"x y\"", folder, "comment"}));

    // With 1 the entry is built from what the shortcut holds: target path, arguments and working
    // folder. Its name is that of the target.
    InfoSettings.ShortcutFull = 1;
    ASSERT_EQ(registerFile(link.c_str(), tab, true), 1);
    const ItemRecord* item = itemAt(tab, 0);
    EXPECT_STREQ(item->FilePath, target.c_str());
    EXPECT_STREQ(item->Arg, "-v \"x y\"");
    EXPECT_STREQ(item->WorkPath, folder.c_str());
    EXPECT_STREQ(item->Name, "app.exe");

    // With 0 the .lnk file itself becomes the entry. The arguments stay empty, and the working
    // folder is the one the link lies in.
    InfoSettings.ShortcutFull = 0;
    ASSERT_EQ(registerFile(link.c_str(), tab, true), 1);
    item = itemAt(tab, 1);
    EXPECT_STREQ(item->FilePath, link.c_str());
    EXPECT_STREQ(item->Arg, "");
    EXPECT_STREQ(item->WorkPath, folder.c_str());
    EXPECT_STREQ(item->Name, "app.lnk");

    // A name that only looks like a shortcut is registered as itself, without a folder.
    std::string fake = file("readme.lnk.txt");
    ASSERT_TRUE(writeFileBytes(fake, "text"));
    InfoSettings.ShortcutFull = 1;
    ASSERT_EQ(registerFile(fake.c_str(), tab, true), 1);
    item = itemAt(tab, 2);
    EXPECT_STREQ(item->FilePath, fake.c_str());
    EXPECT_STREQ(item->WorkPath, "");
}

TEST_F(RegistrationTest, WorkingFolderNameAndRelativePath)
{
    ASSERT_EQ(registerFile(file("tool.exe").c_str(), tab, true), 1);
    const ItemRecord* item = itemAt(tab, 0);
    EXPECT_STREQ(item->WorkPath, folder.c_str());
    EXPECT_STREQ(item->Name, "tool.exe");
    EXPECT_EQ(item->Count, 0u);
    // The file is <program folder>\registration\tool.exe, so taking away the program folder leaves
    // .\registration\tool.exe.
    EXPECT_STREQ(item->Relative, ".\\registration\\tool.exe");
    char absolute[513];
    char name[513];
    // The way back: the relative form must resolve to exactly the stored path.
    ASSERT_EQ(resolveRelativePath(item->Relative, absolute, name), 1);
    EXPECT_STREQ(absolute, item->FilePath);

    // A folder dropped with a trailing separator keeps one and is named without it.
    std::string sub = file("sub") + "\\\\";
    ASSERT_EQ(registerFile(sub.c_str(), tab, true), 1);
    item = itemAt(tab, 1);
    // Two separators went in and one remains. The name is the whole path without it, and the
    // working folder is the parent.
    EXPECT_STREQ(item->FilePath, (file("sub") + "\\").c_str());
    EXPECT_STREQ(item->Name, file("sub").c_str());
    EXPECT_STREQ(item->WorkPath, folder.c_str());
}

TEST_F(RegistrationTest, RelativePathsAcrossDrivesOnlyWhenAsked)
{
    // Needs a writable drive F: that is not the drive the program runs from.
    ASSERT_TRUE(writeFileBytes("F:\\second.exe", "MZ"));
    ASSERT_EQ(registerFile("F:\\second.exe", tab, true), 1);
    const ItemRecord* item = itemAt(tab, 0);
    EXPECT_STREQ(item->Relative, "");
    EXPECT_STREQ(item->WorkPath, "F:");  // a file in a drive's root: the bare drive

    InfoSettings.NotDriveRelative = 1;
    // The same path is registered a second time, which the duplicate check would otherwise refuse.
    InfoSettings.AddMultiFile = 0;
    ASSERT_EQ(registerFile("F:\\second.exe", tab, true), 1);
    item = itemAt(tab, 1);
    ASSERT_STRNE(item->Relative, "");
    char full[MAX_PATH];
    // Joins the stored path to the program folder and lets Windows resolve the steps upward. They
    // end in the root of the program's own drive: from C:\x\y the result is C:\second.exe, so the
    // drive letter F: is not part of the relative form.
    GetFullPathNameA((programFolder() + "\\" + item->Relative).c_str(), sizeof full, full, nullptr);
    EXPECT_EQ(std::string(full), programFolder().substr(0, 1) + ":\\second.exe");
}

TEST_F(RegistrationTest, DoubleBytePathsSplitAtTheRealSeparator)
{
    // In Shift JIS the second byte of both 表 and ソ is 0x5C, the code of the backslash. A search
    // byte by byte would split inside a character, so the name and the working folder come out
    // right only if lead bytes are skipped.
    std::string japanese = folder + "\\表";
    ASSERT_TRUE(CreateDirectoryA(japanese.c_str(), nullptr));
    std::string target = japanese + "\\ソ";
    ASSERT_TRUE(writeFileBytes(target, "x"));
    ASSERT_EQ(registerFile(target.c_str(), tab, false), 1);
    const ItemRecord* item = itemAt(tab, 0);
    EXPECT_STREQ(item->Name, "ソ");
    EXPECT_STREQ(item->WorkPath, japanese.c_str());
}

TEST_F(RegistrationTest, RefusesWhatCannotBeAnEntry)
{
    EXPECT_EQ(registerFile(nullptr, tab, true), 0);
    EXPECT_EQ(registerFile("", tab, true), 0);
    std::string overlong = "C:\\" + std::string(510, 'a');  // 513 bytes: would be cut
    EXPECT_EQ(registerFile(overlong.c_str(), tab, false), 0);
    // No tab has index 30. The path itself is good, so only the tab can be the reason for the
    // refusal.
    EXPECT_EQ(registerFile(file("tool.exe").c_str(), 30, true), 0);
    EXPECT_EQ(itemCount(tab), 0);

    // A dropped name longer than an entry holds is skipped, the rest registered.
    std::string longName = folder + "\\" + std::string(520 - folder.size(), 'n');
    // The long path is folder + 1 + (520 - folder) = 521 bytes, whatever the length of the folder.
    // One bad name must not end the whole drop.
    EXPECT_EQ(drop({longName, file("a.exe")}), 1);
    EXPECT_EQ(tabPaths(tab), std::vector<std::string>{file("a.exe")});
}

TEST_F(RegistrationTest, CurrentTabAndNoTabAtAll)
{
    ASSERT_EQ(addTab(TabStrip.Window, "Games", 0), 1);
    selectTab(TabStrip.Window, 1);
    // -1 stands for the selected tab, here the second one, so the first stays empty.
    EXPECT_EQ(registerFile(file("a.exe").c_str(), -1, true), 1);
    EXPECT_EQ(itemCount(1), 1);
    EXPECT_EQ(itemCount(0), 0);
    EXPECT_EQ(dropTargetTab(window), 1);
    EXPECT_EQ(boxCalls, 0);

    removeAllTabs(TabStrip.Window);
    // Without any tab the drop has no target: the answer is -1 and the user is told once. With a
    // tab selected, the same question above brought up no box.
    EXPECT_EQ(dropTargetTab(window), -1);
    EXPECT_EQ(boxCalls, 1);
    EXPECT_EQ(lastBoxText, "タブが選択されていません\r\nタブをアクティブにするか、タブを作成してください");
    EXPECT_EQ(lastBoxStyle, static_cast<UINT>(MB_ICONHAND));
    EXPECT_EQ(registerFile(file("b.exe").c_str(), -1, true), 0);
}

TEST_F(RegistrationTest, DropsResortOnlyForOrdersByName)
{
    InfoSettings.Sort = 1;
    // Order 1 sorts by name with folders in front, so c, a, sub, b becomes sub, a, b, c.
    EXPECT_EQ(drop({file("c.exe"), file("a.exe"), file("sub"), file("b.exe")}), 4);
    EXPECT_EQ(tabPaths(tab), (std::vector<std::string>{file("sub"), file("a.exe"), file("b.exe"), file("c.exe")}));

    clearItemStore();
    // Order 2 is not an order by name, so the drop leaves the entries as they came: c before a.
    InfoSettings.Sort = 2;
    EXPECT_EQ(drop({file("c.exe"), file("a.exe")}), 2);
    EXPECT_EQ(tabPaths(tab), (std::vector<std::string>{file("c.exe"), file("a.exe")}));
}

TEST_F(RegistrationTest, SingleFolderDropForSynchronisation)
{
    char found[513];
    HDROP one = makeDrop({file("sub")});
    EXPECT_TRUE(droppedSingleFolder(one, found));
    EXPECT_STREQ(found, file("sub").c_str());
    DragFinish(one);
    HDROP fileDrop = makeDrop({file("a.exe")});
    EXPECT_FALSE(droppedSingleFolder(fileDrop, found));
    DragFinish(fileDrop);
    // Two folders are refused although each alone would do. The handle is still usable afterwards,
    // as the count shows, and freeing it remains the caller's task.
    HDROP two = makeDrop({file("sub"), file("sub")});
    EXPECT_FALSE(droppedSingleFolder(two, found));
    EXPECT_EQ(droppedFileCount(two), 2u);
    DragFinish(two);
}

namespace {
std::string keyCaption;
std::string attachedKey;
// Builds a key that shows both inputs in plain text, so the test can see which tab name and path
// arrived. The caller provides the buffer, and true tells it that the key is ready to use.
bool buildKey(char* key, const char* tabName, const char* filePath)
{
    keyCaption = tabName;
    std::string text = std::string("Cache\\") + tabName + "|" + filePath;
    std::strcpy(key, text.c_str());
    return true;
}
void attach(ItemRecord&, int32_t, const char* cacheKey) { attachedKey = cacheKey != nullptr ? cacheKey : "<none>"; }
}

TEST_F(RegistrationTest, IconCacheKeyOnlyWithCaches)
{
    ItemIcons.buildCacheKey = buildKey;
    ItemIcons.attachIcons = attach;
    InfoSettings.UseCache = 1;
    ASSERT_EQ(registerFile(file("a.exe").c_str(), tab, true), 1);
    EXPECT_EQ(keyCaption, "Tools");
    EXPECT_EQ(attachedKey, "Cache\\Tools|" + file("a.exe"));

    InfoSettings.UseCache = 0;
    ASSERT_EQ(registerFile(file("b.exe").c_str(), tab, true), 1);
    // The icons are attached even without caches, only with no key to look them up by.
    EXPECT_EQ(attachedKey, "<none>");
}

TEST_F(RegistrationTest, IconsAcquiredIntoTheCachesOnRegistration)
{
    installItemIconHooks();
    InfoSettings.UseCache = 1;
    ASSERT_EQ(registerFile(file("notes.txt").c_str(), tab, true), 1);
    char directory[PathCapacity];
    // Entries are filed under a directory derived from the tab and the path, with the bare file
    // name as their key. The test must ask with the same tab and path to find them.
    ASSERT_TRUE(entryIconDirectory(directory, tab, file("notes.txt").c_str()));
    EXPECT_TRUE(hasEntry(directory, "notes.txt", IconCacheArchive));
    EXPECT_TRUE(hasEntry(directory, "notes.txt", SmallIconCacheArchive));
    const ItemRecord* item = itemAt(tab, 0);
    EXPECT_NE(item->LargeIcon, nullptr);
    EXPECT_NE(item->SmallIcon, nullptr);

    EXPECT_EQ(removeRegisteredFile(file("notes.txt").c_str(), tab), 1);
    // Removing the entry takes its cached icon along.
    EXPECT_FALSE(hasEntry(directory, "notes.txt", IconCacheArchive));
}

TEST_F(RegistrationTest, LoadedEntriesFindTheIconsCachedWhenTheyWereRegistered)
{
    installItemIconHooks();
    InfoSettings.UseCache = 1;
    // A name of the full 30 bytes comes only from a settings file (the dialogs stop at 29).
    const std::string fullName(30, 'n');
    ASSERT_EQ(addTab(TabStrip.Window, fullName.c_str(), 0), 1);
    for (int32_t into : {0, 1}) {
        ASSERT_EQ(registerFile(file("tool.exe").c_str(), into, true), 1) << into;
    }
    // The settings document is shared, so it is emptied first and holds only what this test saves.
    clearSettingsDocument();
    saveItemsTo(StripTabList(TabStrip.Window));
    clearItemStore();

    // Registering has already asked the shell for icons, so only the change from here on counts.
    // If the load built a different key, for instance by cutting the 30 byte tab name, it would
    // miss the cache and the counter would rise.
    const uint32_t before = ShellIconRequests.load();
    ItemLoadOptions options;
    options.useCaches = true;
    loadItemsFrom(StripTabList(TabStrip.Window), options);
    for (int32_t from : {0, 1}) {
        ASSERT_EQ(itemCount(from), 1) << from;
        EXPECT_NE(itemAt(from, 0)->LargeIcon, nullptr) << from;
        EXPECT_NE(itemAt(from, 0)->SmallIcon, nullptr) << from;
    }
    EXPECT_EQ(ShellIconRequests.load(), before) << "every picture came from the caches";
    clearSettingsDocument();
}

TEST_F(RegistrationTest, RemovingAnEntryWithItsCachedIcons)
{
    ASSERT_EQ(registerFile(file("a.exe").c_str(), tab, true), 1);
    ASSERT_EQ(registerFile(file("b.exe").c_str(), tab, true), 1);
    char directory[PathCapacity];
    ASSERT_TRUE(entryIconDirectory(directory, tab, file("a.exe").c_str()));
    const char picture[] = "picture";
    for (int archive : {IconCacheArchive, SmallIconCacheArchive}) {
        // Each icon is two archive entries, the picture and its mask under the same name with
        // "_Mask". No icon hooks are installed here, so the test stores them itself.
        for (const char* name : {"a.exe", "a.exe_Mask", "b.exe", "b.exe_Mask"}) {
            ASSERT_TRUE(storeEntry(directory, name, picture, sizeof picture, archive));
        }
        // Clears any mark left by storing, so a nonzero value later proves that the removal itself
        // marked the archive as changed.
        CacheDirty[archive] = 0;
    }

    // The capitals show that the removal ignores case too, for the entry as well as for its cached
    // icons.
    EXPECT_EQ(removeRegisteredFile((folder + "\\A.EXE").c_str(), tab), 1);
    EXPECT_EQ(tabPaths(tab), std::vector<std::string>{file("b.exe")});
    for (int archive : {IconCacheArchive, SmallIconCacheArchive}) {
        EXPECT_FALSE(hasEntry(directory, "a.exe", archive));
        EXPECT_FALSE(hasEntry(directory, "a.exe_Mask", archive));
        EXPECT_TRUE(hasEntry(directory, "b.exe", archive));
        EXPECT_TRUE(hasEntry(directory, "b.exe_Mask", archive));
        EXPECT_NE(CacheDirty[archive], 0u);
    }

    // Nothing matches in these three calls: a path already removed, a tab that does not exist, and
    // -1, which here does not stand for the selected tab as it does in registerFile. The cached
    // icon of b.exe must survive them.
    EXPECT_EQ(removeRegisteredFile(file("a.exe").c_str(), tab), 0);
    EXPECT_EQ(removeRegisteredFile(file("b.exe").c_str(), 30), 0);
    EXPECT_EQ(removeRegisteredFile(file("b.exe").c_str(), -1), 0);
    EXPECT_TRUE(hasEntry(directory, "b.exe", IconCacheArchive));
}
