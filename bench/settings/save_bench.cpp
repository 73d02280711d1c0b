// The settings file as the program writes it (the new text staged and flushed beside the
// file, the previous file kept as ".bak", the staged file put in its place) against one
// plain write of the same bytes, interleaved in one run. The first save of a run makes
// the ".bak"; later saves of the run only stage and replace.
#include <windows.h>

#include <io.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "settings_fixture.h"

namespace {

double microsecondsOf(LARGE_INTEGER start, LARGE_INTEGER end)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Fn>
double timeOnce(Fn fn)
{
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&start);
    fn();
    QueryPerformanceCounter(&end);
    return microsecondsOf(start, end);
}

bool plainWrite(const char* path, const IniTextBuffer& text, bool toDisk)
{
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return false;
    bool ok = std::fwrite(text.data, 1, text.length, file) == text.length && std::fflush(file) == 0;
    if (toDisk)
        ok = ok && _commit(_fileno(file)) == 0;
    return std::fclose(file) == 0 && ok;
}

struct Figures {
    double median;
    double low;   // 10th percentile
    double high;  // 90th percentile
};

Figures figuresOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))]; };
    return {at(0.5), at(0.1), at(0.9)};
}

}  // namespace

int main()
{
    char folder[MAX_PATH];
    GetCurrentDirectoryA(sizeof folder, folder);
    const std::string target = std::string(folder) + "\\settings_save_bench.ini";
    const std::string plain = std::string(folder) + "\\settings_save_bench_plain.ini";
    const int rounds = 101;
    std::printf("settings save as the program runs it vs one fwrite + fflush of the same bytes\n");
    std::printf("%d interleaved rounds each; median [10th..90th percentile] in microseconds; ratios of medians\n"
                "against fwrite+fflush, and against the same write flushed to the disk as the save does\n",
                rounds);
    std::printf("%8s %9s | %22s | %22s | %22s | %22s | %6s %6s | %6s %6s\n", "entries", "bytes", "fwrite+fflush",
                "fwrite+fflush+commit", "later save", "first save (.bak)", "later", "first", "later", "first");
    bool ok = true;
    for (int entries : {20, 255, 2000}) {
        CIni document;
        buildBenchDocument(document, 6, entries / 6 + 1);
        IniTextBuffer text;
        if (!document.render(text))
            return 1;
        std::vector<double> plainOs, plainDisk, later, first;
        replaceSettingsFile(target.c_str(), text.data, text.length, false);
        for (int round = 0; round < rounds; ++round) {
            plainOs.push_back(timeOnce([&] { ok = plainWrite(plain.c_str(), text, false) && ok; }));
            plainDisk.push_back(timeOnce([&] { ok = plainWrite(plain.c_str(), text, true) && ok; }));
            later.push_back(timeOnce([&] { ok = replaceSettingsFile(target.c_str(), text.data, text.length, false) && ok; }));
            first.push_back(timeOnce([&] { ok = replaceSettingsFile(target.c_str(), text.data, text.length, true) && ok; }));
        }
        Figures a = figuresOf(plainOs), b = figuresOf(plainDisk), c = figuresOf(later), d = figuresOf(first);
        auto show = [](const Figures& f) {
            static char out[4][64];
            static int next = 0;
            char* s = out[next++ % 4];
            std::snprintf(s, 64, "%7.0f [%6.0f..%6.0f]", f.median, f.low, f.high);
            return s;
        };
        std::printf("%8d %9zu | %22s | %22s | %22s | %22s | %5.1fx %5.1fx | %5.1fx %5.1fx\n", entries, text.length,
                    show(a), show(b), show(c), show(d), c.median / a.median, d.median / a.median, c.median / b.median,
                    d.median / b.median);
    }
    for (const std::string& name : {target, target + ".bak", plain})
        DeleteFileA(name.c_str());
    if (!ok)
        std::printf("a write failed\n");
    return ok ? 0 : 1;
}
