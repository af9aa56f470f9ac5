// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Velocis root in the started program, against the stand-in client over the test's
// SQLite file (the setting VelocisLibraryPath names it): Connect to Birdstep RDM(Velocis) (command
// 32892) adding the root with its label, images, stored parameters and connection, equal labels
// for duplicates, a cancelled login, a saved profile's values connecting without a dialog, a
// project's root that cannot reach its server (image 147, string 1006, no box) and "Try to
// reconnect" (image 103), a clone that shares the connection, and the root's trace lines.
#include "VelocisLoginTest.h"

#include "AVelocis/ATreeVelocisRoot.h"
#include "Kernel/AVelocisConnection.h"
#include "Registry/ATraceFile.h"
#include "Source/WorkTreeReaders.h"

#include <string>
#include <vector>

namespace
{
using Lines_t = std::vector<std::string>;

class ATreeVelocisRootTest : public WorkTreeReaders<VelocisLoginTest>
{
protected:
    // A root as the project reader makes it: the default constructor, then the saved parameters.
    static ATreeVelocisRoot* ReadRoot(std::initializer_list<const char*> parameters)
    {
        auto* pRoot = new ATreeVelocisRoot;
        CStringArray array;
        for (const char* pszValue : parameters)
            array.Add(pszValue);
        pRoot->InitializeClass(&array);
        return pRoot;
    }
};
} // namespace

TEST_F(ATreeVelocisRootTest, ConnectAddsTheRootWithItsLabelParametersAndConnection)
{
    ATreeElement* pRoot = ConnectWithCommand("ann", "VELOCISDB");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    auto* pVelocis = dynamic_cast<ATreeVelocisRoot*>(pRoot);
    ASSERT_NE(pVelocis, nullptr);
    EXPECT_EQ(Label(pRoot), "Birdstep RDM(Velocis) Server : VELOCISDB@ANN");
    EXPECT_EQ(pRoot->GetParentElement(), WorkBar()->GetProjectElement());
    EXPECT_EQ(Tree()->GetSelectedItem(), pRoot->GetTreeItem());
    EXPECT_EQ(pRoot->GetElementType(), 400);
    EXPECT_EQ(pRoot->GetMultiSelectCommands(), 516);
    EXPECT_EQ(Image(pRoot), 102);
    EXPECT_EQ(pRoot->GetIconId(), 755);
    EXPECT_TRUE(pRoot->HasDummyElement());
    EXPECT_TRUE(pVelocis->OwnsConnection());
    auto* pConnection = dynamic_cast<AVelocisConnection*>(pRoot->GetConnection());
    ASSERT_NE(pConnection, nullptr);
    EXPECT_TRUE(pConnection->isConnected());
    // Stored parameters 0 user, 1 password (secret), 2 database; the connection texts alike.
    EXPECT_EQ(pRoot->GetStoredStringParameter(0), "ann");
    EXPECT_EQ(pRoot->GetStoredStringParameter(1), "pw");
    EXPECT_EQ(pRoot->GetStoredStringParameter(2), "VELOCISDB");
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(1));
    EXPECT_EQ(pRoot->GetConnectionInfo1(), "ann");
    EXPECT_EQ(pRoot->GetConnectionInfo3(), "VELOCISDB");
    // The profile is saved.
    ASSERT_EQ(Store().GetVelocisLastIndex(), 0);
    EXPECT_EQ(*Store().GetVelocisServer(0), "VELOCISDB");

    // A second root of the same login carries the same label; an empty server is the default.
    ATreeElement* pSecond = ConnectWithCommand("ann", "VELOCISDB");
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(Label(pSecond), Label(pRoot));
    ATreeElement* pDefault = ConnectWithCommand("Bob", "");
    ASSERT_NE(pDefault, nullptr) << FirstBox();
    EXPECT_EQ(Label(pDefault), "Birdstep RDM(Velocis) Server : (default)@BOB");
    EXPECT_EQ(pDefault->GetStoredStringParameter(2), "");
    EXPECT_TRUE(boxes.empty()) << FirstBox();

    // Disconnect ends the session the root owns.
    standIn.ClearRecord();
    ExpectDisconnectCommandRemoves(pRoot);
    EXPECT_EQ(standIn.Calls("SQLDisconnect").size(), 1u);
}

TEST_F(ATreeVelocisRootTest, ACancelledLoginAddsNothing)
{
    EXPECT_EQ(ConnectWithCommand("ann", "VELOCISDB", false), nullptr);
    EXPECT_TRUE(standIn.Calls("SQLConnect").empty());
    EXPECT_FALSE(HasElementOfType(400));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ATreeVelocisRootTest, ASavedProfilesValuesConnectWithoutTheLoginAndARefusalAddsNothing)
{
    // As the connection folder does: the texts of a saved profile, no dialog.
    Drive([](CWnd*) { ADD_FAILURE() << "no dialog expected"; });
    Tree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    const CString user("ann"), password("saved"), server("VELOCISDB");
    ATreeElement* pRoot = WorkBar()->InsertNewVelocisRoot(&user, &password, &server);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(Label(pRoot), "Birdstep RDM(Velocis) Server : VELOCISDB@ANN");
    EXPECT_EQ(pRoot->GetStoredStringParameter(1), "saved");
    EXPECT_TRUE(pRoot->IsStoredParameterSecret(1));
    EXPECT_EQ(standIn.Calls("SQLConnect"), std::vector<CString>{"SQLConnect VELOCISDB ann"});

    // Refused: the client's record in its box, and no root.
    ASSERT_TRUE(standIn.LoadScript("fail connect 1045 Access denied"));
    Tree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
    EXPECT_EQ(WorkBar()->InsertNewVelocisRoot(&user, &password, &server), nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"ERROR(08001, 1045):Access denied \n"});
    AfxSetModalLoopHook({});
}

TEST_F(ATreeVelocisRootTest, AProfileTakenOnTheConnectionFoldersVelocisPageAddsItsRoot)
{
    Store().AppendVelocisConnection("bob", "other", "NOWHERE");
    Store().AppendVelocisConnection("ann", "saved", "VELOCISDB");
    Store().GetSettings().m_sStartupDatabase = "Birdstep(Velocis)";
    int nPage = -1;
    ATreeElement* pRoot = RunConnectCommand(CMainFrame::kIdConnectionFolder,
                                            [&](CWnd* pWnd)
                                            {
                                                ASSERT_EQ(dynamic_cast<AVelocisLoginDlg*>(pWnd), nullptr)
                                                    << "a saved profile logs in without the dialog";
                                                if (auto* pSheet = dynamic_cast<CFolderPropSheet*>(pWnd))
                                                {
                                                    nPage = pSheet->GetActiveIndex();
                                                    TakeFolderProfile(*pSheet, 1);
                                                }
                                            });
    EXPECT_EQ(nPage, 3);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    EXPECT_EQ(Label(pRoot), "Birdstep RDM(Velocis) Server : VELOCISDB@ANN");
    EXPECT_EQ(pRoot->GetStoredStringParameter(1), "saved");
    EXPECT_NE(pRoot->GetConnection(), nullptr);
    EXPECT_EQ(standIn.Calls("SQLConnect"), std::vector<CString>{"SQLConnect VELOCISDB ann"});
    EXPECT_EQ(Main()->GetSelectedConnectionFolder(), -1);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeVelocisRootTest, AProjectRootThatCannotReachItsServerStaysUntilTryToReconnect)
{
    // Fewer than three parameters: the root would log in with the dialog.
    ATreeVelocisRoot* pShort = ReadRoot({"ann", "pw"});
    EXPECT_FALSE(pShort->HasStoredParameters());
    pShort->DeleteElement();

    ATreeVelocisRoot* pRoot = ReadRoot({"ann", "pw", "VELOCISDB"});
    EXPECT_TRUE(pRoot->HasStoredParameters());
    EXPECT_EQ(pRoot->GetElementType(), 400);
    ASSERT_TRUE(standIn.LoadScript("fail connect 10061 Server not reachable"));
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    EXPECT_EQ(Image(pRoot), 147);
    EXPECT_EQ(pRoot->GetIconId(), 958);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->OwnsConnection());
    EXPECT_EQ(Label(pRoot), "Birdstep RDM(Velocis) Server : VELOCISDB@ANN");
    EXPECT_NE(Output().find("Can not connect to Birdstep RDM Server"), std::string::npos) << Output();
    EXPECT_TRUE(boxes.empty()) << "no box while a project is read: " << FirstBox();

    // Without a connection the menu offers to remove it and to reconnect, and focus enables the
    // removal.
    const Lines_t menu = RightClickMenu(pRoot);
    EXPECT_EQ(Entry(menu, 32925), "32925 Remove connection from project");
    EXPECT_EQ(Entry(menu, 1159), "1159 Try to reconnect");
    EXPECT_EQ(Entry(menu, 32852), "32852 &Disconnect database (grayed)");
    Focus(pRoot);
    EXPECT_EQ(Flags({32925, 32852, 32848}), (Lines_t{"32925 on", "32852 off", "32848 on"}));

    // A refused "Try to reconnect" shows the record and keeps the state.
    Tree()->SelectItem(pRoot->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 1159);
    EXPECT_EQ(boxes, std::vector<std::string>{"ERROR(08001, 10061):Server not reachable \n"});
    EXPECT_EQ(Image(pRoot), 147);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);

    // Accepted: image 103, the root owns the connection and expands afresh.
    ASSERT_TRUE(standIn.LoadScript(kUsers));
    Main()->SendMessage(WM_COMMAND, 1159);
    EXPECT_EQ(Image(pRoot), 103);
    EXPECT_TRUE(pRoot->OwnsConnection());
    ASSERT_NE(pRoot->GetConnection(), nullptr);
    Expand(pRoot);
    EXPECT_EQ(Labels(pRoot).size(), 5u);
    // The menu's commands as the root offers them once it has the focus again.
    Focus(pRoot);
    const Lines_t connected = RightClickMenu(pRoot);
    EXPECT_EQ(Entry(connected, 1159), "");
    EXPECT_EQ(Entry(connected, 32925), "");
    EXPECT_EQ(Entry(connected, 32852), "32852 &Disconnect database");
    // Disconnect then ends the new connection.
    standIn.ClearRecord();
    pRoot->Disconnect();
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_EQ(standIn.Calls("SQLDisconnect").size(), 1u);
}

TEST_F(ATreeVelocisRootTest, ACloneSharesTheConnectionAndNeverEndsIt)
{
    ATreeElement* pRoot = ConnectWithCommand("ann", "VELOCISDB");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Drive([](CWnd*) { ADD_FAILURE() << "a clone logs in without a dialog"; });
    standIn.ClearRecord();
    ATreeElement* pClone = pRoot->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    AfxSetModalLoopHook({});
    ASSERT_NE(pClone, nullptr);
    ASSERT_NE(pClone->GetTreeItem(), nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_TRUE(pClone->IsClone());
    EXPECT_EQ(pClone->GetConnection(), pRoot->GetConnection());
    EXPECT_EQ(pClone->GetStoredStringParameter(2), "VELOCISDB");
    EXPECT_EQ(pClone->GetIconId(), 755);
    EXPECT_TRUE(standIn.Calls("SQLConnect").empty());
    // Removing the clone leaves the connection open.
    WorkBar()->RemoveElement(pClone, TRUE, FALSE);
    EXPECT_TRUE(standIn.Calls("SQLDisconnect").empty());
    EXPECT_TRUE(static_cast<AVelocisConnection*>(pRoot->GetConnection())->isConnected());
}

TEST_F(ATreeVelocisRootTest, TraceLinesOfTheRoot)
{
    m_pApp->ProcessShellCommand({"tarvik", "TRACE"});
    ASSERT_TRUE(m_pApp->IsTraceActive());
    ATreeElement* pRoot = ConnectWithCommand("ann", "VELOCISDB", true, "Tr4cedNever");
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeVelocisRoot* pRead = ReadRoot({"ann", "Tr4cedNever", "VELOCISDB"});
    pRead->DeleteElement();
    ATraceFile* pFile = ATraceFile::GetCurrent();
    ASSERT_NE(pFile, nullptr);
    const std::string trace = tarvik::test::ReadFile(std::string(pFile->GetPath()));
    size_t at = 0;
    for (const char* line :
         {"AWorkBarDlg::InsertNewVelocisRoot -> Start InsertNewVelocisRoot",
          "ATreeVelocisRoot::ATreeVelocisRoot -> Start Constructor",
          "ATreeVelocisRoot::ATreeVelocisRoot -> End Constructor", "ATreeVelocisRoot::Create -> Start Create",
          "ATreeVelocisRoot::Create -> End Create",
          "AWorkBarDlg::InsertNewVelocisRoot -> End InsertNewVelocisRoot",
          // A root read from a project writes the constructor's pair twice.
          "ATreeVelocisRoot::ATreeVelocisRoot -> Start Constructor",
          "ATreeVelocisRoot::ATreeVelocisRoot -> End Constructor",
          "ATreeVelocisRoot::ATreeVelocisRoot -> Start Constructor",
          "ATreeVelocisRoot::ATreeVelocisRoot -> End Constructor",
          "ATreeVelocisRoot::~ATreeVelocisRoot -> End Destructor"})
    {
        at = trace.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
    }
    EXPECT_EQ(trace.find("Tr4cedNever"), std::string::npos);
}
