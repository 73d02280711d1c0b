#include "model/item_store.h"

#include <gtest/gtest.h>

TEST(ItemStore, Smoke) { EXPECT_EQ(itemCount(0), 0); }
