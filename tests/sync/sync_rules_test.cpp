// Pairing, levels, joins, the filter tests and the planning of one change into steps.
#include "sync/sync_batch.h"
#include "sync/sync_rules.h"
#include "sync/tab_sync.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

SyncInfo info(uint32_t action, const char* name)
{
    SyncInfo record{};
    record.Action = action;
    std::strcpy(record.FileName, name);
    return record;
}

TabSyncSettings settings(const char* extensions, int32_t depth = 0, int32_t mode = 3, const char* filter = "")
{
    TabSyncSettings s{};
    std::strcpy(s.TabSyncExtension, extensions);
    std::strcpy(s.TabSyncFilter, filter);
    s.TabSyncDirDeep = depth;
    s.TabSyncFilterMode = mode;
    return s;
}

TEST(SyncPairing, RenamesMovesAndRecordsThatStayApart)
{
    struct Case {
        SyncInfo first;
        std::vector<SyncInfo> behind;
        uint32_t action;
        const char* newName;
        int32_t left;  // records still queued afterwards
    };
    const Case cases[] = {
        {info(4, "a.exe"), {info(5, "b.exe")}, SyncRenamedNew, "b.exe", 0},
        {info(2, "x.exe"), {info(1, "sub\\x.exe")}, SyncMoved, "sub\\x.exe", 0},
        {info(2, "sub\\deep\\x.exe"), {info(1, "x.exe")}, SyncMoved, "x.exe", 0},
        {info(2, "x.exe"), {info(1, "sub\\X.exe")}, SyncRemoved, "", 1},  // case-sensitive
        {info(2, "x.exe"), {info(1, "y.exe"), info(1, "z.exe")}, SyncRemoved, "", 2},
        {info(2, "x.exe"), {}, SyncRemoved, "", 0},
        {info(4, "a.exe"), {}, SyncRenamedOld, "", 0},
        {info(4, "a.exe"), {info(2, "b.exe")}, SyncRenamedOld, "", 1},
        {info(1, "a.exe"), {info(5, "b.exe")}, SyncAdded, "", 1},  // only removals and old names pair
        {info(3, "a.exe"), {info(1, "a.exe")}, SyncModified, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first.FileName) + " / " + std::to_string(c.first.Action));
        SyncQueue queue;
        for (const SyncInfo& record : c.behind) {
            queue.pushBack(record);
        }
        SyncChange change = takeChange(c.first, queue);
        EXPECT_EQ(change.Action, c.action);
        EXPECT_STREQ(change.OldName, c.first.FileName);
        EXPECT_STREQ(change.NewName, c.newName);
        EXPECT_EQ(queue.count(), c.left);
        if (c.left > 0) {
            SyncInfo head{};
            queue.popFront(head);
            EXPECT_STREQ(head.FileName, c.behind[0].FileName);  // returned to the head
        }
    }
}

TEST(SyncLevels, CountSeparatorsOutsideTwoByteCharacters)
{
    EXPECT_EQ(syncLevel("a.exe"), 1);
    EXPECT_EQ(syncLevel("sub\\a.exe"), 2);
    EXPECT_EQ(syncLevel("sub\\deep\\a.exe"), 3);
    EXPECT_EQ(syncLevel("\x95\x5C\\a.exe"), 2);  // the second byte of 0x95 0x5C is no separator
    EXPECT_STREQ(lastNamePart("\x95\x5C"), "\x95\x5C");
    EXPECT_STREQ(lastNamePart("sub\\x.exe"), "x.exe");
}

TEST(SyncLevels, DepthZeroOneAndTwoForFilesAndMoves)
{
    struct Case {
        uint32_t action;
        const char* oldName;
        const char* newName;
        int32_t depth;
        bool beyond;
    };
    const Case cases[] = {
        {1, "a.exe", "", 1, false},
        {1, "sub\\a.exe", "", 1, true},
        {1, "sub\\a.exe", "", 0, false},
        {1, "sub\\a.exe", "", 2, false},
        {1, "sub\\deep\\a.exe", "", 2, true},
        // A move counts at its old name: deeper than the depth keeps the entry ...
        {SyncMoved, "x.exe", "sub\\deep\\x.exe", 1, false},
        // ... and from too deep into range is not taken.
        {SyncMoved, "sub\\deep\\x.exe", "x.exe", 1, true},
        {SyncRenamedNew, "sub\\a.exe", "sub\\b.exe", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.oldName) + " depth " + std::to_string(c.depth));
        SyncChange change;
        change.Action = c.action;
        std::strcpy(change.OldName, c.oldName);
        std::strcpy(change.NewName, c.newName);
        EXPECT_EQ(beyondSyncDepth(change, c.depth), c.beyond);
    }
}

TEST(SyncFilters, ExtensionsAndTheFourFilterModes)
{
    struct Case {
        const char* path;
        int32_t mode;
        bool taken;
    };
    const Case cases[] = {
        {"C:\\w\\setup.EXE", 3, true},
        {"C:\\w\\readme.txt", 3, false},
        {"C:\\w\\noextension", 3, false},
        {"C:\\w\\exe", 3, false},
        {"C:\\w\\a.lnk", 3, true},
        {"C:\\w\\tmpfile.exe", 0, true},
        {"C:\\w\\file.exe", 0, false},
        {"C:\\w\\tmpfile.exe", 1, false},
        {"C:\\w\\file.exe", 1, true},
        {"C:\\w\\tmp\\file.exe", 1, false},  // the watcher tests the full path
        {"C:\\w\\TMP\\file.exe", 0, true},
        {"C:\\w\\tmpfile.exe", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(newFileAccepted(c.path, settings("exe;lnk;", 0, c.mode, "tmp")), c.taken);
    }
    EXPECT_TRUE(walkFileAccepted(3, true));
    EXPECT_TRUE(walkFileAccepted(3, false));
    EXPECT_TRUE(walkFileAccepted(0, true));
    EXPECT_FALSE(walkFileAccepted(0, false));
    for (int32_t mode : {1, 2}) {
        EXPECT_FALSE(walkFileAccepted(mode, true));
        EXPECT_TRUE(walkFileAccepted(mode, false));
    }
}

TEST(SyncSettingsCopy, BadDepthAndModeAreRead)
{
    struct Case {
        int32_t depth, mode, depthRead, modeRead;
    };
    const Case cases[] = {
        {-5, 0, 0, 0}, {INT32_MIN, 1, 0, 1}, {3, 2, 3, 3}, {1, 3, 1, 3}, {0, 4, 0, 3}, {0, -1, 0, 3}, {0, INT32_MAX, 0, 3},
    };
    for (const Case& c : cases) {
        TabSyncSettings s = settings("exe", c.depth, c.mode);
        std::memset(s.TabSyncFilter, 'x', sizeof s.TabSyncFilter);  // unterminated from a damaged copy
        normaliseSyncSettings(s);
        EXPECT_EQ(s.TabSyncDirDeep, c.depthRead);
        EXPECT_EQ(s.TabSyncFilterMode, c.modeRead);
        EXPECT_EQ(std::strlen(s.TabSyncFilter), 512u);
    }
}

TEST(SyncJoins, TheLimitCountsEveryByteOfTheJoinedPath)
{
    char out[513];
    EXPECT_TRUE(syncBasePath(out, "C:\\w"));
    EXPECT_STREQ(out, "C:\\w\\");
    EXPECT_TRUE(syncBasePath(out, "C:\\"));
    EXPECT_STREQ(out, "C:\\");
    EXPECT_FALSE(syncBasePath(out, std::string(512, 'a').c_str()));  // no room for the "\"
    EXPECT_TRUE(syncBasePath(out, std::string(511, 'a').c_str()));

    const std::string base = "C:\\" + std::string(100, 'b') + "\\";
    EXPECT_TRUE(joinSyncPath(out, base.c_str(), std::string(512 - base.size(), 'n').c_str()));
    EXPECT_EQ(std::strlen(out), 512u);
    EXPECT_FALSE(joinSyncPath(out, base.c_str(), std::string(513 - base.size(), 'n').c_str()));
}

struct FakeFiles {
    std::set<std::string> folders;
    std::vector<std::string> walked;
};

SyncFileSystem fakeSystem(FakeFiles& files)
{
    SyncFileSystem system;
    system.isDirectory = [](const char* path, void* context) {
        return static_cast<FakeFiles*>(context)->folders.count(path) != 0;
    };
    system.walkNewFolder = [](const char* folder, SyncBatch& batch, void* context) {
        static_cast<FakeFiles*>(context)->walked.push_back(folder);
        registerFoundFile(folder, "in.exe", false, &batch);
    };
    system.context = &files;
    return system;
}

TEST(SyncPlanning, EachActionBecomesItsStep)
{
    FakeFiles files;
    files.folders = {"C:\\w\\newdir", "C:\\w\\renamed"};
    const TabSyncSettings s = settings("exe;lnk;", 2, 3);
    SyncBatch batch;
    batch.Settings = &s;
    const SyncFileSystem system = fakeSystem(files);
    auto plan = [&](uint32_t action, const char* oldName, const char* newName = "") {
        SyncChange change;
        change.Action = action;
        std::strcpy(change.OldName, oldName);
        std::strcpy(change.NewName, newName);
        planChange(change, "C:\\w\\", s, system, batch);
    };
    plan(SyncAdded, "a.exe");
    plan(SyncAdded, "a.txt");                    // not listed: nothing
    plan(SyncAdded, "newdir");                   // a folder: walked
    plan(SyncRemoved, "gone.exe");
    plan(SyncRemoved, "gonedir");
    plan(SyncRenamedNew, "old.exe", "new.exe");
    plan(SyncRenamedNew, "olddir", "renamed");
    plan(SyncMoved, "x.exe", "sub\\x.exe");
    plan(SyncModified, "a.exe");
    plan(SyncRenamedOld, "a.exe");
    plan(SyncAdded, "one\\two\\three.exe");      // level 3 > depth 2

    ASSERT_EQ(batch.Steps.size(), 7u);
    EXPECT_EQ(files.walked, std::vector<std::string>{"C:\\w\\newdir"});
    struct Expected {
        SyncStepKind kind;
        bool flag;
        const char* path;
        const char* newPath;
    };
    const Expected expected[] = {
        {SyncStepKind::Register, false, "C:\\w\\a.exe", ""},
        {SyncStepKind::Register, false, "C:\\w\\newdir\\in.exe", ""},
        {SyncStepKind::Remove, true, "C:\\w\\gone.exe", ""},
        {SyncStepKind::Remove, false, "C:\\w\\gonedir", ""},
        {SyncStepKind::Rename, false, "C:\\w\\old.exe", "C:\\w\\new.exe"},
        {SyncStepKind::Rename, true, "C:\\w\\olddir", "C:\\w\\renamed"},
        {SyncStepKind::Rename, false, "C:\\w\\x.exe", "C:\\w\\sub\\x.exe"},
    };
    for (size_t i = 0; i < batch.Steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(batch.Steps[i].Kind, expected[i].kind);
        EXPECT_EQ(batch.Steps[i].Flag, expected[i].flag);
        EXPECT_EQ(batch.Steps[i].Path, expected[i].path);
        EXPECT_EQ(batch.Steps[i].NewPath, expected[i].newPath);
    }
}

TEST(SyncPlanning, PathsReaching513BytesAreSkipped)
{
    FakeFiles files;
    const TabSyncSettings s = settings("exe", 0, 3);
    SyncBatch batch;
    batch.Settings = &s;
    const std::string base = "C:\\" + std::string(400, 'b') + "\\";
    SyncChange change;
    change.Action = SyncAdded;
    std::strcpy(change.OldName, (std::string(512 - base.size() - 4, 'n') + ".exe").c_str());
    planChange(change, base.c_str(), s, fakeSystem(files), batch);
    EXPECT_EQ(batch.Steps.size(), 1u);
    std::strcpy(change.OldName, (std::string(513 - base.size() - 4, 'n') + ".exe").c_str());
    planChange(change, base.c_str(), s, fakeSystem(files), batch);
    change.Action = SyncRenamedNew;
    std::strcpy(change.OldName, "a.exe");
    std::strcpy(change.NewName, (std::string(513 - base.size() - 4, 'n') + ".exe").c_str());
    planChange(change, base.c_str(), s, fakeSystem(files), batch);
    EXPECT_EQ(batch.Steps.size(), 1u);
}

TEST(SyncPlanning, FoundFilesFollowTheWalkModeAndTheJoinedLength)
{
    struct Case {
        int32_t mode;
        bool matched;
        bool taken;
    };
    const Case cases[] = {{0, true, true}, {0, false, false}, {1, true, false}, {1, false, true},
                          {2, true, false}, {2, false, true}, {3, true, true}, {3, false, true}};
    for (const Case& c : cases) {
        const TabSyncSettings s = settings("exe", 0, c.mode);
        SyncBatch batch;
        batch.Settings = &s;
        registerFoundFile("C:\\w", "a.exe", c.matched, &batch);
        EXPECT_EQ(batch.Steps.size(), c.taken ? 1u : 0u) << "mode " << c.mode << " matched " << c.matched;
        if (c.taken) {
            EXPECT_EQ(batch.Steps[0].Path, "C:\\w\\a.exe");
        }
    }
    const TabSyncSettings s = settings("exe", 0, 3);
    SyncBatch batch;
    batch.Settings = &s;
    const std::string dir(300, 'd');
    registerFoundFile(dir.c_str(), std::string(211, 'f').c_str(), false, &batch);  // 300 + 1 + 211 = 512
    registerFoundFile(dir.c_str(), std::string(212, 'f').c_str(), false, &batch);
    EXPECT_EQ(batch.Steps.size(), 1u);
    registerFoundFile("C:\\w", "a.exe", false, nullptr);  // no batch: nothing happens
}

}
