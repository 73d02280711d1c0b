// The running processes through the process-status library and through the snapshot: a
// helper started by the test is listed with its full path (library) or its file name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "schedule/process_status.h"
#include "schedule/schedule_test_support.h"

namespace {

const ProcessEntry* findProcess(const ProcessEntry (&list)[ProcessListCapacity], int count, DWORD id)
{
    for (int i = 0; i < count; ++i) {
        if (list[i].ProcessId == id) {
            return &list[i];
        }
    }
    return nullptr;
}

bool sameTextNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && _strnicmp(a.c_str(), b.c_str(), a.size()) == 0;
}

TEST(ProcessStatus, LoadsAllFourFunctionsFromTheSystemFolder)
{
    ProcessStatusFunctions functions;
    ASSERT_TRUE(loadProcessStatusFunctions(functions));
    EXPECT_TRUE(functions.loaded());
    EXPECT_NE(functions.enumProcessModules, nullptr);
    EXPECT_NE(functions.getModuleBaseName, nullptr);
    EXPECT_NE(functions.getModuleFileNameEx, nullptr);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(functions.library.get(), path, sizeof path);
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, sizeof system);
    EXPECT_EQ(_strnicmp(path, system, std::strlen(system)), 0) << path;

    // A second load frees the first; unloading clears everything.
    ASSERT_TRUE(loadProcessStatusFunctions(functions));
    unloadProcessStatusFunctions(functions);
    EXPECT_FALSE(functions.loaded());
    EXPECT_EQ(functions.getModuleFileNameEx, nullptr);
    EXPECT_FALSE(functions.library);
}

struct ListingCase {
    const char* name;
    bool useLibrary;  // false: the library "failed" and the snapshot lists
};

class ProcessListing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ProcessListing, NamesAHelperProcess)
{
    HelperProcess helper;
    ASSERT_TRUE(startHelper(helper));
    ProcessStatusFunctions functions;
    if (GetParam().useLibrary) {
        ASSERT_TRUE(loadProcessStatusFunctions(functions));
    }
    static ProcessEntry list[ProcessListCapacity];
    // The new process may take a moment to show with its module list.
    const ProcessEntry* found = nullptr;
    int count = 0;
    for (int attempt = 0; attempt < 100 && found == nullptr; ++attempt) {
        count = enumerateProcesses(functions, list);
        found = findProcess(list, count, helper.info.dwProcessId);
        if (found == nullptr) {
            Sleep(100);
        }
    }
    ASSERT_NE(found, nullptr);
    EXPECT_GT(count, 1);
    EXPECT_LE(count, ProcessListCapacity);
    std::string expected = GetParam().useLibrary ? waitHelperPath() : "schedule_wait_helper.exe";
    EXPECT_TRUE(sameTextNoCase(found->ModulePath, expected)) << found->ModulePath << " vs " << expected;
    EXPECT_TRUE(endHelper(helper));
}

INSTANTIATE_TEST_SUITE_P(BothSources, ProcessListing,
                         ::testing::Values(ListingCase{"Library", true}, ListingCase{"Snapshot", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
