/*
 * Follows the pictures of item entries from their source to the screen, with the real item store,
 * the cache archives and the Windows shell. Adding an item runs the icon hooks, which take its
 * pictures from the archives under the entry's cache directory or ask the shell and store the
 * result there. Drawable icons are made from these pictures and kept until the pictures go. The
 * fixture installs the hooks before any item is added, and replaces the file dialogs and the
 * message box with functions steered by globals. The running test program serves as the file that
 * has an icon of its own.
 */
#include "win/show_message.h"
#include "base/safe_file.h"
#include "cache/cache_paths.h"
#include "cache/cache_store.h"
#include "cache/drawable_icons.h"
#include "cache/entry_icons.h"
#include "cache/icon_commands.h"
#include "cache/icon_maintenance.h"
#include "cache/icon_pictures.h"
#include "cache/shared_icons.h"
#include "model/item_store.h"
#include "support/test_system.h"
#include "support/test_strip_tabs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
std::string absolutePath(const char* relative)
{
    char full[MAX_PATH];
    GetFullPathNameA(relative, sizeof full, full, nullptr);
    return full;
}

std::string selfPath()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

void touch(const std::string& path)
{
    ASSERT_TRUE(writeFileReplacing(path.c_str(), "text", 4));
}

ItemFields fieldsOf(const std::string& path)
{
    ItemFields f = {};
    std::snprintf(f.FilePath, sizeof f.FilePath, "%s", path.c_str());
    std::snprintf(f.Name, sizeof f.Name, "%s", fileNameOfPath(path.c_str()));
    // A missing file gives INVALID_FILE_ATTRIBUTES, which becomes -1 in the signed field, the same
    // value that a refetch leaves for a vanished file.
    f.Attribute = static_cast<int32_t>(GetFileAttributesA(path.c_str()));
    return f;
}

// Gives an empty string when no directory can be built.
std::string directoryOf(int32_t tab, const std::string& path)
{
    char directory[PathCapacity];
    return entryIconDirectory(directory, tab, path.c_str()) ? directory : "";
}

// Returns the entry's index in the tab. A userIcon of 1 asks for the custom pictures instead of
// the normal ones.
int32_t addEntry(int32_t tab, const std::string& path, int32_t userIcon = 0)
{
    return addItem(fieldsOf(path), tab, userIcon, directoryOf(tab, path).c_str());
}

// Size of a stored picture, or 0 when there is none. The directory comes from the path while the
// name is passed separately, so that "_Mask" names can be asked for too.
uint32_t stored(int32_t tab, const std::string& path, const std::string& name, int archive)
{
    return readEntry(directoryOf(tab, path).c_str(), name.c_str(), nullptr, 0, archive);
}

// The file that the replaced open and save dialogs "choose"; empty stands for a cancelled dialog.
std::string chosenFile;
DWORD dialogFlags = 0;
BOOL WINAPI chooseFile(LPOPENFILENAMEA dialog)
{
    dialogFlags = dialog->Flags;
    if (chosenFile.empty()) {
        return FALSE;
    }
    std::snprintf(dialog->lpstrFile, dialog->nMaxFile, "%s", chosenFile.c_str());
    return TRUE;
}

int boxCount = 0;
int WINAPI answerYes(HWND, LPCSTR, LPCSTR, UINT)
{
    ++boxCount;
    return IDYES;
}

struct EntryIconsTest : ::testing::Test {
    // Three tabs, as the last steps of the copy and move test use the indexes 0, 1 and 2.
    TestStripTabs tabs{3};
    void SetUp() override
    {
        installItemIconHooks();
        // Removes the entries of an earlier test together with their type-shared pictures. The
        // archives are then emptied, so a test starts cold and its first pictures must come from
        // the shell.
        clearItemStore();
        for (int i = 0; i < CacheArchiveCount; ++i) {
            clearArchive(i);
            CacheDirty[i] = 0;
        }
        CreateDirectoryA("icons", nullptr);
        exe = selfPath();
        textA = absolutePath("icons\\a.TXT");
        textB = absolutePath("icons\\b.txt");
        readme = absolutePath("icons\\readme");
        for (const std::string& p : {textA, textB, readme}) {
            touch(p);
        }
        TestSystemInUse.openFileDialog = chooseFile;
        TestSystemInUse.saveFileDialog = chooseFile;
        TestSystemInUse.messageBox = answerYes;
        boxCount = 0;
    }
    void TearDown() override
    {
        clearItemStore();
        TestSystemInUse.openFileDialog = nullptr;
        TestSystemInUse.saveFileDialog = nullptr;
        TestSystemInUse.messageBox = nullptr;
    }
    std::string exe, textA, textB, readme;
};
}

TEST_F(EntryIconsTest, ProgramGetsItsOwnPicturesFromTheShell)
{
    ASSERT_EQ(addEntry(0, exe), 0);
    ItemRecord* entry = itemAt(0, 0);
    ASSERT_NE(entry->LargeIcon, nullptr);
    ASSERT_NE(entry->SmallIconMask, nullptr);
    EXPECT_FALSE(entry->LargeIconShared);
    const std::string name = fileNameOfPath(exe.c_str());
    EXPECT_EQ(stored(0, exe, name, IconCacheArchive), 4096u);
    // The mask lies beside its picture under the name with "_Mask" added. At two bytes a pixel it
    // takes 32 * 32 * 2 = 2048 bytes, and 16 * 16 * 2 = 512 for the small one.
    EXPECT_EQ(stored(0, exe, name + "_Mask", IconCacheArchive), 2048u);
    EXPECT_EQ(stored(0, exe, name, SmallIconCacheArchive), 1024u);
    EXPECT_EQ(stored(0, exe, name + "_Mask", SmallIconCacheArchive), 512u);
    EXPECT_EQ(CacheDirty[IconCacheArchive], 1u);
    // The mask holds only the two values GDI gives: opaque and transparent.
    const uint16_t* mask = reinterpret_cast<const uint16_t*>(entry->LargeIconMask.get());
    for (int i = 0; i < 1024; ++i) {
        ASSERT_TRUE(mask[i] == 0x0000 || mask[i] == 0x7FFF) << i;
    }
}

TEST_F(EntryIconsTest, DocumentsOfOneTypeShareAndFilesWithoutExtensionShareUnknown)
{
    addEntry(0, textA);
    addEntry(0, textB);
    addEntry(0, readme);
    ItemRecord* a = itemAt(0, 0);
    ItemRecord* b = itemAt(0, 1);
    ItemRecord* r = itemAt(0, 2);
    ASSERT_NE(a->LargeIcon, nullptr);
    // The pointers are compared, not the bytes: both documents hold the same picture in memory.
    EXPECT_EQ(a->LargeIcon, b->LargeIcon);
    EXPECT_EQ(a->SmallIcon, b->SmallIcon);
    EXPECT_TRUE(a->LargeIconShared);
    EXPECT_TRUE(a->SmallIconShared);
    ASSERT_NE(r->LargeIcon, nullptr);
    EXPECT_NE(r->LargeIcon, a->LargeIcon);
    EXPECT_EQ(sharedIconCount(), 2);
    // The key is the extension in lower case without its dot, so a.TXT and b.txt meet in one
    // record. The list's head is itself a record, and further types hang on next.
    EXPECT_STREQ(SharedIconList.key, "txt");
    ASSERT_NE(SharedIconList.next, nullptr);
    EXPECT_STREQ(SharedIconList.next->key, "Unknown");

    // A copy of the bytes, so the comparison after the removal is with the old content and not
    // with the picture itself.
    std::vector<uint8_t> before(b->LargeIcon.get(), b->LargeIcon.get() + 4096);
    ASSERT_EQ(removeItem(0, 0), 1);
    // Looked up again, because removing entry 0 moves the second document to index 0.
    b = itemAt(0, 0);
    ASSERT_NE(b->LargeIcon, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(b->LargeIcon.get(), b->LargeIcon.get() + 4096), before)
        << "the sharer keeps its pictures";
    clearItemStore();
    EXPECT_EQ(sharedIconCount(), 0);
    EXPECT_EQ(SharedIconList.large, nullptr);
}

TEST_F(EntryIconsTest, MissingFileGetsNoPicturesButStaysAnEntry)
{
    std::string missing = absolutePath("icons\\gone.exe");
    DeleteFileA(missing.c_str());
    ASSERT_EQ(addEntry(0, missing), 0);
    EXPECT_EQ(itemAt(0, 0)->LargeIcon, nullptr);
    EXPECT_EQ(stored(0, missing, "gone.exe", IconCacheArchive), 0u);
    EXPECT_EQ(shellIconOf(missing.c_str(), false), nullptr);
    EXPECT_FALSE(storeShellIcon(directoryOf(0, missing).c_str(), 0, missing.c_str(), "gone.exe", 32, false));
}

TEST_F(EntryIconsTest, KeyThatCannotBeBuiltKeepsTheEntryWithoutPictures)
{
    // Filled beforehand, so the empty string found below must have been written by the call.
    char key[PathCapacity] = "x";
    // The folder has 3 + 505 = 508 characters. Behind "Cache\\Tab1" and a backslash that makes 10
    // + 1 + 508 = 519, more than the 512 a cache directory may have. The call returns true all the
    // same, with an empty key, and the entry is added without pictures.
    std::string longPath = "C:\\" + std::string(505, 'f') + "\\a.exe";
    EXPECT_TRUE(ItemIcons.buildCacheKey(key, "Tab1", longPath.c_str()));
    EXPECT_STREQ(key, "");
    ASSERT_EQ(addItem(fieldsOf(longPath), 0, 0, key), 0);
    EXPECT_EQ(itemAt(0, 0)->LargeIcon, nullptr);
    EXPECT_TRUE(ItemIcons.buildCacheKey(key, "Tab1", "C:\\Tools\\a.exe"));
    EXPECT_STREQ(key, "Cache\\Tab1\\C:\\Tools");
}

TEST_F(EntryIconsTest, DisplayIconFromPicturesOrFromTheShell)
{
    addEntry(0, exe);
    DisplayIcon icon;
    ASSERT_TRUE(makeDisplayIcon(icon, 0, 0, false, false));
    EXPECT_NE(icon.icon, nullptr);
    EXPECT_NE(icon.colour, nullptr);
    EXPECT_EQ(icon.entry, itemAt(0, 0));
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 32, 32);
    HGDIOBJ old = SelectObject(dc, target);
    // Drawing into a 32 by 32 bitmap in memory shows that the handle is a usable icon, not merely
    // non-null.
    EXPECT_TRUE(DrawIconEx(dc, 0, 0, icon.icon, 32, 32, 0, nullptr, DI_NORMAL));
    // The old bitmap has to go back first, as GDI does not delete a bitmap that is still selected
    // into a device context.
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    releaseDisplayIcon(icon);

    addItem(fieldsOf(exe), 0, 0, nullptr);  // no key: drawn from the shell
    ASSERT_TRUE(makeDisplayIcon(icon, 0, 1, true, false));
    EXPECT_NE(icon.icon, nullptr);
    // No colour picture tells this icon, fetched from the shell, from one made of stored pictures.
    EXPECT_EQ(icon.colour, nullptr);
    releaseDisplayIcon(icon);
    // With the last argument set the call succeeds but leaves the icon null, so a true result
    // alone does not promise a handle to draw with.
    ASSERT_TRUE(makeDisplayIcon(icon, 0, 1, true, true));
    EXPECT_EQ(icon.icon, nullptr);
    EXPECT_FALSE(makeDisplayIcon(icon, 0, 5, false, false));
}

// A redraw draws with the objects made the first time: the same pictures give the same
// objects until they change; entries whose pictures are equal bytes share them.
TEST_F(EntryIconsTest, DrawableIconsAreMadeOnceAndRenewedWithThePictures)
{
    addEntry(0, exe);
    addEntry(0, textA);
    addEntry(0, textB);
    DisplayIcon first;
    DisplayIcon again;
    ASSERT_TRUE(makeDisplayIcon(first, 0, 0, false, false));
    // Keeps the handle's value beyond the release, to see whether the next request returns the
    // same object.
    const HICON kept = first.icon;
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(first.owned);
    releaseDisplayIcon(first);
    ICONINFO parts = {};
    ASSERT_TRUE(GetIconInfo(kept, &parts)) << "a released drawable icon is still alive";
    // GetIconInfo makes new bitmaps that belong to the caller, so they are deleted here while the
    // icon itself is left alone.
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    ASSERT_TRUE(makeDisplayIcon(again, 0, 0, false, false));
    EXPECT_EQ(again.icon, kept) << "made once";
    releaseDisplayIcon(again);

    DisplayIcon a;
    DisplayIcon b;
    ASSERT_TRUE(makeDisplayIcon(a, 0, 1, true, false));
    ASSERT_TRUE(makeDisplayIcon(b, 0, 2, true, false));
    EXPECT_EQ(a.icon, b.icon) << "the documents share their type's pictures and so its icon";
    EXPECT_NE(a.icon, kept);
    releaseDisplayIcon(a);
    releaseDisplayIcon(b);
    // Three entries but two icons: the program's own and the one shared by both documents.
    EXPECT_EQ(drawableIconCount(), 2u);

    // New pictures (the custom icon is the program's): new objects.
    chosenFile = exe;
    ASSERT_TRUE(setCustomIcon(nullptr, 0, 1));
    ASSERT_TRUE(makeDisplayIcon(a, 0, 1, true, false));
    // Entry 2 still holds the type's pictures, so b's old handle is still in use there and must
    // differ from the new icon.
    EXPECT_NE(a.icon, b.icon);
    releaseDisplayIcon(a);
    clearItemStore();
    EXPECT_EQ(drawableIconCount(), 0u) << "freeing every entry deletes the kept objects";
}

TEST_F(EntryIconsTest, ExportedPicturesAre4150And2102Bytes)
{
    addEntry(0, exe);
    chosenFile = absolutePath("icons\\exported.bmp");
    // Makes sure the name is new, the case in which a dialog that insists on an existing file
    // would refuse it.
    DeleteFileA(chosenFile.c_str());
    ASSERT_TRUE(exportEntryIcon(nullptr, 0, 0, false));
    EXPECT_EQ(dialogFlags & OFN_FILEMUSTEXIST, 0u) << "a new file name must be accepted";
    EXPECT_NE(dialogFlags & OFN_OVERWRITEPROMPT, 0u);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(readWholeFile(chosenFile.c_str(), bytes));
    // 54 bytes of bitmap headers (14 + 40) and 4096 of picture. The mask export below has 54 +
    // 2048 = 2102.
    EXPECT_EQ(bytes.size(), 4150u);
    EXPECT_EQ(std::memcmp(bytes.data() + 54, itemAt(0, 0)->LargeIcon.get(), 4096), 0);
    ASSERT_TRUE(exportEntryIcon(nullptr, 0, 0, true));
    ASSERT_TRUE(readWholeFile(chosenFile.c_str(), bytes));
    EXPECT_EQ(bytes.size(), 2102u);
    // Byte 28 is the low byte of the bit count in the bitmap header: a mask pixel has 16 bits.
    EXPECT_EQ(bytes[28], 16);
    // The written file is a bitmap Windows reads back.
    HANDLE image = LoadImageA(nullptr, chosenFile.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    EXPECT_NE(image, nullptr);
    DeleteObject(image);
    chosenFile.clear();
    EXPECT_FALSE(exportEntryIcon(nullptr, 0, 0, false)) << "cancelled";
}

TEST_F(EntryIconsTest, CustomIconIsStoredAndOfferedAgain)
{
    addEntry(0, textA);
    ItemRecord* entry = itemAt(0, 0);
    chosenFile = exe;
    ASSERT_TRUE(setCustomIcon(nullptr, 0, 0));
    EXPECT_EQ(boxCount, 0);
    EXPECT_EQ(entry->UserIcon, 1);
    // Custom pictures go to archives of their own, under the entry's name and not that of the
    // program they came from.
    EXPECT_EQ(stored(0, textA, "a.TXT", UserIconCacheArchive), 4096u);
    EXPECT_EQ(stored(0, textA, "a.TXT_Mask", UserSmallIconCacheArchive), 512u);
    EXPECT_FALSE(entry->LargeIconShared) << "custom pictures are the entry's own";

    // Deleted and registered again: the stored custom icon is offered (message 844).
    dropEntryIcons(0, textA.c_str(), "a.TXT");
    removeItem(0, 0);
    addEntry(0, textA);
    // With no file chosen the dialog would count as cancelled, so the success below can come only
    // from the stored picture, accepted through the one message box.
    chosenFile.clear();
    ASSERT_TRUE(setCustomIcon(nullptr, 0, 0));
    EXPECT_EQ(boxCount, 1);
    EXPECT_EQ(itemAt(0, 0)->UserIcon, 1);

    // Loading with UserIcon set takes the custom pictures (here: the program's icon).
    ASSERT_EQ(addEntry(0, textA, 1), 1);
    ItemRecord* custom = itemAt(0, 1);
    ASSERT_NE(custom->LargeIcon, nullptr);
    std::vector<uint8_t> expected(4096);
    ASSERT_EQ(readEntry(directoryOf(0, textA).c_str(), "a.TXT", expected.data(), 4096, UserIconCacheArchive), 4096u);
    EXPECT_EQ(std::vector<uint8_t>(custom->LargeIcon.get(), custom->LargeIcon.get() + 4096), expected);
    EXPECT_EQ(custom->LargeIcon, itemAt(0, 0)->LargeIcon) << "both hold archive 3's picture, not copies of it";
    EXPECT_FALSE(custom->LargeIconShared);
}

TEST_F(EntryIconsTest, FetchingAgainRefreshesEveryEntryOfTheType)
{
    // What an old cache held for a.TXT; b.txt shares it as the type's picture.
    const std::string directory = directoryOf(0, textA);
    for (const auto& [archive, size] : {std::pair{IconCacheArchive, 32}, std::pair{SmallIconCacheArchive, 16}}) {
        // A filler of 0x5A bytes makes the old pictures recognisable. They are stored before the
        // entry is added, so the entry takes them from the archive and does not ask the shell.
        std::vector<uint8_t> colour(size * size * 4, 0x5A);
        std::vector<uint8_t> mask(size * size * 2, 0x5A);
        storeEntry(directory.c_str(), "a.TXT", colour.data(), static_cast<uint32_t>(colour.size()), archive);
        storeEntry(directory.c_str(), "a.TXT_Mask", mask.data(), static_cast<uint32_t>(mask.size()), archive);
    }
    addEntry(0, textA);
    addEntry(0, textB);
    ItemRecord* a = itemAt(0, 0);
    ItemRecord* b = itemAt(0, 1);
    ASSERT_NE(b->SmallIcon, nullptr);
    ASSERT_EQ(b->SmallIcon[0], 0x5A);
    // Refetched through b.txt, although the old pictures came in with a.TXT: the type's shared
    // record is renewed, so both entries change and still point to the same pictures.
    ASSERT_TRUE(refetchEntryIcon(0, 1));
    EXPECT_NE(a->LargeIcon[0], 0x5A) << "the type's pictures are the shell's again";
    EXPECT_EQ(a->LargeIcon, b->LargeIcon);
    EXPECT_EQ(a->SmallIconMask, b->SmallIconMask);
    EXPECT_NE(a->SmallIcon[0], 0x5A);
    EXPECT_EQ(a->LargeIcon, SharedIconList.large);

    std::string missing = absolutePath("icons\\vanished.exe");
    touch(missing);
    addEntry(0, missing);
    // Deleted after it was added, so the entry exists while the shell has nothing left to read.
    // The refetch fails and marks the entry with -1.
    DeleteFileA(missing.c_str());
    EXPECT_FALSE(refetchEntryIcon(0, 2));
    EXPECT_EQ(itemAt(0, 2)->Attribute, -1);
}

TEST_F(EntryIconsTest, PicturesFollowRenamesMovesCopiesAndDeletion)
{
    addEntry(0, exe);
    const std::string name = fileNameOfPath(exe.c_str());
    // Cuts off the name but keeps the folder with its backslash. No file on disk is renamed, so
    // pictures found under the new name must have been carried over in the archives.
    std::string renamed = exe.substr(0, exe.size() - name.size()) + "renamed.exe";
    ItemFields fields = fieldsOf(exe);
    std::snprintf(fields.FilePath, sizeof fields.FilePath, "%s", renamed.c_str());
    std::snprintf(fields.Name, sizeof fields.Name, "renamed.exe");
    ASSERT_TRUE(updateItem(fields, 0, 0));
    EXPECT_EQ(stored(0, renamed, "renamed.exe", IconCacheArchive), 4096u);
    EXPECT_EQ(stored(0, renamed, "renamed.exe_Mask", SmallIconCacheArchive), 512u);
    EXPECT_EQ(stored(0, exe, name, IconCacheArchive), 0u);

    // Another folder, same name: the pictures move to the new directory.
    std::string moved = "D:\\Elsewhere\\renamed.exe";
    std::snprintf(fields.FilePath, sizeof fields.FilePath, "%s", moved.c_str());
    ASSERT_TRUE(updateItem(fields, 0, 0));
    EXPECT_EQ(stored(0, moved, "renamed.exe", IconCacheArchive), 4096u);
    EXPECT_EQ(stored(0, renamed, "renamed.exe", IconCacheArchive), 0u);

    // The temporary string lives to the end of the whole statement, so its data is valid
    // throughout the call.
    storeEntry(directoryOf(0, moved).c_str(), "renamed.exe", std::string(4096, 'u').data(), 4096,
               UserIconCacheArchive);
    copyEntryIconsToTab(0, 1, moved.c_str(), "renamed.exe");
    EXPECT_EQ(stored(1, moved, "renamed.exe", IconCacheArchive), 4096u);
    EXPECT_EQ(stored(1, moved, "renamed.exe", UserIconCacheArchive), 4096u);
    EXPECT_EQ(stored(0, moved, "renamed.exe", IconCacheArchive), 4096u);
    // A copy leaves the source tab's pictures in place, as checked above; a move takes them from
    // tab 1 to tab 2.
    moveEntryIconsToTab(1, 2, moved.c_str(), "renamed.exe");
    EXPECT_EQ(stored(2, moved, "renamed.exe_Mask", IconCacheArchive), 2048u);
    EXPECT_EQ(stored(1, moved, "renamed.exe", IconCacheArchive), 0u);

    // Cleared so that the flags below tell just what dropEntryIcons changed: the two normal
    // archives, not the custom one.
    for (uint32_t& dirty : CacheDirty) {
        dirty = 0;
    }
    dropEntryIcons(0, moved.c_str(), "renamed.exe");
    EXPECT_EQ(stored(0, moved, "renamed.exe", IconCacheArchive), 0u);
    EXPECT_EQ(stored(0, moved, "renamed.exe_Mask", SmallIconCacheArchive), 0u);
    EXPECT_EQ(stored(0, moved, "renamed.exe", UserIconCacheArchive), 4096u) << "custom icons stay";
    EXPECT_EQ(CacheDirty[IconCacheArchive] + CacheDirty[SmallIconCacheArchive], 2u);
    EXPECT_EQ(CacheDirty[UserIconCacheArchive], 0u);
}

TEST_F(EntryIconsTest, WarmCachesAskTheShellForNothing)
{
    // The counter runs through the whole program, so the test compares it with an earlier reading
    // instead of with fixed numbers.
    uint32_t before = ShellIconRequests.load();
    ASSERT_EQ(addEntry(0, exe), 0);
    ASSERT_EQ(addEntry(0, textA), 1);
    EXPECT_GT(ShellIconRequests.load(), before) << "a cold entry asks the shell";

    // The next start finds every picture in the archives.
    clearItemStore();
    uint32_t warm = ShellIconRequests.load();
    ASSERT_EQ(addEntry(0, exe), 0);
    ASSERT_EQ(addEntry(0, textA), 1);
    EXPECT_NE(itemAt(0, 0)->LargeIcon, nullptr);
    EXPECT_NE(itemAt(0, 1)->SmallIcon, nullptr);
    EXPECT_EQ(ShellIconRequests.load(), warm);
}
