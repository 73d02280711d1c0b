// Save and load of the two icon archives for 30 tabs x 255 entries (each entry its four
// pictures, most documents sharing the pictures of their type), against writing and reading
// the same number of bytes with one fwrite / fread. Every step runs once per round, side by
// side; each figure is the median of the rounds with its spread, each ratio the median of
// the per-round ratios.
#include "cache/cache_store.h"
#include "base/safe_file.h"
#include "cache/cache_bench_timing.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr int Tabs = 30;
constexpr int EntriesPerTab = 255;

std::vector<uint8_t> picture(size_t bytes, uint32_t seed)
{
    std::vector<uint8_t> p(bytes);
    for (uint8_t& b : p) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(seed >> 24);
    }
    return p;
}

// Two of five entries are programs with pictures of their own; the others are documents of
// twelve types whose pictures repeat.
void fill()
{
    for (int tab = 0; tab < Tabs; ++tab) {
        for (int e = 0; e < EntriesPerTab; ++e) {
            std::string directory = "Cache\\Tab" + std::to_string(tab) + "\\C:\\Folder" + std::to_string(e % 7);
            std::string name = "entry" + std::to_string(e) + (e % 5 < 2 ? ".exe" : ".txt");
            uint32_t seed = e % 5 < 2 ? static_cast<uint32_t>(tab * 1000 + e) : static_cast<uint32_t>(e % 12);
            struct Part {
                int archive;
                size_t bytes;
                const char* suffix;
            } parts[] = {{0, 4096, ""}, {0, 2048, "_Mask"}, {1, 1024, ""}, {1, 512, "_Mask"}};
            for (const Part& p : parts) {
                std::vector<uint8_t> data = picture(p.bytes, seed * 4 + static_cast<uint32_t>(p.bytes));
                storeEntry(directory.c_str(), (name + p.suffix).c_str(), data.data(),
                           static_cast<uint32_t>(data.size()), p.archive);
            }
        }
    }
}

void plainWrite(const char* path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void plainRead(const char* path, std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path, "rb");
    std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}
}

int main()
{
    fill();
    const char* files[2] = {"bench_cache.arc", "bench_cache_small.arc"};
    std::vector<uint8_t> images[2];
    size_t total = 0;
    for (int a = 0; a < 2; ++a) {
        saveArchive(files[a], a);
        readWholeFile(files[a], images[a]);
        total += images[a].size();
    }
    std::vector<uint8_t> buffers[2] = {std::vector<uint8_t>(images[0].size()), std::vector<uint8_t>(images[1].size())};
    auto bothArchives = [](auto step) {
        return [step] {
            for (int a = 0; a < 2; ++a) {
                step(a);
            }
        };
    };
    auto emptyBoth = [] { clearArchive(0); clearArchive(1); };
    auto loadBoth = [&] {
        for (int a = 0; a < 2; ++a) {
            clearArchive(a);
            loadArchive(files[a], a);
        }
    };
    CacheRounds rounds;
    for (int round = 0; round < 9; ++round) {
        rounds.time("save", [] {}, bothArchives([&](int a) { saveArchive(files[a], a); }));
        rounds.time("fwrite", [] {}, bothArchives([&](int a) { plainWrite(files[a], images[a]); }));
        rounds.time("safe write", [] {}, bothArchives([&](int a) {
            writeFileReplacing(files[a], images[a].data(), images[a].size());
        }));
        rounds.time("build", [] {}, bothArchives([&](int a) {
            ArchiveImage image;
            buildArchiveImage(CacheArchives[a], image);
        }));
        rounds.time("unsealed", [] {}, bothArchives([&](int a) {
            ArchiveImage image;
            buildUnsealedArchiveImage(CacheArchives[a], image);
        }));
        rounds.time("checksum", [] {}, bothArchives([&](int a) {
            archiveImageChecksum(images[a].data(), images[a].size());
        }));
        rounds.time("load", emptyBoth, bothArchives([&](int a) { loadArchive(files[a], a); }));
        // The start-up path: one read, one checksum pass, the tree built from that buffer.
        rounds.time("start-up load", emptyBoth, bothArchives([&](int a) { loadCacheFile(files[a], a); }));
        // The same result the way it was reached before: a read for the check, a second read for the load.
        rounds.time("verify then load", emptyBoth, bothArchives([&](int a) {
            if (verifyArchiveFile(files[a])) {
                loadArchive(files[a], a);
            }
        }));
        // The usual cycle: the files are loaded at start and saved at exit, the first save
        // after a load has no content hash known yet.
        rounds.time("save after load", loadBoth, bothArchives([&](int a) { saveArchive(files[a], a); }));
        rounds.time("fread", [] {}, bothArchives([&](int a) { plainRead(files[a], buffers[a]); }));
        // A load always reads into new memory; the plain fread above reuses warm buffers. Under
        // Wine the first touch of new memory is a large part of the load, so show it as well.
        rounds.time("fresh read", [] {}, bothArchives([&](int a) {
            std::vector<uint8_t> fresh;
            readWholeFile(files[a], fresh);
        }));
    }
    std::printf("icon archives: %d tabs x %d entries, %zu bytes in two files (%zu pictures stored as %.1f MB of data)\n",
                Tabs, EntriesPerTab, total, static_cast<size_t>(Tabs) * EntriesPerTab * 4,
                Tabs * EntriesPerTab * 7680.0 / 1e6);
    std::printf("median of %zu rounds (lowest..highest); ratios are the medians of the per-round ratios\n",
                rounds.of("save").values.size());
    rounds.compare("save (build image, temporary file, flush to disk, replace)", "save", "fwrite");
    rounds.compare("  building the image", "build", "fwrite");
    rounds.compare("  the crash-safe write", "safe write", "fwrite");
    rounds.compare("  the image without its checksum", "unsealed", "fwrite");
    rounds.compare("  the checksum alone", "checksum", "fwrite");
    rounds.compare("first save after a load", "save after load", "fwrite");
    rounds.compare("load (read, build tree)", "load", "fread");
    rounds.compare("load", "load", "fresh read");
    rounds.compare("start-up load (one read, checksum, build tree)", "start-up load", "fresh read");
    rounds.compare("  before: verify, then load (two reads)", "verify then load", "fresh read");
    rounds.compare("  start-up load against the two reads", "start-up load", "verify then load");
    std::printf("reading the file into new memory (readWholeFile) %s; fread into a warm buffer %s\n",
                milliseconds(rounds.of("fresh read")).text, milliseconds(rounds.of("fread")).text);
    for (const char* f : files) {
        std::remove(f);
    }
    return 0;
}
