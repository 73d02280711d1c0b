/*
 * Checks how entryFromShortcut turns a shortcut on disk into an ItemRecord, and that it returns 0
 * and leaves the record's path alone where no file comes out. Each test writes its links into a
 * fresh folder under the program folder, because the relative path of an entry counts from there.
 * Ordinary links come from writeShortcut; a link whose target has no path is built through COM
 * here.
 */
#include "launch/shortcut_resolve.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/test_files.h"

namespace {

// A link to the control panel: a shell item without a file path.
bool writeControlPanelLink(const std::string& linkPath)
{
    // Success, including S_FALSE on a thread that already has COM, must be paired with
    // CoUninitialize; a failed call must not be. The result is therefore kept until the end.
    HRESULT com = CoInitialize(nullptr);
    bool ok = false;
    LPITEMIDLIST controls = nullptr;
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_CONTROLS, &controls)) &&
        SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        link->SetIDList(controls);
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t wide[MAX_PATH];
            // IPersistFile takes UTF-16 names, while the tests hold their paths in the ANSI code
            // page.
            MultiByteToWideChar(CP_ACP, 0, linkPath.c_str(), -1, wide, MAX_PATH);
            ok = SUCCEEDED(file->Save(wide, TRUE));
            file->Release();
        }
        link->Release();
    }
    // The shell allocated this list and the caller owns it, so it is freed even when creating the
    // link failed.
    if (controls != nullptr) {
        CoTaskMemFree(controls);
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return ok;
}

}

TEST(EntryFromShortcut, BuiltFromTheTarget)
{
    std::string folder = freshFolder(programFolder(), "shortcut_entry");
    ASSERT_FALSE(folder.empty());
    std::string target = folder + "\\app.exe";
    ASSERT_TRUE(writeFileBytes(target, "MZ"));
    std::string link = folder + "\\app.lnk";
    ASSERT_TRUE(writeShortcut(link, {target, "--go", "C:\\work", ""}));

    ItemRecord entry;
    clearItemRecord(entry);
    ASSERT_EQ(entryFromShortcut(&entry, link.c_str(), 0x20, false), 1);
    EXPECT_STREQ(entry.FilePath, target.c_str());
    EXPECT_STREQ(entry.Arg, "--go");
    EXPECT_STREQ(entry.WorkPath, "C:\\work");
    // The name is that of the target, not "app.lnk", and the attribute is the 0x20 passed in.
    EXPECT_STREQ(entry.Name, "app.exe");
    EXPECT_STREQ(entry.Relative, ".\\shortcut_entry\\app.exe");
    EXPECT_EQ(entry.Attribute, 0x20);
}

TEST(EntryFromShortcut, NothingForWhatGivesNoFile)
{
    std::string folder = freshFolder(programFolder(), "shortcut_entry_none");
    ASSERT_FALSE(folder.empty());
    ItemRecord entry;
    clearItemRecord(entry);
    // A marker: it must survive all three refusals below.
    std::strcpy(entry.FilePath, "kept");

    std::string program = folder + "\\plain.exe";
    ASSERT_TRUE(writeFileBytes(program, "MZ"));
    EXPECT_EQ(entryFromShortcut(&entry, program.c_str(), 0, false), 0);
    EXPECT_EQ(entryFromShortcut(&entry, (folder + "\\missing.lnk").c_str(), 0, false), 0);

    std::string panel = folder + "\\panel.lnk";
    ASSERT_TRUE(writeControlPanelLink(panel));
    ResolvedShortcut resolved;
    // The link itself resolves, only with an empty target path. The refusal that follows is thus
    // about the missing file, not about an unreadable link.
    ASSERT_EQ(resolveShortcut(panel.c_str(), &resolved), 1);
    EXPECT_STREQ(resolved.TargetPath, "");
    EXPECT_EQ(entryFromShortcut(&entry, panel.c_str(), 0, false), 0);
    EXPECT_STREQ(entry.FilePath, "kept");
}
