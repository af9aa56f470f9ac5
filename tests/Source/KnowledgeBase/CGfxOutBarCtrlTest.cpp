// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the outlook bar: filling without repaint, the folder buttons above and below the
// current folder and the item area between them, a folder window moved onto the item area and
// shown only while its folder is current, the hit test in both icon modes, the press, drag and
// arrow loops driven by queued mouse input, the events and records the owner gets, the context
// menu for each flag combination, renaming and removing, and a loop whose bar goes away.
#include "Dialogs/Controls/CGfxOutBarCtrl.h"

#include "Dialogs/Controls/CGfxGroupEdit.h"
#include "platform/ui/WindowTestSupport.h"

#include "ui/CFrameWnd.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "ui/MenuTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinMenu.h"
#include "ui/WindowFunctions.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// Records the bar's events (and a copy of their records) and gives the answer set.
class COwnerWnd : public CFrameWnd
{
public:
    // Holds copies, text included, rather than the OutBarEventInfo pointer, so a test can still
    // read a record after the handler has returned.
    struct Record
    {
        int index = 0;
        std::string text;
        // Only a drag fills folder and item; the two edit events fill index and text. The other
        // pair keeps its defaults of 0 and empty.
        int folder = 0;
        int item = 0;
    };
    // For a folder selection or an item click the LPARAM is the index itself. For drags and edits
    // it is a pointer valid for the call, so the tests compare only the first member of those
    // pairs.
    std::vector<std::pair<WPARAM, LPARAM>> events;
    std::vector<Record> records; // for events 2, 3 and 4
    std::vector<UINT> commands;  // the statistics commands the bar passed on
    std::vector<int> markers;    // the bar's drop marker whenever a WM_APP arrived
    // Null until a test wants the drop marker probed.
    CGfxOutBarCtrl* pBar = nullptr;
    // Returned for each bar notification. With 0 the owner refuses a drop or a new name, with 1 it
    // accepts; the default therefore refuses.
    LRESULT answer = 0;

protected:
    afx_msg void OnStatistics(UINT nID) { commands.push_back(nID); }
    afx_msg LRESULT OnProbe(WPARAM, LPARAM)
    {
        // -9 stands for a probe without a bar and cannot be confused with -1, which the bar gives
        // when no marker is shown.
        markers.push_back(pBar != nullptr ? pBar->GetDropMarker() : -9);
        return 0;
    }
    afx_msg LRESULT OnOutBar(WPARAM wParam, LPARAM lParam)
    {
        events.emplace_back(wParam, lParam);
        // Only these three events carry a record. Casting the plain index of a selection or click
        // to a pointer would read from a meaningless address.
        if (wParam == OBE_ITEM_DRAGGED || wParam == OBE_ITEM_TEXT_EDITED || wParam == OBE_FOLDER_NAME_EDITED)
        {
            const auto* pInfo = reinterpret_cast<const OutBarEventInfo*>(lParam);
            Record r;
            if (wParam == OBE_ITEM_DRAGGED)
            {
                r.folder = pInfo->folder;
                r.item = pInfo->item;
            }
            else
            {
                r.index = pInfo->index;
                // A std::string must not be built from a null pointer, so a missing text is
                // recorded as empty.
                r.text = pInfo->text != nullptr ? pInfo->text : "";
            }
            records.push_back(r);
        }
        return answer;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(COwnerWnd, CFrameWnd)
ON_MESSAGE(WM_OUTBAR_NOTIFY, OnOutBar)
ON_COMMAND_RANGE(ID_GFX_NEWSTATISTIC, ID_GFX_SAVESTATISTIC, OnStatistics)
ON_MESSAGE(WM_APP, OnProbe)
END_MESSAGE_MAP()

class CGfxOutBarCtrlTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        // A CFrameWnd deletes itself once its window is destroyed, so the owner has to come from
        // new and is released by DestroyWindow in TearDown, not by delete.
        m_pOwner = new COwnerWnd;
        ASSERT_TRUE(m_pOwner->Create(nullptr, "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 500)));
        ASSERT_TRUE(m_bar.Create(WS_VISIBLE, CRect(0, 0, 200, 300), m_pOwner, 100, 0x180));
        m_bar.SetOwner(m_pOwner);
    }
    void TearDown() override
    {
        // Windows go from the innermost outwards: the content window is a child of the bar, and
        // the bar a child of the owner. The owner comes last because its object is gone after the
        // call.
        m_window.DestroyWindow();
        m_bar.DestroyWindow();
        m_pOwner->DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    // Expected rectangles are built from this rather than from the 200 by 300 given to Create, so
    // they hold whatever part of that size is client area.
    CRect client() const
    {
        CRect rect;
        m_bar.GetClientRect(&rect);
        return rect;
    }
    // Queues the mouse input that follows a press, then presses at `at`: the bar's tracking
    // loop takes the queued messages as it would take real input.
    void press(CPoint at, std::initializer_list<std::pair<UINT, CPoint>> then)
    {
        // The whole sequence must be in the queue before the press goes out, because the press
        // returns only when the tracking loop has ended. A release carries no MK_LBUTTON, as the
        // button is up by then. Negative coordinates such as -5 pass through the 16-bit halves of
        // the LPARAM and mean a point outside the bar.
        for (const auto& [message, point] : then)
            ::PostMessage(m_bar.GetSafeHwnd(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                          MAKELPARAM(point.x, point.y));
        m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }
    void click(CPoint at) { press(at, {{WM_LBUTTONUP, at}}); }
    // A folder of `count` items named "0", "1" ... with images, made current.
    int fillItems(int count)
    {
        // The dragging test calls this once per case, while the image lists live as long as the
        // fixture, so they are created only the first time.
        if (m_small.GetSafeHandle() == nullptr)
        {
            m_small.Create(16, 16, ILC_COLOR32, 0, 1);
            m_large.Create(32, 32, ILC_COLOR32, 0, 1);
        }
        // Kind 1 is the small-icon list and kind 2 the large one.
        m_bar.SetImageList(&m_small, 1);
        m_bar.SetImageList(&m_large, 2);
        // On an empty bar this folder gets index 0 and the next one index 1. Its button then sits
        // above the item area, where the tests reach it at (50, 5).
        m_bar.AddFolder("Other", 0);
        const int nFolder = m_bar.AddFolder("Items", 0);
        for (int i = 0; i < count; ++i)
            m_bar.InsertItem(nFolder, -1, std::to_string(i).c_str(), 0, static_cast<DWORD>(i));
        // Item calls that take no folder work on the current folder, so it must be selected before
        // a test uses them. Selecting also notifies the owner, hence the clearing afterwards: a
        // test then sees only the events it causes itself.
        m_bar.SelectFolder(nFolder);
        m_pOwner->events.clear();
        return nFolder;
    }
    // Paints what is pending, as the screen would (the arrows are decided by the paint).
    void paint()
    {
        // The picture is thrown away; only the side effect of painting is wanted.
        AFX_RENDERED_WINDOW image;
        AfxRenderWindow(&m_bar, image);
    }
    // Joins the item texts of the current folder, so after fillItems(5) an untouched list reads
    // "01234". Each item is one character only up to ten items.
    std::string order() const
    {
        std::string text;
        for (int i = 0; i < m_bar.GetItemCount(); ++i)
            text += m_bar.GetItemText(i).GetString();
        return text;
    }
    // In client coordinates and for the current scroll position, so it has to be asked again after
    // scrolling or switching the icon mode.
    CPoint iconCenter(int nIndex) const
    {
        CRect rect;
        m_bar.GetIconRect(nIndex, rect);
        return rect.CenterPoint();
    }

    COwnerWnd* m_pOwner = nullptr;
    CGfxOutBarCtrl m_bar;
    CStatic m_window;
    // Kept in the fixture so that they outlive fillItems; the bar hands back the very pointers it
    // was given.
    CImageList m_small;
    CImageList m_large;
};
} // namespace

TEST_F(CGfxOutBarCtrlTest, ButtonsAboveAndBelowTheCurrentFolderFrameTheItemArea)
{
    // The bar has no folders yet, and its current index already starts at 1, not 0. Until an owner
    // selects a folder the index need not name an existing one.
    EXPECT_EQ(m_bar.GetSelectedFolder(), 1) << "the owners select a folder after filling";
    for (const char* name : {"A", "B", "C"})
        m_bar.AddFolder(name, 0);
    m_bar.SelectFolder(1);
    const CRect c = client();
    const int H = CGfxOutBarCtrl::kFolderHeight;
    CRect rect;
    ASSERT_TRUE(m_bar.GetFolderRect(0, rect));
    // The top button starts one pixel above the client area, so each button stacked from the top
    // ends one pixel earlier than a multiple of H.
    EXPECT_EQ(rect, CRect(c.left, c.top - 1, c.right, c.top + H - 1));
    ASSERT_TRUE(m_bar.GetFolderRect(1, rect));
    EXPECT_EQ(rect, CRect(c.left, c.top + H - 1, c.right, c.top + 2 * H - 1));
    ASSERT_TRUE(m_bar.GetFolderRect(2, rect));
    // Folders after the current one are stacked against the bottom edge instead, without the
    // one-pixel shift.
    EXPECT_EQ(rect, CRect(c.left, c.bottom - H, c.right, c.bottom));
    EXPECT_FALSE(m_bar.GetFolderRect(3, rect));
    EXPECT_FALSE(m_bar.GetFolderRect(-1, rect));
    m_bar.GetItemAreaRect(rect);
    // The item area takes exactly what is left: from the lower edge of the current folder's button
    // to the upper edge of the next folder's button.
    EXPECT_EQ(rect, CRect(c.left, c.top + 2 * H - 1, c.right, c.bottom - H));

    EXPECT_EQ(m_bar.HitTestFolder(CPoint(10, c.bottom - 3)), 2);
    // A point in the item area belongs to no button and gives -1.
    EXPECT_EQ(m_bar.HitTestFolder(CPoint(10, c.top + 100)), -1);
}

TEST_F(CGfxOutBarCtrlTest, InsertingAtMinusOneOrPastTheEndAppends)
{
    const int nFolder = m_bar.AddFolder("Items", 7);
    // The second insertion at 0 pushes this item down to index 1, which is why the texts look
    // swapped here. Index -1 then lands at 2 and index 99 at 3, each being the end of the list at
    // that moment.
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
        // Data and image were given in step with the final order, so a mix-up of fields while
        // items shift would show here.
        EXPECT_EQ(m_bar.GetItemData(i), static_cast<DWORD>(i + 1));
        EXPECT_EQ(m_bar.GetItemImage(i), i);
    }
    // An index outside the list gives an empty text and zero data instead of failing.
    EXPECT_STREQ(m_bar.GetItemText(4), "");
    EXPECT_EQ(m_bar.GetItemData(-1), 0u);
    EXPECT_FALSE(m_bar.IsValidItem(4));
    EXPECT_EQ(m_bar.GetFolderData(), 7u);
    EXPECT_EQ(m_bar.GetFolderWindow(), nullptr);
}

TEST_F(CGfxOutBarCtrlTest, FolderWindowIsShownOnTheItemAreaOnlyWhileItsFolderIsCurrent)
{
    // Created hidden and with an empty rectangle, so any visibility or size seen later was given
    // by the bar.
    ASSERT_TRUE(m_window.Create("content", WS_CHILD, CRect(0, 0, 0, 0), &m_bar, 5));
    m_bar.AddFolderWindow("Window", &m_window, 0);
    m_bar.AddFolder("Items", 1);
    m_bar.SelectFolder(0);
    EXPECT_TRUE(m_window.GetStyle() & WS_VISIBLE);
    CRect area;
    m_bar.GetItemAreaRect(area);
    CRect rect;
    m_window.GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while the item area is in the bar's client
    // coordinates.
    m_bar.ScreenToClient(&rect);
    EXPECT_EQ(rect, area);

    m_bar.SelectFolder(1);
    EXPECT_FALSE(m_window.GetStyle() & WS_VISIBLE);
    // The window is only hidden; the folder keeps it and can show it again.
    EXPECT_EQ(m_bar.GetFolderWindow(0), &m_window);

    m_bar.SelectFolder(0);
    // Resizes the bar while the window folder is current, so the content window has to be laid out
    // again without a new selection.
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
    // Adding folders and items sent nothing; the selection made by code is reported just like one
    // made by a click.
    ASSERT_EQ(m_pOwner->events.size(), 1u);
    EXPECT_EQ(m_pOwner->events[0], std::make_pair(WPARAM{OBE_FOLDER_SELECTED}, LPARAM{0}));

    // A click on folder B's button at the bottom makes it current.
    CRect rect;
    // With folder A current, B's button lies at the bottom. The click below makes B current and
    // moves that button up under A's, so the rectangle must not be reused.
    ASSERT_TRUE(m_bar.GetFolderRect(1, rect));
    click(rect.CenterPoint());
    EXPECT_EQ(m_bar.GetSelectedFolder(), 1);
    ASSERT_EQ(m_pOwner->events.size(), 2u);
    EXPECT_EQ(m_pOwner->events[1], std::make_pair(WPARAM{OBE_FOLDER_SELECTED}, LPARAM{1}));

    // Pressed and released on the second item.
    m_bar.GetItemRect(1, rect);
    CRect label;
    m_bar.GetLabelRect(1, label);
    const CPoint at = label.CenterPoint();
    EXPECT_EQ(m_bar.HitTestItem(at), 1);
    click(at);
    ASSERT_EQ(m_pOwner->events.size(), 3u);
    EXPECT_EQ(m_pOwner->events[2], std::make_pair(WPARAM{OBE_ITEM_CLICKED}, LPARAM{1}));
    EXPECT_EQ(m_bar.GetSelectedItem(), 1);

    // Released elsewhere: no click.
    press(at, {{WM_LBUTTONUP, CPoint(2, 200)}});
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
    // The first item starts 5 pixels below the top of the item area. Large-icon items then follow
    // with gaps of 8 pixels, small-icon items with gaps of 10.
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
    // Setting the mode again must keep it; the call is a setter and not a toggle.
    m_bar.SetSmallIconMode(TRUE);
    EXPECT_TRUE(m_bar.IsSmallIconMode());
}

TEST_F(CGfxOutBarCtrlTest, ImageListsByKind)
{
    CImageList small;
    CImageList large;
    // SetImageList returns the list it replaces, so the first call for each kind gives null. Kind
    // 3 names no list and gives null as well.
    EXPECT_EQ(m_bar.SetImageList(&small, 1), nullptr);
    EXPECT_EQ(m_bar.SetImageList(&large, 2), nullptr);
    EXPECT_EQ(m_bar.SetImageList(&large, 3), nullptr);
    EXPECT_EQ(m_bar.GetImageList(1), &small);
    EXPECT_EQ(m_bar.GetImageList(2), &large);
    EXPECT_EQ(m_bar.GetImageList(0), nullptr);
    // Null takes the list away, and the previous one is still returned.
    EXPECT_EQ(m_bar.SetImageList(nullptr, 1), &small);
    m_bar.AddFolder("A", 0);
    // The folder was given no list of its own, so the bar's list is returned; FALSE asks for the
    // large one.
    EXPECT_EQ(m_bar.GetFolderImageList(0, FALSE), &large);
}

TEST_F(CGfxOutBarCtrlTest, RemovingAFolderAtOrBeforeTheCurrentOneSelectsTheOneBefore)
{
    // The new selection is the removed index less one, but at least 0. With C (2) current,
    // removing B (1) selects A (0), although C still exists and has moved to 1. Removing a folder
    // after the current one, as in the last case, leaves the selection alone.
    const struct
    {
        int current;
        int removed;
        int after;
    } cases[] = {{2, 2, 1}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}, {1, 2, 1}};
    for (const auto& c : cases)
    {
        // The remaining folders move down after each removal, so index 0 is removed until none is
        // left.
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
    // Index 2 is one past the end, so the call must change nothing and must not add an item.
    m_bar.SetItemText(2, "none");
    EXPECT_STREQ(m_bar.GetItemText(1), "second");
    EXPECT_EQ(m_bar.GetItemData(1), 22u);
    EXPECT_EQ(m_bar.GetItemImage(1), 5);
    m_bar.RemoveItem(7);
    // The removal of index 7 before this does nothing. This one takes out "one", and "second"
    // moves from index 1 to 0.
    m_bar.RemoveItem(0);
    ASSERT_EQ(m_bar.GetItemCount(), 1);
    EXPECT_STREQ(m_bar.GetItemText(0), "second");
    m_bar.SetFolderName(nFolder, "Renamed");
    EXPECT_STREQ(m_bar.GetFolderName(nFolder), "Renamed");

    // The first argument names the flags to clear, the second those to set. OBF_ANIMATE_FOLDERS is
    // in neither and must come through from the bar's creation unchanged.
    m_bar.ModifyBarFlags(OBF_DRAG_ITEMS, OBF_SMALL_ICONS | OBF_REMOVE_ITEMS);
    EXPECT_EQ(m_bar.GetBarFlags(),
              static_cast<DWORD>(OBF_ANIMATE_FOLDERS | OBF_SMALL_ICONS | OBF_REMOVE_ITEMS));
    EXPECT_TRUE(m_bar.IsSmallIconMode());
}

TEST_F(CGfxOutBarCtrlTest, ArrowsShowExactlyWhileItemsAreHiddenAboveOrBelow)
{
    const int nEmpty = m_bar.AddFolder("Empty", 0);
    const int nFull = m_bar.AddFolder("Full", 0);
    // Forty items cannot fit into a bar 300 pixels high, so some stay hidden below.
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
    // The arrows are squares of the system's scroll bar width, set 5 pixels in from the right and
    // the lower or upper edge of the item area. With a width of 17 the centre lies 5 + 8 = 13
    // pixels from both edges.
    const int nSize = ::GetSystemMetrics(SM_CXVSCROLL);
    const CPoint down(area.right - 5 - nSize / 2, area.bottom - 5 - nSize / 2);
    paint();
    // The release is already queued when the press arrives, so the loop ends after a single step.
    click(down);
    EXPECT_EQ(m_bar.GetFirstVisibleItem(), 1);
    EXPECT_FALSE(m_bar.IsDownArrowShown()) << "until the next paint decides again";
    paint();
    EXPECT_TRUE(m_bar.IsUpArrowShown());
    CRect first;
    m_bar.GetItemRect(1, first);
    EXPECT_EQ(first.top, area.top + 5) << "the first visible item heads the item area";

    // With the last item at the top nothing is hidden below, while 39 items are hidden above.
    m_bar.SetFirstVisibleItem(39);
    EXPECT_FALSE(m_bar.IsDownArrowShown());
    EXPECT_TRUE(m_bar.IsUpArrowShown());
    // The mode is already large here; the call still takes the list back to its start.
    m_bar.SetSmallIconMode(FALSE);
    EXPECT_EQ(m_bar.GetFirstVisibleItem(), 0) << "also when the mode does not change";
}

TEST_F(CGfxOutBarCtrlTest, HitTestFindsArrowsButtonsIconsAndLabelsInBothModes)
{
    // Twelve items overflow the item area in both icon modes, so the down arrow has to be there
    // each time.
    fillItems(12);
    for (const BOOL bSmall : {FALSE, TRUE})
    {
        // This also scrolls back to item 0. The second pass relies on it, because the first pass
        // ends with the list scrolled by one.
        m_bar.SetSmallIconMode(bSmall);
        paint();
        SCOPED_TRACE(bSmall ? "small icons" : "large icons");
        int nIndex = -1;
        EXPECT_EQ(m_bar.HitTest(CPoint(50, 5), nIndex), OBHT_FOLDER);
        EXPECT_EQ(nIndex, 0);
        EXPECT_EQ(m_bar.HitTest(iconCenter(2), nIndex), OBHT_ITEM);
        EXPECT_EQ(nIndex, 2);
        CRect label;
        m_bar.GetLabelRect(3, label);
        EXPECT_EQ(m_bar.HitTest(label.CenterPoint(), nIndex), OBHT_ITEM);
        EXPECT_EQ(nIndex, 3);
        CRect area;
        m_bar.GetItemAreaRect(area);
        ASSERT_TRUE(m_bar.IsDownArrowShown());
        const int nSize = ::GetSystemMetrics(SM_CXVSCROLL);
        EXPECT_EQ(m_bar.HitTest(CPoint(area.right - 5 - nSize / 2, area.bottom - 5 - nSize / 2), nIndex),
                  OBHT_DOWNSCROLL);
        // Only the arrow is ruled out, since an item or nothing at all may lie under this point.
        EXPECT_NE(m_bar.HitTest(CPoint(area.right - 5 - nSize / 2, area.top + 5 + nSize / 2), nIndex),
                  OBHT_UPSCROLL)
            << "no up arrow at the top of the list";
        m_bar.SetFirstVisibleItem(1);
        // The up arrow has to be painted into existence before the hit test can find it.
        paint();
        EXPECT_EQ(m_bar.HitTest(CPoint(area.right - 5 - nSize / 2, area.top + 5 + nSize / 2), nIndex),
                  OBHT_UPSCROLL);
        EXPECT_EQ(m_bar.HitTest(iconCenter(1), nIndex), OBHT_ITEM)
            << "scrolled: the first visible item heads";
        EXPECT_EQ(nIndex, 1);
    }
}

TEST_F(CGfxOutBarCtrlTest, FolderPressSelectsOnlyAnotherButtonUnderTheRelease)
{
    for (const char* name : {"A", "B", "C"})
        m_bar.AddFolder(name, 0);
    m_bar.SelectFolder(0);
    m_pOwner->events.clear();
    CRect a;
    CRect c;
    m_bar.GetFolderRect(0, a);
    m_bar.GetFolderRect(2, c);

    click(a.CenterPoint());
    EXPECT_EQ(m_bar.GetSelectedFolder(), 0) << "the current folder's button changes nothing";
    EXPECT_TRUE(m_pOwner->events.empty());

    // Only the place of the release counts: the pointer starts on A, crosses the item area and
    // ends on C, which becomes current with a single event.
    press(a.CenterPoint(), {{WM_MOUSEMOVE, CPoint(5, 150)}, {WM_LBUTTONUP, c.CenterPoint()}});
    EXPECT_EQ(m_bar.GetSelectedFolder(), 2) << "released over another button";
    ASSERT_EQ(m_pOwner->events.size(), 1u);
    EXPECT_EQ(m_pOwner->events[0], std::make_pair(WPARAM{OBE_FOLDER_SELECTED}, LPARAM{2}));
    // The tracking loop takes the mouse capture; left in place, it would keep sending all mouse
    // input to the bar.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(CGfxOutBarCtrlTest, ItemPressSendsAClickOnlyWhenReleasedOverItself)
{
    fillItems(3);
    // Clicking the same item twice must give two events, because an owner may act on each click
    // and not only on a change of selection.
    click(iconCenter(1));
    click(iconCenter(1));
    ASSERT_EQ(m_pOwner->events.size(), 2u) << "also when it is already selected";
    EXPECT_EQ(m_pOwner->events[1], std::make_pair(WPARAM{OBE_ITEM_CLICKED}, LPARAM{1}));

    // Without OBF_DRAG_ITEMS leaving every item does not drag; a release on another item is nothing.
    m_bar.ModifyBarFlags(OBF_DRAG_ITEMS, 0);
    press(iconCenter(0),
          {{WM_MOUSEMOVE, CPoint(-5, -5)}, {WM_MOUSEMOVE, iconCenter(2)}, {WM_LBUTTONUP, iconCenter(2)}});
    EXPECT_EQ(m_pOwner->events.size(), 2u);
    // The press on item 0 was not completed, so the selection stays where the two clicks put it.
    EXPECT_EQ(m_bar.GetSelectedItem(), 1);
    EXPECT_EQ(order(), "012");
}

TEST_F(CGfxOutBarCtrlTest, DraggingAnItemMovesItWhenTheOwnerAgrees)
{
    // A drop onto an item inserts before it, counted in the order before the move. For 1 onto 4,
    // taking 1 out leaves 0234, and placing it before 4 gives 02314. Dropping 0 into the band
    // after the last item gives 12340. A refused drop still has its event, as the owner has to be
    // asked; a drop on the item itself or outside asks nobody.
    const struct
    {
        const char* id;
        int from;
        int to; // -1: the band after the last item, -2: the dragged item itself, -3: outside
        LRESULT answer;
        const char* order;
        bool event;
    } cases[] = {
        {"1 onto 4", 1, 4, 1, "02314", true},      {"3 onto 1", 3, 1, 1, "03124", true},
        {"to the end", 0, -1, 1, "12340", true},   {"refused", 1, 4, 0, "01234", true},
        {"onto itself", 2, -2, 1, "01234", false}, {"outside", 2, -3, 1, "01234", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        while (m_bar.GetFolderCount() > 0)
            m_bar.RemoveFolder(0);
        // Clears all flags, including the small-icon flag left by the previous case, and then
        // allows dragging alone.
        m_bar.ModifyBarFlags(0xFFFFFFFF, OBF_DRAG_ITEMS);
        const int nFolder = fillItems(5);
        m_bar.SetSmallIconMode(TRUE);
        m_pOwner->answer = c.answer;
        CPoint target;
        if (c.to >= 0)
            target = iconCenter(c.to);
        else if (c.to == -2)
            target = iconCenter(c.from);
        else if (c.to == -3)
            target = CPoint(-5, -5);
        else
        {
            CRect last;
            m_bar.GetItemRect(4, last);
            // Four pixels below the last item is past its rectangle but still inside the band that
            // means the end of the list.
            target = CPoint(last.CenterPoint().x, last.bottom + 4);
        }
        // The move to (-5, -5) is what turns the press into a drag: the pointer must first leave
        // all items. The next move places the drop marker, and the release drops there.
        press(iconCenter(c.from),
              {{WM_MOUSEMOVE, CPoint(-5, -5)}, {WM_MOUSEMOVE, target}, {WM_LBUTTONUP, target}});
        EXPECT_EQ(order(), c.order);
        if (c.event)
        {
            ASSERT_EQ(m_pOwner->events.size(), 1u);
            EXPECT_EQ(m_pOwner->events[0].first, WPARAM{OBE_ITEM_DRAGGED});
            ASSERT_EQ(m_pOwner->records.size(), 1u);
            EXPECT_EQ(m_pOwner->records[0].folder, nFolder);
            // The record names the item by its index before the move.
            EXPECT_EQ(m_pOwner->records[0].item, c.from);
        }
        else
            EXPECT_TRUE(m_pOwner->events.empty());
        // The marker has to be gone after each ending, also after a refusal or a release outside.
        EXPECT_EQ(m_bar.GetDropMarker(), -1);
        // The owner lives through all cases, and fillItems clears its events but not its records.
        m_pOwner->events.clear();
        m_pOwner->records.clear();
    }
}

TEST_F(CGfxOutBarCtrlTest, HoldingTheDownArrowScrollsUntilTheLastItemShows)
{
    fillItems(7);
    paint();
    ASSERT_TRUE(m_bar.IsDownArrowShown());
    CRect area;
    m_bar.GetItemAreaRect(area);
    const int nSize = ::GetSystemMetrics(SM_CXVSCROLL);
    CPoint down(area.right - 5 - nSize / 2, area.bottom - 5 - nSize / 2);
    // Timer 2 reads the cursor position of its message: keep the cursor on the arrow.
    CPoint screen(down);
    m_bar.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    // Some displays ignore or adjust the requested position. The scrolling depends on the real
    // cursor, so the test is skipped there rather than failed.
    POINT cursor;
    ::GetCursorPos(&cursor);
    if (cursor.x != screen.x || cursor.y != screen.y)
        GTEST_SKIP() << "the cursor cannot be placed on this display";
    // No release is queued: the press ends by itself when nothing is left to scroll.
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    EXPECT_GT(m_bar.GetFirstVisibleItem(), 0);
    CRect last;
    m_bar.GetItemRect(6, last);
    EXPECT_LE(last.bottom, area.bottom) << "the last item is fully visible";
    // One step back must hide part of the last item again; otherwise the scrolling went further
    // than needed.
    m_bar.SetFirstVisibleItem(m_bar.GetFirstVisibleItem() - 1);
    m_bar.GetItemRect(6, last);
    EXPECT_GT(last.bottom, area.bottom) << "and it stopped at the first step that showed it";
    EXPECT_EQ(::GetCapture(), nullptr);
}

namespace
{
// The entries of the bar's context menu at a point, by id (0 for a separator).
std::vector<UINT> menuAt(CGfxOutBarCtrl& bar, CPoint point, UINT choose = 0)
{
    std::vector<UINT> ids;
    // The hook takes the place of the modal menu, which would otherwise wait for a user. It notes
    // the entries and returns the command to be taken as chosen, with 0 meaning that the menu was
    // dismissed.
    const AFX_TRACKPOPUPMENU_HOOK old = AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND)
        {
            for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                ids.push_back(::GetMenuItemID(hMenu, i));
            return choose;
        });
    bar.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
    // The hook refers to local variables of this function, so the previous one must be back before
    // it returns.
    AfxSetTrackPopupMenuHook(old);
    // The menu posts its command; run it.
    MSG msg;
    // No window is given, so messages for all windows of this thread are taken, among them the
    // command posted by the menu.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
    return ids;
}
} // namespace

TEST_F(CGfxOutBarCtrlTest, ContextMenuEntriesFollowTheFlagsAndTheTarget)
{
    fillItems(2);
    const CPoint item = iconCenter(0);
    const CPoint folder(50, 5);
    const CPoint nothing(-5, -5);
    using V = std::vector<UINT>;
    const V icons{ID_GFX_SMALLICON, ID_GFX_LARGEICON};
    const V stats{0, ID_GFX_NEWSTATISTIC, ID_GFX_LOADSTATISTIC, ID_GFX_SAVESTATISTIC};
    // Joins the groups in menu order; the zeros in them are the separators.
    const auto join = [](std::initializer_list<V> parts)
    {
        V all;
        for (const V& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Removing and renaming use the same two command ids for items and folders; only the flags
    // deciding whether they appear differ. The item flags therefore add nothing on a folder
    // button, and the folder flags nothing on an item. Away from both targets only the icon sizes
    // remain.
    const struct
    {
        const char* id;
        DWORD flags;
        BOOL statistics;
        CPoint at;
        V expected;
    } cases[] = {
        {"item, no flags", 0, FALSE, item, icons},
        {"item, remove", OBF_REMOVE_ITEMS, FALSE, item, join({icons, {0, ID_GFX_REMOVEITEM}})},
        {"item, rename", OBF_RENAME_ITEMS, FALSE, item, join({icons, {0, ID_GFX_RENAMEITEM}})},
        {"item, both", OBF_REMOVE_ITEMS | OBF_RENAME_ITEMS, FALSE, item,
         join({icons, {0, ID_GFX_REMOVEITEM, ID_GFX_RENAMEITEM}})},
        {"item, folder flags", OBF_REMOVE_FOLDERS | OBF_RENAME_FOLDERS, FALSE, item, icons},
        {"folder, both", OBF_REMOVE_FOLDERS | OBF_RENAME_FOLDERS, FALSE, folder,
         join({icons, {0, ID_GFX_REMOVEITEM, ID_GFX_RENAMEITEM}})},
        {"folder, item flags", OBF_REMOVE_ITEMS | OBF_RENAME_ITEMS, FALSE, folder, icons},
        {"nothing, all flags", 1020, FALSE, nothing, icons},
        {"statistics", OBF_RENAME_ITEMS, TRUE, item, join({icons, stats, {0, ID_GFX_RENAMEITEM}})},
    };
    for (const auto& c : cases)
    {
        // Flags set by the previous case are cleared first so that they do not add entries to this
        // one; the small-icon flag is left out of the clearing.
        m_bar.ModifyBarFlags(0xFFFFFFFF & ~static_cast<DWORD>(OBF_SMALL_ICONS), c.flags);
        m_bar.ShowStatisticsCommands(c.statistics);
        EXPECT_EQ(menuAt(m_bar, c.at), c.expected) << c.id;
    }

    // The icon-size commands switch the mode.
    m_bar.ShowStatisticsCommands(FALSE);
    menuAt(m_bar, item, ID_GFX_SMALLICON);
    EXPECT_TRUE(m_bar.IsSmallIconMode());
    menuAt(m_bar, item, ID_GFX_LARGEICON);
    EXPECT_FALSE(m_bar.IsSmallIconMode());
}

TEST_F(CGfxOutBarCtrlTest, RemoveActsOnTheLastRightClickTarget)
{
    fillItems(3);
    // A first argument of 0 clears nothing, so the flags are only added.
    m_bar.ModifyBarFlags(0, OBF_REMOVE_ITEMS | OBF_REMOVE_FOLDERS);
    menuAt(m_bar, iconCenter(1), ID_GFX_REMOVEITEM);
    EXPECT_EQ(order(), "02");
    // The target is remembered beyond the closing of the menu, because the command is posted and
    // runs only afterwards.
    EXPECT_EQ(m_bar.GetLastRightClickKind(), OBHT_ITEM);
    // The same command now hits the button of "Other", so the folder goes and "Items" moves to
    // index 0.
    menuAt(m_bar, CPoint(50, 5), ID_GFX_REMOVEITEM);
    EXPECT_EQ(m_bar.GetFolderCount(), 1);
    EXPECT_STREQ(m_bar.GetFolderName(0), "Items");
}

TEST_F(CGfxOutBarCtrlTest, RenameOffersTheTextAndTakesItOnlyWhenTheOwnerAccepts)
{
    fillItems(2);
    m_bar.ModifyBarFlags(0, OBF_RENAME_ITEMS | OBF_RENAME_FOLDERS);
    // Opens the edit through the menu, replaces its text and ends it. It gives false when no edit
    // appeared or when it did not go away in time, which the callers treat as fatal.
    const auto rename = [&](CPoint at, const char* text, bool bEscape)
    {
        menuAt(m_bar, at, ID_GFX_RENAMEITEM);
        // The edit is a child of the bar with control id 1.
        auto* pEdit = dynamic_cast<CGfxGroupEdit*>(m_bar.GetDlgItem(1));
        if (pEdit == nullptr)
            return false;
        // The handle is taken now because the edit object may no longer exist once the edit has
        // ended; a handle can still be asked about.
        const HWND hEdit = pEdit->GetSafeHwnd();
        pEdit->SetWindowText(text);
        if (bEscape)
        {
            MSG msg{hEdit, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
            // Escape is handled in PreTranslateMessage, which a message loop would normally call,
            // so the test calls it directly.
            EXPECT_TRUE(pEdit->PreTranslateMessage(&msg));
        }
        m_bar.SetFocus(); // the loss of focus ends the edit
        // The edit window does not have to be gone when SetFocus returns, so messages are pumped
        // until it is, for up to five seconds.
        return AfxPumpTestEventsUntil([&] { return !::IsWindow(hEdit); }, 5000) != FALSE;
    };
    const CPoint folder(50, 5);

    m_pOwner->answer = 0;
    ASSERT_TRUE(rename(folder, "Refused", false));
    // The owner saw the new name but answered 0, so the old one must stay.
    EXPECT_STREQ(m_bar.GetFolderName(0), "Other");
    ASSERT_EQ(m_pOwner->records.size(), 1u);
    EXPECT_EQ(m_pOwner->events[0].first, WPARAM{OBE_FOLDER_NAME_EDITED});
    EXPECT_EQ(m_pOwner->records[0].index, 0);
    EXPECT_EQ(m_pOwner->records[0].text, "Refused");

    m_pOwner->answer = 1;
    ASSERT_TRUE(rename(folder, "Accepted", false));
    EXPECT_STREQ(m_bar.GetFolderName(0), "Accepted");

    ASSERT_TRUE(rename(iconCenter(1), "Item one", false));
    EXPECT_EQ(m_pOwner->events.back().first, WPARAM{OBE_ITEM_TEXT_EDITED});
    EXPECT_EQ(m_pOwner->records.back().index, 1);
    EXPECT_STREQ(m_bar.GetItemText(1), "Item one");

    m_pOwner->answer = 0;
    ASSERT_TRUE(rename(iconCenter(0), "Not this", false));
    EXPECT_STREQ(m_bar.GetItemText(0), "0");

    // Neither of the next two edits may reach the owner. The answer is set to 1 so that a text
    // offered by mistake would be taken and show up in the item as well.
    const size_t nBefore = m_pOwner->events.size();
    m_pOwner->answer = 1;
    ASSERT_TRUE(rename(iconCenter(0), "Escaped", true));
    ASSERT_TRUE(rename(iconCenter(0), "", false));
    EXPECT_EQ(m_pOwner->events.size(), nBefore) << "Escape and an empty text offer nothing";
    EXPECT_STREQ(m_bar.GetItemText(0), "0");
}

namespace
{
// A frame that owns its bar, as the program's frames do: closing the frame frees the bar.
class CBarFrame : public CFrameWnd
{
public:
    // A member, so it is destroyed together with the frame object while its own tracking loop is
    // still on the stack.
    CGfxOutBarCtrl bar;
};
} // namespace

TEST_F(CGfxOutBarCtrlTest, ALoopWhoseBarGoesAwayEndsWithoutTouchingIt)
{
    // Symptom: the owner closing during a drag left the loop running on a freed bar.
    auto* pFrame = new CBarFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 400)));
    ASSERT_TRUE(pFrame->bar.Create(WS_VISIBLE, CRect(0, 0, 200, 300), pFrame, 100, OBF_DRAG_ITEMS));
    const int nFolder = pFrame->bar.AddFolder("Items", 0);
    pFrame->bar.InsertItem(nFolder, -1, "one", -1, 0);
    pFrame->bar.InsertItem(nFolder, -1, "two", -1, 0);
    pFrame->bar.SelectFolder(nFolder);
    // Both handles are kept because the objects cannot be asked after the close. The queue holds a
    // move that starts the drag, then the close of the frame, and last a release for a bar that no
    // longer exists.
    const HWND hBar = pFrame->bar.GetSafeHwnd();
    const HWND hFrame = pFrame->GetSafeHwnd();
    CRect label;
    pFrame->bar.GetLabelRect(0, label);
    ::PostMessage(hBar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -5));
    ::PostMessage(hFrame, WM_CLOSE, 0, 0);
    ::PostMessage(hBar, WM_LBUTTONUP, 0, MAKELPARAM(-5, -5));
    ::SendMessage(hBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(label.CenterPoint().x, label.CenterPoint().y));
    // Reaching this line already shows that the loop ended; IsWindow may be asked about a handle
    // whose window is gone.
    EXPECT_FALSE(::IsWindow(hBar));
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(CGfxOutBarCtrlTest, StatisticsCommandsGoToTheParentFrame)
{
    fillItems(1);
    m_bar.ShowStatisticsCommands(TRUE);
    // Each pass opens the menu and picks one entry; the posted command has been dispatched by the
    // time menuAt returns, so the recorded order is the order of picking.
    for (UINT nID : {ID_GFX_NEWSTATISTIC, ID_GFX_LOADSTATISTIC, ID_GFX_SAVESTATISTIC})
        menuAt(m_bar, iconCenter(0), nID);
    EXPECT_EQ(m_pOwner->commands,
              (std::vector<UINT>{ID_GFX_NEWSTATISTIC, ID_GFX_LOADSTATISTIC, ID_GFX_SAVESTATISTIC}));
}

TEST_F(CGfxOutBarCtrlTest, HoverMarksButtonsAndItemsButNeverTheWobblingSelectedItem)
{
    fillItems(3);
    // No button is held, so this is a plain hover and starts no press.
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(50, 5));
    EXPECT_EQ(m_bar.GetHotFolder(), 0);
    EXPECT_EQ(m_bar.GetHotItem(), -1);
    const CPoint item = iconCenter(1);
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(item.x, item.y));
    // Only one mark exists at a time: reaching an item takes it off the folder button.
    EXPECT_EQ(m_bar.GetHotFolder(), -1);
    EXPECT_EQ(m_bar.GetHotItem(), 1);

    // Set before the click, so item 1 is already selected and animated when the next move arrives.
    // Hovering it then gives no mark, while item 2 still gets one.
    m_bar.SetAnimationInterval(200);
    click(item);
    EXPECT_EQ(m_bar.GetSelectedItem(), 1);
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(item.x, item.y));
    EXPECT_EQ(m_bar.GetHotItem(), -1) << "the selected item wobbles instead";
    const CPoint other = iconCenter(2);
    m_bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(other.x, other.y));
    EXPECT_EQ(m_bar.GetHotItem(), 2);
    m_bar.SetAnimationInterval(0);

    // Timer 1 clears the marks once the cursor has left the bar.
    CPoint outside(client().right + 50, client().bottom + 50);
    m_bar.ClientToScreen(&outside);
    ::SetCursorPos(outside.x, outside.y);
    // Timer messages arrive only while messages are pumped. Item 2 was marked before, so -1 shows
    // that the timer cleared it without any further mouse move.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return m_bar.GetHotItem() == -1; }, 5000));
}

TEST_F(CGfxOutBarCtrlTest, SmallIconItemEditGrowsOnlyToTheRightUpToTheEdge)
{
    fillItems(2);
    m_bar.SetSmallIconMode(TRUE);
    m_bar.ModifyBarFlags(0, OBF_RENAME_ITEMS);
    menuAt(m_bar, iconCenter(0), ID_GFX_RENAMEITEM);
    auto* pEdit = dynamic_cast<CGfxGroupEdit*>(m_bar.GetDlgItem(1));
    ASSERT_NE(pEdit, nullptr);
    EXPECT_TRUE(pEdit->m_bSingleLine);
    CRect before;
    pEdit->GetWindowRect(&before);
    // Sixty wide letters need more room than the bar has, so the edit must run into its limit on
    // the right.
    for (int i = 0; i < 60; ++i)
        pEdit->SendMessage(WM_CHAR, 'w', 1);
    CRect after;
    pEdit->GetWindowRect(&after);
    m_bar.ScreenToClient(&before);
    m_bar.ScreenToClient(&after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.Height(), before.Height()) << "a single-line edit does not grow downwards";
    EXPECT_EQ(after.right, client().right - 1) << "stops one pixel short of the bar's edge";
    const HWND hEdit = pEdit->GetSafeHwnd();
    // The owner refuses the long text. Waiting for the edit to close keeps it from still being
    // open when TearDown destroys the bar.
    m_pOwner->answer = 0;
    m_bar.SetFocus();
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return !::IsWindow(hEdit); }, 5000));
}

TEST_F(CGfxOutBarCtrlTest, DropMarkerFollowsTheDragOverItemsAndTheBandAfterTheLast)
{
    fillItems(4);
    m_bar.SetSmallIconMode(TRUE);
    // Lets OnProbe read this bar's marker.
    m_pOwner->pBar = &m_bar;
    CRect last;
    m_bar.GetItemRect(3, last);
    const CPoint after(last.CenterPoint().x, last.bottom + 4);
    // The loop dispatches what is not its own input: a probe message reads the marker mid-drag.
    const HWND hBar = m_bar.GetSafeHwnd();
    const HWND hOwner = m_pOwner->GetSafeHwnd();
    const auto move = [&](CPoint p) { ::PostMessage(hBar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y)); };
    // Moves and probes are queued alternately and taken in that order, so each probe sees the
    // marker left by the move just before it.
    move(CPoint(-5, -5));
    ::PostMessage(hOwner, WM_APP, 0, 0);
    move(iconCenter(2));
    ::PostMessage(hOwner, WM_APP, 0, 0);
    move(after);
    ::PostMessage(hOwner, WM_APP, 0, 0);
    move(CPoint(-5, -5));
    ::PostMessage(hOwner, WM_APP, 0, 0);
    ::PostMessage(hBar, WM_LBUTTONUP, 0, MAKELPARAM(-5, -5));
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(iconCenter(0).x, iconCenter(0).y));
    // Outside there is no marker, over item 2 it is 2, and below the last of four items it is 4,
    // the item count. Leaving the bar again takes it away, so the release there drops nothing.
    EXPECT_EQ(m_pOwner->markers, (std::vector<int>{-1, 2, 4, -1}));
    EXPECT_EQ(m_bar.GetDropMarker(), -1);

    // The bands: before the first item, between items (8 lower in small-icon mode), after the last.
    CRect area;
    m_bar.GetItemAreaRect(area);
    CRect first;
    CRect third;
    m_bar.GetItemRect(0, first);
    m_bar.GetItemRect(2, third);
    CRect band;
    // The return value tells the kind of band: 0 before the first item, 1 between two items, 2
    // after the last.
    EXPECT_EQ(m_bar.GetDropMarkerRect(0, band), 0);
    // Five pixels high and 2 pixels in from both sides of the item area. As the first item starts
    // 5 pixels down, the band runs from 3 to 8 pixels below the area's top.
    EXPECT_EQ(band, CRect(area.left + 2, first.top - 2, area.right - 2, first.top + 3));
    EXPECT_EQ(m_bar.GetDropMarkerRect(2, band), 1);
    // With the shift of 8 the band runs from 5 pixels above the third item's top to 4 below it.
    EXPECT_EQ(band, CRect(area.left + 2, third.top - 13 + 8, area.right - 2, third.top - 4 + 8));
    EXPECT_EQ(m_bar.GetDropMarkerRect(4, band), 2);
    // Index 4 equals the item count and names the place after the last item. Its band begins 6
    // pixels below that item and is 5 pixels high.
    EXPECT_EQ(band, CRect(area.left + 2, last.bottom + 6, area.right - 2, last.bottom + 11));
}
