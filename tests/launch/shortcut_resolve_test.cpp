/*
 * Checks resolveShortcut and deriveWorkingFolder against links written to disk. The fixture makes
 * a folder with a program in its "bin" subfolder, and each test writes the links it needs beside
 * it. The function pointers in the global Installer are asked about a link before its own contents
 * count; tests replace them with the doubles below or load the real library. The last test runs
 * the resolver on threads with and without COM to see that it leaves their state as it was.
 */
#include "launch/shortcut_resolve.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "base/shortcut_path.h"
#include "launch/shortcut_installer.h"
#include "support/test_files.h"

namespace {

// Installer is shared by all tests, so it is emptied both before and after each one: a double left
// in place would answer for the links of the next test.
struct ShortcutResolveTest : ::testing::Test {
    std::string folder;
    std::string program;

    void SetUp() override
    {
        freeInstallerFunctions();
        folder = freshFolder(currentFolder(), "shortcut_resolve");
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(CreateDirectoryA((folder + "\\bin").c_str(), nullptr));
        // The program lies one level below the links, so the folder of the target and the folder
        // of the link can be told apart in the results.
        program = folder + "\\bin\\tool.exe";
        ASSERT_TRUE(writeFileBytes(program, "MZ"));
    }
    void TearDown() override { freeInstallerFunctions(); }
};

// Installer doubles: an advertised shortcut whose product is installed locally.
std::string installedPath;
// Plays the first installer step, from link to product, feature and component. The codes are 38
// characters long, so the caller's buffers need at least 39 bytes.
UINT WINAPI advertisedTarget(LPCSTR, LPSTR product, LPSTR feature, LPSTR component)
{
    std::strcpy(product, "{11111111-1111-1111-1111-111111111111}");
    std::strcpy(feature, "Main");
    std::strcpy(component, "{22222222-2222-2222-2222-222222222222}");
    return ERROR_SUCCESS;
}
// Plays the second step, from product and component to a file. It answers only if it gets the
// codes that advertisedTarget gave out and a buffer of at least 512 bytes, so a resolver that
// mixes up the arguments or passes a short length fails the test.
INT WINAPI installedComponent(LPCSTR product, LPCSTR component, LPSTR path, DWORD* length)
{
    if (std::strcmp(product, "{11111111-1111-1111-1111-111111111111}") != 0 ||
        std::strcmp(component, "{22222222-2222-2222-2222-222222222222}") != 0 || *length < 512) {
        return -1;
    }
    std::strcpy(path, installedPath.c_str());
    return 3;  // INSTALLSTATE_LOCAL
}
INT WINAPI absentComponent(LPCSTR, LPCSTR, LPSTR, DWORD*) { return 2; }  // INSTALLSTATE_ABSENT
UINT WINAPI ordinaryLink(LPCSTR, LPSTR, LPSTR, LPSTR) { return 1627; }    // ERROR_FUNCTION_FAILED

}

TEST_F(ShortcutResolveTest, ReadsTargetArgumentsFolderAndComment)
{
    std::string link = folder + "\\tool.lnk";
    ASSERT_TRUE(writeShortcut(link, {program, "-x \"a b\"", folder, "ツール表示"}));
    ResolvedShortcut r;
    ASSERT_EQ(resolveShortcut(link.c_str(), &r), 1);
    EXPECT_STREQ(r.TargetPath, program.c_str());
    // The quotes are part of the stored arguments and come back unchanged.
    EXPECT_STREQ(r.Arguments, "-x \"a b\"");
    EXPECT_STREQ(r.WorkingDirectory, folder.c_str());
    EXPECT_STREQ(r.Description, "ツール表示");
    EXPECT_EQ(r.ShowCommand, SW_SHOWNORMAL);
}

TEST_F(ShortcutResolveTest, WithoutWorkingFolderTheTargetsFolder)
{
    std::string link = folder + "\\bare.LNK";
    ASSERT_TRUE(writeShortcut(link, {program, "", "", ""}));
    ResolvedShortcut r;
    ASSERT_EQ(resolveShortcut(link.c_str(), &r), 1);
    // The link lies in the folder above, so "bin" can only have been taken from the path of the
    // target.
    EXPECT_STREQ(r.WorkingDirectory, (folder + "\\bin").c_str());
    EXPECT_STREQ(r.Arguments, "");

    // Room for 512 bytes and the terminating zero.
    char work[513];
    ASSERT_EQ(deriveWorkingFolder(work, link.c_str()), 1);
    EXPECT_STREQ(work, (folder + "\\bin").c_str());
}

TEST_F(ShortcutResolveTest, JapaneseNamesWithSecondBytes5C)
{
    // 表 and ソ end in 0x5C: the folder split must not cut inside them.
    std::string japanese = folder + "\\表ソ";
    ASSERT_TRUE(CreateDirectoryA(japanese.c_str(), nullptr));
    // 能 and 十 end in 0x5C as well (0x94 0x5C and 0x8F 0x5C). A search by bytes for the last
    // backslash would stop inside 十 and give a folder that ends in 能 and half a character.
    std::string target = japanese + "\\能十.exe";
    ASSERT_TRUE(writeFileBytes(target, "MZ"));
    std::string link = japanese + "\\表.lnk";
    ASSERT_TRUE(writeShortcut(link, {target, "ソ", "", ""}));
    ResolvedShortcut r;
    ASSERT_EQ(resolveShortcut(link.c_str(), &r), 1);
    EXPECT_STREQ(r.TargetPath, target.c_str());
    EXPECT_STREQ(r.WorkingDirectory, japanese.c_str());
    EXPECT_STREQ(r.Arguments, "ソ");
}

TEST_F(ShortcutResolveTest, WhatIsNoShortcutDoesNotResolve)
{
    std::string text = folder + "\\notes.lnk.txt";
    ASSERT_TRUE(writeFileBytes(text, "just text"));
    // The name passes as a shortcut although it ends in .txt, so the refusal below has to come
    // from the contents.
    EXPECT_EQ(isShortcutPath(text.c_str()), 1);
    ResolvedShortcut r;
    // Filled with junk so that the empty TargetPath below shows that a failed call clears it, not
    // that it was empty before.
    std::memset(&r, 'x', sizeof r);
    EXPECT_EQ(resolveShortcut(text.c_str(), &r), 0);
    EXPECT_STREQ(r.TargetPath, "");
    EXPECT_EQ(resolveShortcut((folder + "\\missing.lnk").c_str(), &r), 0);
    EXPECT_EQ(resolveShortcut(nullptr, &r), 0);
    EXPECT_EQ(resolveShortcut("", &r), 0);

    char work[513] = "old";
    EXPECT_EQ(deriveWorkingFolder(work, text.c_str()), 0);
    // The old text is gone: on failure the caller gets an empty folder, not a stale one.
    EXPECT_STREQ(work, "");
    EXPECT_EQ(deriveWorkingFolder(work, nullptr), 0);
}

TEST_F(ShortcutResolveTest, WorkingFolderOfAPlainFile)
{
    char work[513];
    ASSERT_EQ(deriveWorkingFolder(work, program.c_str()), 1);
    EXPECT_STREQ(work, (folder + "\\bin").c_str());
    ASSERT_EQ(deriveWorkingFolder(work, "F:\\setup.exe"), 1);
    // The folder is what stands before the last backslash, so a drive root comes back as "F:"
    // without one. A bare file name still succeeds, with an empty folder.
    EXPECT_STREQ(work, "F:");
    ASSERT_EQ(deriveWorkingFolder(work, "setup.exe"), 1);
    EXPECT_STREQ(work, "");
}

TEST_F(ShortcutResolveTest, InstallerShortcutResolvesToTheInstalledFile)
{
    std::string link = folder + "\\advertised.lnk";
    // The link has a target, arguments and a comment of its own, so the results show which source
    // was used.
    ASSERT_TRUE(writeShortcut(link, {program, "-ignored", folder, "ignored"}));
    installedPath = folder + "\\bin\\installed.exe";
    Installer.GetShortcutTargetA = advertisedTarget;
    Installer.GetComponentPathA = installedComponent;
    ResolvedShortcut r;
    ASSERT_EQ(resolveShortcut(link.c_str(), &r), 1);
    // The installer's answer wins. The folder is derived from the installed file, and the
    // arguments and comment of the link are not taken over.
    EXPECT_STREQ(r.TargetPath, installedPath.c_str());
    EXPECT_STREQ(r.WorkingDirectory, (folder + "\\bin").c_str());
    EXPECT_STREQ(r.Arguments, "");
    EXPECT_STREQ(r.Description, "");

    // A product that is not installed locally falls back to the link itself.
    Installer.GetComponentPathA = absentComponent;
    ASSERT_EQ(resolveShortcut(link.c_str(), &r), 1);
    EXPECT_STREQ(r.TargetPath, program.c_str());
    EXPECT_STREQ(r.Arguments, "-ignored");

    // Now the first step already refuses, and the link's own target is used again.
    Installer.GetShortcutTargetA = ordinaryLink;
    ASSERT_EQ(resolveShortcut(link.c_str(), &r), 1);
    EXPECT_STREQ(r.TargetPath, program.c_str());
}

TEST_F(ShortcutResolveTest, RealInstallerLibraryAndItsAbsence)
{
    std::string link = folder + "\\plain.lnk";
    ASSERT_TRUE(writeShortcut(link, {program, "a", "", ""}));
    // With the real library loaded, a link that is not advertised still resolves from its own
    // contents.
    ASSERT_EQ(loadInstallerFunctions(), 1);
    EXPECT_NE(Installer.Library, nullptr);
    ResolvedShortcut r;
    ASSERT_EQ(resolveShortcut(link.c_str(), &r), 1);
    EXPECT_STREQ(r.TargetPath, program.c_str());

    freeInstallerFunctions();
    EXPECT_EQ(Installer.Library, nullptr);
    EXPECT_EQ(Installer.GetShortcutTargetA, nullptr);
    // The installer functions are optional: with their pointers null, the resolver goes straight
    // to the link.
    ASSERT_EQ(resolveShortcut(link.c_str(), &r), 1);
    EXPECT_STREQ(r.Arguments, "a");
}

TEST_F(ShortcutResolveTest, ThreadsThatInitialisedComKeepIt)
{
    std::string link = folder + "\\thread.lnk";
    ASSERT_TRUE(writeShortcut(link, {program, "", "", ""}));
    // COM is initialised per thread, so each model needs a thread of its own. The resolver has to
    // work in both, whichever model it would choose itself.
    for (DWORD model : {COINIT_MULTITHREADED, COINIT_APARTMENTTHREADED}) {
        int result = -1;
        bool comStillUsable = false;
        std::string target;
        std::thread worker([&] {
            HRESULT own = CoInitializeEx(nullptr, model);
            ResolvedShortcut r;
            result = resolveShortcut(link.c_str(), &r);
            target = r.TargetPath;
            // COM must still be initialised for this thread after the call.
            IUnknown* object = nullptr;
            // One CoUninitialize too many inside resolveShortcut would close the thread's COM and
            // make this creation fail.
            comStillUsable = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                                        IID_IUnknown, reinterpret_cast<void**>(&object)));
            if (object != nullptr) {
                object->Release();
            }
            if (SUCCEEDED(own)) {
                CoUninitialize();
            }
        });
        // The thread writes to these locals by reference, so they may be read only after the join.
        worker.join();
        EXPECT_EQ(result, 1) << model;
        EXPECT_EQ(target, program) << model;
        EXPECT_TRUE(comStillUsable) << model;
    }

    // A thread without COM of its own is left without it.
    bool notInitialised = false;
    std::thread bare([&] {
        ResolvedShortcut r;
        resolveShortcut(link.c_str(), &r);
        IUnknown* object = nullptr;
        // The resolver must undo its own initialisation, or this would succeed. It could also
        // succeed while another thread keeps a multithreaded apartment open, since Windows lets
        // threads without COM use that one; the threads above have ended by now.
        notInitialised = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                          reinterpret_cast<void**>(&object)) == CO_E_NOTINITIALIZED;
        if (object != nullptr) {
            object->Release();
        }
    });
    bare.join();
    EXPECT_TRUE(notInitialised);
}
