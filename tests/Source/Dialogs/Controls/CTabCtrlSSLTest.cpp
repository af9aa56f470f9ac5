// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tab control with dialog pages: pages from child templates and from the caller,
// the neighbour that becomes current when the current tab goes, a caller's page that outlives
// its tab, each page's focus, the refused templates, and commands passed on to the dialog.
#include "Dialogs/Controls/ATabCtrl.h"
#include "Dialogs/Controls/CTabCtrlSSL.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CResourceScript.h"
#include "ui/WinControls.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Registers small dialog templates from this text, opens a holder dialog from one of them and puts
// a recording tab control on it. Pages come from template 9201 or from a page object of the test,
// and become children of the tab control. Commands travel from a page's control up to the holder,
// which lists their ids, while the tab control's hooks log pages that come and go. The templates
// must be registered before the holder is created, and the holder must exist before the tabs.
const char* const kTemplates = R"(
9201 DIALOGEX 0, 0, 120, 60
STYLE WS_CHILD
FONT 8, "MS Sans Serif"
BEGIN
    EDITTEXT        601, 5, 5, 100, 14
    EDITTEXT        602, 5, 25, 100, 14
    PUSHBUTTON      "Apply", 603, 5, 42, 50, 14
END
9202 DIALOGEX 0, 0, 120, 60
STYLE WS_CHILD | WS_CAPTION
CAPTION "Captioned"
FONT 8, "MS Sans Serif"
BEGIN
    EDITTEXT        611, 5, 5, 100, 14
END
9203 DIALOGEX 0, 0, 120, 60
STYLE WS_POPUP
FONT 8, "MS Sans Serif"
BEGIN
END
9204 DIALOGEX 0, 0, 120, 60
STYLE WS_CHILD | WS_VISIBLE
FONT 8, "MS Sans Serif"
BEGIN
END
9205 DIALOGEX 0, 0, 120, 60
STYLE WS_CHILD | DS_MODALFRAME
FONT 8, "MS Sans Serif"
BEGIN
END
9209 DIALOGEX 0, 0, 260, 160
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Pages"
FONT 8, "MS Sans Serif"
BEGIN
END
)";

// The dialog that holds the tab control; records the commands the pages pass on.
class CHolderDialog : public CDialog
{
public:
    CHolderDialog() : CDialog(9209) {}
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Only the low word, the control or command id, is kept. Notifications of edit fields
        // arrive here as well, so the tests search this list for an id instead of comparing it
        // whole.
        commands.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

// A tab control that records its hooks.
class CRecordingTabs : public ATabCtrl
{
public:
    std::vector<std::string> events;

protected:
    BOOL PageAdded(int nIndex, int nPageId) override
    {
        events.push_back("added " + std::to_string(nIndex) + "/" + std::to_string(nPageId));
        return TRUE;
    }
    void PageRemoving(int nIndex, int nPageId) override
    {
        events.push_back("removing " + std::to_string(nIndex) + "/" + std::to_string(nPageId));
    }
};

class CTabCtrlSSLTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        // Has to come before holder.Create, since template 9209 is defined in this script.
        AfxAddResourceScript(kTemplates, "pages.rc");
        ASSERT_TRUE(holder.Create(9209));
        // Template 9209 has no WS_VISIBLE, and IsWindowVisible is true only when the parents are
        // visible too; without this call the page visibility checks would fail.
        holder.ShowWindow(SW_SHOW);
        ASSERT_TRUE(
            tabs.Create(WS_CHILD | WS_VISIBLE | TCS_OWNERDRAWFIXED, CRect(5, 5, 400, 240), &holder, 700));
    }
    void TearDown() override
    {
        // The holder's window goes before the base class tears down, and takes the tab control's
        // window with it. The handle is null if SetUp stopped before creating it.
        if (holder.GetSafeHwnd())
            holder.DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    CHolderDialog holder;
    CRecordingTabs tabs;
};
} // namespace

TEST_F(CTabCtrlSSLTest, FirstPageShowsAtOnceLaterOnesWhenChosen)
{
    ASSERT_EQ(tabs.AddPage("One", 11, 9201U), 0);
    ASSERT_EQ(tabs.AddPage("Two", 22, 9201U), 1);
    EXPECT_EQ(tabs.GetPageCount(), 2);
    EXPECT_EQ(tabs.GetCurrentPage(), 0);
    EXPECT_TRUE(tabs.GetPage(0)->IsWindowVisible());
    EXPECT_FALSE(tabs.GetPage(1)->IsWindowVisible());
    EXPECT_EQ(tabs.GetPage(0)->GetParent(), &tabs);
    EXPECT_TRUE(tabs.GetPage(0)->IsKindOf(RUNTIME_CLASS(CTabPageSSL)));

    // The page lies inside the tabs' strip and frame.
    CRect page, client;
    tabs.GetPage(0)->GetWindowRect(&page);
    tabs.ScreenToClient(&page);
    tabs.GetClientRect(&client);
    // The page keeps 4 pixels from the left, right and bottom edges; its top lies lower because
    // the row of tabs is above it.
    EXPECT_EQ(page.left, 4);
    EXPECT_EQ(page.right, client.right - 4);
    EXPECT_GT(page.top, 4);
    EXPECT_EQ(page.bottom, client.bottom - 4);

    ASSERT_TRUE(tabs.ShowPage(1));
    EXPECT_FALSE(tabs.GetPage(0)->IsWindowVisible());
    EXPECT_TRUE(tabs.GetPage(1)->IsWindowVisible());

    CString title;
    EXPECT_TRUE(tabs.GetPageTitle(1, title));
    EXPECT_EQ(title, "Two");
    EXPECT_TRUE(tabs.SetPageTitle(1, "Second"));
    EXPECT_TRUE(tabs.GetPageTitle(1, title));
    EXPECT_EQ(title, "Second");
    EXPECT_EQ(tabs.FindPageId(22), 1);
    // SetPageId returns the id it replaces, here 22.
    EXPECT_EQ(tabs.SetPageId(1, 23), 22);
    EXPECT_EQ(tabs.GetPageId(1), 23);
    EXPECT_EQ(tabs.FindPageId(22), -1);
    // Indexes at or beyond the count.
    EXPECT_FALSE(tabs.GetPageTitle(2, title));
    EXPECT_EQ(tabs.GetPageId(2), -1);
    EXPECT_EQ(tabs.SetPageId(2, 5), -1);
    EXPECT_EQ(tabs.GetPage(2), nullptr);
    EXPECT_FALSE(tabs.ShowPage(2));
    EXPECT_FALSE(tabs.RemovePage(2));
    // The refused RemovePage(2) must not reach the hook, so the log holds just the two additions.
    EXPECT_EQ(tabs.events, (std::vector<std::string>{"added 0/11", "added 1/22"}));
}

TEST_F(CTabCtrlSSLTest, RemovingTheCurrentTabSelectsTheRightNeighbour)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(tabs.AddPage("Page", 100 + i, 9201U), i);
    // Kept as a pointer, because the removal below moves this page from index 2 to index 1.
    CWnd* third = tabs.GetPage(2);
    ASSERT_TRUE(tabs.ShowPage(1));
    ASSERT_TRUE(tabs.RemovePage(1));
    EXPECT_EQ(tabs.GetPageCount(), 2);
    // The current index stays 1 but now means another page: ids 100, 101, 102 became 100, 102.
    EXPECT_EQ(tabs.GetCurrentPage(), 1);
    EXPECT_EQ(tabs.GetPage(1), third);
    EXPECT_EQ(tabs.GetPageId(1), 102);
    EXPECT_TRUE(third->IsWindowVisible());

    // The current last tab: the one before it.
    for (int i = 0; i < 1; ++i)
        tabs.AddPage("Page", 103, 9201U);
    ASSERT_EQ(tabs.GetPageCount(), 3);
    // The pages are now 100, 102 and 103. Page 103 has no right neighbour, so removing it must
    // bring back 102 at index 1.
    CWnd* middle = tabs.GetPage(1);
    ASSERT_TRUE(tabs.ShowPage(2));
    ASSERT_TRUE(tabs.RemovePage(2));
    EXPECT_EQ(tabs.GetCurrentPage(), 1);
    EXPECT_EQ(tabs.GetPage(1), middle);
    EXPECT_TRUE(middle->IsWindowVisible());
    // The hook is given the index the page had before it went: 2, although only two pages are
    // left.
    EXPECT_EQ(tabs.events.back(), "removing 2/103");
}

TEST_F(CTabCtrlSSLTest, ACallersPageOutlivesItsTab)
{
    CTabPageSSL own(9201, &holder);
    // Created under the holder, so the GetParent check below shows that AddPage moved the page to
    // the tab control.
    ASSERT_TRUE(own.Create(9201U, &holder));
    ASSERT_EQ(tabs.AddPage("Mine", 1, &own), 0);
    ASSERT_EQ(tabs.AddPage("Made", 2, 9201U), 1);
    EXPECT_EQ(own.GetParent(), &tabs);
    // The page object lives on the stack, so the tab control may destroy its window but must not
    // delete the object.
    ASSERT_TRUE(tabs.RemovePage(0));
    EXPECT_EQ(own.GetSafeHwnd(), nullptr); // its window went, the object is still ours
    EXPECT_EQ(tabs.GetPageCount(), 1);
    EXPECT_EQ(tabs.GetPageId(0), 2);
    // The cast picks the overload that takes a page object; a null page is refused and adds no
    // tab.
    EXPECT_EQ(tabs.AddPage("None", 3, static_cast<CTabPageSSL*>(nullptr)), -1);
    EXPECT_EQ(tabs.GetPageCount(), 1);
}

TEST_F(CTabCtrlSSLTest, EachPageGetsBackTheFocusItHadWhenLeft)
{
    ASSERT_EQ(tabs.AddPage("One", 1, 9201U), 0);
    ASSERT_EQ(tabs.AddPage("Two", 2, 9201U), 1);
    // The second edit, not the first, so that a restored focus differs from the default, which
    // goes to the page's first child, 601.
    CWnd* secondEditOfOne = tabs.GetPage(0)->GetDlgItem(602);
    ASSERT_NE(secondEditOfOne, nullptr);
    secondEditOfOne->SetFocus();
    ASSERT_TRUE(tabs.ShowPage(1));
    EXPECT_EQ(::GetFocus(), tabs.GetPage(1)->GetDlgItem(601)->GetSafeHwnd()); // its first child
    ASSERT_TRUE(tabs.ShowPage(0));
    EXPECT_EQ(::GetFocus(), secondEditOfOne->GetSafeHwnd());

    // Through the tabs as the user switches them.
    NMHDR hdr = {tabs.GetSafeHwnd(), 700, static_cast<UINT>(TCN_SELCHANGING)};
    // The test plays the control's part and notifies the parent itself, in the order of a user's
    // switch: TCN_SELCHANGING while the old tab is still current, then the new selection, then
    // TCN_SELCHANGE.
    holder.SendMessage(WM_NOTIFY, 700, reinterpret_cast<LPARAM>(&hdr));
    tabs.SetCurSel(1);
    hdr.code = static_cast<UINT>(TCN_SELCHANGE);
    holder.SendMessage(WM_NOTIFY, 700, reinterpret_cast<LPARAM>(&hdr));
    EXPECT_TRUE(tabs.GetPage(1)->IsWindowVisible());
    EXPECT_FALSE(tabs.GetPage(0)->IsWindowVisible());
    hdr.code = static_cast<UINT>(TCN_SELCHANGING);
    holder.SendMessage(WM_NOTIFY, 700, reinterpret_cast<LPARAM>(&hdr));
    tabs.SetCurSel(0);
    hdr.code = static_cast<UINT>(TCN_SELCHANGE);
    holder.SendMessage(WM_NOTIFY, 700, reinterpret_cast<LPARAM>(&hdr));
    EXPECT_EQ(::GetFocus(), secondEditOfOne->GetSafeHwnd());
}

TEST_F(CTabCtrlSSLTest, TemplatesThatAreNoChildPagesAreRefused)
{
    const struct
    {
        UINT id;
        const char* why;
    } refused[] = {
        {9202, "caption"}, {9203, "popup"}, {9204, "visible"}, {9205, "modal frame"}, {9299, "missing"}};
    // The usable template 9201 has plain WS_CHILD; 9202, 9204 and 9205 each add one unwanted
    // style, and 9203 is a popup instead of a child. The count checked after the loop shows that a
    // refusal leaves no empty tab behind.
    for (const auto& c : refused)
        EXPECT_EQ(tabs.AddPage("Bad", 1, c.id), -1) << c.why;
    EXPECT_EQ(tabs.GetPageCount(), 0);
    // A FONT statement in a template sets DS_SETFONT, so this bit must not cause a refusal.
    EXPECT_TRUE(CTabCtrlSSL::IsChildTemplateStyle(WS_CHILD | DS_SETFONT));
}

TEST_F(CTabCtrlSSLTest, PageCommandsReachTheHoldingDialog)
{
    ASSERT_EQ(tabs.AddPage("One", 1, 9201U), 0);
    CWnd* apply = tabs.GetPage(0)->GetDlgItem(603);
    ASSERT_NE(apply, nullptr);
    // BM_CLICK makes the button send WM_COMMAND to its parent, the page; the holder sees 603 only
    // if it is passed on from there.
    apply->SendMessage(BM_CLICK);
    EXPECT_NE(std::find(holder.commands.begin(), holder.commands.end(), 603u), holder.commands.end());
    // Enter and Escape do not close a page.
    tabs.GetPage(0)->SendMessage(WM_COMMAND, IDOK, 0);
    // Reads the page's own style bit, because IsWindowVisible would also depend on the holder,
    // which receives IDOK too and hands it to CDialog.
    EXPECT_TRUE(tabs.GetPage(0)->GetStyle() & WS_VISIBLE);
    EXPECT_NE(std::find(holder.commands.begin(), holder.commands.end(), static_cast<UINT>(IDOK)),
              holder.commands.end());
}

TEST_F(CTabCtrlSSLTest, IconsGoToTheirTabsAndDestroyingDeletesOwnedPages)
{
    tabs.AddTabIcon(5197);
    tabs.AddTabIcon(5198);
    ASSERT_EQ(tabs.AddPage("One", 1, 9201U), 0);
    ASSERT_EQ(tabs.AddPage("Two", 2, 9201U), 1);
    EXPECT_EQ(tabs.GetIconCount(), 2);
    TCITEM item = {};
    item.mask = TCIF_IMAGE;
    ASSERT_TRUE(tabs.GetItem(1, &item));
    // Icons are matched by order of adding: the second icon, image 1, belongs to the second page.
    EXPECT_EQ(item.iImage, 1);
    tabs.DestroyWindow();
    // Page One is the last to go, still at index 0. Removal from the front would have moved page
    // Two to index 0 and ended with "removing 0/2".
    EXPECT_EQ(tabs.events.back(), "removing 0/1");
}
