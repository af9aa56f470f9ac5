// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the transfer manager window: its empty transfer list, and closing, Enter and Escape
// that never end the window (closing hides it and keeps it hidden for the next start).
#include "Source/MainFrameTestSupport.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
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
