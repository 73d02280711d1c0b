/*
 * Exercises the in-memory directory tree through its public calls, with a fresh tree or entry in
 * each test and no files on disk. A path is cut into components, which are matched from the top
 * level downwards; siblings hang together in a ring, and the top-level directories share theirs
 * with the root. Directories hold entries, whose names and data have storage rules of their own.
 * Many checks compare pointers, so they prove that a lookup returns the same object and not an
 * equal copy. Order matters within a test: later expectations depend on what earlier calls
 * created, removed or shared.
 */
#include "cache/archive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// Walks the sibling ring from the first child. The loop needs both exits: next() is null for a
// lone child, while with two or more children the last one leads back to the first, and a null
// test alone would never end.
std::vector<std::string> childNames(const CDirectory& d)
{
    std::vector<std::string> names;
    const CDirectory* c = d.firstChild();
    while (c != nullptr) {
        names.push_back(c->name());
        c = c->next();
        if (c == d.firstChild()) {
            break;
        }
    }
    return names;
}

// Takes the same walk as childNames, so index n here belongs to name n there. Comparing both lists
// shows whether the stored positions agree with the link order.
std::vector<int> childPositions(const CDirectory& d)
{
    std::vector<int> positions;
    const CDirectory* c = d.firstChild();
    while (c != nullptr) {
        positions.push_back(c->position());
        c = c->next();
        if (c == d.firstChild()) {
            break;
        }
    }
    return positions;
}

std::string pathOf(const CDirectory& d)
{
    // Room for 512 bytes and a terminator, which is more than the longest path the tree accepts in
    // these tests (511 bytes). The marker text makes a failed conversion show up as a plain
    // mismatch.
    char out[513];
    return directoryPath(d, out, sizeof out) ? out : "<too long>";
}
}

// A separator at the very end is cut but not counted, so the count is the index of the last
// component: "a\b\" gives 1 for "a" and "b". A leading separator does count and yields an empty
// first part.
TEST(SplitPath, CountsInnerSeparatorsAndCutsAtEveryOne)
{
    struct Case {
        const char* text;
        int count;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"a", 0, {"a"}},
        {"a\\b", 1, {"a", "b"}},
        {"a/b", 1, {"a", "b"}},
        {"a\\b\\", 1, {"a", "b"}},
        {"\\a", 1, {"", "a"}},
        // 表 is 0x95 0x5C: its second byte is not a separator.
        {"x\\\x95\x5c\\y", 2, {"x", "\x95\x5c", "y"}},
        {"\x83\x5c/\x83\x5c", 1, {"\x83\x5c", "\x83\x5c"}},
        // A half-width katakana byte (0xB1) is a single-byte character.
        {"\xb1\\b", 1, {"\xb1", "b"}},
    };
    for (const Case& c : cases) {
        // The extra zero and the string's own terminator leave two zeros at the end. The walk
        // below can then step past the last part and still point inside the buffer.
        std::string buffer = std::string(c.text) + '\0';
        int count = CDirectory::splitPath(buffer.data());
        EXPECT_EQ(count, c.count) << c.text;
        const char* part = buffer.data();
        for (const std::string& expected : c.parts) {
            EXPECT_EQ(std::string(part), expected) << c.text;
            // Each separator has become one zero byte, so the next part begins right after the
            // terminator of this one. In the case with three parts they start at offsets 0, 2 and
            // 5.
            part += std::strlen(part) + 1;
        }
    }
}

TEST(SplitPath, LeadByteAtTheEndIsNotReadPast)
{
    // The array holds four bytes, with the terminator straight after the lead byte. A scan that
    // took two bytes for any lead byte would swallow that terminator and run on beyond the array.
    char text[] = "ab\x95";
    EXPECT_EQ(CDirectory::splitPath(text), 0);
    EXPECT_STREQ(text, "ab\x95");
}

TEST(ArchiveTree, SeparatorsAndTrailingSeparatorNameTheSameDirectory)
{
    CArchive archive;
    CDirectory* made = archive.findOrCreateDirectory("a\\b");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(archive.findDirectory("a/b"), made);
    EXPECT_EQ(archive.findDirectory("a\\b\\"), made);
    EXPECT_EQ(archive.findOrCreateDirectory("a/b/"), made);
    EXPECT_EQ(archive.findDirectory("A\\b"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(made->parent(), archive.findDirectory("a"));
    EXPECT_EQ(archive.findDirectory("a")->parent(), nullptr) << "top level has no parent";
    // The path is rebuilt from the names with backslashes, whichever separator was used to look
    // the directory up.
    EXPECT_EQ(pathOf(*made), "a\\b");
}

TEST(ArchiveTree, DoubleByteNameWithBackslashSecondByteIsOneComponent)
{
    CArchive archive;
    // Four components: "Cache", the double-byte name, "C:" and "x". The colon has no special
    // meaning here, so a drive name is stored like any other name.
    CDirectory* d = archive.findOrCreateDirectory("Cache\\\x95\x5c\\C:\\x");
    ASSERT_NE(d, nullptr);
    CDirectory* table = archive.findDirectory("Cache\\\x95\x5c");
    ASSERT_NE(table, nullptr);
    EXPECT_STREQ(table->name(), "\x95\x5c");
    EXPECT_EQ(pathOf(*d), "Cache\\\x95\x5c\\C:\\x");
}

TEST(ArchiveTree, FindCreatesNothing)
{
    CArchive archive;
    EXPECT_EQ(archive.findDirectory("Cache\\x"), nullptr);
    // Top-level directories are siblings of the root, not its children, so a null next() on the
    // root shows that none was created.
    EXPECT_EQ(archive.root().next(), nullptr);
    ASSERT_NE(archive.findOrCreateDirectory("Cache"), nullptr);
    // Now the first component exists and the second doesn't, so the search fails one level further
    // down and must still leave "Cache" without children.
    EXPECT_EQ(archive.findDirectory("Cache\\x"), nullptr);
    EXPECT_EQ(archive.findDirectory("Cache")->firstChild(), nullptr);
}

// "\x" splits into an empty name and "x". The empty name matches the root, so "x" becomes a child
// of the root, whereas a plain "x" would be its sibling with a null parent. The rebuilt path keeps
// the leading separator that tells the two apart.
TEST(ArchiveTree, EmptyFirstComponentNamesTheRoot)
{
    CArchive archive;
    EXPECT_EQ(archive.findDirectory(""), &archive.root());
    CDirectory* under = archive.findOrCreateDirectory("\\x");
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->parent(), &archive.root());
    EXPECT_EQ(pathOf(*under), "\\x");
}

TEST(ArchiveTree, RefusesLongPathsAndComponents)
{
    CArchive archive;
    // 6 + 250 + 1 + 254 = 511 bytes, the longest total accepted, with both long components under
    // the 255-byte name limit.
    std::string path511 = "Cache\\" + std::string(250, 'a') + "\\" + std::string(254, 'b');
    ASSERT_EQ(path511.size(), 511u);
    EXPECT_NE(archive.findOrCreateDirectory(path511.c_str()), nullptr);
    // The last component grows to 255 bytes, which is still a legal name, so the refusal comes
    // from the total length of 512.
    std::string path512 = path511 + "c";
    EXPECT_EQ(archive.findOrCreateDirectory(path512.c_str()), nullptr);
    // A 256-byte component would get an empty name and never be found again.
    std::string longComponent = "Cache\\" + std::string(256, 'x');
    EXPECT_EQ(archive.findOrCreateDirectory(longComponent.c_str()), nullptr);
    // The one child is the 250-byte name from the accepted path. A null next() means that nothing
    // was linked beside it by the refused calls.
    EXPECT_EQ(archive.findDirectory("Cache")->firstChild()->next(), nullptr);
    // A refused path leaves no part of itself behind.
    std::string refused = "New\\\\" + std::string(256, 'x');
    // The total is 261 bytes, so the last component alone is at fault. "New" and the empty name
    // come before it in the path, and neither may remain once the call fails.
    EXPECT_EQ(archive.findOrCreateDirectory(refused.c_str()), nullptr);
    EXPECT_EQ(archive.findDirectory("New"), nullptr);
}

TEST(ArchiveTree, SiblingsKeepCreationOrderAndPositions)
{
    CArchive archive;
    for (const char* name : {"Cache\\a", "Cache\\b", "Cache\\c", "Cache\\d"}) {
        ASSERT_NE(archive.findOrCreateDirectory(name), nullptr);
    }
    const CDirectory& cache = *archive.findDirectory("Cache");
    EXPECT_EQ(childNames(cache), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(childPositions(cache), (std::vector<int>{0, 1, 2, 3}));
    // The ring also closes backwards: the last sibling is reached in one step from the first.
    EXPECT_EQ(cache.firstChild()->previous()->name(), std::string("d"));
}

TEST(ArchiveTree, RemovingTheMiddleOfThreeKeepsTheOthersInOrder)
{
    CArchive archive;
    // Creating "Cache\b\deep" makes "b" on the way, so "b" still takes its place between "a" and
    // "c".
    for (const char* name : {"Cache\\a", "Cache\\b\\deep", "Cache\\c"}) {
        ASSERT_NE(archive.findOrCreateDirectory(name), nullptr);
    }
    // With a child and an entry in "b", the removal has to drop a filled subtree and not just an
    // empty node.
    ASSERT_NE(archive.findDirectory("Cache\\b")->appendEntry("x", 1), nullptr);
    EXPECT_TRUE(archive.removeDirectory("Cache\\b"));
    const CDirectory& cache = *archive.findDirectory("Cache");
    EXPECT_EQ(childNames(cache), (std::vector<std::string>{"a", "c"}));
    // Positions stay gapless: "c" moves from 2 to 1 when "b" goes.
    EXPECT_EQ(childPositions(cache), (std::vector<int>{0, 1}));
    EXPECT_EQ(archive.findDirectory("Cache\\b"), nullptr);
    EXPECT_EQ(archive.findDirectory("Cache\\b\\deep"), nullptr);
    ASSERT_NE(archive.findDirectory("Cache\\c"), nullptr);
    // A new sibling goes after the survivors.
    archive.findOrCreateDirectory("Cache\\d");
    // The reference taken before the new sibling was added is still good, since adding a child
    // doesn't move its parent.
    EXPECT_EQ(childNames(cache), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(childPositions(cache), (std::vector<int>{0, 1, 2}));
}

TEST(ArchiveTree, RemovingFirstAndLastSiblings)
{
    CArchive archive;
    for (const char* name : {"Cache\\a", "Cache\\b"}) {
        archive.findOrCreateDirectory(name);
    }
    // Removing the first sibling has to move the parent's firstChild() on to "b", or the parent
    // would keep pointing at a removed node.
    EXPECT_TRUE(archive.removeDirectory("Cache\\a"));
    const CDirectory& cache = *archive.findDirectory("Cache");
    EXPECT_EQ(childNames(cache), (std::vector<std::string>{"b"}));
    EXPECT_EQ(cache.firstChild()->next(), nullptr) << "a lone sibling stands alone";
    EXPECT_EQ(cache.firstChild()->position(), 0);
    EXPECT_TRUE(archive.removeDirectory("Cache\\b"));
    EXPECT_EQ(cache.firstChild(), nullptr);
    // Removing a path that no longer exists reports false and does no harm to the now empty
    // parent.
    EXPECT_FALSE(archive.removeDirectory("Cache\\b"));
}

TEST(ArchiveTree, TopLevelDirectoriesCanBeRemovedButNotTheRoot)
{
    CArchive archive;
    archive.findOrCreateDirectory("one");
    archive.findOrCreateDirectory("two\\x");
    archive.findOrCreateDirectory("three");
    // The empty path names the root, which must survive because the ring of top-level directories
    // passes through it.
    EXPECT_FALSE(archive.removeDirectory(""));
    EXPECT_TRUE(archive.removeDirectory("two"));
    EXPECT_EQ(archive.root().next()->name(), std::string("one"));
    EXPECT_EQ(archive.root().next()->next()->name(), std::string("three"));
    // The ring is root, "one", "three", root. Code that walks the top level must therefore stop at
    // the root, not at null.
    EXPECT_EQ(archive.root().next()->next()->next(), &archive.root());
    EXPECT_EQ(archive.findDirectory("two\\x"), nullptr);
}

TEST(ArchiveTree, ClearLeavesOnlyAnEmptyRoot)
{
    CArchive archive;
    // The setup fills the places clear() has to empty: a nested chain, a second top-level
    // directory, a child of the root and an entry in the root.
    archive.findOrCreateDirectory("a\\b\\c");
    archive.findOrCreateDirectory("d");
    archive.findOrCreateDirectory("\\e");
    archive.root().appendEntry("r", 1);
    archive.clear();
    // A root left alone has null links again, not a ring of one that points to itself.
    EXPECT_EQ(archive.root().next(), nullptr);
    EXPECT_EQ(archive.root().firstChild(), nullptr);
    EXPECT_TRUE(archive.root().entries().empty());
    EXPECT_EQ(archive.findDirectory("a"), nullptr);
}

TEST(ArchiveTree, EntriesKeepOrderAndFindTheFirstOfAName)
{
    CDirectory d;
    CFile* first = d.appendEntry("x", 1);
    d.appendEntry("y", 1);
    CFile* second = d.appendEntry("x", 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(d.findEntry("x"), first);
    // Removal takes the first match, as the search does, so the later "x" becomes the one found
    // and "y" moves up to index 0.
    EXPECT_TRUE(d.removeEntry("x"));
    EXPECT_EQ(d.findEntry("x"), second);
    ASSERT_EQ(d.entries().size(), 2u);
    EXPECT_STREQ(d.entries()[0]->name(), "y");
}

TEST(ArchiveTree, EntryBuffersAreReusedWhenTheyFit)
{
    CFile f;
    const uint8_t big[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(f.setData(big, 8));
    const uint8_t* buffer = f.data();
    ASSERT_TRUE(f.setData(big, 3));
    // Three bytes fit into the buffer made for eight, so the address stays and the size alone
    // shrinks. A caller holding data() will therefore see the new bytes through the old pointer.
    EXPECT_EQ(f.data(), buffer);
    EXPECT_EQ(f.size(), 3u);
    ASSERT_TRUE(f.setName("long name", 9));
    const char* name = f.name();
    ASSERT_TRUE(f.setName("abc", 3));
    EXPECT_EQ(f.name(), name);
    EXPECT_STREQ(f.name(), "abc");
    EXPECT_EQ(f.nameLength(), 3);
}

TEST(ArchiveTree, DirectoryNamesOfOneTo255Bytes)
{
    CDirectory d;
    EXPECT_TRUE(d.setName(std::string(255, 'n').c_str()));
    EXPECT_EQ(std::string(d.name()).size(), 255u);
    EXPECT_FALSE(d.setName(std::string(256, 'n').c_str()));
    // A refused name isn't cut to fit and the earlier one isn't kept: the directory ends up with
    // an empty name.
    EXPECT_STREQ(d.name(), "");
    EXPECT_FALSE(d.setName(""));
}

TEST(ArchiveTree, EmptyInnerComponentsStayButTrailingOnesAreDropped)
{
    CArchive archive;
    // The folder of a network path: "Cache\T" + "\" + "\\server\share".
    CDirectory* network = archive.findOrCreateDirectory("Cache\\T\\\\\\server\\share");
    ASSERT_NE(network, nullptr);
    // Two empty names stand between "T" and "server", and they must be kept for the rebuilt path
    // to match the text it came from and lead back to the same directory.
    EXPECT_EQ(pathOf(*network), "Cache\\T\\\\\\server\\share");
    EXPECT_EQ(archive.findDirectory(pathOf(*network).c_str()), network);
    CDirectory* plain = archive.findOrCreateDirectory("Cache\\T");
    // Here nothing follows the separators, so both are dropped and the path means "Cache\T"
    // itself.
    EXPECT_EQ(archive.findOrCreateDirectory("Cache\\T\\\\"), plain);
    EXPECT_EQ(archive.findDirectory("Cache\\T//"), plain);
}

TEST(ArchiveTree, SharedDataIsCopiedOnTheFirstChange)
{
    auto bytes = std::make_shared<uint8_t[]>(6);
    std::memcpy(bytes.get(), "abcdef", 6);
    std::shared_ptr<const uint8_t[]> owner = bytes;
    CFile first;
    CFile second;
    // The entry gets the owner of the whole buffer and a pointer into it: offset 1 and length 3
    // select "bcd" out of "abcdef".
    first.shareData(owner, owner.get() + 1, 3);
    second.shareData(owner, owner.get() + 1, 3);
    uint64_t sharedHash = first.dataHash();
    owner.reset();
    // The three owners are the local "bytes" and the two entries, which shows that sharing took
    // references and made no copies.
    EXPECT_EQ(bytes.use_count(), 3) << "each entry keeps the buffer alive";
    bytes.reset();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.data()), first.size()), "bcd");

    // A change that reuses part of the slice itself must still read it whole.
    ASSERT_TRUE(first.setData(first.data() + 1, 2));
    // The source was the entry's own slice from its second byte, so "bcd" turns into "cd".
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.data()), first.size()), "cd");
    EXPECT_NE(first.dataHash(), sharedHash) << "the hash follows the new content";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second.data()), second.size()), "bcd")
        << "the other entry on the same slice keeps its bytes";
    EXPECT_EQ(second.dataHash(), sharedHash);
}

// Short names live inside the entry, longer ones on the heap: every switch between the
// two keeps the name whole.
TEST(ArchiveTree, EntryNamesAcrossTheInlineLimit)
{
    CFile f;
    // The lengths go byte by byte around 40, then jump from long to short and back again, so each
    // change starts from a name stored by the one before.
    for (size_t length : {3u, 39u, 40u, 41u, 300u, 5u, 600u, 39u}) {
        std::string name(length, 'a');
        // The last byte differs from the rest, so a copy that loses or misplaces the end can't
        // match by chance.
        name.back() = 'z';
        ASSERT_TRUE(f.setName(name.data(), name.size())) << length;
        EXPECT_EQ(std::string(f.name()), name) << length;
        EXPECT_EQ(f.nameLength(), length);
    }
}

TEST(ArchiveTree, ManyEntriesAreFoundThroughTheirNamesAfterEveryKindOfChange)
{
    CDirectory d;
    auto add = [&](const std::string& name) { return d.appendEntry(name.c_str(), name.size()); };
    for (int n = 0; n < 40; ++n) {
        // Entry n sits at index n, which the comparisons with entries() below rely on.
        ASSERT_NE(add("app" + std::to_string(n) + ".exe"), nullptr);
    }
    CFile* firstTwin = add("twin");
    EXPECT_EQ(d.findEntry("app7.exe"), d.entries()[7].get());  // builds the index
    CFile* secondTwin = add("twin");                           // kept up by appending
    CFile* late = add("late.exe");
    EXPECT_EQ(d.findEntry("twin"), firstTwin) << "the first of a name wins";
    EXPECT_EQ(d.findEntry("late.exe"), late);
    EXPECT_EQ(d.findEntry("app40.exe"), nullptr);

    // Renaming through the directory must drop the old name from lookups as well as add the new
    // one.
    ASSERT_TRUE(d.renameEntry(late, "renamed.exe", 11));
    EXPECT_EQ(d.findEntry("late.exe"), nullptr);
    EXPECT_EQ(d.findEntry("renamed.exe"), late);

    ASSERT_TRUE(d.removeEntry("twin"));
    // After the first twin goes, the name must lead to the second and not simply vanish.
    EXPECT_EQ(d.findEntry("twin"), secondTwin);
    ASSERT_TRUE(d.removeEntry("app7.exe"));
    EXPECT_EQ(d.findEntry("app7.exe"), nullptr);
    // Removing index 7 shifts the later entries down by one, so "app8.exe" is now at 7. Remembered
    // positions from before the removal would be wrong.
    EXPECT_EQ(d.findEntry("app8.exe"), d.entries()[7].get());

    // A name changed on the entry itself is still found.
    d.findEntry("app9.exe");
    // This bypasses renameEntry(), so the directory isn't told of the change, yet the next search
    // has to notice it.
    ASSERT_TRUE(d.entries()[0]->setName("direct", 6));
    EXPECT_EQ(d.findEntry("direct"), d.entries()[0].get());

    d.clearEntries();
    // The entries are destroyed by now, so a lookup that still used old pointers would read freed
    // memory.
    EXPECT_EQ(d.findEntry("app9.exe"), nullptr);
    for (int n = 0; n < 20; ++n) {
        add("again" + std::to_string(n));
    }
    EXPECT_EQ(d.findEntry("again19"), d.entries()[19].get());
}
