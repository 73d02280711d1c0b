#include "cache/cache_store.h"
#include "cache/picture_sizes.h"
#include "cache/shared_icons.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
const char* const Directory = "Cache\\Tab1\\C:\\Docs";

struct SharedIconsTest : ::testing::Test {
    void SetUp() override
    {
        freeSharedIcons();
        for (int i = 0; i < CacheArchiveCount; ++i) {
            clearArchive(i);
            CacheDirty[i] = 0;
        }
    }
    void TearDown() override
    {
        freeSharedIcons();
        SetUp();
    }
};

void storePair(const char* name, int size, int archive, uint8_t fill)
{
    std::vector<uint8_t> colour(colourPictureBytes(size), fill);
    std::vector<uint8_t> mask(maskPictureBytes(size), static_cast<uint8_t>(fill + 1));
    ASSERT_TRUE(storeEntry(Directory, name, colour.data(), static_cast<uint32_t>(colour.size()), archive));
    ASSERT_TRUE(storeEntry(Directory, (std::string(name) + "_Mask").c_str(), mask.data(),
                           static_cast<uint32_t>(mask.size()), archive));
}

ItemRecord document(const char* name)
{
    ItemRecord entry = {};
    std::snprintf(entry.FilePath, sizeof entry.FilePath, "C:\\Docs\\%s", name);
    std::snprintf(entry.Name, sizeof entry.Name, "%s", name);
    return entry;
}

// What attaching does for a document: the large pair is shared, and the small one only
// when the large one was.
void share(ItemRecord& entry)
{
    if (shareIconByExtension(entry, Directory, LargeIconSize)) {
        shareIconByExtension(entry, Directory, SmallIconSize);
    }
}
}

// Cache.arc holds the large pictures of the documents, CacheSmall.arc lacks the small
// ones (deleted, emptied after message 788, or a failed small fetch). The node then has
// no small pair, and every further document of the type tries to complete it: the large
// buffers it has already lent out must stay where they are.
TEST_F(SharedIconsTest, ANodeWithoutSmallPicturesKeepsTheLargeOnesItLent)
{
    storePair("a.txt", LargeIconSize, IconCacheArchive, 0x21);
    storePair("b.txt", LargeIconSize, IconCacheArchive, 0x21);
    ASSERT_TRUE(saveArchive("shared_icons_large.arc", IconCacheArchive));
    clearArchive(IconCacheArchive);
    ASSERT_TRUE(loadArchive("shared_icons_large.arc", IconCacheArchive));
    std::remove("shared_icons_large.arc");

    ItemRecord a = document("a.txt");
    ItemRecord b = document("b.txt");
    share(a);
    share(b);
    ASSERT_NE(a.LargeIcon, nullptr);
    EXPECT_EQ(a.SmallIcon, nullptr) << "no small pictures anywhere";
    EXPECT_EQ(a.LargeIcon, SharedIconList.large);
    EXPECT_EQ(b.LargeIcon, SharedIconList.large);
    EXPECT_EQ(a.LargeIconMask, SharedIconList.largeMask);
    EXPECT_TRUE(a.LargeIconShared);
    EXPECT_FALSE(a.SmallIconShared);
    // Reading what the entry borrowed: freed memory here is what ASan reports.
    EXPECT_EQ(a.LargeIcon[0], 0x21);
    EXPECT_EQ(a.LargeIconMask[maskPictureBytes(LargeIconSize) - 1], 0x22);

    // A later document that has small pictures completes the node without moving its
    // large pair.
    storePair("c.txt", LargeIconSize, IconCacheArchive, 0x44);
    storePair("c.txt", SmallIconSize, SmallIconCacheArchive, 0x55);
    ItemRecord c = document("c.txt");
    share(c);
    EXPECT_EQ(c.LargeIcon, a.LargeIcon);
    ASSERT_NE(c.SmallIcon, nullptr);
    EXPECT_EQ(c.SmallIcon[0], 0x55);
    EXPECT_EQ(a.LargeIcon[0], 0x21) << "the node keeps the pictures of the first entry";
    EXPECT_EQ(sharedIconCount(), 1);
}
