#include "cache/cache_store.h"
#include "cache/entry_pictures.h"
#include "cache/picture_sizes.h"
#include "cache/shared_icons.h"
#include "model/item_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
const char* const Directory = "Cache\\Tab1\\C:\\Work";

void attachHook(ItemRecord& item, int32_t, const char* key) { attachCachedIcons(item, key); }

// The item store with the picture hooks of the program, without the shell.
struct EntryPicturesTest : ::testing::Test {
    void SetUp() override
    {
        saved = ItemIcons;
        ItemIcons = ItemIconHooks{};
        ItemIcons.attachIcons = attachHook;
        ItemIcons.freeIcons = freeEntryIcons;
        ItemIcons.afterClear = freeSharedIcons;
        clearItemStore();
        clearArchives();
    }
    void TearDown() override
    {
        clearItemStore();
        clearArchives();
        ItemIcons = saved;
    }
    static void clearArchives()
    {
        for (int i = 0; i < CacheArchiveCount; ++i) {
            clearArchive(i);
            CacheDirty[i] = 0;
        }
    }
    ItemIconHooks saved = {};
};

std::vector<uint8_t> picture(size_t bytes, uint8_t fill) { return std::vector<uint8_t>(bytes, fill); }

void storePair(const char* name, int size, int archive, uint8_t fill)
{
    std::vector<uint8_t> colour = picture(colourPictureBytes(size), fill);
    std::vector<uint8_t> mask = picture(maskPictureBytes(size), static_cast<uint8_t>(fill + 1));
    ASSERT_TRUE(storeEntry(Directory, name, colour.data(), static_cast<uint32_t>(colour.size()), archive));
    ASSERT_TRUE(storeEntry(Directory, (std::string(name) + "_Mask").c_str(), mask.data(),
                           static_cast<uint32_t>(mask.size()), archive));
}

void storeBothSizes(const char* name, uint8_t fill, bool custom = false)
{
    storePair(name, LargeIconSize, custom ? UserIconCacheArchive : IconCacheArchive, fill);
    storePair(name, SmallIconSize, custom ? UserSmallIconCacheArchive : SmallIconCacheArchive,
              static_cast<uint8_t>(fill + 0x10));
}

// Writes the archive to a file and reads it back, as a start with warm caches does.
void reloadFromFile(int archive)
{
    const std::string file = "entry_pictures_" + std::to_string(archive) + ".arc";
    ASSERT_TRUE(saveArchive(file.c_str(), archive));
    clearArchive(archive);
    ASSERT_TRUE(loadArchive(file.c_str(), archive));
    std::remove(file.c_str());
}

int32_t add(const char* name, int32_t userIcon = 0)
{
    ItemFields fields = {};
    std::snprintf(fields.FilePath, sizeof fields.FilePath, "C:\\Work\\%s", name);
    std::snprintf(fields.Name, sizeof fields.Name, "%s", name);
    return addItem(fields, 0, userIcon, Directory);
}
}

// The fixture of the shared-icon crash through the item store: Cache.arc holds the
// documents' large pictures, CacheSmall.arc nothing. Clearing the store lets go of every
// picture once (ASan reports a second free or a read of freed memory).
TEST_F(EntryPicturesTest, DocumentsWithoutSmallPicturesAreFreedOnce)
{
    storePair("a.txt", LargeIconSize, IconCacheArchive, 0x31);
    storePair("b.txt", LargeIconSize, IconCacheArchive, 0x31);
    storePair("c.txt", LargeIconSize, IconCacheArchive, 0x32);
    reloadFromFile(IconCacheArchive);
    ASSERT_EQ(add("a.txt"), 0);
    ASSERT_EQ(add("b.txt"), 1);
    ASSERT_EQ(add("c.txt"), 2);
    for (int32_t n = 0; n < 3; ++n) {
        ItemRecord* entry = itemAt(0, n);
        ASSERT_NE(entry->LargeIcon, nullptr) << n;
        EXPECT_TRUE(entry->LargeIconShared) << n;
        EXPECT_EQ(entry->LargeIcon[0], 0x31) << "the type keeps the first entry's pictures";
        EXPECT_EQ(entry->SmallIcon, nullptr) << n;
    }
    ASSERT_EQ(removeItem(0, 0), 1);
    EXPECT_EQ(itemAt(0, 0)->LargeIcon[0], 0x31) << "the sharers keep the type's pictures";
    clearItemStore();
    EXPECT_EQ(sharedIconCount(), 0);
    EXPECT_EQ(SharedIconList.large, nullptr);
}

// A start with warm caches: the entries hold the loaded file's bytes; equal pictures,
// stored once in the file, are one picture in memory.
TEST_F(EntryPicturesTest, EntriesHoldTheLoadedFilesBytesWithoutCopies)
{
    storeBothSizes("one.exe", 0x40);
    storeBothSizes("two.exe", 0x40);
    storeBothSizes("own.exe", 0x50);
    reloadFromFile(IconCacheArchive);
    reloadFromFile(SmallIconCacheArchive);
    add("one.exe");
    add("two.exe");
    add("own.exe");
    ItemRecord* one = itemAt(0, 0);
    ItemRecord* two = itemAt(0, 1);
    ItemRecord* own = itemAt(0, 2);
    ASSERT_NE(one->LargeIcon, nullptr);
    ASSERT_NE(one->SmallIconMask, nullptr);
    EXPECT_FALSE(one->LargeIconShared) << "programs keep pictures of their own";
    EXPECT_EQ(one->LargeIcon.get(), two->LargeIcon.get()) << "one copy in the file, one in memory";
    EXPECT_EQ(one->SmallIconMask.get(), two->SmallIconMask.get());
    EXPECT_NE(one->LargeIcon.get(), own->LargeIcon.get());
    EXPECT_EQ(own->LargeIcon[colourPictureBytes(LargeIconSize) - 1], 0x50);
    EXPECT_EQ(own->SmallIconMask[0], 0x61);
}

// The archive may replace, drop or clear what an entry shows (fetching again, deleting,
// the information rebuild): the entry's pictures stay as they were until it lets go.
TEST_F(EntryPicturesTest, PicturesOutliveChangesOfTheArchive)
{
    storeBothSizes("fresh.exe", 0x11);
    storeBothSizes("loaded.exe", 0x22);
    reloadFromFile(IconCacheArchive);
    storeBothSizes("fresh.exe", 0x11);  // an entry block of its own, not a file's slice
    add("fresh.exe");
    add("loaded.exe");
    ItemRecord* fresh = itemAt(0, 0);
    ItemRecord* loaded = itemAt(0, 1);
    const uint8_t* before = fresh->LargeIcon.get();

    std::vector<uint8_t> other = picture(colourPictureBytes(LargeIconSize), 0x77);
    ASSERT_TRUE(replaceEntry(Directory, "fresh.exe", other.data(), static_cast<uint32_t>(other.size()),
                             IconCacheArchive));
    EXPECT_EQ(fresh->LargeIcon.get(), before);
    EXPECT_EQ(fresh->LargeIcon[0], 0x11) << "a picture handed out never changes";
    std::vector<uint8_t> read(other.size());
    ASSERT_EQ(readEntry(Directory, "fresh.exe", read.data(), static_cast<uint32_t>(read.size()), IconCacheArchive),
              read.size());
    EXPECT_EQ(read[0], 0x77) << "the archive has the new picture";

    clearArchive(IconCacheArchive);
    clearArchive(SmallIconCacheArchive);
    EXPECT_EQ(fresh->LargeIcon[0], 0x11);
    EXPECT_EQ(loaded->LargeIconMask[0], 0x23);
    EXPECT_EQ(loaded->SmallIcon[0], 0x32);
    EXPECT_FALSE(readIconPair(*fresh, Directory, LargeIconSize, false)) << "nothing left to read";
    EXPECT_EQ(fresh->LargeIcon[0], 0x11) << "a failed read keeps what the entry had";
}

TEST_F(EntryPicturesTest, CustomPicturesOnlyWithBothSizes)
{
    storeBothSizes("tool.exe", 0x10);
    storePair("tool.exe", LargeIconSize, UserIconCacheArchive, 0x90);
    add("tool.exe", 1);
    EXPECT_EQ(itemAt(0, 0)->LargeIcon[0], 0x10) << "without a small custom pair the standard ones are used";
    storePair("tool.exe", SmallIconSize, UserSmallIconCacheArchive, 0xA0);
    add("tool.exe", 1);
    add("tool.exe", 0);
    ItemRecord* custom = itemAt(0, 1);
    EXPECT_EQ(custom->LargeIcon[0], 0x90);
    EXPECT_EQ(custom->SmallIcon[0], 0xA0);
    EXPECT_FALSE(custom->LargeIconShared);
    EXPECT_EQ(itemAt(0, 2)->LargeIcon[0], 0x10) << "UserIcon 0 ignores the custom pictures";
}

// Fetching the icon again for one document renews the pictures of every entry of the type,
// and only theirs.
TEST_F(EntryPicturesTest, RefreshingATypeRenewsEveryEntryThatSharesIt)
{
    storeBothSizes("a.txt", 0x01);
    storeBothSizes("b.txt", 0x02);
    storeBothSizes("c.log", 0x03);
    reloadFromFile(IconCacheArchive);
    add("a.txt");
    add("b.txt");
    add("c.log");
    ItemRecord* a = itemAt(0, 0);
    ItemRecord* b = itemAt(0, 1);
    ItemRecord* log = itemAt(0, 2);
    ASSERT_EQ(b->LargeIcon[0], 0x01) << "b.txt shows the type's pictures";
    storeBothSizes("b.txt", 0x0B);  // what the shell gives now
    ASSERT_TRUE(refreshSharedIcon("txt", Directory, "b.txt"));
    EXPECT_EQ(a->LargeIcon[0], 0x0B);
    EXPECT_EQ(b->LargeIcon[0], 0x0B);
    EXPECT_EQ(a->SmallIconMask[0], 0x1C);
    EXPECT_EQ(a->LargeIcon, SharedIconList.large);
    EXPECT_EQ(log->LargeIcon[0], 0x03);
    EXPECT_FALSE(refreshSharedIcon("exe", Directory, "b.txt")) << "no entry shares that type";
}
