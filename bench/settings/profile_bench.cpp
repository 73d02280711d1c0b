// The same look-ups through the engine and through GetPrivateProfileStringA, on one tab
// of growing size: the system function searches the file anew for every key.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/text.h"
#include "settings_fixture.h"

namespace {

volatile size_t Sink;

size_t engineLookups(const char* path, const std::vector<BenchKey>& keys)
{
    CIni document;
    if (!document.load(path))
        return 0;
    char buffer[PathCapacity];
    size_t total = 0;
    CIniSection* section = document.findSection(keys.front().section.c_str());
    for (const BenchKey& k : keys) {
        const CIniKey* key = section ? section->findKey(k.name.c_str(), static_cast<int32_t>(k.name.size())) : nullptr;
        if (key)
            total += key->getBytes(buffer, sizeof buffer);
    }
    return total;
}

size_t profileLookups(const char* path, const std::vector<BenchKey>& keys)
{
    char buffer[PathCapacity];
    size_t total = 0;
    for (const BenchKey& k : keys)
        total += GetPrivateProfileStringA(k.section.c_str(), k.name.c_str(), "", buffer, sizeof buffer, path);
    return total;
}

}  // namespace

int main()
{
    char path[MAX_PATH];
    if (!GetFullPathNameA("settings_profile_bench.ini", sizeof path, path, nullptr))
        return 1;
    std::printf("one tab, 9 keys per entry, every key read once in file order; median of the runs (lowest..highest)\n");
    std::printf("(engine: load the file and look every key up; system: one GetPrivateProfileStringA per key)\n");
    std::printf("%8s %8s %28s %32s %8s\n", "entries", "keys", "engine us", "GetPrivateProfile us", "faster");
    for (int entries : {16, 32, 64, 128, 255}) {
        CIni generated;
        std::vector<BenchKey> keys = buildBenchDocument(generated, 1, entries);
        if (!generated.save(path))
            return 1;
        Samples engineUs = microsecondRuns(30, [&] { Sink = engineLookups(path, keys); });
        Samples profileUs = microsecondRuns(5, [&] { Sink = profileLookups(path, keys); });
        std::printf("%8d %8zu %28s %32s %7.0fx\n", entries, keys.size(), describe(engineUs, 1, "us").text,
                    describe(profileUs, 1, "us").text, profileUs.median() / engineUs.median());
    }
    DeleteFileA(path);
    return 0;
}
