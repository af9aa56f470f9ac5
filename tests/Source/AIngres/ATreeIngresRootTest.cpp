// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Ingres root in the started program, against the stand-in OpenAPI library named by
// the setting IngresLibraryPath: Connect to Ingres (command 33009) with OK adding the root, its
// label and stored parameters, a cancelled login, a reconnect from stored parameters and "Try to
// reconnect", a project's root failing to reconnect while it loads, and removal disconnecting.
#include "AIngres/AIngresLoginDlg.h"
#include "AIngres/ATreeIngresRoot.h"
#include "IngresLoginTest.h"

#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Kernel/AIngresConnection.h"

namespace
{
class ATreeIngresRootTest : public IngresLoginTest
{
protected:
    // Command 33009; the login gets the texts and OK (or Cancel).
    ATreeElement* ConnectWithCommand(const char* pszUser, const char* pszTarget, bool bPressOk = true)
    {
        return RunConnectCommand(33009,
                                 [&](CWnd* pWnd)
                                 {
                                     auto* pLogin = dynamic_cast<AIngresLoginDlg*>(pWnd);
                                     if (pLogin == nullptr || !bPressOk)
                                         return;
                                     pLogin->SetDlgItemText(AIngresLoginDlg::kIdUser, pszUser);
                                     pLogin->SetDlgItemText(AIngresLoginDlg::kIdPassword, "pw");
                                     pLogin->SetDlgItemText(AIngresLoginDlg::kIdConnectString, pszTarget);
                                     Click(pLogin, IDOK);
                                 });
    }
};
} // namespace

TEST_F(ATreeIngresRootTest, ConnectToIngresWithTheStandInAddsTheRootUnderTheProject)
{
    ATreeElement* pRoot = ConnectWithCommand("ANN", "DEMODB");
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    auto* pIngres = dynamic_cast<ATreeIngresRoot*>(pRoot);
    ASSERT_NE(pIngres, nullptr);
    EXPECT_EQ(Label(pRoot), "Ingres Database : DEMODB - ANN");
    EXPECT_EQ(pRoot->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_EQ(WorkBar()->GetWorkTree()->GetSelectedItem(), pRoot->GetTreeItem());
    EXPECT_TRUE(pRoot->HasDummyElement());
    EXPECT_EQ(pRoot->GetElementType(), 900);
    EXPECT_EQ(pRoot->GetImage(), 183);
    EXPECT_TRUE(pIngres->OwnsConnection());
    auto* pConnection = dynamic_cast<AIngresConnection*>(pRoot->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    EXPECT_EQ(*pConnection->GetLibraryPath(), IiapiStandInLink::LibraryPath());
    // Stored parameters 0 user, 1 password (secret), 2 connect string; the schema is the target.
    EXPECT_EQ(pRoot->GetStoredStringParameter(0), "ANN");
    EXPECT_EQ(pRoot->GetStoredStringParameter(1), "pw");
    EXPECT_EQ(pRoot->GetStoredStringParameter(2), "DEMODB");
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(1));
    EXPECT_EQ(pRoot->GetSchema(), "DEMODB");
    EXPECT_TRUE(boxes.empty());

    // Removing the root disconnects its session.
    standIn.ClearRecord();
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_EQ(standIn.Calls("IIapi_abort").size(), 1u);
}

TEST_F(ATreeIngresRootTest, LabelsTakeThePartAfterABackslashAndAreNumberedWhenRepeated)
{
    ATreeElement* pFirst = ConnectWithCommand("ann", "NODE\\SALES");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(Label(pFirst), "Ingres Database : SALES - ANN");
    ATreeElement* pSecond = ConnectWithCommand("ann", "NODE\\SALES");
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(Label(pSecond), "Ingres Database : SALES - ANN - 2");
    ATreeElement* pDefault = ConnectWithCommand("ann", "");
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(Label(pDefault), "Ingres Database : (DEFAULT) - ANN");
}

TEST_F(ATreeIngresRootTest, CancelledLoginAddsNothing)
{
    EXPECT_EQ(ConnectWithCommand("ANN", "DEMODB", false), nullptr);
    EXPECT_TRUE(standIn.Calls("IIapi_connect").empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ATreeIngresRootTest, StoredParametersReconnectWithoutTheLoginAndShowARefusal)
{
    // As the connection folder does: the texts of a saved profile, no dialog.
    Drive([](CWnd* pWnd) { ADD_FAILURE() << "no dialog expected"; });
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    const CString target("DEMODB"), user("BOB"), password("pw");
    ATreeElement* pRoot = WorkBar()->InsertNewIngresRoot(&target, &user, &password);
    ASSERT_NE(pRoot, nullptr) << (boxes.empty() ? "" : boxes[0]);
    EXPECT_EQ(Label(pRoot), "Ingres Database : DEMODB - BOB");
    EXPECT_EQ(standIn.Calls("IIapi_connect"),
              std::vector<CString>{"IIapi_connect target=DEMODB user=BOB timeout=-1 type=1"});

    // A refused reconnect shows the server's error once and adds nothing.
    ASSERT_TRUE(standIn.LoadScript("fail connect | 786443 Login failure"));
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    EXPECT_EQ(WorkBar()->InsertNewIngresRoot(&target, &user, &password), nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"Ingres error 786443 - Login failure"});

    // "Try to reconnect": refused, then accepted with image 205.
    auto* pIngres = static_cast<ATreeIngresRoot*>(pRoot);
    boxes.clear();
    EXPECT_FALSE(pIngres->Connect());
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(standIn.LoadScript(""));
    ASSERT_TRUE(pIngres->Connect());
    EXPECT_TRUE(pIngres->OwnsConnection());
    int nImage = -1, nSelected = -1;
    WorkBar()->GetWorkTree()->GetItemImage(pRoot->GetTreeItem(), nImage, nSelected);
    EXPECT_EQ(nImage, 205);
    EXPECT_TRUE(static_cast<AIngresConnection*>(pRoot->GetConnection())->isConnected());
    AfxSetModalLoopHook({});
}

TEST_F(ATreeIngresRootTest, ProjectParametersReconnectAndAFailureWhileLoadingKeepsTheNodeUnconnected)
{
    // As the project reader does: the default constructor, then the saved parameters.
    auto* pRoot = new ATreeIngresRoot;
    EXPECT_FALSE(pRoot->HasStoredParameters());
    EXPECT_EQ(pRoot->GetElementType(), 900);
    EXPECT_EQ(pRoot->GetMultiSelectCommands(), 516);
    CStringArray parameters;
    parameters.Add("ANN");
    parameters.Add("pw");
    parameters.Add("NODE\\SALES");
    pRoot->InitializeClass(&parameters);
    EXPECT_TRUE(pRoot->HasStoredParameters());
    EXPECT_EQ(pRoot->GetSchema(), "NODE\\SALES");

    ASSERT_TRUE(standIn.LoadScript("fail connect | 786443 Login failure"));
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    EXPECT_EQ(pRoot->GetImage(), 206);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    EXPECT_TRUE(boxes.empty()) << "no message while a project is read";
    EXPECT_EQ(Label(pRoot), "Ingres Database : SALES - ANN");
}
