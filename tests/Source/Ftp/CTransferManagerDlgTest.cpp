// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the transfer manager window in the program: its empty transfer list; closing, Exit,
// Enter and Escape that never end the window (closing hides it and keeps it hidden for the next
// start); a stored position beyond the screen pulled back; the placement written when it goes;
// and the finish and status lines that the main frame writes to the FTP trace.
#include "Source/MainFrameTestSupport.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AOutputBar.h"
#include "Ftp/CTransferManagerDlg.h"

#include "ui/CHeaderCtrl.h"

namespace
{
using CTransferManagerDlgTest = StartedProgramTest;
} // namespace

TEST_F(CTransferManagerDlgTest, WindowOnlyHidesWhenClosed)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    CTransferManagerDlg* pManager = pFrame->GetTransferManager();
    ASSERT_NE(pManager, nullptr);
    const HWND hWnd = pManager->GetSafeHwnd();
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(app.WriteProfileInt("Settings", "ShowTransferManager", 1));

    CListCtrl& list = pManager->GetList();
    EXPECT_EQ(list.GetItemCount(), 0);
    ASSERT_NE(list.GetHeaderCtrl(), nullptr);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 6);

    pManager->ShowWindow(SW_SHOW);
    for (UINT nCommand : {UINT(IDOK), UINT(IDCANCEL)})
    {
        pManager->SendMessage(WM_COMMAND, nCommand);
        EXPECT_TRUE(::IsWindow(hWnd)) << nCommand;
        EXPECT_TRUE(pManager->IsWindowVisible()) << nCommand;
    }
    pManager->SendMessage(WM_CLOSE);
    ASSERT_TRUE(::IsWindow(hWnd));
    EXPECT_FALSE(pManager->IsWindowVisible());
    EXPECT_EQ(app.GetProfileInt("Settings", "ShowTransferManager", -1), 0u);
    pFrame->DestroyWindow();
}

TEST_F(CTransferManagerDlgTest, StoredPositionBeyondTheScreenIsPulledBackAndExitHides)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    const int nScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int nScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    app.WriteProfileInt("TransferManager", "WndLeft", nScreenWidth + 500);
    app.WriteProfileInt("TransferManager", "WndTop", nScreenHeight + 400);
    app.WriteProfileInt("TransferManager", "WndRight", nScreenWidth + 900);
    app.WriteProfileInt("TransferManager", "WndBottom", nScreenHeight + 600);

    auto* pManager = new CTransferManagerDlg(pFrame);
    ASSERT_TRUE(pManager->Create(TRUE));
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    ASSERT_TRUE(pManager->GetWindowPlacement(&placement));
    EXPECT_EQ(placement.rcNormalPosition.left, nScreenWidth - GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(placement.rcNormalPosition.top, nScreenHeight - GetSystemMetrics(SM_CYICON));
    EXPECT_TRUE(pManager->GetExStyle() & WS_EX_TOPMOST);

    ASSERT_TRUE(app.WriteProfileInt("Settings", "ShowTransferManager", 1));
    pManager->SendMessage(WM_COMMAND, CTransferManagerDlg::kIdExit);
    EXPECT_FALSE(pManager->IsWindowVisible());
    EXPECT_EQ(app.GetProfileInt("Settings", "ShowTransferManager", -1), 0u);

    // The placement goes back to the profile when the window goes.
    pManager->MoveWindow(40, 30, 300, 200);
    pManager->DestroyWindow();
    EXPECT_EQ(app.GetProfileInt("TransferManager", "WndLeft", -1), 40u);
    EXPECT_EQ(app.GetProfileInt("TransferManager", "WndTop", -1), 30u);
    pFrame->DestroyWindow();
}

TEST_F(CTransferManagerDlgTest, TransferLinesGoToTheFtpTrace)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    pFrame->ShowOutputBar(TRUE);
    const char szFinish[] = "[12] Internet Exception Error 12014";
    const char szStatus[] = "[12] \"readme.txt\" transfer status: Connecting";
    pFrame->SendMessage(1085, 3, reinterpret_cast<LPARAM>(szFinish));
    pFrame->SendMessage(1084, 0, reinterpret_cast<LPARAM>(szStatus));
    AfxPumpTestEvents(0);
    AOutputBar* pBar = pFrame->GetOutputBar();
    EXPECT_EQ(pBar->GetActivePane(), static_cast<AOutputPaneEdit*>(&pBar->GetFTPPane()));
    EXPECT_STREQ(pBar->GetPaneText(AOutputPaneEdit::kFTPPane), CString(szFinish) + "\n" + szStatus + "\n");
    pFrame->DestroyWindow();
}
