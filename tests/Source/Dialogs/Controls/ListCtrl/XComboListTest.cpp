// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the drop-down list of a choice cell: its height in whole items, the scroll bar on Page
// Down, letter keys, the selection following the mouse, and which keys and clicks it reports to
// its owner.
#include "Dialogs/Controls/ListCtrl/XComboList.h"

#include "Dialogs/Controls/ListCtrl/AListCtrl.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The owner list: counts the drop-down's reports.
class CCountingListCtrl : public AListCtrl
{
public:
    std::vector<UINT> reports;
    int Count(UINT nMessage) const
    {
        return static_cast<int>(std::count(reports.begin(), reports.end(), nMessage));
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_XCOMBOLIST_VK_RETURN || message == WM_XCOMBOLIST_VK_ESCAPE ||
            message == WM_XCOMBOLIST_KEYDOWN || message == WM_XCOMBOLIST_LBUTTONUP)
        {
            reports.push_back(message);
            return 0; // the test drives the drop-down alone
        }
        return AListCtrl::WindowProc(message, wParam, lParam);
    }
};
} // namespace

class XComboListTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(m_parent.CreateTop(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(
            m_owner.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 380, 250), &m_parent, 100));
    }
    void TearDown() override
    {
        if (m_combo && m_combo->GetSafeHwnd())
            m_combo->DestroyWindow();
        m_combo.reset();
        ProgramResourcesTest::TearDown();
    }
    // A drop-down of nEntries entries ("Entry 0" ...) nVisible entries high at (50, 50) on screen,
    // activated with entry nSelected selected.
    XComboList& open(int nEntries, int nVisible, int nSelected, std::vector<CString> entries = {})
    {
        m_combo = std::make_unique<XComboList>(&m_owner);
        const int nRowHeight = 16;
        const CRect rect(50, 50, 200, 50 + nRowHeight * nVisible);
        EXPECT_TRUE(m_combo->CreateEx(0, AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC), "",
                                      WS_POPUP | WS_VISIBLE | WS_BORDER, rect, &m_owner, 0));
        CListBox& list = m_combo->GetListBox();
        if (entries.empty())
        {
            for (int i = 0; i < nEntries; ++i)
            {
                CString entry;
                entry.Format("Entry %d", i);
                entries.push_back(entry);
            }
        }
        for (const CString& entry : entries)
            list.AddString(entry);
        list.SetCurSel(nSelected);
        m_combo->Activate(11);
        return *m_combo;
    }

    CRecorderWnd m_parent;
    CCountingListCtrl m_owner;
    std::unique_ptr<XComboList> m_combo;
};

TEST_F(XComboListTest, WindowIsAWholeNumberOfItemsHighEvenWithFewEntries)
{
    XComboList& combo = open(3, 10, 0);
    const int nItemHeight = combo.GetListBox().GetItemHeight(0);
    ASSERT_GT(nItemHeight, 0);
    CRect window;
    combo.GetWindowRect(&window);
    EXPECT_EQ((window.Height() - 4) % nItemHeight, 0);
    CRect list;
    combo.GetListBox().GetWindowRect(&list);
    EXPECT_EQ(list.Height(), window.Height() - 4);
    CRect bar;
    combo.GetScrollBar()->GetWindowRect(&bar);
    EXPECT_EQ(bar.Width(), 11);
    EXPECT_EQ(bar.left, list.right);

    // A later activation does not lay the window out again.
    combo.SetWindowPos(nullptr, 0, 0, 150, 333, SWP_NOMOVE | SWP_NOZORDER);
    combo.Activate(11);
    combo.GetWindowRect(&window);
    EXPECT_EQ(window.Height(), 333);
}

TEST_F(XComboListTest, PageDownOnTheLastPageStopsTheScrollBarAtTheMaximum)
{
    XComboList& combo = open(30, 8, 27);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    ASSERT_TRUE(combo.GetScrollBar()->GetScrollInfo(&si));
    EXPECT_EQ(si.nMax, 30);
    ASSERT_GT(si.nPage, 1u);
    // A scroll bar keeps its position within the last page: the selection's page starts there.
    const int nLimit = combo.GetScrollBar()->GetScrollLimit();
    EXPECT_EQ(nLimit, 30 - static_cast<int>(si.nPage) + 1);
    EXPECT_EQ(si.nPos, std::min(27, nLimit));

    ASSERT_TRUE(AfxTestKeyPress(&combo.GetListBox(), "PgDown"));
    EXPECT_EQ(combo.GetScrollBar()->GetScrollPos(), nLimit);
    EXPECT_EQ(m_owner.Count(WM_XCOMBOLIST_KEYDOWN), 1);
    EXPECT_EQ(combo.GetListBox().GetCurSel(), 29);

    // Page Up from the top stops at 0.
    combo.GetListBox().SetCurSel(1);
    ASSERT_TRUE(AfxTestKeyPress(&combo.GetListBox(), "PgUp"));
    EXPECT_EQ(combo.GetScrollBar()->GetScrollPos(), 0);
}

TEST_F(XComboListTest, LetterKeysMoveToTheNextEntryWithThatLetterAndOthersChangeNothing)
{
    XComboList& combo = open(0, 8, 0, {"Apple", "Banana", "Cherry", "Blueberry"});
    ASSERT_TRUE(AfxTestKeyPress(&combo.GetListBox(), "B"));
    EXPECT_EQ(m_owner.Count(WM_XCOMBOLIST_KEYDOWN), 1);
    EXPECT_EQ(combo.GetListBox().GetCurSel(), 1);
    ASSERT_TRUE(AfxTestKeyPress(&combo.GetListBox(), "B"));
    EXPECT_EQ(combo.GetListBox().GetCurSel(), 3);
    EXPECT_EQ(m_owner.Count(WM_XCOMBOLIST_KEYDOWN), 2);

    ASSERT_TRUE(AfxTestKeyPress(&combo.GetListBox(), "Z"));
    EXPECT_EQ(m_owner.Count(WM_XCOMBOLIST_KEYDOWN), 2);
    EXPECT_EQ(combo.GetListBox().GetCurSel(), 3);
}

TEST_F(XComboListTest, EnterEscapeAndAReleaseOverTheListAreReportedToTheOwner)
{
    XComboList& combo = open(5, 5, 2);
    ASSERT_TRUE(AfxTestKeyPress(&combo.GetListBox(), "Return"));
    ASSERT_TRUE(AfxTestKeyPress(&combo.GetListBox(), "Escape"));
    CRect item;
    combo.GetListBox().GetItemRect(1, &item);
    ASSERT_TRUE(AfxTestClick(&combo.GetListBox(), item.left + 3, item.top + 2));
    EXPECT_EQ(m_owner.reports,
              (std::vector<UINT>{WM_XCOMBOLIST_VK_RETURN, WM_XCOMBOLIST_VK_ESCAPE, WM_XCOMBOLIST_LBUTTONUP}));
    // Enter and Escape are no moves.
    EXPECT_EQ(m_owner.Count(WM_XCOMBOLIST_KEYDOWN), 0);
}

TEST_F(XComboListTest, SelectionFollowsTheMouseAndStaysWhenItLeaves)
{
    XComboList& combo = open(6, 6, 0);
    CListBox& list = combo.GetListBox();
    CRect item;
    list.GetItemRect(3, &item);
    CPoint over = item.CenterPoint();
    list.ClientToScreen(&over);
    ::SetCursorPos(over.x, over.y);
    EXPECT_TRUE(AfxPumpTestEventsUntil([&list] { return list.GetCurSel() == 3; }, 5000));

    CRect window;
    combo.GetWindowRect(&window);
    ::SetCursorPos(window.right + 40, window.bottom + 40);
    list.GetItemRect(1, &item);
    // Back over entry 1 and out again: entry 1 stays selected once the mouse has left.
    CPoint over1 = item.CenterPoint();
    list.ClientToScreen(&over1);
    ::SetCursorPos(over1.x, over1.y);
    EXPECT_TRUE(AfxPumpTestEventsUntil([&list] { return list.GetCurSel() == 1; }, 5000));
    ::SetCursorPos(window.right + 40, window.bottom + 40);
    combo.SendMessage(WM_TIMER, 1); // the hover timer's tick
    EXPECT_EQ(list.GetCurSel(), 1);
}
