// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the PL/SQL outline tree and its tree base: group folders once and in order, the
// nearest same-named element reselected and collapsed folders kept across a rebuild, the nesting
// limit, expand/collapse all, the context menu, and a refresh handed in from a worker thread.
#include "Dialogs/Controls/AOracleStoredUnitTreeCtrl.h"

#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "core/KernelObjects.h"
#include "core/Threads.h"
#include "ui/CFrameWnd.h"
#include "ui/MenuTestHooks.h"
#include "ui/UiTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Element = AOracleStoredUnitTreeCtrl::Element;
using K = AOracleStoredUnitTreeCtrl;
const Element kEnd{-1, -1, "", -1};

class AOracleStoredUnitTreeCtrlTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "frame"));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES,
                                  CRect(0, 0, 300, 400), m_pFrame, 100));
    }
    void TearDown() override
    {
        m_tree.DestroyWindow();
        m_pFrame->DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    std::vector<std::string> children(HTREEITEM hParent) const
    {
        std::vector<std::string> names;
        HTREEITEM hChild = hParent ? m_tree.GetChildItem(hParent) : m_tree.GetRootItem();
        for (; hChild != nullptr; hChild = m_tree.GetNextSiblingItem(hChild))
            names.emplace_back(static_cast<LPCTSTR>(m_tree.GetItemText(hChild)));
        return names;
    }
    HTREEITEM child(HTREEITEM hParent, const char* name) const
    {
        HTREEITEM hChild = hParent ? m_tree.GetChildItem(hParent) : m_tree.GetRootItem();
        for (; hChild != nullptr; hChild = m_tree.GetNextSiblingItem(hChild))
            if (m_tree.GetItemText(hChild) == name)
                return hChild;
        return nullptr;
    }
    bool expanded(HTREEITEM hItem) const
    {
        return (m_tree.GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    }

    CFrameWnd* m_pFrame = nullptr;
    AOracleStoredUnitTreeCtrl m_tree;
};
} // namespace

TEST_F(AOracleStoredUnitTreeCtrlTest, FoldersAppearOncePerLevelInTheOrderOfTheirFirstElements)
{
    m_tree.ApplyOutline({{1, 1, "P", K::kProcedure},
                         {2, 3, "e_fail", K::kException},
                         {3, 3, "a", K::kVariable},
                         {4, 3, "b", K::kVariable},
                         {5, 3, "e_more", K::kException},
                         kEnd});
    EXPECT_EQ(children(nullptr), (std::vector<std::string>{"P"}));
    HTREEITEM hP = child(nullptr, "P");
    EXPECT_EQ(children(hP), (std::vector<std::string>{"Exceptions", "Variables"}));
    EXPECT_EQ(children(child(hP, "Variables")), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(children(child(hP, "Exceptions")), (std::vector<std::string>{"e_fail", "e_more"}));
    AOracleStoredUnitClass* pFolder = m_tree.FindElement(child(hP, "Exceptions"));
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(pFolder->GetKind(), K::kFolder);
    EXPECT_EQ(pFolder->GetLine(), -1000);
    EXPECT_EQ(m_tree.FindElement(child(hP, "Variables"))->GetLine(), -2000);
}

TEST_F(AOracleStoredUnitTreeCtrlTest, SelectionReturnsToTheNearestSameNamedProcedure)
{
    const std::vector<Element> before{{10, 3, "p", K::kProcedure}, kEnd, {50, 3, "p", K::kProcedure}, kEnd};
    m_tree.ApplyOutline(before);
    HTREEITEM hSecond = m_tree.FindNearestItem("p", K::kProcedure, 50003, TRUE);
    ASSERT_NE(hSecond, nullptr);
    // An edit moved both procedures down.
    m_tree.ApplyOutline({{12, 3, "p", K::kProcedure}, kEnd, {55, 3, "p", K::kProcedure}, kEnd});
    AOracleStoredUnitClass* pSelected = m_tree.FindElement(m_tree.GetSelectedItem());
    ASSERT_NE(pSelected, nullptr);
    EXPECT_EQ(pSelected->GetLine(), 55);
    EXPECT_EQ(m_tree.FindNearestItem("P", K::kProcedure, 0, FALSE), nullptr)
        << "names compare case-sensitively";
    EXPECT_EQ(m_tree.FindNearestItem("p", K::kFunction, 0, FALSE), nullptr) << "and kinds exactly";
}

TEST_F(AOracleStoredUnitTreeCtrlTest, CollapsedFolderStaysCollapsedAfterARebuild)
{
    const std::vector<Element> unit{
        {1, 1, "P", K::kProcedure}, {2, 3, "a", K::kVariable}, {3, 3, "e", K::kException}, kEnd};
    m_tree.ApplyOutline(unit);
    HTREEITEM hVariables = child(child(nullptr, "P"), "Variables");
    ASSERT_TRUE(expanded(hVariables));
    m_tree.Expand(hVariables, TVE_COLLAPSE);
    m_tree.FindElement(hVariables)->SetExpanded(FALSE);

    m_tree.ApplyOutline(unit);
    HTREEITEM hP = child(nullptr, "P");
    EXPECT_FALSE(expanded(child(hP, "Variables")));
    EXPECT_TRUE(expanded(child(hP, "Exceptions")));
    EXPECT_TRUE(expanded(hP));
}

TEST_F(AOracleStoredUnitTreeCtrlTest, NestingBeyondThirtyLevelsStopsTheOutlineThereOnly)
{
    std::vector<Element> deep;
    for (int i = 0; i < 35; ++i)
        deep.push_back({i + 1, 1, ("p" + std::to_string(i)).c_str(), K::kProcedure});
    deep.push_back({36, 3, "late", K::kVariable});
    for (int i = 0; i < 35; ++i)
        deep.push_back(kEnd);
    deep.push_back({80, 1, "after", K::kProcedure});
    m_tree.ApplyOutline(deep);
    int levels = 0;
    for (HTREEITEM h = m_tree.GetRootItem(); h != nullptr; h = m_tree.GetChildItem(h))
        ++levels;
    EXPECT_EQ(levels, AOracleStoredUnitTreeCtrl::kMaxDepth);
    EXPECT_EQ(child(nullptr, "after"), nullptr) << "the rest of the list is not shown";

    m_tree.ApplyOutline({{1, 1, "small", K::kFunction},
                         {2, 3, "x", K::kVariable},
                         kEnd,
                         {9, 1, "next", K::kProcedure},
                         kEnd});
    EXPECT_EQ(children(nullptr), (std::vector<std::string>{"small", "next"}))
        << "the next rebuild is complete";
    EXPECT_EQ(children(child(child(nullptr, "small"), "Variables")), (std::vector<std::string>{"x"}));
}

TEST_F(AOracleStoredUnitTreeCtrlTest, ExpandAndCollapseAllWalkEveryBranchAndSelectTheFirstItem)
{
    m_tree.ApplyOutline({{1, 1, "A", K::kProcedure},
                         {2, 1, "B", K::kFunction},
                         {3, 3, "v", K::kVariable},
                         kEnd,
                         kEnd,
                         {9, 1, "C", K::kProcedure},
                         {10, 3, "w", K::kVariable},
                         kEnd});
    HTREEITEM hA = child(nullptr, "A");
    HTREEITEM hB = child(hA, "B");
    m_tree.SelectItem(child(nullptr, "C"));
    m_tree.SendMessage(WM_COMMAND, ATreeCtrl::kCollapseAllCommand);
    for (HTREEITEM h : {hA, hB, child(hB, "Variables"), child(nullptr, "C")})
    {
        EXPECT_FALSE(expanded(h)) << m_tree.GetItemText(h).GetString();
        EXPECT_FALSE(m_tree.FindElement(h)->IsExpanded());
    }
    EXPECT_EQ(m_tree.GetSelectedItem(), hA);
    m_tree.SelectItem(child(nullptr, "C"));
    m_tree.SendMessage(WM_COMMAND, ATreeCtrl::kExpandAllCommand);
    for (HTREEITEM h : {hA, hB, child(hB, "Variables"), child(nullptr, "C")})
        EXPECT_TRUE(expanded(h)) << m_tree.GetItemText(h).GetString();
    EXPECT_EQ(m_tree.GetSelectedItem(), hA);
}

// The outline used to be rebuilt by the examination worker itself, through calls the window's
// thread had to carry out while it might be waiting for that worker; the worker now leaves the
// elements and returns at once, and the tree is rebuilt on its own thread.
TEST_F(AOracleStoredUnitTreeCtrlTest, RefreshFromAWorkerIsAppliedOnTheWindowsThread)
{
    struct Job
    {
        AOracleStoredUnitTreeCtrl* tree;
        std::vector<Element> first;
        std::vector<Element> second;
    } job{&m_tree,
          {{1, 1, "old", K::kProcedure}, kEnd},
          {{1, 1, "P", K::kProcedure}, {2, 3, "a", K::kVariable}, kEnd}};
    HANDLE worker = ::CreateThread(
        nullptr, 0,
        [](LPVOID p) -> DWORD
        {
            auto* j = static_cast<Job*>(p);
            j->tree->ApplyOutline(j->first);
            j->tree->ApplyOutline(j->second);
            return 0;
        },
        &job, 0, nullptr);
    ASSERT_NE(worker, nullptr);
    // The window's thread does not serve the tree while it waits: the worker must not need it.
    ASSERT_EQ(::WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0) << "dead-lock";
    ::CloseHandle(worker);
    EXPECT_EQ(m_tree.GetRecordCount(), 0) << "nothing applied off the window's thread";
    ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return m_tree.GetRecordCount() > 0; }, INFINITE));
    EXPECT_EQ(children(nullptr), (std::vector<std::string>{"P"})) << "only the newest outline";
    EXPECT_EQ(children(child(nullptr, "P")), (std::vector<std::string>{"Variables"}));
    EXPECT_EQ(m_tree.GetRecordCount(), 4) << "three parsed records and one folder";
}

TEST_F(AOracleStoredUnitTreeCtrlTest, CaretColumnIsTheNearerOccurrenceOfTheName)
{
    const struct
    {
        const char* line;
        const char* name;
        int column;
        int caret;
    } cases[] = {
        {"  PROCEDURE a IS", "a", 2, 12}, // only after the column
        {"  x NUMBER; y", "x", 5, 2},     // only before the column
        {"ab ab", "ab", 2, 0},            // before is nearer
        {"ab  ab", "ab", 3, 4},           // as near: the one after wins
        {"ab ab", "ab", 3, 3},            // at the column
        {"  gone NUMBER;", "renamed", 8, -1},
        {"x := 1;", "x", -1, 0}, // column 0 of the parser
        {"", "x", 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AOracleStoredUnitTreeCtrl::ChooseCaretColumn(c.line, c.name, c.column), c.caret)
            << c.line << " / " << c.name << " @" << c.column;
}

TEST_F(AOracleStoredUnitTreeCtrlTest, JumpToElementIsOfferedForElementsButNotForFolders)
{
    std::vector<UINT> ids;
    AfxSetTrackPopupMenuHook(
        [&ids](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            ids.clear();
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                ids.push_back(::GetMenuItemID(hMenu, i));
            return 0;
        });
    m_tree.ApplyOutline({{1, 1, "p", K::kProcedure}, {2, 3, "v", K::kVariable}, kEnd});
    HTREEITEM hProcedure = child(nullptr, "p");
    HTREEITEM hFolder = child(hProcedure, "Variables");
    ASSERT_NE(hFolder, nullptr);
    const auto offered = [&](HTREEITEM hItem)
    {
        CRect rect;
        m_tree.GetItemRect(hItem, &rect, TRUE);
        m_tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(rect.left + 2, rect.top + 2));
        return std::find(ids.begin(), ids.end(), 32860u) != ids.end();
    };
    EXPECT_TRUE(offered(hProcedure));
    EXPECT_FALSE(offered(hFolder));
    AfxSetTrackPopupMenuHook({});
}
