// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the outlook bar: filling without repaint, the folder buttons above and below the
// current folder and the item area between them, a folder window moved onto the item area and
// shown only while its folder is current, the owner told of folder changes and item clicks, and
// the icon-mode switch.
#include "KnowledgeBase/CGfxOutBarCtrl.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CFrameWnd.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "ui/SystemMetrics.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// Records the bar's events.
class COwnerWnd : public CFrameWnd
{
public:
    std::vector<std::pair<WPARAM, LPARAM>> events;

protected:
    afx_msg LRESULT OnOutBar(WPARAM wParam, LPARAM lParam)
    {
        events.emplace_back(wParam, lParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(COwnerWnd, CFrameWnd)
ON_MESSAGE(WM_OUTBAR_NOTIFY, OnOutBar)
END_MESSAGE_MAP()

class CGfxOutBarCtrlTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        m_pOwner = new COwnerWnd;
        ASSERT_TRUE(m_pOwner->Create(nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 500)));
        ASSERT_TRUE(m_bar.Create(WS_VISIBLE, CRect(0, 0, 200, 300), m_pOwner, 100, 0x180));
        m_bar.SetOwner(m_pOwner);
    }
    void TearDown() override
    {
        m_window.DestroyWindow();
        m_bar.DestroyWindow();
        m_pOwner->DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    CRect client() const
    {
        CRect rect;
        m_bar.GetClientRect(&rect);
        return rect;
    }

    COwnerWnd* m_pOwner = nullptr;
    CGfxOutBarCtrl m_bar;
    CStatic m_window;
};
} // namespace

TEST_F(CGfxOutBarCtrlTest, ButtonsAboveAndBelowTheCurrentFolderFrameTheItemArea)
{
    EXPECT_EQ(m_bar.GetSelectedFolder(), 1) << "the owners select a folder after filling";
    for (const char* name : {"A", "B", "C"})
        m_bar.AddFolder(name, 0);
    m_bar.SelectFolder(1);
    const CRect c = client();
    const int H = CGfxOutBarCtrl::kFolderHeight;
    CRect rect;
    ASSERT_TRUE(m_bar.GetFolderRect(0, rect));
    EXPECT_EQ(rect, CRect(c.left, c.top - 1, c.right, c.top + H - 1));
    ASSERT_TRUE(m_bar.GetFolderRect(1, rect));
    EXPECT_EQ(rect, CRect(c.left, c.top + H - 1, c.right, c.top + 2 * H - 1));
    ASSERT_TRUE(m_bar.GetFolderRect(2, rect));
    EXPECT_EQ(rect, CRect(c.left, c.bottom - H, c.right, c.bottom));
    EXPECT_FALSE(m_bar.GetFolderRect(3, rect));
    EXPECT_FALSE(m_bar.GetFolderRect(-1, rect));
    m_bar.GetItemAreaRect(rect);
    EXPECT_EQ(rect, CRect(c.left, c.top + 2 * H - 1, c.right, c.bottom - H));

    EXPECT_EQ(m_bar.HitTestFolder(CPoint(10, c.bottom - 3)), 2);
    EXPECT_EQ(m_bar.HitTestFolder(CPoint(10, c.top + 100)), -1);
}

TEST_F(CGfxOutBarCtrlTest, InsertingAtMinusOneOrPastTheEndAppends)
{
    const int nFolder = m_bar.AddFolder("Items", 7);
    EXPECT_EQ(m_bar.InsertItem(nFolder, 0, "second", 1, 2), 0);
    EXPECT_EQ(m_bar.InsertItem(nFolder, 0, "first", 0, 1), 0);
    EXPECT_EQ(m_bar.InsertItem(nFolder, -1, "third", 2, 3), 2);
    EXPECT_EQ(m_bar.InsertItem(nFolder, 99, "fourth", 3, 4), 3);
    m_bar.SelectFolder(nFolder);
    ASSERT_EQ(m_bar.GetItemCount(), 4);
    const char* texts[] = {"first", "second", "third", "fourth"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_STREQ(m_bar.GetItemText(i), texts[i]);
        EXPECT_EQ(m_bar.GetItemData(i), static_cast<DWORD>(i + 1));
        EXPECT_EQ(m_bar.GetItemImage(i), i);
    }
    EXPECT_STREQ(m_bar.GetItemText(4), "");
    EXPECT_EQ(m_bar.GetItemData(-1), 0u);
    EXPECT_FALSE(m_bar.IsValidItem(4));
    EXPECT_EQ(m_bar.GetFolderData(), 7u);
    EXPECT_EQ(m_bar.GetFolderWindow(), nullptr);
}

TEST_F(CGfxOutBarCtrlTest, FolderWindowIsShownOnTheItemAreaOnlyWhileItsFolderIsCurrent)
{
    ASSERT_TRUE(m_window.Create("content", WS_CHILD, CRect(0, 0, 0, 0), &m_bar, 5));
    m_bar.AddFolderWindow("Window", &m_window, 0);
    m_bar.AddFolder("Items", 1);
    m_bar.SelectFolder(0);
    EXPECT_TRUE(m_window.GetStyle() & WS_VISIBLE);
    CRect area;
    m_bar.GetItemAreaRect(area);
    CRect rect;
    m_window.GetWindowRect(&rect);
    m_bar.ScreenToClient(&rect);
    EXPECT_EQ(rect, area);

    m_bar.SelectFolder(1);
    EXPECT_FALSE(m_window.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(m_bar.GetFolderWindow(0), &m_window);

    m_bar.SelectFolder(0);
    m_bar.SetWindowPos(nullptr, 0, 0, 180, 260, SWP_NOMOVE | SWP_NOZORDER);
    m_bar.GetItemAreaRect(area);
    m_window.GetWindowRect(&rect);
    m_bar.ScreenToClient(&rect);
    EXPECT_EQ(rect, area) << "follows the bar's size";
}

TEST_F(CGfxOutBarCtrlTest, OwnerHearsOfFolderChangesAndItemClicks)
{
    m_bar.AddFolder("A", 0);
    const int nItems = m_bar.AddFolder("B", 0);
    m_bar.InsertItem(nItems, 0, "one", -1, 0);
    m_bar.InsertItem(nItems, 1, "two", -1, 0);
    m_bar.SelectFolder(0);
    ASSERT_EQ(m_pOwner->events.size(), 1u);
    EXPECT_EQ(m_pOwner->events[0], std::make_pair(WPARAM{OBE_FOLDER_SELECTED}, LPARAM{0}));

    // A click on folder B's button at the bottom makes it current.
    CRect rect;
    ASSERT_TRUE(m_bar.GetFolderRect(1, rect));
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_EQ(m_bar.GetSelectedFolder(), 1);
    ASSERT_EQ(m_pOwner->events.size(), 2u);
    EXPECT_EQ(m_pOwner->events[1], std::make_pair(WPARAM{OBE_FOLDER_SELECTED}, LPARAM{1}));

    // Pressed and released on the second item.
    m_bar.GetItemRect(1, rect);
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    EXPECT_EQ(m_bar.HitTestItem(rect.CenterPoint()), 1);
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    m_bar.SendMessage(WM_LBUTTONUP, 0, at);
    ASSERT_EQ(m_pOwner->events.size(), 3u);
    EXPECT_EQ(m_pOwner->events[2], std::make_pair(WPARAM{OBE_ITEM_CLICKED}, LPARAM{1}));

    // Released elsewhere: no click.
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 200));
    EXPECT_EQ(m_pOwner->events.size(), 3u);
}

TEST_F(CGfxOutBarCtrlTest, ItemsStackDownTheItemAreaInBothIconModes)
{
    const int nFolder = m_bar.AddFolder("Items", 0);
    m_bar.InsertItem(nFolder, 0, "one", -1, 0);
    m_bar.InsertItem(nFolder, 1, "two", -1, 0);
    m_bar.SelectFolder(nFolder);
    CRect area;
    m_bar.GetItemAreaRect(area);
    CRect first;
    CRect second;
    m_bar.GetItemRect(0, first);
    m_bar.GetItemRect(1, second);
    EXPECT_EQ(first.top, area.top + 5);
    EXPECT_EQ(first.left, area.left) << "large icons: as wide as the item area";
    EXPECT_EQ(first.right, area.right);
    EXPECT_EQ(second.top, first.bottom + 8);

    EXPECT_FALSE(m_bar.IsSmallIconMode());
    m_bar.SetSmallIconMode(TRUE);
    EXPECT_TRUE(m_bar.IsSmallIconMode());
    m_bar.GetItemRect(0, first);
    m_bar.GetItemRect(1, second);
    EXPECT_EQ(first.left, area.left + 5);
    EXPECT_EQ(second.top, first.bottom + 10);
    m_bar.SetSmallIconMode(TRUE);
    EXPECT_TRUE(m_bar.IsSmallIconMode());
}

TEST_F(CGfxOutBarCtrlTest, ImageListsByKind)
{
    CImageList small;
    CImageList large;
    EXPECT_EQ(m_bar.SetImageList(&small, 1), nullptr);
    EXPECT_EQ(m_bar.SetImageList(&large, 2), nullptr);
    EXPECT_EQ(m_bar.SetImageList(&large, 3), nullptr);
    EXPECT_EQ(m_bar.GetImageList(1), &small);
    EXPECT_EQ(m_bar.GetImageList(2), &large);
    EXPECT_EQ(m_bar.GetImageList(0), nullptr);
    EXPECT_EQ(m_bar.SetImageList(nullptr, 1), &small);
    m_bar.AddFolder("A", 0);
    EXPECT_EQ(m_bar.GetFolderImageList(0, FALSE), &large);
}

TEST_F(CGfxOutBarCtrlTest, RemovingAFolderAtOrBeforeTheCurrentOneSelectsTheOneBefore)
{
    const struct
    {
        int current;
        int removed;
        int after;
    } cases[] = {{2, 2, 1}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}, {1, 2, 1}};
    for (const auto& c : cases)
    {
        while (m_bar.GetFolderCount() > 0)
            m_bar.RemoveFolder(0);
        for (const char* name : {"A", "B", "C"})
            m_bar.AddFolder(name, 0);
        m_bar.SelectFolder(c.current);
        m_bar.RemoveFolder(c.removed);
        EXPECT_EQ(m_bar.GetFolderCount(), 2);
        EXPECT_EQ(m_bar.GetSelectedFolder(), c.after) << c.current << " less " << c.removed;
    }
}

TEST_F(CGfxOutBarCtrlTest, ItemSettersAndRemovalActOnValidItemsOnly)
{
    const int nFolder = m_bar.AddFolder("Items", 0);
    m_bar.InsertItem(nFolder, -1, "one", 0, 1);
    m_bar.InsertItem(nFolder, -1, "two", 1, 2);
    m_bar.SelectFolder(nFolder);
    m_bar.SetItemText(1, "second");
    m_bar.SetItemData(1, 22);
    m_bar.SetItemImage(1, 5);
    m_bar.SetItemText(2, "none");
    EXPECT_STREQ(m_bar.GetItemText(1), "second");
    EXPECT_EQ(m_bar.GetItemData(1), 22u);
    EXPECT_EQ(m_bar.GetItemImage(1), 5);
    m_bar.RemoveItem(7);
    m_bar.RemoveItem(0);
    ASSERT_EQ(m_bar.GetItemCount(), 1);
    EXPECT_STREQ(m_bar.GetItemText(0), "second");
    m_bar.SetFolderName(nFolder, "Renamed");
    EXPECT_STREQ(m_bar.GetFolderName(nFolder), "Renamed");

    m_bar.ModifyBarFlags(OBF_DRAG_ITEMS, OBF_SMALL_ICONS | OBF_REMOVE_ITEMS);
    EXPECT_EQ(m_bar.GetBarFlags(), static_cast<DWORD>(OBF_ANIMATE_FOLDERS | OBF_SMALL_ICONS | OBF_REMOVE_ITEMS));
    EXPECT_TRUE(m_bar.IsSmallIconMode());
}

TEST_F(CGfxOutBarCtrlTest, ArrowsShowExactlyWhileItemsAreHiddenAboveOrBelow)
{
    const int nEmpty = m_bar.AddFolder("Empty", 0);
    const int nFull = m_bar.AddFolder("Full", 0);
    for (int i = 0; i < 40; ++i)
    {
        CString text;
        text.Format("item %d", i);
        m_bar.InsertItem(nFull, -1, text, -1, 0);
    }
    m_bar.SelectFolder(nEmpty);
    EXPECT_FALSE(m_bar.IsUpArrowShown());
    EXPECT_FALSE(m_bar.IsDownArrowShown()) << "a folder with no items shows neither arrow";

    m_bar.SelectFolder(nFull);
    int nFirst = 0;
    int nLast = 0;
    m_bar.GetVisibleRange(nFirst, nLast);
    EXPECT_EQ(nFirst, 0);
    ASSERT_LT(nLast, 39);
    EXPECT_FALSE(m_bar.IsUpArrowShown());
    EXPECT_TRUE(m_bar.IsDownArrowShown());

    // A click on the down arrow scrolls by one item; the up arrow appears.
    CRect area;
    m_bar.GetItemAreaRect(area);
    const int nSize = ::GetSystemMetrics(SM_CXVSCROLL);
    const CPoint down(area.right - 5 - nSize / 2, area.bottom - 5 - nSize / 2);
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(down.x, down.y));
    EXPECT_EQ(m_bar.GetFirstVisibleItem(), 1);
    EXPECT_TRUE(m_bar.IsUpArrowShown());
    CRect first;
    m_bar.GetItemRect(1, first);
    EXPECT_EQ(first.top, area.top + 5) << "the first visible item heads the item area";

    m_bar.SetFirstVisibleItem(39);
    EXPECT_FALSE(m_bar.IsDownArrowShown());
    EXPECT_TRUE(m_bar.IsUpArrowShown());
    m_bar.SetSmallIconMode(FALSE);
    EXPECT_EQ(m_bar.GetFirstVisibleItem(), 0) << "also when the mode does not change";
}
