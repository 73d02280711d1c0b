// zelk_hook_x64.dll as built: its tables, and what each export writes into the shared
// block (in this process, reading the block by name as any other process would).
#include <gtest/gtest.h>

#include <algorithm>

#include "hook_test_support.h"
#include "pe_tables.h"

namespace {
TEST(HookLibraryTables, ExportsExactlyTheFiveNamesAndImportsOnlySystemLibraries)
{
    std::vector<unsigned char> image = readWholeFile(builtHookLibraryPath());
    ASSERT_FALSE(image.empty()) << builtHookLibraryPath();
    PeTables tables = readPeTables(image);
    ASSERT_TRUE(tables.valid);

    std::vector<std::string> exports = tables.exports;
    std::sort(exports.begin(), exports.end());
    EXPECT_EQ(exports, (std::vector<std::string>{"isMouseHooking", "setClosePopupMenuFlg", "setMouseHook",
                                                  "setSendMouseActionInfo", "unMouseHook"}));

    for (const auto& [library, functions] : tables.imports) {
        std::string name = library;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(name == "kernel32.dll" || name == "user32.dll" || name == "msvcrt.dll") << library;
        for (const std::string& function : functions) {
            // The hook runs inside other programs: it posts and never waits on one.
            EXPECT_EQ(function.find("SendMessage"), std::string::npos) << function;
            EXPECT_EQ(function.find("SendNotifyMessage"), std::string::npos) << function;
            EXPECT_EQ(function.find("BroadcastSystemMessage"), std::string::npos) << function;
        }
    }
    EXPECT_EQ(tables.imports.count("USER32.dll"), 1u);
}

TEST(HookLibraryTables, TheReaderRefusesCutAndForeignImages)
{
    std::vector<unsigned char> image = readWholeFile(builtHookLibraryPath());
    ASSERT_GT(image.size(), 1024u);
    EXPECT_FALSE(readPeTables({}).valid);
    EXPECT_FALSE(readPeTables(std::vector<unsigned char>(image.begin(), image.begin() + 512)).valid);
    std::vector<unsigned char> foreign = image;
    foreign[0x3C] = 0x10;  // the PE header offset points into the DOS header
    EXPECT_FALSE(readPeTables(foreign).valid);
}

using IntFunction = int (*)();

struct LoadedHookLibrary {
    HMODULE module = nullptr;
    IntFunction setMouseHook = nullptr;
    IntFunction unMouseHook = nullptr;
    IntFunction isMouseHooking = nullptr;
    int (*setSendMouseActionInfo)(HWND, UINT) = nullptr;
    int (*setClosePopupMenuFlg)(int) = nullptr;
};

template <class Function>
Function exported(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class HookLibraryExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        lib.module = LoadLibraryA(builtHookLibraryPath().c_str());
        ASSERT_NE(lib.module, nullptr);
        lib.setMouseHook = exported<IntFunction>(lib.module, "setMouseHook");
        lib.unMouseHook = exported<IntFunction>(lib.module, "unMouseHook");
        lib.isMouseHooking = exported<IntFunction>(lib.module, "isMouseHooking");
        lib.setSendMouseActionInfo = exported<decltype(lib.setSendMouseActionInfo)>(lib.module, "setSendMouseActionInfo");
        lib.setClosePopupMenuFlg = exported<decltype(lib.setClosePopupMenuFlg)>(lib.module, "setClosePopupMenuFlg");
        ASSERT_TRUE(lib.setMouseHook && lib.unMouseHook && lib.isMouseHooking && lib.setSendMouseActionInfo &&
                    lib.setClosePopupMenuFlg);
    }
    void TearDown() override
    {
        if (lib.module != nullptr) {
            while (lib.isMouseHooking() == 1 && lib.unMouseHook() == 1) {
            }
            FreeLibrary(lib.module);
        }
    }
    LoadedHookLibrary lib;
};

const HWND SomeWindow = reinterpret_cast<HWND>(0x10A0);
const HWND OtherLaunchersWindow = reinterpret_cast<HWND>(0x20B0);
const HHOOK OtherLaunchersHook = reinterpret_cast<HHOOK>(0x30C0);

TEST_F(HookLibraryExports, EachExportWritesItsOffset)
{
    SharedBlock block;
    ASSERT_NE(block.view(), nullptr) << "the library creates the block when it is loaded";

    EXPECT_EQ(lib.setSendMouseActionInfo(SomeWindow, 0x800A), 0);
    EXPECT_EQ(block.view()->targetWindow, SomeWindow);
    EXPECT_EQ(block.view()->actionMessage, 0x800Au);

    EXPECT_EQ(lib.setClosePopupMenuFlg(1), 1);
    EXPECT_EQ(block.view()->closeMenusFlag, 1);
    EXPECT_EQ(lib.setClosePopupMenuFlg(0), 1);
    EXPECT_EQ(block.view()->closeMenusFlag, 0);

    EXPECT_EQ(lib.isMouseHooking(), 0);
    ASSERT_EQ(lib.setMouseHook(), 1);
    EXPECT_EQ(lib.isMouseHooking(), 1);
    HHOOK stored = block.view()->hookHandle;
    EXPECT_NE(stored, nullptr);

    EXPECT_EQ(lib.unMouseHook(), 1);
    EXPECT_EQ(lib.isMouseHooking(), 0);
    EXPECT_EQ(block.view()->hookHandle, nullptr);
    EXPECT_EQ(block.view()->targetWindow, nullptr) << "this launcher's window goes with its hook";
    EXPECT_EQ(block.view()->actionMessage, 0x800Au);
    EXPECT_EQ(lib.unMouseHook(), 0) << "nothing left to remove";
    EXPECT_FALSE(UnhookWindowsHookEx(stored)) << "the stored handle was the one removed";
}

TEST_F(HookLibraryExports, ASecondSetKeepsOneHook)
{
    ASSERT_EQ(lib.setMouseHook(), 1);
    SharedBlock block;
    HHOOK first = block.view()->hookHandle;
    ASSERT_EQ(lib.setMouseHook(), 1);
    EXPECT_EQ(block.view()->hookHandle, first);
    EXPECT_EQ(lib.unMouseHook(), 1);
    EXPECT_EQ(lib.unMouseHook(), 0);
}

TEST_F(HookLibraryExports, UnhookingLeavesAnotherLaunchersValues)
{
    ASSERT_EQ(lib.setMouseHook(), 1);
    lib.setSendMouseActionInfo(SomeWindow, 0x800A);
    SharedBlock block;
    // A second launcher (possible with "Mutex" 0) set its hook and stored its window since.
    block.view()->hookHandle = OtherLaunchersHook;
    block.view()->targetWindow = OtherLaunchersWindow;

    EXPECT_EQ(lib.unMouseHook(), 1) << "this launcher removes its own hook, not the one in the block";
    EXPECT_EQ(lib.isMouseHooking(), 0);
    EXPECT_EQ(block.view()->hookHandle, OtherLaunchersHook);
    EXPECT_EQ(block.view()->targetWindow, OtherLaunchersWindow);
}
}
