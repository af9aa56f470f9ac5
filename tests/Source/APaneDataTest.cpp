// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the DBA toolbox's pane record: sub-items by index, the counted lists across a reset,
// and object names that a sub-item passes to its owner.
#include "EditController/APaneData.h"

#include "AFakeConnection.h"

#include <gtest/gtest.h>

namespace
{
TEST(APaneDataTest, SubItemsByIndex)
{
    // An index outside the list gives nullptr, below zero as well as past the end, so a caller can
    // probe without asking for the count first. An empty pane already answers that way for index
    // 0.
    APaneData pane;
    EXPECT_EQ(pane.GetSubItem(0), nullptr);
    EXPECT_EQ(pane.GetSubItem(-1), nullptr);
    APaneData first(&pane), second(&pane), third(&pane);
    // Naming the owner in the constructor does not list the object: after three constructions and
    // three adds the count is 3, not 6. AddSubItem is a step of its own.
    pane.AddSubItem(&first);
    pane.AddSubItem(&second);
    pane.AddSubItem(&third);
    EXPECT_EQ(pane.GetSubItemCount(), 3);
    EXPECT_EQ(pane.GetSubItem(0), &first);
    EXPECT_EQ(pane.GetSubItem(2), &third);
    EXPECT_EQ(pane.GetSubItem(3), nullptr);
    EXPECT_EQ(pane.GetSubItem(-1), nullptr);
    EXPECT_EQ(pane.GetSubItem(-7), nullptr);
    // A reset empties the list but leaves the objects to their owner.
    pane.Reset();
    EXPECT_EQ(pane.GetSubItemCount(), 0);
    EXPECT_EQ(pane.GetSubItem(0), nullptr);
    // The link back to the owner sits in the sub-item, so it stays set although the pane no longer
    // lists the object.
    EXPECT_EQ(first.GetOwner(), &pane);
}

TEST(APaneDataTest, CountedListsKeepOldEntriesBeyondTheirCount)
{
    APaneData pane;
    pane.AddColumn(3);
    pane.AddColumn("7");
    pane.AddValue("SCOTT");
    CString text;
    ASSERT_TRUE(pane.GetColumn(0, text));
    EXPECT_STREQ(text, "3");
    ASSERT_TRUE(pane.GetColumn(1, text));
    EXPECT_STREQ(text, "7");
    EXPECT_FALSE(pane.GetColumn(2, text));
    EXPECT_FALSE(pane.GetColumn(-1, text));
    ASSERT_TRUE(pane.GetValue(0, text));
    EXPECT_STREQ(text, "SCOTT");
    EXPECT_FALSE(pane.GetValue(1, text));

    AFakeConnection connection(DBKIND_ORACLE);
    pane.SetConnection(&connection);
    EXPECT_EQ(pane.GetConnection(), &connection);
    pane.SetSetting(0, 5);
    pane.SetSetting(7, 9);
    pane.AddObjectName("dba_segments");
    pane.SetStatement("select 1 from dual");
    pane.SetViewKind(2);
    pane.Reset();
    // A marker text: a failed lookup must leave the caller's string as it was, and the string
    // would otherwise still hold "SCOTT" from above.
    text = "unchanged";
    EXPECT_FALSE(pane.GetColumn(0, text)) << "the old entry is still in the array, beyond the count";
    EXPECT_FALSE(pane.GetValue(0, text));
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(pane.GetConnection(), nullptr);
    EXPECT_EQ(pane.GetSetting(0), 0);
    EXPECT_EQ(pane.GetSetting(7), 0);
    EXPECT_EQ(pane.GetObjectNameCount(), 0);
    EXPECT_EQ(pane.GetObjectNames().GetSize(), 0);
    // Texts and the view kind are not the reset's business.
    EXPECT_STREQ(pane.GetStatement(), "select 1 from dual");
    EXPECT_EQ(pane.GetViewKind(), 2);

    // Adding starts again at index 0, so "12" takes the place of "3". The count is then 1, which
    // keeps index 1, where "7" was, unreadable.
    pane.AddColumn(12);
    ASSERT_TRUE(pane.GetColumn(0, text));
    EXPECT_STREQ(text, "12");
    EXPECT_FALSE(pane.GetColumn(1, text));
    EXPECT_EQ(pane.GetColumnCount(), 1);
}

TEST(APaneDataTest, ObjectNamesOfASubItemGoToItsOwner)
{
    APaneData owner;
    owner.AddObjectName("v$session");
    APaneData detail(&owner);
    // With an owner set, the name goes to the owner's list and the sub-item's own stays empty. The
    // owner ends with v$session, v$sqltext and dba_segments, in the order of the calls.
    detail.AddObjectName("v$sqltext");
    detail.AddObjectName(CString("dba_segments"));
    EXPECT_EQ(detail.GetObjectNameCount(), 0);
    EXPECT_EQ(detail.GetObjectNames().GetSize(), 0);
    ASSERT_EQ(owner.GetObjectNameCount(), 3);
    EXPECT_STREQ(owner.GetObjectNames()[1], "v$sqltext");
    EXPECT_STREQ(owner.GetObjectNames()[2], "dba_segments");

    APaneData top;
    top.AddObjectName("dba_users");
    EXPECT_EQ(top.GetObjectNameCount(), 1);
}

TEST(APaneDataTest, TextsInBothForms)
{
    APaneData pane;
    pane.SetTitle("Active User list");
    pane.SetDescription(CString("MySQL Database - analyze table shop.orders"));
    // A null pointer is taken as an empty text, so the getter still returns a string that can be
    // compared.
    pane.SetStatement(static_cast<const char*>(nullptr));
    EXPECT_STREQ(pane.GetTitle(), "Active User list");
    EXPECT_STREQ(pane.GetDescription(), "MySQL Database - analyze table shop.orders");
    EXPECT_STREQ(pane.GetStatement(), "");
    EXPECT_EQ(pane.GetSetting(8), 0);
    // Writes at -1 and 8 are dropped. The loop then reads each slot to show that the 4 did not
    // land in one of them.
    pane.SetSetting(-1, 4);
    pane.SetSetting(8, 4);
    for (int i = 0; i < APaneData::kSettingCount; ++i)
        EXPECT_EQ(pane.GetSetting(i), 0) << i;
}
} // namespace
