// The region of a 1,024 x 768 24-bit picture (scan, runs, one region) against the same pixel
// scan without building a region: the cost the region cache saves at every start.
#include "cache/bitmap_holder.h"
#include "cache/region_scan.h"
#include "cache/cache_bench_timing.h"

#include <cstdio>
#include <vector>

int main()
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 1024;
    info.bmiHeader.biHeight = 768;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (picture == nullptr) {
        std::printf("no DIB section\n");
        return 1;
    }
    // A rounded shape on a magenta background: a few runs per row, as a skin would have.
    uint8_t* p = static_cast<uint8_t*>(bits);
    const size_t row = pixelRowBytes(1024, 3);
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            int dx = x - 512, dy = y - 384;
            bool inside = dx * dx / 4 + dy * dy < 360 * 360 && !((x / 64 + y / 64) % 5 == 0);
            uint8_t* px = p + static_cast<size_t>(y) * row + static_cast<size_t>(x) * 3;
            px[0] = inside ? 0x40 : 0xFF;
            px[1] = inside ? 0x80 : 0x00;
            px[2] = inside ? 0xC0 : 0xFF;
        }
    }
    PixelRows pixels{p, 1024, 768, 3, false};
    const uint32_t key = firstPixelColour(pixels);
    size_t runs = 0;
    HRGN last = nullptr;
    auto dropLast = [&] {
        if (last != nullptr) {
            DeleteObject(last);
            last = nullptr;
        }
    };
    CacheRounds rounds;
    for (int round = 0; round < 5; ++round) {
        rounds.time("scan", [] {}, [&] { runs = countOpaqueRuns(pixels, key); });
        rounds.time("region", dropLast, [&] { last = regionFromBitmap(picture); });
        // The one-combine-per-run form, for comparison with what the region cache avoids; it
        // is slow, so it runs in the first round only.
        if (round == 0) {
            rounds.time("combine", [] {}, [&] {
                HRGN all = CreateRectRgn(0, 0, 0, 0);
                std::vector<RegionRun> list;
                collectOpaqueRuns(pixels, key, list);
                for (const RegionRun& r : list) {
                    HRGN one = CreateRectRgn(r.left, r.top, r.right, r.bottom);
                    CombineRgn(all, all, one, RGN_OR);
                    DeleteObject(one);
                }
                DeleteObject(all);
            });
        }
    }
    std::printf("1024x768x24 picture, %zu runs; median of 5 rounds (lowest..highest)\n", runs);
    rounds.compare("region", "region", "scan");
    rounds.compare("one CombineRgn per run (first round only)", "combine", "scan");
    if (last != nullptr) {
        DeleteObject(last);
    }
    DeleteObject(picture);
    return 0;
}
