// Renumbering the custom popup-menu ids of settings written by version 1.0.
#include <gtest/gtest.h>

#include <vector>

#include "app/lifecycle_migration.h"

namespace {
std::vector<int32_t> Ids;
int32_t* idAt(size_t i) { return &Ids[i]; }

TEST(PopupMenuMigration, IdsAbove1047CountUpFrom1064InListOrder)
{
    struct Case {
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    };
    const Case cases[] = {
        {{}, {}},
        {{1024, 1047}, {1024, 1047}},
        {{1048}, {1064}},
        {{1048, 1030, 1100, 1064, 1047, 2000}, {1064, 1030, 1065, 1066, 1047, 1067}},
        {{-5, 0, 1049}, {-5, 0, 1064}},
    };
    for (const Case& c : cases) {
        Ids = c.before;
        renumberLegacyPopupMenuIds(Ids.size(), idAt);
        EXPECT_EQ(Ids, c.after);
    }
}
}
