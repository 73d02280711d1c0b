/*
 * Checks the signature verdicts at three levels: the sorting of raw result codes,
 * CFileDegitalTrust on real files, and the command that tells the user. The fixture derives its
 * files from one signed program: an exact copy, and a copy with one bit changed inside the signed
 * data; the running test program serves as the unsigned one. Message boxes are recorded, so the
 * command's texts can be compared without anyone closing a window.
 */
#include "launch/signature.h"
#include "launch/signature_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/test_files.h"
#include "support/test_system.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {

// Reads four bytes, lowest first; the caller makes sure that at + 3 is inside. Without the casts
// to unsigned char, a byte such as 0x80 could be sign-extended and overwrite the higher bytes.
uint32_t readLittle32(const std::string& bytes, size_t at)
{
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// Offset of the first section's raw data: a byte there is covered by the signature's hash.
size_t firstSectionData(const std::string& pe)
{
    // The header offset fills bytes 0x3C to 0x3F, so 0x40 bytes are needed to read it. A result of
    // 0 means that no section data was found.
    if (pe.size() < 0x40) {
        return 0;
    }
    size_t header = readLittle32(pe, 0x3C);
    if (header + 24 > pe.size()) {
        return 0;
    }
    size_t optionalSize = static_cast<unsigned char>(pe[header + 20]) | static_cast<unsigned char>(pe[header + 21]) << 8;
    // With the header at 0x80 and an optional header of 0xF0 bytes, the section table starts at
    // 0x80 + 0x18 + 0xF0 = 0x188, and the data offset is read at 0x19C.
    size_t section = header + 24 + optionalSize;
    if (section + 40 > pe.size()) {
        return 0;
    }
    size_t data = readLittle32(pe, section + 20);
    return data < pe.size() ? data : 0;
}

struct SignatureTest : ::testing::Test {
    RecordingMessageBoxes boxes;
    std::string folder;
    std::string signedFile;
    std::string tamperedFile;
    std::string unsignedFile;

    void SetUp() override
    {
        const char* source = std::getenv("ZELK_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        folder = freshFolder(currentFolder(), "signature");
        ASSERT_FALSE(folder.empty());
        std::string original = readFileBytes(windowsPathOfUnix(source) + "\\tests\\launch\\data\\signature_signed.exe");
        ASSERT_GT(original.size(), 1024u);
        signedFile = folder + "\\signed.exe";
        ASSERT_TRUE(writeFileBytes(signedFile, original));

        std::string tampered = original;
        size_t code = firstSectionData(tampered);
        ASSERT_GT(code, 0u);
        // Flipping one bit is enough, because the hash covers this byte.
        tampered[code] = static_cast<char>(tampered[code] ^ 0x01);
        tamperedFile = folder + "\\tampered.exe";
        ASSERT_TRUE(writeFileBytes(tamperedFile, tampered));

        // The test program itself is an ordinary unsigned program.
        char self[MAX_PATH];
        ASSERT_GT(GetModuleFileNameA(nullptr, self, sizeof self), 0u);
        unsignedFile = self;

        ProgramInstance = GetModuleHandleA(nullptr);
    }

    // Keeps the order the class needs: load, then set the name, then verify. The result of
    // setFileName is not looked at, as a name that is refused shows in the verdict.
    int outcomeOf(const std::string& path)
    {
        CFileDegitalTrust trust;
        EXPECT_TRUE(trust.load());
        trust.setFileName(path.c_str());
        return trust.verify();
    }
};

}

TEST(SignatureOutcome, ResultsSortIntoFourOutcomes)
{
    struct Case {
        uint32_t result;
        int outcome;
    } cases[] = {
        {0, SignatureVerified},
        {0x80092003, SignatureMissing},
        {0x800B0100, SignatureMissing},
        {0x800B0003, SignatureNotVerifiable},
        {0x80096010, SignatureFailed},
        {0x800B0109, SignatureFailed},  // TRUST_E_ and CERT_E_ verdicts stay refusals
        {0x800B010C, SignatureFailed},
        {0x800B0101, SignatureFailed},
        // Plain system error codes: the check could not be made.
        {2, SignatureNotVerifiable},
        {0x57, SignatureNotVerifiable},
        {0xFFFF, SignatureNotVerifiable},
        {0x10000, SignatureFailed},
    };
    // Zero is success, and other values up to 0xFFFF count as plain system errors. The pair 0xFFFF
    // and 0x10000 marks that border. Above it a code means failure unless it is one of the few
    // listed as missing or not verifiable.
    for (const Case& c : cases) {
        EXPECT_EQ(signatureOutcome(static_cast<LONG>(c.result)), c.outcome) << std::hex << c.result;
    }
}

TEST_F(SignatureTest, RealFilesGiveEveryOutcome)
{
    EXPECT_EQ(outcomeOf(signedFile), SignatureVerified);
    EXPECT_EQ(outcomeOf(unsignedFile), SignatureMissing);
    EXPECT_EQ(outcomeOf(tamperedFile), SignatureFailed);

    std::string text = folder + "\\readme.txt";
    ASSERT_TRUE(writeFileBytes(text, "text"));
    // A text file has no format that can carry a signature, so the verdict is "not verifiable",
    // unlike the unsigned program, where a signature could be but is missing.
    EXPECT_EQ(outcomeOf(text), SignatureNotVerifiable);
    std::string empty = folder + "\\empty.exe";
    ASSERT_TRUE(writeFileBytes(empty, ""));
    EXPECT_EQ(outcomeOf(empty), SignatureNotVerifiable);
    // A document of a few bytes is answered with ERROR_INVALID_PARAMETER.
    std::string tiny = folder + "\\tiny.txt";
    ASSERT_TRUE(writeFileBytes(tiny, "ab"));
    EXPECT_EQ(outcomeOf(tiny), SignatureNotVerifiable);
}

TEST_F(SignatureTest, NamesThatCannotBeStoredAreNotVerified)
{
    CFileDegitalTrust trust;
    ASSERT_TRUE(trust.load());
    EXPECT_FALSE(trust.setFileName(""));
    EXPECT_EQ(trust.verify(), SignatureNotVerifiable);

    // 260 units are stored, 261 are not.
    std::string at260 = "C:\\" + std::string(257, 'a');
    EXPECT_TRUE(trust.setFileName(at260.c_str()));
    EXPECT_EQ(std::wcslen(trust.FileName), 260u);
    std::string at261 = at260 + "b";
    EXPECT_FALSE(trust.setFileName(at261.c_str()));
    // A refused name also wipes the one stored before, so verify cannot answer for the earlier
    // file.
    EXPECT_EQ(trust.FileName[0], L'\0');
    EXPECT_EQ(trust.verify(), SignatureNotVerifiable);

    // Japanese text counts in UTF-16 units, not bytes: 200 two-byte characters fit.
    std::string japanese = "C:\\";
    for (int i = 0; i < 200; ++i) {
        japanese += "表";
    }
    EXPECT_TRUE(trust.setFileName(japanese.c_str()));
    // 3 + 200 = 203 units, although the text has 403 bytes in the Japanese code page and would be
    // refused if bytes were counted.
    EXPECT_EQ(std::wcslen(trust.FileName), 203u);

    CFileDegitalTrust unloaded;
    unloaded.setFileName(signedFile.c_str());
    // The file is properly signed, so only the missing load can cause this answer.
    EXPECT_EQ(unloaded.verify(), SignatureNotVerifiable);
}

TEST_F(SignatureTest, CommandTellsTheOutcome)
{
    struct Case {
        std::string path;
        int outcome;
        const char* text;
        const char* caption;
        UINT style;
    } cases[] = {
        {signedFile, 0, "署名済み\r\n\r\nデジタル署名の検証に成功しました。", "お知らせ", 0},
        {unsignedFile, 1, "署名済み\r\n\r\nデジタル署名は存在しません。", "お知らせ", 0},
        {tamperedFile, 2, "署名済み\r\n\r\nデジタル署名の検証に失敗しました。", "エラー", MB_ICONHAND},
        {folder + "\\" + std::string(300, 'x') + ".exe", 3, "署名済み\r\n\r\nデジタル署名が恐らく含まれていません。", "お知らせ", 0},
    };
    // The command returns the outcome and shows the caller's text above the verdict. Only a failed
    // signature gets the error caption and icon. The last path is longer than the 260 units that
    // can be stored, which gives outcome 3 without a file being there.
    for (const Case& c : cases) {
        // Emptied for each case, so box 0 is the one this call showed.
        boxes.clear();
        EXPECT_EQ(runVerifySignatureCommand(nullptr, c.path.c_str(), "署名済み"), c.outcome) << c.path;
        ASSERT_EQ(boxes.boxes().size(), 1u) << c.path;
        EXPECT_EQ(boxes.boxes()[0].text, c.text);
        EXPECT_EQ(boxes.boxes()[0].caption, c.caption);
        EXPECT_EQ(boxes.boxes()[0].style, c.style);
    }
}

TEST_F(SignatureTest, CommandExpandsReferencesBeforeVerifying)
{
    ASSERT_EQ(_putenv(("ZELK_SIGNED_FOLDER=" + folder).c_str()), 0);
    // Unexpanded, the name would lead to no file. Two different verdicts show that the right file
    // is reached each time.
    EXPECT_EQ(runVerifySignatureCommand(nullptr, "%ZELK_SIGNED_FOLDER%\\signed.exe", "x"), SignatureVerified);
    EXPECT_EQ(runVerifySignatureCommand(nullptr, "%ZELK_SIGNED_FOLDER%\\tampered.exe", "x"), SignatureFailed);
    // An empty value removes the variable, so later tests do not see it.
    _putenv("ZELK_SIGNED_FOLDER=");
}
