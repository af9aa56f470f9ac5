// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the FTP tree's search by label: pre-order from the item after the start, wrapping
// round, never matching the start item itself.
#include "DockableWindow/AFTPTreeCtrl.h"

#include "platform/ui/ControlTestParent.h"

#include <gtest/gtest.h>

namespace
{
class AFTPTreeCtrlTest : public UiTest
{
protected:
    // "/" with "pub" (children "docs", "pub") and "docs"; a second root "docs".
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 300));
        ASSERT_TRUE(
            tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 280, 280), &parent, 1892));
        root = tree.InsertItem("/");
        pub = tree.InsertItem("pub", root);
        pubDocs = tree.InsertItem("docs", pub);
        pubPub = tree.InsertItem("pub", pub);
        docs = tree.InsertItem("docs", root);
        root2 = tree.InsertItem("docs");
    }
    CNotifyParent parent;
    AFTPTreeCtrl tree;
    HTREEITEM root = nullptr, pub = nullptr, pubDocs = nullptr, pubPub = nullptr, docs = nullptr,
              root2 = nullptr;
};
} // namespace

TEST_F(AFTPTreeCtrlTest, SearchWrapsAndNeverMatchesItsStartItem)
{
    struct Case
    {
        const char* id;
        const char* text;
        HTREEITEM start;
        HTREEITEM expected;
    } cases[] = {
        {"next in pre-order", "docs", root, pubDocs},
        {"after a child, the next sibling", "pub", pubDocs, pubPub},
        {"up to the ancestor's sibling", "docs", pubPub, docs},
        {"the next root", "docs", docs, root2},
        {"wraps to the first root", "pub", root2, pub},
        {"only the start carries it", "/", root, nullptr},
        {"nowhere", "etc", pub, nullptr},
        {"exact match only", "Pub", root, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree.FindItemByText(c.text, c.start), c.expected) << c.id;

    // Without a start item the search starts after the selected item, and without one it walks
    // the whole tree once.
    EXPECT_EQ(tree.FindItemByText("/"), root);
    tree.SelectItem(pub);
    EXPECT_EQ(tree.FindItemByText("pub"), pubPub);
    EXPECT_EQ(tree.FindItemByText("/"), root);
}
