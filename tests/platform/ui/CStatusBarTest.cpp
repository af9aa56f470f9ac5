// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the status bar: indicator panes from the string table and their update handlers,
// the key-state panes, prompts of highlighted menu items and "Ready", pane texts and styles.
#include "BarsTestSupport.h"

#include "ui/WinMenu.h"
#include "ui/WindowFunctions.h"

// Pane 1 starts with its text from the string table and changes only when its update handler runs
// at idle.
TEST_F(BarsTest, IndicatorPanesTakeTheirTextsAndFollowTheirUpdateHandlers)
{
    CStatusBar& status = m_pFrame->m_wndStatusBar;
    ASSERT_EQ(status.GetCount(), 4);
    EXPECT_EQ(status.CommandToIndex(ID_INDICATOR_CAPS), 2);
    EXPECT_EQ(status.GetPaneText(2), "CAP");
    EXPECT_EQ(status.GetPaneText(1), "MODE");
    // Runs the update handlers; before this the pane still shows "MODE".
    Idle();
    EXPECT_EQ(status.GetPaneText(1), "INS");
    // Changing the member alone redraws nothing; the new text arrives with the next idle pass.
    m_pFrame->m_strMode = "OVR";
    Idle();
    EXPECT_EQ(status.GetPaneText(1), "OVR");
    // The message pane stretches over the room the indicators leave.
    CRect rectClient;
    status.GetClientRect(&rectClient);
    CRect rect0;
    CRect rectLast;
    status.GetItemRect(0, &rect0);
    status.GetItemRect(3, &rectLast);
    EXPECT_TRUE(status.GetPaneStyle(0) & SBPS_STRETCH);
    EXPECT_GT(rect0.Width(), rectClient.Width() / 2);
    EXPECT_LE(rectLast.right, rectClient.right);
    // Together with the check above, this puts the last pane within 10 pixels of the right edge,
    // so the stretching pane has really pushed the others over.
    EXPECT_GT(rectLast.right, rectClient.right - 10);
}

// Takes the expected state from the system instead of assuming it, so the test holds whichever way
// the keys stood at the start.
TEST_F(BarsTest, KeyStatePanesAreOnExactlyWhileTheirKeyIsToggled)
{
    CStatusBar& status = m_pFrame->m_wndStatusBar;
    struct Case
    {
        const char* key;
        int vk;
        UINT nPane;
    };
    for (const Case& c :
         {Case{"CapsLock", VK_CAPITAL, ID_INDICATOR_CAPS}, Case{"NumLock", VK_NUMLOCK, ID_INDICATOR_NUM}})
    {
        const int nIndex = status.CommandToIndex(c.nPane);
        // Two presses visit both the on and the off state and leave the key as it was found.
        for (int round = 0; round < 2; ++round)
        {
            ASSERT_TRUE(AfxTestKeyPress(&m_pFrame->m_wndView, c.key)) << c.key;
            Idle();
            // The low bit of GetKeyState is the toggle; the high bit would only say whether the
            // key is held down.
            const bool bOn = (::GetKeyState(c.vk) & 1) != 0;
            // An indicator that is off is a disabled pane, so the style bit is the opposite of the
            // key state.
            EXPECT_EQ((status.GetPaneStyle(nIndex) & SBPS_DISABLED) == 0, bOn) << c.key << " round " << round;
        }
    }
}

TEST_F(BarsTest, HighlightedMenuItemShowsItsPromptAndClosingTheMenuShowsReady)
{
    CStatusBar& status = m_pFrame->m_wndStatusBar;
    AfxPumpTestEvents(1); // the idle message posted at creation
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    HMENU hMenu = ::CreatePopupMenu();
    // The low word of wParam is the command whose prompt is wanted, and the high word holds the
    // menu flags.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_BAR_RUN, MF_STRING), reinterpret_cast<LPARAM>(hMenu));
    EXPECT_EQ(status.GetPaneText(0), "Run the thing");
    CString text;
    status.GetWindowText(text);
    // The bar's window text and pane 0 are the same text.
    EXPECT_EQ(text, "Run the thing");
    // Flags of 0xFFFF with a null menu are how Windows says that the menu has closed.
    m_pFrame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(status.GetPaneText(0), "Ready");
    ::DestroyMenu(hMenu);
}

TEST_F(BarsTest, PaneTextAndPaneInfoAreKeptAndShapeThePanes)
{
    CStatusBar& status = m_pFrame->m_wndStatusBar;
    EXPECT_TRUE(status.SetPaneText(1, "Line 12"));
    EXPECT_EQ(status.GetPaneText(1), "Line 12");
    // The bar has four panes, so index 9 is refused and nothing is stored.
    EXPECT_FALSE(status.SetPaneText(9, "nowhere"));

    status.SetPaneInfo(1, ID_PANE_MODE, SBPS_NORMAL, 150);
    UINT nID = 0;
    UINT nStyle = 0;
    int cx = 0;
    status.GetPaneInfo(1, nID, nStyle, cx);
    EXPECT_EQ(nID, ID_PANE_MODE);
    EXPECT_EQ(nStyle, static_cast<UINT>(SBPS_NORMAL));
    EXPECT_EQ(cx, 150);
    CRect rect;
    status.GetItemRect(1, &rect);
    // The pane rectangle may be a little wider than the 150 asked for, because of borders, so a
    // range is checked.
    EXPECT_GE(rect.Width(), 150);
    EXPECT_LE(rect.Width(), 160);

    // Two stretching panes share the room; a pane that stops stretching gives its share back.
    status.SetPaneInfo(1, ID_PANE_MODE, SBPS_STRETCH, 50);
    CRect rect0;
    CRect rect1;
    status.GetItemRect(0, &rect0);
    status.GetItemRect(1, &rect1);
    // Equal shares are compared loosely, since the panes need not come out at exactly the same
    // width.
    EXPECT_NEAR(rect0.Width(), rect1.Width(), 60);
    // Replacing the style drops SBPS_STRETCH but keeps the width of 50 set above, so the pane
    // shrinks back to about that, under 70 with its borders.
    status.SetPaneStyle(1, SBPS_POPOUT);
    EXPECT_EQ(status.GetPaneStyle(1), static_cast<UINT>(SBPS_POPOUT));
    status.GetItemRect(1, &rect1);
    EXPECT_LT(rect1.Width(), 70);
}
