// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the project tree copy: projects and folders only, one record per copied item, and the
// children of an item that is not copied placed under their nearest copied ancestor.
#include "Tree/AProjectTreeCtrl.h"

#include "ATestNode.h"
#include "platform/ui/WindowTestSupport.h"

#include "ui/CFrameWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
class AProjectTreeCtrlTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "frame"));
        ASSERT_TRUE(m_source.Create(WS_CHILD, CRect(0, 0, 100, 100), m_pFrame, 1));
        ASSERT_TRUE(m_copy.Create(WS_CHILD, CRect(0, 0, 100, 100), m_pFrame, 2));
    }
    HTREEITEM add(const char* text, int type, HTREEITEM hParent = TVI_ROOT)
    {
        HTREEITEM h = m_source.InsertItem(text, hParent);
        if (type != 0)
        {
            auto node = std::make_unique<ATestNode>();
            node->SetElementType(type);
            m_nodes[h] = node.get();
            m_owned.push_back(std::move(node));
        }
        return h;
    }
    std::string dump(HTREEITEM hParent = nullptr) const
    {
        std::string out;
        HTREEITEM h = hParent ? m_copy.GetChildItem(hParent) : m_copy.GetRootItem();
        for (; h != nullptr; h = m_copy.GetNextSiblingItem(h))
        {
            out += static_cast<LPCTSTR>(m_copy.GetItemText(h));
            if (m_copy.GetChildItem(h) != nullptr)
                out += "(" + dump(h) + ")";
            if (m_copy.GetNextSiblingItem(h) != nullptr)
                out += " ";
        }
        return out;
    }
    void copy()
    {
        m_copy.CopyBranch(&m_source, m_source.GetRootItem(), nullptr,
                          [this](HTREEITEM h) -> ATreeElement*
                          {
                              auto it = m_nodes.find(h);
                              return it != m_nodes.end() ? it->second : nullptr;
                          });
    }

    CFrameWnd* m_pFrame = nullptr;
    CTreeCtrl m_source;
    AProjectTreeCtrl m_copy;
    std::map<HTREEITEM, ATreeElement*> m_nodes;
    std::vector<std::unique_ptr<ATestNode>> m_owned;
};
} // namespace

TEST_F(AProjectTreeCtrlTest, CopiesProjectsAndFoldersWithoutFiles)
{
    HTREEITEM hProject = add("Project", 1);
    HTREEITEM hF1 = add("F1", 2, hProject);
    add("F2", 2, hF1);
    add("a.sql", 3, hF1);
    add("b.sql", 3, hProject);
    copy();
    EXPECT_EQ(dump(), "Project(F1(F2))");
    ASSERT_EQ(m_copy.GetDataList()->GetCount(), 3);
    auto* pFirst = static_cast<AProjectTreeData*>(m_copy.GetDataList()->GetHead());
    EXPECT_EQ(pFirst->m_pElement, m_nodes[hProject]);
    EXPECT_EQ(pFirst->m_hItem, m_copy.GetRootItem());
    int image = -1, selected = -1;
    m_copy.GetItemImage(m_copy.GetRootItem(), image, selected);
    EXPECT_EQ(image, 42);
    m_copy.GetItemImage(m_copy.GetChildItem(m_copy.GetRootItem()), image, selected);
    EXPECT_EQ(image, 43);
}

// The children of an item that is not copied used to go under whatever item was inserted last
// (nothing at all when none was); they now go under their nearest copied ancestor.
TEST_F(AProjectTreeCtrlTest, ChildrenOfAnUncopiedItemGoUnderTheirNearestCopiedAncestor)
{
    HTREEITEM hProject = add("Project", 1);
    add("Early", 2, hProject);
    HTREEITEM hLink = add("link", 3, hProject);
    add("Inner", 2, hLink);
    HTREEITEM hNoNode = add("no node", 0);
    add("Top", 2, hNoNode);
    copy();
    EXPECT_EQ(dump(), "Project(Early Inner) Top");
    EXPECT_EQ(m_copy.GetDataList()->GetCount(), 4);
}
