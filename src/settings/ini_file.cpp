// Reading the file text into a document and writing a document back as text.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "settings/ini.h"
#include "settings/ini_text.h"

namespace {

constexpr size_t UnreachableNameLength = IniSectionNameCapacity - 1;

// Index of the last ']' in text[from, end), or -1.
int32_t findClosingBracket(const char* text, int32_t from, int32_t end)
{
    for (int32_t i = end - 1; i >= from; --i) {
        if (text[i] == ']')
            return i;
    }
    return -1;
}

// The whole file in one zero-terminated buffer from the document's text storage; null
// when it cannot be read.
char* readWholeFile(const char* path, Arena& storage, int32_t* length)
{
    if (!path)
        return nullptr;
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return nullptr;
    char* text = nullptr;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    // Anything the 32-bit lengths of the parser cannot cover is refused, not cut.
    if (size >= 0 && size < INT32_MAX - 1 && std::fseek(file, 0, SEEK_SET) == 0) {
        text = static_cast<char*>(storage.obtainSeparate(static_cast<size_t>(size) + 1));
        if (text) {
            size_t got = std::fread(text, 1, static_cast<size_t>(size), file);
            text[got] = '\0';
            *length = static_cast<int32_t>(got) + 1;
        }
    }
    std::fclose(file);
    return text;
}

}  // namespace

bool CIni::parse(const char* text, int32_t length) { return parseCopy(text, length, nullptr); }

bool CIni::parseSection(const char* text, int32_t length, const char* name)
{
    return name && parseCopy(text, length, name);
}

// The keys keep their names and texts in the document's copy of the text.
bool CIni::parseCopy(const char* text, int32_t length, const char* onlySection)
{
    if (!text)
        return false;
    if (length <= 0)
        return !onlySection;  // nothing to read, so no section found either
    char* copy = static_cast<char*>(texts_.obtainSeparate(static_cast<size_t>(length)));
    if (!copy)
        return false;
    std::memcpy(copy, text, static_cast<size_t>(length));
    return parseText(copy, length, onlySection);
}

// With onlySection, only the first header that matches it opens a section, and the next
// header ends the reading; the result then tells whether such a header was found.
bool CIni::parseText(char* text, int32_t length, const char* onlySection)
{
    if (!text)
        return false;
    const size_t wantedLength = onlySection ? std::strlen(onlySection) : 0;
    unreadLines_ = 0;
    bool refusedHeader = false;  // keys after it fall away: told once as an unread line
    bool matched = false;
    CIniSection* current = nullptr;
    int32_t pos = 0;
    while (pos < length) {
        const char c = text[pos];
        if (c == '[') {
            if (onlySection && current)
                break;
            int32_t lineEnd = findLineEnd(text, pos, length);
            int32_t close = findClosingBracket(text, pos + 2, lineEnd);
            if (close >= 0) {
                for (int32_t after = close + 1; after < lineEnd; ++after) {
                    if (!isBlank(text[after]) && text[after] != '\0') {
                        ++unreadLines_;  // text after the header is not kept
                        break;
                    }
                }
                const char* name = text + pos + 1;
                int32_t nameLength = close - pos - 1;
                if (!onlySection) {
                    current = createSection(name, nameLength);
                    refusedHeader = current == nullptr;
                } else if (!matched && static_cast<size_t>(nameLength) <= wantedLength &&
                           std::memcmp(name, onlySection, static_cast<size_t>(nameLength)) == 0) {
                    matched = true;
                    current = createSection(name, nameLength);
                }
            }
            pos = lineEnd;
            continue;
        }
        if (!current || isBlank(c) || c == '\0') {
            if (!current && refusedHeader && !isBlank(c) && c != '\0') {
                ++unreadLines_;
                refusedHeader = false;
            }
            ++pos;
            continue;
        }
        int32_t lineEnd = findLineEnd(text, pos, length);
        if (lineEnd == length) {
            ++unreadLines_;
            break;  // a last line without line end is not taken
        }
        CIniKey* key = current->addKey();
        if (key) {
            if (key->parseOwnedLine(text + pos, lineEnd - pos)) {
                current->countKey();
            } else {
                current->discardLastKey();
                ++unreadLines_;
            }
        }
        pos = lineEnd + 1;
    }
    return onlySection ? matched && current : true;
}

bool CIni::load(const char* path) { return loadText(path, nullptr); }

bool CIni::loadSection(const char* path, const char* name)
{
    if (!name) {
        clear();
        return false;
    }
    return loadText(path, name);
}

bool CIni::loadText(const char* path, const char* onlySection)
{
    clear();
    int32_t length = 0;
    char* text = readWholeFile(path, texts_, &length);
    if (!text)
        return false;
    return parseText(text, length, onlySection);
}

bool CIni::loadReporting(const char* path, IniReadReport& report)
{
    report = IniReadReport{};
    clear();
    int32_t length = 0;
    char* text = readWholeFile(path, texts_, &length);
    if (!text)
        return false;
    report.read = true;
    const int32_t bytes = length - 1;  // without the terminator added after the text
    report.zeroByte = std::memchr(text, '\0', static_cast<size_t>(bytes)) != nullptr;
    const unsigned char first = bytes >= 2 ? static_cast<unsigned char>(text[0]) : 0;
    const unsigned char second = bytes >= 2 ? static_cast<unsigned char>(text[1]) : 0;
    report.utf16Mark = (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
    report.onlyCarriageReturns = std::memchr(text, '\n', static_cast<size_t>(bytes)) == nullptr &&
                                 std::memchr(text, '\r', static_cast<size_t>(bytes)) != nullptr;
    bool parsed = parseText(text, length, nullptr);
    report.unreadLines = unreadLines_;
    return parsed;
}

bool CIni::render(IniTextBuffer& out)
{
    // A first guess from the key counts; the buffer doubles when the text needs more.
    size_t guess = 0;
    for (const auto& section : sections_)
        guess += IniSectionNameCapacity + 6 + static_cast<size_t>(section->keyCount()) * 48;
    if (!out.reserve(guess))
        return false;
    for (const auto& owned : sections_) {
        CIniSection* section = owned.get();
        size_t nameLength = std::strlen(section->name());
        if (nameLength >= UnreachableNameLength)
            continue;
        out.append("[", 1);
        out.append(section->name(), nameLength);
        out.append("]\r\n", 3);
        for (int32_t position = 0; position < section->keyCount(); ++position) {
            if (const CIniKey* key = section->keyAt(position))
                key->appendLine(out);
        }
        out.append("\r\n", 2);
    }
    return !out.failed;
}

// The text is built first, so a lack of memory leaves the old file untouched; a failed
// write or close is reported, not taken for success.
bool CIni::save(const char* path)
{
    if (!path)
        return false;
    IniTextBuffer text;
    if (!render(text))
        return false;
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    bool ok = text.length == 0 || std::fwrite(text.data, 1, text.length, file) == text.length;
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}
