// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SQL Server root in the started program, against the stand-in DB-Library named by
// the setting MSSQLLibraryPath: Connect to MSSQL (command 33007) with OK adding the root, its
// label and stored parameters, a reconnect from stored parameters and "Try to reconnect", a
// project's root failing to reconnect while it loads, and removal disconnecting.
#include "AMSSQL/AMSSQLLoginDlg.h"
#include "AMSSQL/ATreeMSSQLRoot.h"
#include "MSSQLLoginTest.h"

#include "Tree/AWorkTree.h"
#include "Kernel/AMSSQLConnection.h"

namespace
{
class ATreeMSSQLRootTest : public MSSQLLoginTest
{
protected:
    ATreeElement* ConnectWithCommand(const char* pszUser, const char* pszServer)
    {
        return RunConnectCommand(33007,
                                 [&](CWnd* pWnd)
                                 {
                                     auto* pLogin = dynamic_cast<AMSSQLLoginDlg*>(pWnd);
                                     // Windows other than the login dialog are left alone, so the
                                     // fields are filled and OK is clicked only there.
                                     if (pLogin == nullptr)
                                         return;
                                     pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdServer, pszServer);
                                     pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdUser, pszUser);
                                     pLogin->SetDlgItemText(AMSSQLLoginDlg::kIdPassword, "pw");
                                     Click(pLogin, IDOK);
                                 });
    }
};
} // namespace

TEST_F(ATreeMSSQLRootTest, ConnectToMSSQLWithTheStandInAddsTheRoot)
{
    ATreeElement* pRoot = ConnectWithCommand("sa", "MS1");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    auto* pMSSQL = dynamic_cast<ATreeMSSQLRoot*>(pRoot);
    ASSERT_NE(pMSSQL, nullptr);
    // The label shows the user in upper case, while stored parameter 0 below keeps "sa" as typed.
    EXPECT_EQ(Label(pRoot), "MSSQL Server : MS1 - SA");
    EXPECT_EQ(pRoot->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_TRUE(pRoot->HasDummyElement());
    EXPECT_EQ(pRoot->GetElementType(), 700);
    EXPECT_EQ(pRoot->GetImage(), 145);
    EXPECT_TRUE(pMSSQL->OwnsConnection());
    auto* pConnection = dynamic_cast<AMSSQLConnection*>(pRoot->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    EXPECT_EQ(*pConnection->GetLibraryPath(), DbLibStandInLink::LibraryPath());
    // The stored order is user, password, server, authentication, the same order InitializeClass
    // is given in the last test.
    EXPECT_EQ(pRoot->GetStoredStringParameter(0), "sa");
    EXPECT_EQ(pRoot->GetStoredStringParameter(1), "pw");
    EXPECT_EQ(pRoot->GetStoredStringParameter(2), "MS1");
    EXPECT_EQ(pRoot->GetStoredStringParameter(3), "SQL Server");
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(1));
    EXPECT_TRUE(boxes.empty());

    // A second root for the same user and server stays distinguishable by the suffix " - 2".
    ATreeElement* pSecond = ConnectWithCommand("sa", "MS1");
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(Label(pSecond), "MSSQL Server : MS1 - SA - 2");

    // With the record emptied and the second root still connected, exactly one dbclose shows that
    // only this root's connection went.
    standIn.ClearRecord();
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_EQ(standIn.Calls("dbclose").size(), 1u);
}

TEST_F(ATreeMSSQLRootTest, StoredParametersReconnectAndTryToReconnect)
{
    Drive([](CWnd*) { ADD_FAILURE() << "no dialog expected"; });
    WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    // Empty user and password give "(Defaultuser)" in the label.
    const CString user, password, server("MS1"), authentication("Windows NT");
    ATreeElement* pRoot = WorkBar()->InsertNewMSSQLRoot(&user, &password, &server, &authentication);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(Label(pRoot), "MSSQL Server : MS1 - (Defaultuser)");
    EXPECT_EQ(standIn.Calls("dbsetlbool"), std::vector<CString>{"dbsetlbool 101 1"});

    // The script names only OTHER, so a login to MS1 fails until the empty script replaces it.
    ASSERT_TRUE(standIn.LoadScript("server OTHER\n"));
    auto* pMSSQL = static_cast<ATreeMSSQLRoot*>(pRoot);
    EXPECT_FALSE(pMSSQL->Connect());
    // boxes is not cleared after the insert, so a count of one also shows that the insert raised
    // none.
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(standIn.LoadScript(""));
    ASSERT_TRUE(pMSSQL->Connect());
    // Starting at -1 keeps a failed image query from passing as 162.
    int nImage = -1, nSelected = -1;
    WorkBar()->GetWorkTree()->GetItemImage(pRoot->GetTreeItem(), nImage, nSelected);
    EXPECT_EQ(nImage, 162);
    AfxSetModalLoopHook({});
}

TEST_F(ATreeMSSQLRootTest, AFailureWhileAProjectLoadsKeepsTheNodeUnconnected)
{
    auto* pRoot = new ATreeMSSQLRoot;
    CStringArray parameters;
    for (const char* value : {"sa", "pw", "MS1", "SQL Server"})
        parameters.Add(value);
    pRoot->InitializeClass(&parameters);
    EXPECT_TRUE(pRoot->HasStoredParameters());
    // Must precede the insert, which is where the root tries to connect.
    ASSERT_TRUE(standIn.LoadScript("server OTHER\n"));
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    EXPECT_EQ(pRoot->GetImage(), 148);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    // Unlike the failed Connect above, a failure during loading raises no box and is written to
    // the output bar, where Find gives -1 if the text is absent.
    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(Main()->GetOutputBar()->GetMessageText().Find("Can not connect to MSSQL Server"), -1);
}
