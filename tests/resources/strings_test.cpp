// The string table as the program sees it: every text comes back from LoadStringA as
// Shift-JIS, escapes and accelerators resolved, and the table holds exactly the entries
// that strings.rc lists.
#include "base/text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {
// LoadStringA cuts at the buffer; 1024 bytes hold the longest text with room to spare.
std::string loadText(UINT id)
{
    char buffer[1024] = {};
    int length = LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

// The numbers that strings.rc defines, read from the source file itself.
std::set<UINT> numbersInScript()
{
    std::set<UINT> numbers;
    const char* source = std::getenv("ZELK_SOURCE_DIR");
    if (source == nullptr) {
        return numbers;
    }
    std::ifstream script(std::string("Z:") + source + "/src/resources/strings.rc");
    const std::regex entry(R"(^\s+(\d+)\s+")");
    std::string line;
    std::smatch match;
    while (std::getline(script, line)) {
        if (std::regex_search(line, match, entry)) {
            numbers.insert(static_cast<UINT>(std::stoul(match[1])));
        }
    }
    return numbers;
}

struct Expected {
    UINT id;
    const char* text;  // UTF-8 in the source, Shift-JIS in the compiled test
};

const Expected representative[] = {
    {16, "新しいタブを作成します。最大30個まで作成可能です"},
    {21, "名前順にソートします。フォルダが優先的にソートされます"},
    {241, "横に設置する数(3～30)"},
    {768, "確認"},
    {769, "お知らせ"},
    {770, "エラー"},
    {780, "<--説明文-->\r\n"},
    {781, "Tab->%s"},
    {783, "作成出来るタブは最大30個迄です\r\n既に30個作成されているため、追加出来ません"},
    {785, "タブ名の“先頭”に“空白”を入れることはできません"},
    {794, "パスが512バイトを超えるファイルは扱えません\r\nドロップされたファイルの内%d個は処理しませんでした"},
    {787, "%s\r\nキャッシュの内容が変更されています\r\n正確なロードが行われないかもしれませんが、"
          "ロードを続行しますか？(非推奨)\r\n＊続行しない時はキャッシュはクリアされます"},
    {821, "%s, 横:%d, 縦:%d, デスクトップ画面利用: %s, 割: %d"},
    {850, "タブ“%s”は同期中の為、同期設定は行えません\r\n\r\n%s\r\nD&Dした上記ディレクトリを追加しますか？"},
    {898, "Zelkx64が管理者権限で起動されました。\r\nZelkx64を管理者権限で起動することは出来ません。"},
    {1024, "---セパレータ---"},
    {1036, "最前面にする\tShift+T"},
    {1083, "今すぐディレクトリを探索し登録を行う\tF8"},
    {1098, "タイマー起動\tShift+Space"},
    {1101, "ヘルプ"},
};
}

TEST(StringTable, RepresentativeTextsLoadByteExact)
{
    for (const Expected& expected : representative) {
        EXPECT_EQ(loadText(expected.id), expected.text) << "string " << expected.id;
    }
}

TEST(StringTable, LowestAndHighestNumbersBoundTheTable)
{
    EXPECT_TRUE(loadText(15).empty());
    EXPECT_FALSE(loadText(16).empty());
    EXPECT_FALSE(loadText(1101).empty());
    EXPECT_TRUE(loadText(1102).empty());
}

TEST(StringTable, EscapesBecomeControlCharacters)
{
    // A backslash in a loaded text would mean an escape was doubled in the script; the
    // scan skips double-byte characters, whose second byte may be 0x5C ("ソ", "構").
    for (UINT id = 0; id <= 2000; ++id) {
        EXPECT_EQ(findFirstChar(loadText(id).c_str(), '\\'), -1) << "string " << id;
    }
    EXPECT_EQ(loadText(790), "タブが選択されていません\r\nタブをアクティブにするか、タブを作成してください");
}

TEST(StringTable, LoadableNumbersAreExactlyTheScriptEntries)
{
    const std::set<UINT> listed = numbersInScript();
    ASSERT_FALSE(listed.empty()) << "strings.rc not found through ZELK_SOURCE_DIR";
    // 901 to 1023 lie between the messages and the menu captions; texts that other
    // resource scripts keep there are not part of this table.
    std::set<UINT> loaded;
    for (UINT id = 0; id <= 2000; ++id) {
        if ((id < 901 || id > 1023) && !loadText(id).empty()) {
            loaded.insert(id);
        }
    }
    EXPECT_EQ(loaded, listed);
    EXPECT_EQ(loaded.size(), 367u);
}
