// Save and load of the two icon archives for 30 tabs x 255 entries (each entry its four
// pictures, most documents sharing the pictures of their type), against writing and reading
// the same number of bytes with one fwrite / fread.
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
    const int repeats = 7;
    double save = bestSeconds(repeats, [] {}, [&] {
        for (int a = 0; a < 2; ++a) {
            saveArchive(files[a], a);
        }
    });
    double write = bestSeconds(repeats, [] {}, [&] {
        for (int a = 0; a < 2; ++a) {
            plainWrite(files[a], images[a]);
        }
    });
    double safeWrite = bestSeconds(repeats, [] {}, [&] {
        for (int a = 0; a < 2; ++a) {
            writeFileReplacing(files[a], images[a].data(), images[a].size());
        }
    });
    double build = bestSeconds(repeats, [] {}, [&] {
        for (int a = 0; a < 2; ++a) {
            ArchiveImage image;
            buildArchiveImage(CacheArchives[a], image);
        }
    });
    double unsealed = bestSeconds(repeats, [] {}, [&] {
        for (int a = 0; a < 2; ++a) {
            ArchiveImage image;
            buildUnsealedArchiveImage(CacheArchives[a], image);
        }
    });
    double checksum = bestSeconds(repeats, [] {}, [&] {
        for (int a = 0; a < 2; ++a) {
            archiveImageChecksum(images[a].data(), images[a].size());
        }
    });
    double load = bestSeconds(repeats, [] { clearArchive(0); clearArchive(1); }, [&] {
        for (int a = 0; a < 2; ++a) {
            loadArchive(files[a], a);
        }
    });
    // The usual cycle: the files are loaded at start and saved at exit, the first save
    // after a load has no content hash known yet.
    double saveAfterLoad = bestSeconds(repeats, [&] {
        for (int a = 0; a < 2; ++a) {
            clearArchive(a);
            loadArchive(files[a], a);
        }
    }, [&] {
        for (int a = 0; a < 2; ++a) {
            saveArchive(files[a], a);
        }
    });
    std::vector<uint8_t> buffers[2] = {std::vector<uint8_t>(images[0].size()), std::vector<uint8_t>(images[1].size())};
    double read = bestSeconds(repeats, [] {}, [&] {
        for (int a = 0; a < 2; ++a) {
            plainRead(files[a], buffers[a]);
        }
    });
    // A load always reads into new memory; the plain fread above reuses warm buffers. Under
    // Wine the first touch of new memory is a large part of the load, so show it as well.
    double freshRead = bestSeconds(repeats, [] {}, [&] {
        for (int a = 0; a < 2; ++a) {
            std::vector<uint8_t> fresh;
            readWholeFile(files[a], fresh);
        }
    });
    std::printf("icon archives: %d tabs x %d entries, %zu bytes in two files (%zu pictures stored as %.1f MB of data)\n",
                Tabs, EntriesPerTab, total, static_cast<size_t>(Tabs) * EntriesPerTab * 4,
                Tabs * EntriesPerTab * 7680.0 / 1e6);
    std::printf("save (build image, temporary file, flush to disk, replace) %.2f ms vs fwrite %.2f ms: %.2fx\n",
                save * 1e3, write * 1e3, save / write);
    std::printf("  of which building the image %.2f ms (%.2fx), the crash-safe write %.2f ms (%.2fx)\n",
                build * 1e3, build / write, safeWrite * 1e3, safeWrite / write);
    std::printf("  the image without its checksum %.2f ms (%.2fx), the checksum alone %.2f ms (%.2fx)\n",
                unsealed * 1e3, unsealed / write, checksum * 1e3, checksum / write);
    std::printf("load (read, check, build tree)                              %.2f ms vs fread  %.2f ms: %.2fx\n",
                load * 1e3, read * 1e3, load / read);
    std::printf("first save after a load %.2f ms: %.2fx fwrite\n", saveAfterLoad * 1e3, saveAfterLoad / write);
    std::printf("  reading the file into new memory (readWholeFile) %.2f ms: load / that %.2fx\n", freshRead * 1e3, load / freshRead);
    for (const char* f : files) {
        std::remove(f);
    }
    return 0;
}
