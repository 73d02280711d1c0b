#pragma once
// Small helpers shared by the settings tests.

#include <cstdio>
#include <string>

#include "settings/ini.h"

// Shift-JIS bytes spelled out so the same tests run natively and under Wine:
// 一覧表 = 88 EA 97 97 95 5C (表 ends in 0x5C), ソ = 83 5C, 能 = 94 5C, 十 = 8F 5C.
#define ICHIRAN "\x88\xea\x97\x97"
#define HYOU "\x95\x5c"
#define SO "\x83\x5c"
#define NOU "\x94\x5c"
#define JUU "\x8f\x5c"

inline std::string valueBytes(const CIniKey& key)
{
    return key.value() ? std::string(reinterpret_cast<const char*>(key.value()), static_cast<size_t>(key.size()))
                       : std::string();
}

inline std::string renderKey(const CIniKey& key)
{
    IniTextBuffer out;
    key.appendLine(out);
    return std::string(out.data ? out.data : "", out.length);
}

inline std::string renderDocument(CIni& document)
{
    IniTextBuffer out;
    document.render(out);
    return std::string(out.data ? out.data : "", out.length);
}

inline bool parseText(CIni& document, const std::string& text)
{
    return document.parse(text.c_str(), static_cast<int32_t>(text.size()) + 1);
}

inline std::string readFileBytes(const char* path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path, "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

inline bool writeFileBytes(const char* path, const std::string& bytes)
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}
