// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the main frame's own bars after a whole start of the program: the toolbars' button
// images, the status bar's panes, the field chooser, the transfer manager and its settings, and
// the bottom row of docking bars.
#include "MainFrameTestSupport.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Ftp/CTransferManagerDlg.h"

#include "core/AfxRes.h"
#include "ui/CClientDC.h"
#include "ui/CDockBar.h"
#include "ui/CMiniDockFrameWnd.h"
#include "ui/CToolBarCtrl.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"

namespace
{
using CMainFrameBarsTest = StartedProgramTest;

// Number of pixels of button image nImage that are not the background it was drawn over.
int DrawnPixels(CWnd* pWnd, CImageList* pList, int nImage)
{
    // The background colour that marks an untouched pixel. An image pixel of exactly this colour
    // would be missed in the count.
    const COLORREF kMarker = RGB(1, 2, 3);
    CClientDC screen(pWnd);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap target;
    target.CreateCompatibleBitmap(&screen, 18, 18);
    CBitmap* pOld = dc.SelectObject(&target);
    dc.FillSolidRect(0, 0, 18, 18, kMarker);
    // Transparent drawing leaves the masked pixels alone, so they keep the marker colour and are
    // not counted.
    pList->Draw(&dc, nImage, CPoint(0, 0), ILD_TRANSPARENT);
    int nDrawn = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x)
            nDrawn += dc.GetPixel(x, y) != kMarker ? 1 : 0;
    // The bitmap must leave the device context here: target is declared after dc and is therefore
    // destroyed before it, while it would still be selected.
    dc.SelectObject(pOld);
    return nDrawn;
}
} // namespace

// Draws the image of each button off screen and counts what it paints. An empty image and one that
// fills its whole cell both fail.
TEST_F(CMainFrameBarsTest, EveryToolBarButtonShowsAPictureFromItsBitmap)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    for (UINT nID : {99u, 317u, 277u, 350u})
    {
        AToolBar* pBar = pFrame->GetToolBar(nID);
        ASSERT_NE(pBar, nullptr) << nID;
        CImageList* pList = pBar->GetToolBarCtrl().GetImageList();
        ASSERT_NE(pList, nullptr) << nID;
        int nButtons = 0;
        for (int i = 0; i < pBar->GetCount(); ++i)
        {
            UINT nCmd = 0, nStyle = 0;
            int iImage = -1;
            pBar->GetButtonInfo(i, nCmd, nStyle, iImage);
            // Separators have no picture, so they are neither drawn nor counted. nButtons is then
            // the number of images the list should hold.
            if (nStyle & TBBS_SEPARATOR)
                continue;
            ++nButtons;
            // Checked before drawing: an index past the end of the list names no image to count.
            ASSERT_LT(iImage, pList->GetImageCount()) << "toolbar " << nID << " button " << i;
            EXPECT_GT(DrawnPixels(pFrame, pList, iImage), 20) << "toolbar " << nID << " button " << i;
            // The cell has 18 * 18 = 324 pixels. A count of 324 would mean that the white
            // background was painted too.
            EXPECT_LT(DrawnPixels(pFrame, pList, iImage), 18 * 18) << "white stays transparent: " << nID;
        }
        EXPECT_GT(nButtons, 0) << nID;
        EXPECT_EQ(pList->GetImageCount(), nButtons) << "one image per button: toolbar " << nID;
    }
    // The window goes while app still exists, as app is destroyed at the end of the test body.
    pFrame->DestroyWindow();
}

TEST_F(CMainFrameBarsTest, StatusBarHasTheMainWindowsPanes)
{
    CTarvikApp app;
    // Asked before InitInstance, when the application must answer null instead of reaching through
    // a frame it does not have.
    EXPECT_EQ(app.GetStatusBar(), nullptr) << "no main frame yet";
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    AStatusBar* pBar = pFrame->GetStatusBar();
    EXPECT_EQ(app.GetStatusBar(), pBar);
    ASSERT_EQ(pBar->GetCount(), 6);
    // The panes from left to right. The position in this array is the pane index used in the loop
    // and in the checks after it.
    const UINT ids[6] = {ID_SEPARATOR, 1525, 282, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    const COLORREF kGrey = RGB(225, 225, 225);
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(pBar->GetItemID(i), ids[i]) << "pane " << i;
        const DWORD dwMode = i == 0 ? PaneModeText : i == 1 ? 0x20400000 : 0x100005;
        EXPECT_EQ(pBar->GetMode(i), dwMode) << "pane " << i;
        // Pane 0 has its own colours, which are checked after the loop.
        if (i == 0)
            continue;
        // TRUE and FALSE pick the two states of a pane. Both have the same grey, so a change of
        // state does not change the background.
        EXPECT_EQ(pBar->GetBkColor(i, TRUE), kGrey) << "pane " << i;
        EXPECT_EQ(pBar->GetBkColor(i, FALSE), kGrey) << "pane " << i;
    }
    EXPECT_TRUE(pBar->GetPaneStyle(0) & SBPS_STRETCH);
    EXPECT_NE(pBar->GetBkColor(0, TRUE), kGrey) << "the message pane keeps its own look";
    // Pane 1 holds the names of two pictures. The TRUE state carries the OFF name and the FALSE
    // state the ON name.
    EXPECT_STREQ(pBar->GetXPaneInfo(1).GetText(TRUE), "IDB_RECORD_OFF");
    EXPECT_STREQ(pBar->GetXPaneInfo(1).GetText(FALSE), "IDB_RECORD_ON");
    pFrame->DestroyWindow();
}

TEST_F(CMainFrameBarsTest, EditorFileLoadsShowTheirProgressInTheStatusBar)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    AStatusBar* pBar = pFrame->GetStatusBar();
    // The setter returns the pointer it replaces, which is used here to read it: install null,
    // keep the old pointer, and put it back. The second call comes before the assertion, so the
    // display is restored in either case.
    const CCrystalTextBuffer::LoadProgress* pProgress = CCrystalTextBuffer::SetLoadProgress(nullptr);
    CCrystalTextBuffer::SetLoadProgress(pProgress);
    ASSERT_NE(pProgress, nullptr) << "the main frame installs the display of loads";
    EXPECT_FALSE(pProgress->pfnIsActive());
    // From here the test acts as a file load would, calling begin, set position and end through
    // the function table. The status bar must follow although it is never addressed directly.
    pProgress->pfnBegin(1000);
    EXPECT_TRUE(pBar->IsProgressActive());
    EXPECT_TRUE(pProgress->pfnIsActive());
    pProgress->pfnSetPos(500);
    pProgress->pfnEnd();
    EXPECT_FALSE(pBar->IsProgressActive());
    pFrame->DestroyWindow();
}

TEST_F(CMainFrameBarsTest, FieldChooserFloatsHiddenWithItsCaptionAndCannotDock)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CDialogBar* pBar = pFrame->GetFieldChooser();
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pBar->GetDlgCtrlID(), int(CMainFrame::kIdFieldChooser));
    CString strCaption;
    pBar->GetWindowText(strCaption);
    EXPECT_STREQ(strCaption, "Field Chooser");
    EXPECT_FALSE(pBar->IsVisible());
    // Floating and hidden at the same time: the bar already has a mini frame as its parent, and
    // that frame is what stays invisible.
    EXPECT_TRUE(pBar->IsFloating());
    // A dock style of 0 allows none of the four sides, which is what keeps the bar from docking.
    EXPECT_EQ(pBar->m_dwDockStyle, 0u);
    CFrameWnd* pFloating = pBar->GetParentFrame();
    ASSERT_NE(dynamic_cast<CMiniDockFrameWnd*>(pFloating), nullptr);
    EXPECT_FALSE(pFloating->IsWindowVisible());
    CRect rect;
    pFloating->GetWindowRect(&rect);
    // The height is divided as an integer: on a screen 1080 pixels high the window starts at (100,
    // 360).
    EXPECT_EQ(rect.TopLeft(), CPoint(100, GetSystemMetrics(SM_CYSCREEN) / 3));
    pFrame->DestroyWindow();
}

// Starts the program twice. The first start shows the defaults and writes the profile, and the
// second must pick up both the profile and the preferences. The inner block destroys the first
// application before the second is created.
TEST_F(CMainFrameBarsTest, TransferManagerFollowsTheProfileAndTheFtpPreferences)
{
    {
        CTarvikApp app;
        ASSERT_TRUE(app.InitInstance());
        CMainFrame* pFrame = app.GetMainFrame();
        CTransferManagerDlg* pManager = pFrame->GetTransferManager();
        ASSERT_NE(pManager, nullptr);
        ASSERT_NE(pManager->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(pManager->IsWindowVisible()) << "hidden by default";
        EXPECT_EQ(pFrame->GetTransferType(), 2);
        EXPECT_EQ(pManager->GetTransferMax(), 10);
        EXPECT_EQ(pManager->GetTimeout(), 30);
        EXPECT_FALSE(pManager->IsRemoveFailed());
        // Written during the first run without any effect on its window. The values are checked on
        // the second start.
        EXPECT_TRUE(app.WriteProfileInt("Settings", "ShowTransferManager", 1));
        EXPECT_TRUE(app.WriteProfileInt("Settings", "TransferType", 1));
        pFrame->DestroyWindow();
    }
    // Must come before the second InitInstance. The values are stored as text and are expected
    // back as the numbers 3 and 45 and as a true flag.
    WritePreferences(
        {{"FTP_SimConnections", "3"}, {"FTP_ConnectionTimeout", "45"}, {"FTP_RemoveFromQueue", "1"}});
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CTransferManagerDlg* pManager = pFrame->GetTransferManager();
    ASSERT_NE(pManager, nullptr);
    EXPECT_TRUE(pManager->IsWindowVisible());
    EXPECT_EQ(pFrame->GetTransferType(), 1);
    EXPECT_EQ(pManager->GetTransferMax(), 3);
    EXPECT_EQ(pManager->GetTimeout(), 45);
    EXPECT_TRUE(pManager->IsRemoveFailed());

    // Its toggle command hides it, and the next start keeps it hidden.
    pFrame->SendMessage(WM_COMMAND, 8855);
    EXPECT_FALSE(pManager->IsWindowVisible());
    // The profile is written by the command itself, not at exit. The default of -1 tells a missing
    // entry from a stored 0.
    EXPECT_EQ(app.GetProfileInt("Settings", "ShowTransferManager", -1), 0u);
    pFrame->SendMessage(WM_COMMAND, 8855);
    EXPECT_TRUE(pManager->IsWindowVisible());
    EXPECT_EQ(app.GetProfileInt("Settings", "ShowTransferManager", -1), 1u);
    pFrame->DestroyWindow();
}

TEST_F(CMainFrameBarsTest, FirstStartPutsTheFourBottomBarsInOneRowInOrder)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CDockBar* pDock = pFrame->GetOutputBar()->m_pDockBar;
    ASSERT_NE(pDock, nullptr);
    const int nFirst = pDock->FindBar(pFrame->GetOutputBar());
    // FindBar gives -1 for a bar that is not there. As in MFC, a dock bar's list begins with a
    // null entry, so a docked bar has an index of at least 1.
    ASSERT_GT(nFirst, 0);
    int nOffset = 0;
    for (CControlBar* pBar : {(CControlBar*)pFrame->GetWatchList(), (CControlBar*)pFrame->GetBreakpointList(),
                              (CControlBar*)pFrame->GetCallStack()})
    {
        ++nOffset;
        // A new row would put a null entry between two bars. Consecutive indexes therefore prove
        // both the order and the single row: with the output bar at 1, the others are at 2, 3 and
        // 4.
        EXPECT_EQ(pDock->FindBar(pBar), nFirst + nOffset) << pBar->GetDlgCtrlID();
    }
    pFrame->DestroyWindow();
}
