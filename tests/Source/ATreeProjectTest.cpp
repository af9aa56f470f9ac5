// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the project node: its menu and enable flags, and its properties dialog.
#include "ATreeProject.h"

#include "CMainFrame.h"
#include "Dialogs/AProjectPropertiesDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "TreeNodeTestSupport.h"

#include "ui/WinControls.h"

#include <gtest/gtest.h>

TEST_F(TreeNodeTest, ProjectMenuAndFlags)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    EXPECT_EQ(MenuOf(pProject),
              (std::vector<std::string>{"32828 Copy text of TreeElement", "32833 Connectionfolder", "-",
                                        "32827 Edit &text of TreeElement\tF2", "32789 New folder",
                                        "32831 Add files to project", "-", "8822 Properties\tAlt+Enter"}));
    CMainFrame* pFrame = m_app->GetMainFrame();
    pFrame->SetCommandEnabled(32945, TRUE);
    pProject->OnSetFocus();
    for (UINT nId : {32827u, 32833u, 32831u, 32789u, 8822u})
        EXPECT_TRUE(pFrame->IsCommandEnabled(nId)) << nId;
    EXPECT_FALSE(pFrame->IsCommandEnabled(32945)) << "a project cannot be deleted as a folder";
    EXPECT_EQ(pProject->Clone(pProject, nullptr), nullptr);
}

TEST_F(TreeNodeTest, ProjectPropertiesShowOneDialogThatStoresTypeAndPassword)
{
    ATreeProject* pProject = m_pWorkBar->GetProjectElement();
    pProject->OnProperties();
    AProjectPropertiesDlg* pDialog = pProject->GetPropertiesDialog();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_TRUE(pDialog->IsWindowVisible());
    EXPECT_EQ(pDialog->GetParent(), static_cast<CWnd*>(m_app->GetMainFrame()));
    EXPECT_EQ(pDialog->GetCheckedRadioButton(AProjectPropertiesDlg::kPublicId, AProjectPropertiesDlg::kPrivateId),
              static_cast<int>(AProjectPropertiesDlg::kPublicId));

    pDialog->CheckRadioButton(AProjectPropertiesDlg::kPublicId, AProjectPropertiesDlg::kPrivateId,
                              AProjectPropertiesDlg::kPrivateId);
    pDialog->CheckDlgButton(AProjectPropertiesDlg::kUsePasswordId, BST_CHECKED);
    pDialog->SetDlgItemText(AProjectPropertiesDlg::kPasswordId, "s3cret");
    pDialog->SetDlgItemText(AProjectPropertiesDlg::kConfirmationId, "s3cret");
    pDialog->SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(pProject->IsPrivate(), 1);
    EXPECT_STREQ(pProject->GetPassword(), "s3cret");
    EXPECT_FALSE(pDialog->IsWindowVisible()) << "OK only hides it";

    // Cancel changes nothing; the next Properties shows the same dialog again.
    pDialog->ShowWindow(SW_SHOW);
    pDialog->CheckRadioButton(AProjectPropertiesDlg::kPublicId, AProjectPropertiesDlg::kPrivateId,
                              AProjectPropertiesDlg::kPublicId);
    pDialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(pProject->IsPrivate(), 1);
    EXPECT_FALSE(pDialog->IsWindowVisible());
    pProject->OnProperties();
    EXPECT_EQ(pProject->GetPropertiesDialog(), pDialog);
    EXPECT_TRUE(pDialog->IsWindowVisible());

    // It goes with its window (with the main window at the end).
    pDialog->DestroyWindow();
    EXPECT_EQ(pProject->GetPropertiesDialog(), nullptr);
}
