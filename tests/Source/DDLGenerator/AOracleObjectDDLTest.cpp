// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle generators' base against the stand-in OCI, and of the extract run's Cancel
// on an Oracle session: the GRANT statements from sys.all_tab_privs (the statement sent, "YES"
// compared exactly, nothing sent without the option, an owner holding a quote, a failed query),
// and a generator held in a statement the server works on, broken off by the progress window's
// Cancel while the windows keep answering.
#include "DDLGenerator/AOracleTableDDL.h"

#include "OracleConnectedTest.h"

#include "ARecordingDDL.h"
#include "ARecordingNode.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Dialogs/AExtractDDLDlg.h"
#include "Windows/ViewContainer.h"

#include "core/CObList.h"
#include "core/KernelObjects.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
class AOracleObjectDDLTest : public OracleConnectedTest
{
protected:
    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        if (HasFatalFailure())
            return;
        ADDLGenerator::FixLineEnd("\n");
        Grant("APP", "EMP", "ZED", "SELECT", "YES");
        Grant("APP", "EMP", "ANN", "UPDATE", "yes");
        Grant("APP", "EMP", "ANN", "INSERT", "NO");
        Grant("O'NEIL", "EMP", "PUBLIC", "SELECT", "NO");
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        ADDLGenerator::ReleaseLineEnd();
        OracleConnectedTest::TearDown();
    }
    void Grant(const char* owner, const char* table, const char* grantee, const char* privilege,
               const char* grantable)
    {
        CString sql;
        CString literalOwner = owner;
        literalOwner.Replace("'", "''");
        sql.Format(
            "INSERT INTO sys.all_tab_privs(grantor, grantee, table_schema, table_name, privilege, grantable) "
            "VALUES('SYSTEM', '%s', '%s', '%s', '%s', '%s')",
            grantee, literalOwner.GetString(), table, privilege, grantable);
        Sql(sql);
    }
    CString Grants(const char* owner, const char* name, BOOL bOn = TRUE, BOOL bPrefix = TRUE)
    {
        AOracleTableDDL generator(connection.get(), owner, name);
        generator.SetIncludeGrants(bOn);
        generator.SetPrefixSchema(bPrefix);
        return generator.GetGrants(connection.get(), generator.GetOwner(), generator.GetName());
    }
};
} // namespace

TEST_F(AOracleObjectDDLTest, GrantsComeFromTheDictionaryWithGrantOptionOnlyForYes)
{
    EXPECT_EQ(Grants("APP", "EMP"), "GRANT INSERT ON APP.EMP TO ANN\n/\n"
                                    "GRANT UPDATE ON APP.EMP TO ANN\n/\n"
                                    "GRANT SELECT ON APP.EMP TO ZED WITH GRANT OPTION\n/\n");
    ASSERT_EQ(standIn.Statements().size(), 1u);
    EXPECT_EQ(standIn.Statements()[0],
              "SELECT grantor, grantee, privilege, grantable FROM   sys.all_tab_privs WHERE  "
              "table_schema = 'APP' AND    table_name = 'EMP' ORDER BY grantee, privilege");
    EXPECT_EQ(Grants("APP", "EMP", TRUE, FALSE), "GRANT INSERT ON EMP TO ANN\n/\n"
                                                 "GRANT UPDATE ON EMP TO ANN\n/\n"
                                                 "GRANT SELECT ON EMP TO ZED WITH GRANT OPTION\n/\n");
    EXPECT_EQ(Grants("APP", "DEPT"), "") << "no grants on the object";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleObjectDDLTest, WithoutTheOptionNothingIsSentAndAQuoteInTheOwnerIsDoubled)
{
    EXPECT_EQ(Grants("APP", "EMP", FALSE), "");
    EXPECT_TRUE(standIn.Statements().empty()) << "nothing sent when grants are off";

    // A name that is no ordinary identifier is quoted in the script.
    EXPECT_EQ(Grants("O'NEIL", "EMP"), "GRANT SELECT ON \"O'NEIL\".EMP TO PUBLIC\n/\n");
    ASSERT_EQ(standIn.Statements().size(), 1u);
    EXPECT_GE(standIn.Statements()[0].Find("table_schema = 'O''NEIL' AND"), 0) << standIn.Statements()[0];

    // A dictionary that cannot be read gives no grants and shows nothing.
    Sql("DROP TABLE sys.all_tab_privs");
    EXPECT_EQ(Grants("APP", "EMP"), "");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AOracleObjectDDLTest, CancelBreaksOffAGeneratorHeldInASlowStatementWhileWindowsAnswer)
{
    CString error;
    ASSERT_TRUE(
        standIn.LoadScript("account scott tiger\nserver ORCL\nhold SELECT * FROM slow_dictionary\n", &error))
        << error;
    CMainFrame* pMain = m_pApp->GetMainFrame();
    AWorkBarDlg* pWorkBar = m_pApp->GetWorkBarDlg();
    auto* pRoot = new ARecordingNode;
    pRoot->SetName("ORCL");
    pRoot->SetElementType(120);
    pRoot->SetConnection(connection.get());
    ASSERT_TRUE(pRoot->InsertIntoTree(pWorkBar->GetWorkTree(), nullptr));
    pWorkBar->AddElement(pRoot, pRoot->GetTreeItem());
    ARecordingNode::DDLEntry held;
    held.owner = "APP";
    held.name = "EMP";
    held.nKind = 128;
    held.nOrder = 160;
    held.script = "-- EMP\n/\n";
    HANDLE hStarted = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    held.fnPrepare = [hStarted](ARecordingDDL& generator)
    {
        generator.m_strStatement = "SELECT * FROM slow_dictionary";
        generator.m_hStarted = hStarted;
    };
    ARecordingNode::DDLEntry later = held;
    later.name = "DEPT";
    later.nOrder = 10;
    later.fnPrepare = {};
    pRoot->m_ddl = {held, later};
    pWorkBar->GetWorkTree()->SelectItem(pRoot->GetTreeItem());
    pWorkBar->SetActiveElement(pRoot->GetTreeItem());
    ARecordingDDL::ClearRecords();
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            if (dynamic_cast<AExtractDDLDlg*>(pWnd))
                pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });

    // While the user-interface thread waits for the generator's statement, another thread asks a
    // window for its text (as a worker's call would) and then presses the progress window's
    // Cancel. A cancel that comes before the server holds the statement is sent again.
    std::atomic<bool> answered{false};
    const HWND hMain = pMain->GetSafeHwnd();
    std::thread user(
        [&]
        {
            WaitForSingleObject(hStarted, INFINITE);
            char text[256] = {};
            answered = ::SendMessage(hMain, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)) > 0;
            const HWND hProgress = FindTopLevelWindow("Extract all selected objects");
            ::PostMessage(hProgress, WM_COMMAND, IDCANCEL, 0);
        });
    boxes.clear();
    AfxSetMessageBoxHook(
        [this](LPCTSTR lpszText, LPCTSTR, UINT nType)
        {
            boxes.emplace_back(lpszText);
            return (nType & MB_TYPEMASK) == MB_OK ? IDOK : IDYES;
        });
    pMain->SetCommandEnabled(32846, TRUE);
    pMain->SendMessage(WM_COMMAND, 32846);
    user.join();
    CloseHandle(hStarted);

    EXPECT_TRUE(answered) << "the main window answered while the statement was held";
    ASSERT_EQ(ARecordingDDL::Records().size(), 1u) << "the run stopped with the held generator";
    EXPECT_EQ(ARecordingDDL::Records()[0].name, "APP.EMP");
    EXPECT_GE(standIn.BreakCount(), 1);
    EXPECT_EQ(standIn.ResetCount(), 1) << "the broken session is reset once the call returned";
    CObList* pList = m_pApp->GetViewContainerList();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        EXPECT_FALSE(static_cast<ViewContainer*>(pList->GetNext(pos))->IsOutputWindow())
            << "no script written";
    EXPECT_EQ(ARecordingDDL::Alive(), 0);
    EXPECT_FALSE(pMain->IsExtractRunning());
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "Are you sure, you want to interrupt the extract DDL request ?");
    const std::vector<CString> record = standIn.Record();
    EXPECT_NE(std::find(record.begin(), record.end(), CString("held")), record.end())
        << "the statement was held";
}
