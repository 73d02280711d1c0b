// The worker's decisions, seen through a shell that records instead of starting.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "base/program_paths.h"
#include "launch/launch_request.h"
#include "launch/launch_worker.h"
#include "support/recording_shell.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"

namespace {
// Each test runs the worker against a recording shell. The googletest fixture is built anew for
// every test, and the settings are reset, so the calls and options seen belong to that test alone.
class LaunchWorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLaunchSettings();
        copyText(ExecutableFolder, sizeof ExecutableFolder, currentFolder().c_str());
        folder = freshFolder(currentFolder(), "worker");
        ASSERT_FALSE(folder.empty());
    }

    // Fills a request and runs it on the calling thread, so the outcome and the recorded calls are
    // ready on return. The check on filling is an EXPECT because ASSERT macros cannot be used in a
    // function that returns a value.
    LaunchOutcome run(const char* file, const char* parameters, const char* work, const char* relative,
                      int admin = 0)
    {
        LaunchRequest request;
        EXPECT_TRUE(fillLaunchRequest(request, nullptr, file, parameters, work, relative, admin));
        return runLaunch(request);
    }

    std::string folder;
    RecordingShell shell;
};

TEST_F(LaunchWorkerTest, AbsolutePathStartsWithTheStoredParametersAndFolder)
{
    std::string program = folder + "\\tool.txt";
    ASSERT_TRUE(writeFileBytes(program, "x"));
    EXPECT_EQ(run(program.c_str(), "-a b", "C:\\work", ""), LaunchOutcome::Started);
    auto calls = shell.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, program);
    EXPECT_EQ(calls[0].parameters, "-a b");
    EXPECT_EQ(calls[0].directory, "C:\\work");
    EXPECT_EQ(calls[0].verb, "");
    // A .txt file is started by its path alone, without an item list; the test of file extensions
    // below covers the other case.
    EXPECT_EQ(calls[0].mask & SEE_MASK_INVOKEIDLIST, 0u);
    // This flag asks the shell to hand back a process handle, which then belongs to the caller.
    EXPECT_NE(calls[0].mask & SEE_MASK_NOCLOSEPROCESS, 0u);
}

TEST_F(LaunchWorkerTest, PreferredRelativePathStartsInTheFolderOfItsAbsoluteForm)
{
    ASSERT_FALSE(freshFolder(folder, "moved").empty());
    std::string relativeTarget = folder + "\\moved\\tool.txt";
    std::string stale = folder + "\\tool.txt";
    ASSERT_TRUE(writeFileBytes(relativeTarget, "new"));
    ASSERT_TRUE(writeFileBytes(stale, "old"));
    InfoSettings.PriolityRelative = 1;
    // The relative path counts from ExecutableFolder, the parent of "worker", and so gives folder
    // + "\\moved\\tool.txt". Although the stale file exists too, the relative one is taken. Its
    // own folder replaces the stored "C:\\stored", while the parameters are kept.
    EXPECT_EQ(run(stale.c_str(), "p", "C:\\stored", "worker\\moved\\tool.txt"), LaunchOutcome::Started);
    auto calls = shell.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, relativeTarget);
    EXPECT_EQ(calls[0].directory, folder + "\\moved");
    EXPECT_EQ(calls[0].parameters, "p");
}

TEST_F(LaunchWorkerTest, RelativeShortcutStartsInTheShortcutsOwnFolder)
{
    std::string target = folder + "\\prog.txt";
    ASSERT_TRUE(writeFileBytes(target, "x"));
    ASSERT_TRUE(writeShortcut(folder + "\\prog.lnk", {target, "", "C:\\linkwork", ""}));
    // With the existence check on, the absolute path to a missing file is passed over and the
    // relative one is used, without PriolityRelative being set here. The start folder is then the
    // one written in the link, neither the stored folder nor the folder the link lies in.
    InfoSettings.CheckExecuteAttributes = 1;
    EXPECT_EQ(run("C:\\gone\\prog.lnk", "", "C:\\stored", "worker\\prog.lnk"), LaunchOutcome::Started);
    auto calls = shell.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, folder + "\\prog.lnk");
    EXPECT_EQ(calls[0].directory, "C:\\linkwork");
}

TEST_F(LaunchWorkerTest, ExeAndLnkInAnyCaseGetTheItemList)
{
    struct Case {
        const char* name;
        bool itemList;
    };
    // Case does not matter, but the whole extension has to match: "f.exe2" and "h.ex" are near
    // misses on either side of "exe", and "g" has no extension at all.
    const Case cases[] = {{"a.exe", true}, {"B.EXE", true}, {"c.Lnk", true}, {"d.lNK", true},
                          {"e.txt", false}, {"f.exe2", false}, {"g", false}, {"h.ex", false}};
    InfoSettings.CheckExecuteAttributes = 0;
    for (const Case& c : cases) {
        std::string file = folder + "\\" + c.name;
        ASSERT_TRUE(writeFileBytes(file, "MZ"));
        run(file.c_str(), "", "", "");
    }
    auto calls = shell.calls();
    // The runs are made one after another, so call i belongs to case i. The equal sizes are
    // asserted first because the loop indexes both lists.
    ASSERT_EQ(calls.size(), std::size(cases));
    for (size_t i = 0; i < calls.size(); ++i) {
        // SEE_MASK_INVOKEIDLIST consists of two bits, one of them SEE_MASK_IDLIST. Comparing with
        // the full mask keeps a call that has just one of them from counting.
        bool masked = (calls[i].mask & SEE_MASK_INVOKEIDLIST) == SEE_MASK_INVOKEIDLIST;
        EXPECT_EQ(masked, cases[i].itemList) << cases[i].name;
        EXPECT_EQ(calls[i].hadItemList, cases[i].itemList) << cases[i].name;
    }
}

TEST_F(LaunchWorkerTest, MissingFileIsHandedOverWithoutTheExistenceCheck)
{
    // Without the check the path goes to the shell as it stands, and a missing file is left for
    // the shell to report. The outcome is Started here because the recording shell accepts the
    // call.
    InfoSettings.CheckExecuteAttributes = 0;
    EXPECT_EQ(run("C:\\nowhere\\missing.exe", "", "", ""), LaunchOutcome::Started);
    ASSERT_EQ(shell.calls().size(), 1u);
    EXPECT_EQ(shell.calls()[0].file, "C:\\nowhere\\missing.exe");
}

TEST_F(LaunchWorkerTest, NothingToStartShowsMessage786WithThePathItCouldNotFind)
{
    RecordingMessageBoxes boxes;
    // Neither path exists. The message names the absolute path if there is one; the second run has
    // an empty absolute path, so its message names the relative path instead.
    EXPECT_EQ(run("C:\\nowhere\\missing.exe", "", "", "nowhere\\rel.exe"), LaunchOutcome::NoPath);
    EXPECT_EQ(run("", "", "", "nowhere\\rel.exe"), LaunchOutcome::NoPath);
    EXPECT_TRUE(shell.calls().empty());
    auto texts = boxes.texts();
    ASSERT_EQ(texts.size(), 2u);
    // rfind with position 0 can match only at the start of the text, so a result of 0 means that
    // the message begins with the path.
    EXPECT_EQ(texts[0].rfind("C:\\nowhere\\missing.exe\r\n", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("nowhere\\rel.exe\r\n", 0), 0u) << texts[1];
    EXPECT_EQ(boxes.styles()[0], static_cast<UINT>(MB_ICONHAND));
}

TEST_F(LaunchWorkerTest, DriveRootOpensExplorer)
{
    // A drive root is not started itself: it becomes the parameter of explorer.exe from the
    // Windows folder, and the stored parameters are dropped.
    EXPECT_EQ(run("C:\\", "ignored", "", ""), LaunchOutcome::Started);
    auto calls = shell.calls();
    ASSERT_EQ(calls.size(), 1u);
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    EXPECT_EQ(calls[0].file, std::string(windows) + "\\explorer.exe");
    EXPECT_EQ(calls[0].parameters, "C:\\");
}

TEST_F(LaunchWorkerTest, AdministratorVerbOnlyFromVista)
{
    std::string file = folder + "\\x.txt";
    ASSERT_TRUE(writeFileBytes(file, "x"));
    // The version code is set by hand so that both branches can run on one system. With 15 the
    // administrator request gives the verb "runas"; with 10 the same request still starts the
    // file, but with an empty verb.
    setLaunchTestVersionCode(15);
    run(file.c_str(), "", "", "", 1);
    setLaunchTestVersionCode(10);  // Windows XP
    run(file.c_str(), "", "", "", 1);
    run(file.c_str(), "", "", "", 0);
    auto calls = shell.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].verb, "runas");
    EXPECT_EQ(calls[1].verb, "");
    EXPECT_EQ(calls[2].verb, "");
}

TEST_F(LaunchWorkerTest, EnvironmentReferencesAreExpandedAndOverlongResultsStartNothing)
{
    // Expansion reads the C runtime's environment.
    _putenv_s("ZELK_LAUNCH_DIR", folder.c_str());
    ASSERT_TRUE(writeFileBytes(folder + "\\env.txt", "x"));
    LaunchRequest request;
    // References are expanded while the request is filled, in the path and in the parameters
    // alike, so runLaunch is not needed to see the result. A null work folder is stored as an
    // empty string.
    ASSERT_TRUE(fillLaunchRequest(request, nullptr, "%ZELK_LAUNCH_DIR%\\env.txt", "%ZELK_LAUNCH_DIR%", nullptr,
                                  nullptr, 0));
    EXPECT_EQ(std::string(request.FilePath), folder + "\\env.txt");
    EXPECT_EQ(std::string(request.Arg), folder);
    EXPECT_STREQ(request.WorkPath, "");

    // A path cut at its field would start something else: refused whole.
    std::string longValue(600, 'a');
    _putenv_s("ZELK_LAUNCH_LONG", longValue.c_str());
    // The expanded path would be 3 + 600 = 603 characters long, more than its field takes.
    EXPECT_FALSE(fillLaunchRequest(request, nullptr, "C:\\%ZELK_LAUNCH_LONG%", "", "", "", 0));
    {
        // Said like a file that cannot be found, naming the path as stored.
        RecordingMessageBoxes boxes;
        EXPECT_FALSE(startLaunch(nullptr, "C:\\%ZELK_LAUNCH_LONG%", "", "", "", 0));
        ASSERT_EQ(boxes.texts().size(), 1u);
        EXPECT_EQ(boxes.texts()[0].rfind("C:\\%ZELK_LAUNCH_LONG%\r\n上記ファイルの実行に失敗しました\r\n", 0), 0u);
        EXPECT_EQ(boxes.styles()[0], static_cast<UINT>(MB_ICONHAND));
    }
    // Parameters carry up to 1,024 bytes.
    std::string parameters(1024, 'p');
    ASSERT_TRUE(fillLaunchRequest(request, nullptr, "x", parameters.c_str(), "", "", 0));
    // Exactly 1,024 bytes fit. One more makes the whole request fail instead of passing on
    // shortened parameters.
    EXPECT_EQ(std::strlen(request.Arg), 1024u);
    parameters += 'p';
    EXPECT_FALSE(fillLaunchRequest(request, nullptr, "x", parameters.c_str(), "", "", 0));
    // Waits for a call that must not come, instead of looking once, so that a start arriving late
    // would be noticed as well.
    EXPECT_FALSE(shell.waitForCalls(1, 200));
}

// A copy of the signed test program with one byte of its first section flipped.
std::string tamperedCopy(const std::string& signedProgram, const std::string& to)
{
    std::string bytes = readFileBytes(signedProgram);
    if (bytes.size() < 0x200) {
        return "";
    }
    // The word at 0x3C gives the offset of the PE header; its two low bytes are enough for the
    // small test program.
    uint32_t header = static_cast<uint8_t>(bytes[0x3C]) | static_cast<uint8_t>(bytes[0x3D]) << 8;
    uint16_t optionalSize = static_cast<uint8_t>(bytes[header + 20]) | static_cast<uint8_t>(bytes[header + 21]) << 8;
    // The signature and the file header take 4 + 20 = 24 bytes, then comes the optional header,
    // then the section table. Each section header has 40 bytes, with the file offset of its data
    // at byte 20.
    size_t section = header + 24 + optionalSize;
    if (section + 40 > bytes.size()) {
        return "";
    }
    uint32_t raw = 0;
    std::memcpy(&raw, bytes.data() + section + 20, 4);
    if (raw == 0 || raw >= bytes.size()) {
        return "";
    }
    // XOR with a value other than zero changes the byte whatever it was, so the file no longer
    // matches its signed hash while its headers stay readable.
    bytes[raw] = static_cast<char>(bytes[raw] ^ 0x5A);
    return writeFileBytes(to, bytes) ? to : "";
}

TEST_F(LaunchWorkerTest, OnlyASignatureThatFailsStopsTheStart)
{
    const char* source = std::getenv("ZELK_SOURCE_DIR");
    // Must hold before the next line, since a std::string cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    std::string signedProgram = windowsPathOfUnix(std::string(source) + "/tests/launch/data/signature_signed.exe");
    std::string good = folder + "\\signed.exe";
    ASSERT_TRUE(CopyFileA(signedProgram.c_str(), good.c_str(), FALSE));
    std::string bad = tamperedCopy(good, folder + "\\tampered.exe");
    ASSERT_FALSE(bad.empty());
    std::string unsignedProgram = folder + "\\unsigned.exe";
    ASSERT_TRUE(CopyFileA(probeProgramPath().c_str(), unsignedProgram.c_str(), FALSE));
    ASSERT_TRUE(writeShortcut(folder + "\\tampered.lnk", {bad, "", "", ""}));
    ASSERT_TRUE(writeShortcut(folder + "\\signed.lnk", {good, "", "", ""}));

    RecordingMessageBoxes boxes;
    // With the check on, a missing signature and a file that cannot be verified both still start.
    // Only a signature that is present and fails gives SignatureFailed.
    InfoSettings.ExecuteVerifyDegitalTrust = 1;
    EXPECT_EQ(run(good.c_str(), "", "", ""), LaunchOutcome::Started);
    EXPECT_EQ(run(unsignedProgram.c_str(), "", "", ""), LaunchOutcome::Started);
    EXPECT_EQ(run((folder + "\\signed.lnk").c_str(), "", "", ""), LaunchOutcome::Started);
    // A document of a few bytes cannot be verified at all: that does not stop it.
    std::string tiny = folder + "\\tiny.txt";
    ASSERT_TRUE(writeFileBytes(tiny, "ab"));
    EXPECT_EQ(run(tiny.c_str(), "", "", ""), LaunchOutcome::Started);
    EXPECT_EQ(run(bad.c_str(), "", "", ""), LaunchOutcome::SignatureFailed);
    // The shortcut is never signed; the program behind it is what gets checked.
    EXPECT_EQ(run((folder + "\\tampered.lnk").c_str(), "", "", ""), LaunchOutcome::SignatureFailed);
    // The four starts are the signed program, the unsigned one, the link to the signed one and the
    // tiny document. The two refusals never reached the shell, and each showed one message.
    EXPECT_EQ(shell.calls().size(), 4u);
    auto texts = boxes.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find(bad), std::string::npos);
    EXPECT_EQ(texts[0], bad + "\r\n\r\nデジタル署名の検証に失敗しました。");
    EXPECT_EQ(boxes.styles()[0], static_cast<UINT>(MB_ICONHAND));

    // With the option off the same tampered program starts, so it was the signature check alone
    // that held it back.
    InfoSettings.ExecuteVerifyDegitalTrust = 0;
    EXPECT_EQ(run(bad.c_str(), "", "", ""), LaunchOutcome::Started);
}
}
