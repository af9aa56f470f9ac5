// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CHandlerTable: empty until installed, Install hands back what it replaced, and a table
// at namespace scope is ready before any dynamic initialisation (constinit).
#include "core/CHandlerTable.h"

#include <gtest/gtest.h>

namespace
{
struct Handlers
{
    int (*answer)() = nullptr;
};
int one()
{
    return 1;
}
int two()
{
    return 2;
}

constinit CHandlerTable<Handlers> g_table;
} // namespace

TEST(CHandlerTableTest, InstallHandsBackWhatItReplacedAndGetCopiesTheInstalledOnes)
{
    EXPECT_EQ(g_table.Get().answer, nullptr);
    EXPECT_EQ(g_table.Install({one}).answer, nullptr);
    EXPECT_EQ(g_table.Get().answer(), 1);
    const Handlers previous = g_table.Install({two});
    EXPECT_EQ(previous.answer(), 1);
    EXPECT_EQ(g_table.Get().answer(), 2);
    g_table.Install(previous);
    EXPECT_EQ(g_table.Get().answer(), 1);
    g_table.Install({});
}
