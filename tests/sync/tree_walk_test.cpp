// The directory walk over a hand-made tree: depth, the filter result on the name alone,
// the path limits and a tree that links back to its parent.
#include "sync/tree_walk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// One folder's contents as plain names. openFake lists the folders before the files, and the tests
// depend on that order.
struct Node {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// Folders by path; a folder listed under another name than its own path (the loop) is
// looked up by its last component, as a link back to a parent would be.
struct FakeTree {
    // The keys are full paths without a trailing backslash. The root must sort first, because
    // lookup answers a loop link with the first map element; "C:\w" comes before "C:\w\tmpdir", so
    // this holds.
    std::map<std::string, Node> folders;
    std::string loopName;  // a folder of this name anywhere is the root again
    std::vector<std::string> patterns;
    // Raised by openFake and lowered by closeFake, so zero after a walk means that each opened
    // listing was closed again.
    int openListings = 0;
};

struct Listing {
    std::vector<WalkEntry> entries;
    size_t next = 0;
};

// An exact path wins; after that a last component equal to loopName leads back to the root's node.
// With an empty loopName the second step is off and an unknown path gives null, which openFake
// reports as a folder that cannot be opened.
const Node* lookup(FakeTree& tree, const std::string& folder)
{
    auto found = tree.folders.find(folder);
    if (found != tree.folders.end()) {
        return &found->second;
    }
    const size_t cut = folder.rfind('\\');
    if (!tree.loopName.empty() && cut != std::string::npos && folder.substr(cut + 1) == tree.loopName) {
        return &tree.folders.begin()->second;
    }
    return nullptr;
}

void* openFake(const char* pattern, WalkEntry* first, void* context)
{
    FakeTree& tree = *static_cast<FakeTree*>(context);
    tree.patterns.push_back(pattern);
    std::string folder(pattern);
    // Takes the wildcard off again to get the map key: "C:\w\*.*" loses four characters and
    // becomes "C:\w". A pattern without a backslash before the wildcard loses only the three of
    // "*.*".
    folder.resize(folder.size() - (folder.size() >= 4 && folder.compare(folder.size() - 4, 4, "\\*.*") == 0 ? 4 : 3));
    const Node* node = lookup(tree, folder);
    if (node == nullptr) {
        return nullptr;
    }
    auto* listing = new Listing;
    // The dot entries come first, as in a real Windows listing. A walk that entered them would
    // open "C:\w\." and put its pattern into the recorded list, where the tests expect the
    // subfolder.
    for (const char* dot : {".", ".."}) {
        WalkEntry entry{};
        std::strcpy(entry.name, dot);
        entry.directory = true;
        listing->entries.push_back(entry);
    }
    for (const std::string& name : node->folders) {
        WalkEntry entry{};
        std::strcpy(entry.name, name.c_str());
        entry.directory = true;
        listing->entries.push_back(entry);
    }
    for (const std::string& name : node->files) {
        WalkEntry entry{};
        std::strcpy(entry.name, name.c_str());
        listing->entries.push_back(entry);
    }
    *first = listing->entries[0];
    // The first entry is handed out by the open call itself, so nextFake goes on from index 1.
    listing->next = 1;
    ++tree.openListings;
    return listing;
}

bool nextFake(void* handle, WalkEntry* entry)
{
    auto* listing = static_cast<Listing*>(handle);
    if (listing->next >= listing->entries.size()) {
        return false;
    }
    *entry = listing->entries[listing->next++];
    return true;
}

// The close callback gets the handle but no context, so the tree to count down is kept here.
// listerOf sets it, which means one tree is in use at a time.
FakeTree* ClosingTree = nullptr;

void closeFake(void* handle)
{
    delete static_cast<Listing*>(handle);
    if (ClosingTree != nullptr) {
        --ClosingTree->openListings;
    }
}

struct Found {
    std::vector<std::string> paths;
    std::vector<bool> matched;
};

// Joins folder and name with "|", a character no Windows path can hold, so the expected strings
// show exactly where the walker split the path.
void collect(const char* dir, const char* name, bool matched, void* context)
{
    Found& found = *static_cast<Found*>(context);
    found.paths.push_back(std::string(dir) + "|" + name);
    found.matched.push_back(matched);
}

// The lister keeps a pointer to the tree, so the tree must outlive the walk.
DirectoryLister listerOf(FakeTree& tree)
{
    DirectoryLister lister;
    lister.open = openFake;
    lister.next = nextFake;
    lister.close = closeFake;
    lister.context = &tree;
    ClosingTree = &tree;
    return lister;
}

FakeTree sampleTree()
{
    FakeTree tree;
    tree.folders["C:\\w"] = {{"a.exe", "readme.txt", "tmpfile.exe"}, {"tmpdir"}};
    tree.folders["C:\\w\\tmpdir"] = {{"b.EXE"}, {"deep"}};
    tree.folders["C:\\w\\tmpdir\\deep"] = {{"c.lnk"}, {}};
    return tree;
}

TEST(TreeWalk, DepthCountsLevelsFromTheWalkedFolder)
{
    struct Case {
        int32_t depth;
        int count;
    };
    // Depth 1 finds a.exe and tmpfile.exe, depth 2 adds b.EXE and depth 3 adds c.lnk. Zero and
    // negative depths mean no limit, down to the lowest 32-bit value; readme.txt never counts, as
    // its extension is not in the list.
    const Case cases[] = {{1, 2}, {2, 3}, {3, 4}, {0, 4}, {-7, 4}, {INT32_MIN, 4}};
    for (const Case& c : cases) {
        FakeTree tree = sampleTree();
        Found found;
        EXPECT_EQ(walkTree(listerOf(tree), "C:\\w", "exe;lnk;", "tmp", c.depth, collect, &found), c.count)
            << "depth " << c.depth;
        EXPECT_EQ(found.paths.size(), static_cast<size_t>(c.count));
        EXPECT_EQ(tree.openListings, 0);
    }
}

TEST(TreeWalk, TheFilterIsTestedOnTheFileNameAlone)
{
    FakeTree tree = sampleTree();
    Found found;
    // The start folder ends in a backslash here: the reported folder keeps it, while the pattern
    // must not get a second one.
    walkTree(listerOf(tree), "C:\\w\\", "exe;lnk;", "tmp", 0, collect, &found);
    const std::vector<std::string> paths = {"C:\\w\\tmpdir\\deep|c.lnk", "C:\\w\\tmpdir|b.EXE", "C:\\w\\|a.exe",
                                            "C:\\w\\|tmpfile.exe"};
    EXPECT_EQ(found.paths, paths);
    // Only tmpfile.exe has "tmp" in its own name. The two files below tmpdir have it in their path
    // alone and are still handed on, just unmatched.
    EXPECT_EQ(found.matched, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(tree.patterns[0], "C:\\w\\*.*");
    EXPECT_EQ(tree.patterns[1], "C:\\w\\tmpdir\\*.*");
}

TEST(TreeWalk, NoCallbackOrNoExtensionsHandsNothingOn)
{
    FakeTree tree = sampleTree();
    Found found;
    EXPECT_EQ(walkTree(listerOf(tree), "C:\\w", "exe", "", 0, nullptr, &found), 0);
    EXPECT_EQ(walkTree(listerOf(tree), "C:\\w", "", "", 0, collect, &found), 0);
    EXPECT_EQ(walkTree(listerOf(tree), "C:\\w", nullptr, "", 0, collect, &found), 0);
    EXPECT_EQ(walkTree(listerOf(tree), "C:\\missing", "exe", "", 0, collect, &found), 0);
    EXPECT_TRUE(found.paths.empty());
}

TEST(TreeWalk, ATreeLinkingBackToItsParentEndsAtThePathLimit)
{
    FakeTree tree;
    // Each listing of the looping folder yields a.exe once, so the count of files equals the count
    // of folders listed.
    tree.folders["C:\\w"] = {{"a.exe"}, {"loop"}};
    tree.loopName = "loop";
    Found found;
    const int count = walkTree(listerOf(tree), "C:\\w", "exe", "", 0, collect, &found);
    // "C:\w" + n * "\loop" stays below 513 bytes: n <= 101, so 102 folders are listed.
    EXPECT_EQ(count, 102);
    EXPECT_EQ(tree.openListings, 0);
    for (const std::string& pattern : tree.patterns) {
        EXPECT_LE(pattern.size(), WalkPatternCapacity - 1);
    }
}

TEST(TreeWalk, TheLongestFolderGetsItsWholePattern)
{
    char pattern[WalkPatternCapacity];
    // 3 + 509 gives the longest accepted folder of 512 bytes. The four bytes of "\*.*" bring the
    // pattern to 516 before its terminator, and one more folder byte is refused.
    const std::string longest = "C:\\" + std::string(509, 'p');
    ASSERT_TRUE(walkPattern(pattern, longest.c_str()));
    EXPECT_EQ(std::string(pattern), longest + "\\*.*");
    EXPECT_EQ(std::strlen(pattern), 516u);
    EXPECT_FALSE(walkPattern(pattern, (longest + "q").c_str()));
}

TEST(TreeWalk, AStopRequestEndsTheWalk)
{
    FakeTree tree = sampleTree();
    DirectoryLister lister = listerOf(tree);
    // Turns true once two folders have been opened: the root and then tmpdir. The context is the
    // tree that listerOf put into the lister.
    lister.stopRequested = [](void* context) { return static_cast<FakeTree*>(context)->patterns.size() >= 2; };
    Found found;
    walkTree(lister, "C:\\w", "exe;lnk;", "", 0, collect, &found);
    EXPECT_TRUE(found.paths.empty());  // the subfolder is listed first and stops it
    EXPECT_EQ(tree.openListings, 0);
}

}
