// Loading and reading back a large settings file against the floor of any parser (one
// read of the file and one pass counting its line ends), and saving it against one fwrite.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/text.h"
#include "settings_fixture.h"

namespace {

constexpr int Tabs = 30;
constexpr int Entries = 255;
constexpr int Runs = 15;
const char* const FilePath = "settings_bench.ini";
const char* const CopyPath = "settings_bench_copy.ini";

volatile size_t Sink;

size_t readAndCountLines(const char* path)
{
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return 0;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    char* text = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    size_t got = std::fread(text, 1, static_cast<size_t>(size), f);
    std::fclose(f);
    text[got] = '\0';
    size_t lines = 0;
    for (size_t i = 0; i < got; ++i)
        lines += text[i] == '\n';
    std::free(text);
    return lines;
}

struct SectionLookups {
    std::string section;
    std::vector<std::string> names;
};

size_t loadAndReadBack(const std::vector<SectionLookups>& lookups)
{
    CIni document;
    if (!document.load(FilePath))
        return 0;
    size_t total = 0;
    char buffer[PathCapacity];
    for (const SectionLookups& s : lookups) {
        CIniSection* section = document.findSection(s.section.c_str());
        if (!section)
            continue;
        for (const std::string& name : s.names) {
            const CIniKey* key = section->findKey(name.c_str(), static_cast<int32_t>(name.size()));
            if (key)
                total += key->getBytes(buffer, sizeof buffer);
        }
    }
    return total;
}

bool writeOnce(const std::string& bytes)
{
    FILE* f = std::fopen(CopyPath, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main()
{
    CIni generated;
    std::vector<BenchKey> keys = buildBenchDocument(generated, Tabs, Entries);
    if (!generated.save(FilePath)) {
        std::printf("cannot write %s\n", FilePath);
        return 1;
    }
    const std::string bytes = readAll(FilePath);
    std::vector<SectionLookups> lookups;
    for (const BenchKey& k : keys) {
        if (lookups.empty() || lookups.back().section != k.section)
            lookups.push_back({k.section, {}});
        lookups.back().names.push_back(k.name);
    }

    Samples floorUs, engineUs, saveUs, fwriteUs;
    for (int run = 0; run < Runs; ++run) {  // side by side, one of each per round
        floorUs.add(microsecondsOnce([] { Sink = readAndCountLines(FilePath); }));
        engineUs.add(microsecondsOnce([&] { Sink = loadAndReadBack(lookups); }));
        saveUs.add(microsecondsOnce([&] { Sink = generated.save(CopyPath); }));
        fwriteUs.add(microsecondsOnce([&] { Sink = writeOnce(bytes); }));
    }
    std::remove(FilePath);
    std::remove(CopyPath);

    std::printf("settings file: %d tabs x %d entries, %zu keys, %zu bytes; median of %d rounds (lowest..highest)\n",
                Tabs, Entries, keys.size(), bytes.size(), Runs);
    std::printf("load + read back every key in file order: %s\n", describe(engineUs, 1, "us").text);
    std::printf("floor (read the file, count line ends):   %s\n", describe(floorUs, 1, "us").text);
    std::printf("  ratio %s (goal: at most 4)\n", ratio(ratiosOf(engineUs, floorUs)).text);
    std::printf("save the document:                        %s\n", describe(saveUs, 1, "us").text);
    std::printf("write the same bytes with one fwrite:     %s\n", describe(fwriteUs, 1, "us").text);
    std::printf("  ratio %s (goal: at most 4)\n", ratio(ratiosOf(saveUs, fwriteUs)).text);
    return 0;
}
