// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The project file over a program restart, on the embedded Firebird: a project with the demo
// InterBase root and a folder is saved, the program closed and started again, the project opened
// and the root connected again from its stored parameters.
#include "AInterbase/AInterLoginDlg.h"
#include "AInterbase/ATreeInterbaseRoot.h"
#include "InterbaseLoginTest.h"

#include "Tree/ATreeFolder.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Kernel/AInterbaseConnection.h"
#include "support/TestSupport.h"

#include <filesystem>

namespace
{
// Short names: the database file is named after the test, and the root's label after the file.
class IbProjectTest : public InterbaseLoginTest
{
};
} // namespace

TEST_F(IbProjectTest, RootReconnectsAfterRestart)
{
    // The demo profile's login, OK pressed.
    Drive(
        [](CWnd* pWnd)
        {
            if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                Click(pLogin, IDOK);
        });
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 32898);
    AfxSetModalLoopHook({});
    auto* pRoot = dynamic_cast<ATreeInterbaseRoot*>(WorkBar()->GetActiveElement());
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    const CString label = WorkBar()->GetWorkTree()->GetItemText(pRoot->GetTreeItem());
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    const CString folderName = "Scripts";
    ASSERT_NE(WorkBar()->InsertNewFolder(&folderName), nullptr);

    const std::string project = tarvik::test::MakeTempFolder("ib-project") + "/demo.all";
    WorkBar()->SetProjectName(project.c_str());
    WorkBar()->SetProjectFileFlag(1);
    ASSERT_EQ(WorkBar()->SaveProject(), 1) << (boxes.empty() ? "" : boxes[0]);
    ASSERT_TRUE(std::filesystem::exists(project));

    // The program ends the orderly way and starts again.
    Main()->SendMessage(WM_CLOSE);
    m_pApp.reset();
    m_pApp = std::make_unique<CTarvikApp>();
    ASSERT_TRUE(m_pApp->InitInstance());
    AProgramConnectionServices::Install();
    ASSERT_EQ(WorkBar()->GetWorkTree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem()), nullptr);

    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << (boxes.empty() ? "" : boxes[0]);
    AWorkTree* pTree = WorkBar()->GetWorkTree();
    const HTREEITEM hFirst = pTree->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem());
    ASSERT_NE(hFirst, nullptr);
    auto* pReopened = dynamic_cast<ATreeInterbaseRoot*>(WorkBar()->GetElement(hFirst));
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(pTree->GetItemText(hFirst), label);
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(pReopened->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    EXPECT_TRUE(pReopened->OwnsConnection());
    EXPECT_EQ(pReopened->GetStoredStringParameter(2), path.c_str());
    const HTREEITEM hFolder = pTree->GetNextSiblingItem(hFirst);
    ASSERT_NE(hFolder, nullptr);
    EXPECT_NE(dynamic_cast<ATreeFolder*>(WorkBar()->GetElement(hFolder)), nullptr);
    EXPECT_EQ(pTree->GetItemText(hFolder), "Scripts");
    EXPECT_EQ(WorkBar()->GetProjectName(), project.c_str());
    EXPECT_TRUE(WorkBar()->IsProjectSaved());
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
}
