// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the work tree's selection walks: several items carry the selected bit besides the
// caret, and the walks find the shown ones in display order.
#include "Tree/AWorkTree.h"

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
        // Only A is expanded, so the shown rows are A, A1, A2, B and C in this order, and B1
        // exists but is hidden.
        tree.Expand(a, TVE_EXPAND);
    }
    // Sets the state bit directly instead of calling SelectItem, which would move the caret and
    // keep only one item marked.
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

    // Marked in another order than displayed, so the walk has to follow the rows: A2 comes before
    // C, and the hidden B1 is left out although its bit is set.
    Mark({c, a2, b1}); // B1 is inside a collapsed item
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{a2, c}));
    EXPECT_TRUE(tree.HasMultipleSelection());
    EXPECT_EQ(tree.GetNextSelectedItem(b1), nullptr) << "a hidden item has no next";
    EXPECT_EQ(tree.GetNextSelectedItem(nullptr), nullptr);

    // The caret counts as one selected item among the others.
    ASSERT_TRUE(tree.SelectItem(a));
    EXPECT_EQ(tree.GetSelectedItem(), a);
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{a, a2, c}));

    // State 0 with the mask TVIS_SELECTED clears that one bit and leaves the rest of the item's
    // state alone.
    tree.SetItemState(a2, 0, TVIS_SELECTED);
    tree.SetItemState(c, 0, TVIS_SELECTED);
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{a}));
    EXPECT_FALSE(tree.HasMultipleSelection()) << "one item is no multiple selection";

    ASSERT_TRUE(tree.SelectItem(nullptr));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(tree.GetFirstSelectedItem(), nullptr) << "the old caret lost its bit";

    // B1 kept the bit it got at the start: moving or removing the caret did not touch it, and once
    // B is open the walk finds it.
    tree.Expand(b, TVE_EXPAND);
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{b1}));
}

TEST_F(AWorkTreeTest, StoredFontAndColourAreDrawnAndForgottenWithTheItem)
{
    tree.SetItemText(a1, "Same text");
    tree.SetItemText(a2, "Same text");
    // The caret is moved to C so that A1 and A2 are drawn without the selection highlight. Both
    // have the same text, so only the stored colour or font can make them look different.
    tree.SelectItem(c);
    // The answer for an item that has no colour of its own.
    EXPECT_EQ(tree.GetItemColor(a2), COLORREF(-1));
    LOGFONT lf = {};
    EXPECT_FALSE(tree.GetItemFont(a2, &lf));

    tree.SetItemColor(a2, RGB(255, 0, 0));
    EXPECT_FALSE(tree.GetItemFont(a2, &lf)) << "a colour alone stores no font";
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&tree, image));
    CRect r1, r2;
    ASSERT_TRUE(tree.GetItemRect(a1, &r1, TRUE));
    ASSERT_TRUE(tree.GetItemRect(a2, &r2, TRUE));
    // Counts pixels with strong red and weak green: a white background fails on green and black
    // text fails on red, so only the red label counts.
    auto reddish = [&](const CRect& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += GetRValue(image.At(x, y)) > 150 && GetGValue(image.At(x, y)) < 100 ? 1 : 0;
        return n;
    };
    EXPECT_GT(reddish(r2), 5);
    EXPECT_EQ(reddish(r1), 0);

    // Italic: the same text draws other pixels than the upright one.
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfItalic = TRUE;
    // Back to black, so that the difference counted below comes from the shape of the letters and
    // not from the red.
    tree.SetItemColor(a2, RGB(0, 0, 0));
    tree.SetItemFont(a2, lf);
    LOGFONT stored = {};
    ASSERT_TRUE(tree.GetItemFont(a2, &stored));
    EXPECT_TRUE(stored.lfItalic);
    ASSERT_TRUE(AfxRenderWindow(&tree, image));
    int nDifferent = 0;
    // Each pixel is compared with the one at the same offset in the other label; the size of A1's
    // rectangle is used for both.
    for (int y = 0; y < r1.Height(); ++y)
        for (int x = 0; x < r1.Width(); ++x)
            nDifferent += image.At(r1.left + x, r1.top + y) != image.At(r2.left + x, r2.top + y) ? 1 : 0;
    EXPECT_GT(nDifferent, 10);

    // From here on a2 is only a key for the lookups: they must find nothing, since the control may
    // give the same handle to a new item.
    tree.DeleteItem(a2);
    EXPECT_EQ(tree.GetItemColor(a2), COLORREF(-1)) << "a later item with the same handle starts plain";
    EXPECT_FALSE(tree.GetItemFont(a2, &lf));
}

TEST_F(AWorkTreeTest, SelectItemsMarksTheRunBetweenItsEndsInEitherOrder)
{
    // C lies outside the run to come, so its mark shows whether the call clears what it does not
    // cover.
    Mark({c});
    ASSERT_TRUE(tree.SelectItems(a2, a1)); // backwards: the to-item becomes the caret
    EXPECT_EQ(tree.GetSelectedItem(), a1);
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{a1, a2})) << "C after the run lost its mark";
    // The run follows the shown rows across levels: from A through its children A1 and A2 to B.
    ASSERT_TRUE(tree.SelectItems(a, b));
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{a, a1, a2, b}));
    EXPECT_TRUE(tree.IsItemSelected(a1));
    EXPECT_FALSE(tree.IsItemSelected(c));

    // Neither end shown: every shown item is cleared and nothing else happens.
    EXPECT_FALSE(tree.SelectItems(b1, b1));
    EXPECT_EQ(Walk(), (std::vector<HTREEITEM>{}));
    Mark({a, c});
    tree.ClearSelection();
    EXPECT_EQ(tree.GetFirstSelectedItem(), nullptr);
}

TEST_F(AWorkTreeTest, ItemAtPointNeedsAWindowAndAPointInsideIt)
{
    CRect rc;
    ASSERT_TRUE(tree.GetItemRect(a2, &rc, FALSE));
    // FALSE gave the rectangle of the whole row, so two pixels from its right edge is far beyond
    // the label.
    EXPECT_EQ(AWorkTree::GetItemAtPoint(&tree, rc.right - 2, rc.top + 1), a2) << "the full row counts";
    // The tree is 280 high and its five rows end well above 270.
    EXPECT_EQ(AWorkTree::GetItemAtPoint(&tree, 5, 270), nullptr) << "below the last row";
    EXPECT_EQ(AWorkTree::GetItemAtPoint(&tree, -1, rc.top), nullptr);
    // Never created, so it has no window to ask; the call must return null for it, as for a null
    // pointer.
    AWorkTree windowless;
    EXPECT_EQ(AWorkTree::GetItemAtPoint(&windowless, 1, 1), nullptr);
    EXPECT_EQ(AWorkTree::GetItemAtPoint(nullptr, 1, 1), nullptr);
}
