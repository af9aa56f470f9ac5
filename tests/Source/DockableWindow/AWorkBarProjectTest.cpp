// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the work bar's pages in the started program: the main frame's shortcuts from a page,
// and the keys while a label is edited.
#include "DockableWindow/AWorkBarProject.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "WorkBarTestSupport.h"

#include "ui/CEdit.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

TEST_F(WorkBarTest, AltTwoFromAPageTogglesTheOutputBar)
{
    CTarvikApp app;
    Start(app);
    CMainFrame* pFrame = app.GetMainFrame();
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    pFrame->ShowWindow(SW_RESTORE);
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    pTree->SetFocus();
    const BOOL bShown = pFrame->IsOutputBarVisible();
    ASSERT_TRUE(AfxTestKeyPress(pTree, "Alt+2"));
    EXPECT_NE(pFrame->IsOutputBarVisible(), bShown);
    ASSERT_TRUE(AfxTestKeyPress(pTree, "Alt+2"));
    EXPECT_EQ(pFrame->IsOutputBarVisible(), bShown);

    // The FTP page keeps the shortcuts as well.
    pWorkBar->ShowFTPPage();
    CWnd* pFTPTree = pWorkBar->GetFTPPage()->GetFTPTree();
    pFTPTree->SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(pFTPTree, "Alt+2"));
    EXPECT_NE(pFrame->IsOutputBarVisible(), bShown);
    pFrame->DestroyWindow();
}

TEST_F(WorkBarTest, TheProjectPagesButtonsShowTheirIcons)
{
    CTarvikApp app;
    Start(app);
    AWorkBarProject* pPage = app.GetWorkBarDlg()->GetProjectPage();
    for (UINT nId : {1631u, 1632u, 1633u, 1634u, 1635u})
    {
        auto* pButton = static_cast<CButton*>(pPage->GetDlgItem(static_cast<int>(nId)));
        ASSERT_NE(pButton, nullptr) << nId;
        EXPECT_NE(pButton->GetIcon(), nullptr) << nId;
    }
    app.GetMainFrame()->DestroyWindow();
}
