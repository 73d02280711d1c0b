#pragma once
// A generated settings document of realistic shape: tabs of entries with nine keys each
// (paths with Shift-JIS names), as the launcher writes them.

#include "bench_stats.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "settings/ini.h"

// Shift-JIS tab captions and folder names (bytes spelled out: benchmarks are compiled
// without the conversion of string literals).
inline const char* const BenchCaptions[] = {
    "\x83\x63\x81\x5b\x83\x8b",  // ツール
    "\x88\xea\x97\x97\x95\x5c",  // 一覧表
    "\x83\x5c\x83\x74\x83\x67",  // ソフト
    "Games",
    "\x8f\x5c\x94\x5c",          // 十能
};

struct BenchKey {
    std::string section;
    std::string name;
};

inline void putKey(CIniSection* section, const std::string& name, const void* bytes, int32_t size, IniValueType type)
{
    CIniKey* key = section->addKey();
    if (key && key->set(name.c_str(), static_cast<int32_t>(name.size()), bytes, size, type))
        section->countKey();
}

// Fills document with tabs x entries and returns every key in file order.
inline std::vector<BenchKey> buildBenchDocument(CIni& document, int tabs, int entries)
{
    static const char* const words[] = {"FilePath", "Relative", "Arg", "WorkPath", "Attribute",
                                         "Count",    "UserIcon", "Comment", "AdminExecute"};
    std::vector<BenchKey> keys;
    for (int t = 0; t < tabs; ++t) {
        std::string caption = std::string(BenchCaptions[t % 5]) + std::to_string(t);
        std::string sectionName = "Tab_" + caption;
        CIniSection* section = document.addSection(sectionName.c_str(), static_cast<int32_t>(sectionName.size()));
        int32_t total = entries;
        std::string totalName = caption + "_Total";
        putKey(section, totalName, &total, 4, IniInt);
        keys.push_back({sectionName, totalName});
        for (int e = 0; e < entries; ++e) {
            std::string folder = "C:\\Program Files\\" + std::string(BenchCaptions[(t + e) % 5]) + "\\App" + std::to_string(e);
            std::string texts[] = {
                folder + "\\\x83\x5c\x83\x74\x83\x67" + std::to_string(e) + ".exe",
                "..\\..\\" + std::string(BenchCaptions[e % 5]) + "\\App" + std::to_string(e) + "\\run.exe",
                e % 3 ? std::string() : std::string("/s \"") + folder + "\"",
                e % 4 ? std::string() : folder,
            };
            int32_t numbers[] = {e % 7 == 0 ? 16 : 32, e * 3 % 500, e % 11 == 0};
            std::string comment = e % 2 ? std::string() : "\x95\x5c\x8e\xa6 " + std::to_string(e);  // 表示
            unsigned char admin = e % 13 == 0;
            for (int w = 0; w < 9; ++w) {
                std::string name = caption + "_" + words[w] + "_" + std::to_string(e);
                if (w < 4)
                    putKey(section, name, texts[w].data(), static_cast<int32_t>(texts[w].size()), IniString);
                else if (w < 7)
                    putKey(section, name, &numbers[w - 4], 4, IniInt);
                else if (w == 7)
                    putKey(section, name, comment.data(), static_cast<int32_t>(comment.size()), IniString);
                else
                    putKey(section, name, &admin, 1, IniByte);
                keys.push_back({sectionName, name});
            }
        }
    }
    return keys;
}

inline std::string readAll(const char* path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path, "rb")) {
        std::fseek(f, 0, SEEK_END);
        long size = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
        if (!bytes.empty())
            bytes.resize(std::fread(&bytes[0], 1, bytes.size(), f));
        std::fclose(f);
    }
    return bytes;
}

// Microseconds of one run of fn.
template <typename Fn>
double microsecondsOnce(Fn fn)
{
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Microseconds of each of several runs of fn (bench_stats.h prints their median and spread).
template <typename Fn>
Samples microsecondRuns(int runs, Fn fn)
{
    Samples times;
    for (int i = 0; i < runs; ++i)
        times.add(microsecondsOnce(fn));
    return times;
}
