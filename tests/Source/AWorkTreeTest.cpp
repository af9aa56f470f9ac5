// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the work tree's selection walks: several items carry the selected bit besides the
// caret, and the walks find the shown ones in display order.
#include "AWorkTree.h"

#include "platform/ui/ControlTestParent.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class AWorkTreeTest : public UiTest
{
protected:
    // Root "A" (expanded) with "A1", "A2"; root "B" (collapsed) with "B1"; root "C".
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 300));
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_SHOWSELALWAYS,
                                CRect(0, 0, 280, 280), &parent, 4));
        a = tree.InsertItem("A");
        a1 = tree.InsertItem("A1", a);
        a2 = tree.InsertItem("A2", a);
        b = tree.InsertItem("B");
        b1 = tree.InsertItem("B1", b);
        c = tree.InsertItem("C");
        tree.Expand(a, TVE_EXPAND);
    }
    void Mark(std::initializer_list<HTREEITEM> items)
    {
        for (HTREEITEM hItem : items)
            tree.SetItemState(hItem, TVIS_SELECTED, TVIS_SELECTED);
    }
    std::vector<HTREEITEM> Walk()
    {
        std::vector<HTREEITEM> items;
        for (HTREEITEM hItem = tree.GetFirstSelectedItem(); hItem; hItem = tree.GetNextSelectedItem(hItem))
            items.push_back(hItem);
        return items;
    }
    CNotifyParent parent;
    AWorkTree tree;
    HTREEITEM a = nullptr, a1 = nullptr, a2 = nullptr, b = nullptr, b1 = nullptr, c = nullptr;
};
} // namespace

TEST_F(AWorkTreeTest, WalkFindsTheShownSelectedItemsInDisplayOrder)
{
    EXPECT_EQ(tree.GetFirstSelectedItem(), nullptr);
    EXPECT_FALSE(tree.HasMultipleSelection());

    Mark({c, a2, b1}); // B1 is inside a collapsed item
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{a2, c}));
    EXPECT_TRUE(tree.HasMultipleSelection());
    EXPECT_EQ(tree.GetNextSelectedItem(b1), nullptr) << "a hidden item has no next";
    EXPECT_EQ(tree.GetNextSelectedItem(nullptr), nullptr);

    // The caret counts as one selected item among the others.
    ASSERT_TRUE(tree.SelectItem(a));
    EXPECT_EQ(tree.GetSelectedItem(), a);
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{a, a2, c}));

    tree.SetItemState(a2, 0, TVIS_SELECTED);
    tree.SetItemState(c, 0, TVIS_SELECTED);
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{a}));
    EXPECT_FALSE(tree.HasMultipleSelection()) << "one item is no multiple selection";

    ASSERT_TRUE(tree.SelectItem(nullptr));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(tree.GetFirstSelectedItem(), nullptr) << "the old caret lost its bit";

    tree.Expand(b, TVE_EXPAND);
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{b1}));
}
