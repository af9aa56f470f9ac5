// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The Oracle tree end to end, through the running program (offscreen) with the stand-in OCI as
// OracleLibraryPath: Database > Connect to Oracle with the login answered in its dialog, the root
// expanded from the work tree into its eleven folders, the root's menu from a right click; the
// project saved, the program started again with the login refused, the project opened: the root
// stands unconnected with the server's message in the output bar, and "Try to reconnect" chosen
// from its menu connects it and lists its folders.
#include "OracleTreeHelpers.h"
#include "OracleTreeTest.h"

#include "AOracle/CLoginDlg.h"
#include "DockableWindow/AOutputBar.h"
#include "support/TestSupport.h"

namespace
{
class OracleTreeEndToEndTest : public OracleTreeTest
{
};
} // namespace

TEST_F(OracleTreeEndToEndTest, ConnectExpandAndReconnectAProjectRootFromItsMenu)
{
    ATreeElement* pNode = RunConnectCommand(32787, AnswerOracleLogin);
    auto* pRoot = dynamic_cast<ATreeOracleRoot*>(pNode);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(Label(pRoot), "Oracle Database : ORCL - SCOTT");
    EXPECT_EQ(Image(pRoot), 23);

    // Expanded from the work tree: the eleven folders with their labels and images, in order.
    Expand(pRoot);
    EXPECT_EQ(Folders(pRoot), ServerFolders());

    // The root's menu.
    EXPECT_EQ(
        MenuHead(RightClickMenu(pRoot)),
        (std::vector<std::string>{"32828 Copy text of TreeElement", "32833 Connectionfolder", "-",
                                  "32848 Refresh current node\tF5", "8773 DBA ToolBox",
                                  "8719 Databasemonitor", "8718 Instancemanager", "32834 &Lockmanager",
                                  "32934 &Sessionmanager", "32839 Database Size", "32854 &Explainplan", "-",
                                  "32846 E&xtract objects", "32856 &Compile database",
                                  "1182 Compile database and &dependencies", "32852 &Disconnect database"}));

    // Saved, and read again by a program whose server refuses the login.
    const std::string project = tarvik::test::MakeTempFolder("oracle-e2e") + "/oracle.all";
    WorkBar()->SetProjectName(project.c_str());
    WorkBar()->SetProjectFileFlag(1);
    ASSERT_EQ(WorkBar()->SaveProject(), 1) << FirstBox();
    Main()->SendMessage(WM_CLOSE);
    m_pApp.reset();
    CString error;
    ASSERT_TRUE(standIn.LoadScript("account scott changed\nserver ORCL\n", &error)) << error;
    m_pApp = std::make_unique<CTarvikApp>();
    ASSERT_TRUE(m_pApp->InitInstance());
    AProgramConnectionServices::Install();
    boxes.clear();
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    EXPECT_TRUE(boxes.empty()) << "no box while a project is read: " << FirstBox();
    const HTREEITEM hRoot = Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem());
    auto* pRead = dynamic_cast<ATreeOracleRoot*>(WorkBar()->GetElement(hRoot));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->GetConnection(), nullptr);
    EXPECT_EQ(Image(pRead), 24);
    EXPECT_NE(Main()->GetOutputBar()->GetMessageText().Find("Your password is not correct"), -1)
        << Main()->GetOutputBar()->GetMessageText();

    // Try to reconnect from the root's menu, once the server knows the login again.
    ASSERT_TRUE(standIn.LoadScript("account scott tiger\nserver ORCL\n", &error)) << error;
    std::vector<std::string> offered;
    AfxSetTrackPopupMenuHook(
        [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
        {
            offered = WorkBarTest::MenuLines(hMenu);
            return 1159;
        });
    CRect rect;
    Tree()->GetItemRect(hRoot, &rect, TRUE);
    ASSERT_TRUE(AfxTestMouse(Tree(), WM_RBUTTONDOWN, rect.CenterPoint().x, rect.CenterPoint().y, MK_RBUTTON));
    ASSERT_TRUE(AfxTestMouse(Tree(), WM_RBUTTONUP, rect.CenterPoint().x, rect.CenterPoint().y, 0));
    AfxPumpTestEvents(1);
    AfxSetTrackPopupMenuHook({});
    EXPECT_NE(std::find(offered.begin(), offered.end(), "1159 Try to reconnect"), offered.end());
    EXPECT_NE(std::find(offered.begin(), offered.end(), "32925 Remove connection from project"),
              offered.end());
    ASSERT_NE(pRead->GetConnection(), nullptr) << FirstBox();
    EXPECT_TRUE(pRead->OwnsConnection());
    EXPECT_EQ(Image(pRead), 23);
    EXPECT_EQ(Folders(pRead), ServerFolders());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
