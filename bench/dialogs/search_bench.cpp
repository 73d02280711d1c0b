// The search over 30 tabs of 255 entries with a query of three words, against a bare loop of
// the same matchFilter calls over the same texts (names, and comments where the name did not
// match). The goal is a search within 2x of the bare loop: the walk over the tabs and the
// hit handling should cost little beside the matching itself. One search and one bare loop
// per round; medians with their spread, the ratio the median of the per-round ratios.

#include <cstdio>
#include <vector>

#include "bench_stats.h"
#include "base/path_match.h"
#include "dialogs/search_hits.h"
#include "model/item_fill.h"
#include "model/item_store.h"

namespace {
constexpr int32_t Tabs = 30;
constexpr int32_t EntriesPerTab = 255;
constexpr char Query[] = "report;Setup;viewer";
const char* const Words[] = {"Editor", "mail", "Report", "calc", "setup", "paint", "notes", "player"};

void fillStore()
{
    clearItemStore();
    ItemRecord record;
    clearItemRecord(record);
    for (int32_t tab = 0; tab < Tabs; ++tab) {
        for (int32_t n = 0; n < EntriesPerTab; ++n) {
            char path[96];
            std::snprintf(path, sizeof path, "C:\\Program Files\\Tools %02d\\%s_%03d.exe", static_cast<int>(tab),
                          Words[n % 8], static_cast<int>(n));
            fillItemTexts(record, path, "", "", 0);
            std::snprintf(record.Comment, sizeof record.Comment, n % 3 == 0 ? "" : "a %s for the team's %s",
                          Words[(n + 3) % 8], Words[(n + 5) % 8]);
            addItem(record, tab, 0, nullptr);
        }
    }
}

struct Texts {
    const char* name;
    const char* comment;
};

volatile uint32_t sink;

void countHit(const SearchHit&, const ItemRecord&, void* context)
{
    ++*static_cast<uint32_t*>(context);
}
}

int main()
{
    fillStore();
    std::vector<Texts> texts;
    for (int32_t tab = 0; tab < Tabs; ++tab) {
        for (int32_t n = 0; n < itemCount(tab); ++n) {
            const ItemRecord* entry = itemAt(tab, n);
            texts.push_back({entry->Name, entry->Comment});
        }
    }
    Samples search;
    Samples bare;
    uint32_t hits = 0;
    for (int round = 0; round < 21; ++round) {
        search.add(secondsOnce([] {}, [&] {
            uint32_t found = 0;
            hits = searchEntries(Tabs, Query, countHit, &found);
            sink = found;
        }));
        bare.add(secondsOnce([] {}, [&] {
            uint32_t found = 0;
            for (const Texts& entry : texts) {
                if (matchFilter(entry.name, Query) != 0 ||
                    (entry.comment[0] != '\0' && matchFilter(entry.comment, Query) != 0)) {
                    ++found;
                }
            }
            sink = found;
        }));
    }
    std::printf("search over %d tabs x %d entries, \"%s\" (%u hits)\n", static_cast<int>(Tabs),
                static_cast<int>(EntriesPerTab), Query, static_cast<unsigned>(hits));
    std::printf("  searchEntries:        %s\n", milliseconds(search).text);
    std::printf("  bare matchFilter loop: %s\n", milliseconds(bare).text);
    std::printf("  search / bare:        %s (goal: within 2x)\n", ratio(ratiosOf(search, bare)).text);
    clearItemStore();
    return 0;
}
