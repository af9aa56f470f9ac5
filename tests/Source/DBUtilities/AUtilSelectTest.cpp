// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SELECT builder in the started program with fake cursors per server kind: each
// kind's star statement and quoting, the column list of one describe and of selected column
// nodes (a SAND table column by its stored column), a failed describe, an unknown kind, the statement titles
// and the browse window titles.
#include "DBUtilities/AUtil.h"

#include "AAnalytic/ATreeAnalyticObjectFolders.h"
#include "Frames/AChildFrm.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"
#include "TreeNodeTestSupport.h"
#include "Windows/ViewContainer.h"

#include "AFakeConnection.h"
#include "AFakeCursor.h"
#include "DBUtilities/AUtilTestHooks.h"

#include "ui/CDocument.h"
#include "ui/CView.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Oracle's cursors number their columns from 1: the fake's columns, shifted by one.
class AOracleNumberedCursor : public ACursor
{
public:
    AOracleNumberedCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
        : m_fake(pConnection, pStatement, bShowErrors)
    {
    }
    int close() override { return m_fake.close(); }
    int countFields(AConnection* pConnection) override { return m_fake.countFields(pConnection); }
    void getFieldInfo(int nColumn, CString* pName, int* pType, int* pSize) override
    {
        m_fake.getFieldInfo(nColumn - 1, pName, pType, pSize);
    }
    int execute(int bDescribeOnly) override { return m_fake.execute(bDescribeOnly); }
    void display_error() override { m_fake.display_error(); }

private:
    AFakeCursor m_fake;
};

ACursor* FakeCursorOfKind(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    if (!dynamic_cast<AFakeConnection*>(pConnection))
        return nullptr;
    if (pConnection->GetKind() == DBKIND_ORACLE)
        return new AOracleNumberedCursor(pConnection, pStatement, bShowErrors);
    return new AFakeCursor(pConnection, pStatement, bShowErrors);
}

class AUtilSelectTest : public TreeNodeTest
{
protected:
    void SetUp() override
    {
        TreeNodeTest::SetUp();
        if (HasFatalFailure())
            return;
        m_previous = AUtilSetCursorFactoryForTest(&FakeCursorOfKind);
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT)
            {
                m_boxes.emplace_back(text);
                return IDOK;
            });
        AllFields("1");
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AUtilSetCursorFactoryForTest(m_previous);
        TreeNodeTest::TearDown();
    }
    void AllFields(const char* pszValue)
    {
        m_app->GetMainFrame()->GetPreferenceStore()->GetSettings().m_sGetAllFields = pszValue;
    }
    // A node of the element type with schema and object name; under pParent, or at the top with
    // the connection.
    ATreeElement* Node(int nType, const char* pszSchema, const char* pszObject, ATreeElement* pParent,
                       AConnection* pConnection = nullptr)
    {
        ARecordingNode* pNode = Add(pszObject, pParent);
        EXPECT_NE(pNode, nullptr);
        pNode->SetElementType(nType);
        pNode->SetSchema(pszSchema);
        pNode->SetObjectName(pszObject);
        if (pConnection)
            pNode->SetConnection(pConnection);
        return pNode;
    }
    void Activate(ATreeElement* pNode)
    {
        m_pTree->SelectItem(pNode->GetTreeItem());
        m_pWorkBar->SetActiveElement(pNode->GetTreeItem());
    }
    // The number of statements the fake cursors opened.
    static int Opened(const AFakeConnection& connection)
    {
        int nOpened = 0;
        for (const CString& event : connection.Events())
            nOpened += event.Left(5) == "open ";
        return nOpened;
    }

    AUTIL_CURSOR_FACTORY m_previous = nullptr;
    std::vector<std::string> m_boxes;
};

const char* const kEngines[] = {"",      "Oracle", "MySQL",  "Velocis", "InterBase", "PostgreSQL",
                                "MSSQL", "DB2",    "Ingres", "SAND",    "Archiver",  "NORQ"};
} // namespace

TEST_F(AUtilSelectTest, EveryKindsStarStatementQuotesOnlyTheNamesThatNeedIt)
{
    // Kinds without a describe here (GetAllFields "1", a table node active): the star statement,
    // ordinary names as they stand and any other quoted in the kind's dialect.
    struct Case
    {
        int nKind;
        const char* pszSchema;
        const char* pszTable;
        const char* pszStatement;
        int nEditorType;
    } const cases[] = {
        {DBKIND_ORACLE, "HR", "EMP", "SELECT * FROM HR.EMP", 2},
        {DBKIND_ORACLE, "hr", "My \"T\"", "SELECT * FROM \"hr\".\"My \"\"T\"\"\"", 2},
        {DBKIND_MYSQL, "shop", "t1", "SELECT * FROM shop.t1", 4},
        {DBKIND_MYSQL, "shop", "odd `name", "SELECT * FROM shop.`odd ``name`", 4},
        {DBKIND_VELOCIS, "S", "Emp", "SELECT * FROM Emp", 6},
        {DBKIND_INTERBASE, "", "EMP", "SELECT * FROM EMP", 5},
        {DBKIND_INTERBASE, "", "my emp", "SELECT * FROM \"my emp\"", 5},
        {DBKIND_POSTGRESQL, "db", "emp", "SELECT * FROM emp", 7},
        {DBKIND_POSTGRESQL, "db", "Emp", "SELECT * FROM \"Emp\"", 7},
        {DBKIND_DB2, "S", "T", "SELECT * FROM S.T", 27},
        {DBKIND_DB2, "S", "t\"x", "SELECT * FROM S.\"t\"\"x\"", 27},
        {DBKIND_INGRES, "ing", "orders", "SELECT * FROM orders", 28},
        {DBKIND_ANALYTIC, "S", "T", "SELECT * FROM S.T", 29},
        {DBKIND_ARCHIVER, "S", "T T", "SELECT * FROM S.\"T T\"", 30},
        {DBKIND_NORQ, "APP", "orders", "SELECT * FROM APP.orders", 31},
        {DBKIND_NORQ, "APP", "a-b", "SELECT * FROM APP.\"a-b\"", 31},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszStatement);
        AFakeConnection connection(c.nKind, kEngines[c.nKind]);
        ATreeElement* pTable = Node(9999, c.pszSchema, c.pszTable, nullptr, &connection);
        Activate(pTable);
        m_app->SetNewViewServerKind(-1);
        m_app->SetNewViewEditorType(-1);
        EXPECT_EQ(AUtil().GetSelectStatement(&connection, c.pszSchema, c.pszTable), c.pszStatement);
        EXPECT_EQ(Opened(connection), 0) << "no describe";
        EXPECT_EQ(m_app->GetNewViewServerKind(), c.nKind);
        EXPECT_EQ(m_app->GetNewViewEditorType(), c.nEditorType);
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AUtilSelectTest, AllFieldsOffListsTheColumnsOfOneDescribeInOrder)
{
    AllFields("0");
    struct Case
    {
        int nKind;
        const char* pszSchema;
        const char* pszTable;
        const char* pszStar;
        const char* pszList;
    } const cases[] = {
        {DBKIND_ORACLE, "HR", "EMP", "SELECT * FROM HR.EMP",
         "SELECT ID,\n       \"Name\",\n       SAL\nFROM   HR.EMP\n"},
        {DBKIND_VELOCIS, "S", "emp", "SELECT * FROM emp",
         "SELECT ID,\n       Name,\n       SAL\nFROM   emp\n"},
        {DBKIND_INTERBASE, "", "EMP", "SELECT * FROM EMP",
         "SELECT ID,\n       \"Name\",\n       SAL\nFROM   EMP\n"},
        {DBKIND_POSTGRESQL, "db", "emp", "SELECT * FROM emp",
         "SELECT \"ID\",\n       \"Name\",\n       \"SAL\"\nFROM   emp\n"},
        {DBKIND_INGRES, "ing", "emp", "SELECT * FROM emp",
         "SELECT \"ID\",\n       \"Name\",\n       \"SAL\"\nFROM   emp\n"},
        {DBKIND_ANALYTIC, "S", "T", "SELECT * FROM S.T",
         "SELECT ID,\n       \"Name\",\n       SAL\nFROM   S.T\n"},
        {DBKIND_ARCHIVER, "S", "T", "SELECT * FROM S.T",
         "SELECT ID,\n       \"Name\",\n       SAL\nFROM   S.T\n"},
        {DBKIND_NORQ, "APP", "T", "SELECT * FROM APP.T",
         "SELECT ID,\n       Name,\n       SAL\nFROM   APP.T\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszStar);
        AFakeConnection connection(c.nKind, kEngines[c.nKind]);
        connection.AddResult(c.pszStar, AFakeResult::Rows({"ID", "Name", "SAL"}, {}));
        Activate(Node(9999, c.pszSchema, c.pszTable, nullptr, &connection));
        EXPECT_EQ(AUtil().GetSelectStatement(&connection, c.pszSchema, c.pszTable), c.pszList);
        EXPECT_EQ(Opened(connection), 1) << "one describe";
        EXPECT_EQ(connection.Events().back(), "close");
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(AUtilSelectTest, AFailedDescribeGivesTheStarStatementAfterTheCursorReportedIt)
{
    AllFields("0");
    AFakeConnection connection(DBKIND_POSTGRESQL, "PostgreSQL");
    connection.AddResult("SELECT * FROM gone",
                         AFakeResult::Error(AFakeResult::FAIL_EXECUTE, "no such table"));
    Activate(Node(9999, "db", "gone", nullptr, &connection));
    EXPECT_EQ(AUtil().GetSelectStatement(&connection, "db", "gone"), "SELECT * FROM gone");
    const std::vector<CString> events = connection.Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "display_error");
    EXPECT_EQ(events.back(), "close");
    EXPECT_EQ(m_app->GetNewViewServerKind(), DBKIND_POSTGRESQL) << "set also when the builder gives up";
}

TEST_F(AUtilSelectTest, SelectedColumnNodesGiveTheirListWithoutAStatement)
{
    // Oracle (140) and NORQ (1204) columns below a column folder whose object name is the table;
    // the first and third of three columns are selected, the list keeps their tree order.
    struct Case
    {
        int nKind;
        int nColumnType;
        const char* pszList;
    } const cases[] = {
        {DBKIND_ORACLE, 140, "SELECT \"id\",\n       SAL\nFROM   HR.EMP\n"},
        {DBKIND_NORQ, 1204, "SELECT id,\n       SAL\nFROM   HR.EMP\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nKind);
        AFakeConnection connection(c.nKind, kEngines[c.nKind]);
        ATreeElement* pTable = Node(9999, "HR", "EMP", nullptr, &connection);
        ATreeElement* pFolder = Node(9998, "HR", "EMP", pTable);
        ATreeElement* pFirst = Node(c.nColumnType, "HR", "id", pFolder);
        Node(c.nColumnType, "HR", "NAME", pFolder);
        ATreeElement* pThird = Node(c.nColumnType, "HR", "SAL", pFolder);
        m_pTree->Expand(pTable->GetTreeItem(), TVE_EXPAND);
        m_pTree->Expand(pFolder->GetTreeItem(), TVE_EXPAND);
        Activate(pFirst);
        m_pTree->SetItemState(pThird->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
        ASSERT_TRUE(m_pTree->HasMultipleSelection());
        EXPECT_EQ(AUtil().GetSelectStatement(&connection, "HR", "ignored"), c.pszList);
        EXPECT_EQ(Opened(connection), 0) << "column mode runs nothing";
        m_pTree->ClearSelection();
    }

    // PostgreSQL has no column nodes here: a multiple selection keeps the star statement.
    AFakeConnection postgres(DBKIND_POSTGRESQL, "PostgreSQL");
    ATreeElement* pA = Node(9999, "db", "a", nullptr, &postgres);
    ATreeElement* pB = Node(9999, "db", "b", nullptr, &postgres);
    Activate(pA);
    m_pTree->SetItemState(pB->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    EXPECT_EQ(AUtil().GetSelectStatement(&postgres, "db", "a"), "SELECT * FROM a");
    EXPECT_EQ(Opened(postgres), 0);
}

TEST_F(AUtilSelectTest, SelectedSandTableColumnsGiveTheirStoredColumnNotTheirObjectName)
{
    // A SAND table column's object name is its table: the list names the column its family
    // registered as the node's name in the list.
    AFakeConnection connection(DBKIND_ANALYTIC, kEngines[DBKIND_ANALYTIC]);
    ATreeElement* pTable = Node(9999, "HR", "EMP", nullptr, &connection);
    ATreeElement* pFolder = Node(9998, "HR", "EMP", pTable);
    const CString schema("HR"), table("EMP"), domain;
    std::vector<ATreeElement*> columns;
    for (const char* pszColumn : {"ID", "NAME", "SAL"})
    {
        const CString column(pszColumn);
        auto* pColumn = new ATreeAnalyticTableColumn(&schema, &table, &column, &domain);
        ASSERT_TRUE(pColumn->InsertIntoTree(m_pTree, pFolder)) << pszColumn;
        m_pWorkBar->AddElement(pColumn, pColumn->GetTreeItem());
        columns.push_back(pColumn);
    }
    m_pTree->Expand(pTable->GetTreeItem(), TVE_EXPAND);
    m_pTree->Expand(pFolder->GetTreeItem(), TVE_EXPAND);
    Activate(columns[0]);
    m_pTree->SetItemState(columns[2]->GetTreeItem(), TVIS_SELECTED, TVIS_SELECTED);
    ASSERT_TRUE(m_pTree->HasMultipleSelection());
    EXPECT_EQ(AUtil().GetSelectStatement(&connection, "HR", "ignored"),
              "SELECT ID,\n       SAL\nFROM   HR.EMP\n");
    EXPECT_EQ(Opened(connection), 0) << "column mode runs nothing";
    m_pTree->ClearSelection();
}

TEST_F(AUtilSelectTest, AnUnknownKindShows5019AndGivesTheStarStatement)
{
    AFakeConnection other(0, "Other");
    m_app->SetNewViewServerKind(-1);
    m_app->SetNewViewEditorType(-1);
    EXPECT_EQ(AUtil().GetSelectStatement(&other, "S", "T"), "SELECT * FROM S.T");
    EXPECT_EQ(AUtil().GetSelectStatement(nullptr, "", "T"), "SELECT * FROM T");
    EXPECT_EQ(m_boxes, (std::vector<std::string>(2, "Can not locate correct Elementtype for browsing.")));
    EXPECT_EQ(m_app->GetNewViewServerKind(), -1) << "no pending values for an unknown kind";
    EXPECT_EQ(m_app->GetNewViewEditorType(), -1);
}

TEST_F(AUtilSelectTest, StatementTitlesAndNormalisedTexts)
{
    struct Case
    {
        const char* pszStatement;
        const char* pszTitle;
    } const cases[] = {
        {"SELECT * FROM emp WHERE x = 1", "EMP WHERE X = 1"},
        {"update emp set x = 1", "UPDATE ..."},
        {"select *\r\n  from\temp", "EMP"},
        {"COMMIT", "COMMIT ..."},
        {"FROM emp", "FROM ..."},
        {"SELECT * FROM employees WHERE salary > 1000", "EMPLOYEES WHERE SALA ..."},
        {"AVERYLONGSTATEMENTWITHOUTBLANKS", "AVERYLONGSTATEMENTWI ..."},
        // The cut at 20 bytes falls inside the last "ü" (bytes 20 and 21): it goes whole.
        {"SELECT * FROM aaaaaaaaaaaaaaaaaaa\xC3\xBC", "AAAAAAAAAAAAAAAAAAA ..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AUtil().GetStatementTitle(c.pszStatement), c.pszTitle) << c.pszStatement;

    // Non-ASCII names stay whole: the UTF-8 bytes are not blanked.
    CString normal;
    AUtil().NormalizeStatement(normal, "select  *\tfrom  gr\xC3\xBC\xC3\x9F"
                                       "e ");
    EXPECT_EQ(normal.Left(16), "SELECT * FROM GR");
    EXPECT_EQ(normal.Find(' ', 14), -1) << normal.GetString();
    EXPECT_NE(normal.Find("\xC3"), -1) << normal.GetString();
}

TEST_F(AUtilSelectTest, TheBrowseWindowIsTitledByTheStatementAndTheConnection)
{
    AFakeConnection connection(DBKIND_MYSQL, "MySQL");
    CString user("scott"), password, server("srv1"), database("shop");
    connection.connect(&user, &password, &server, &database);
    ATreeElement* pRoot = Node(300, "", "srv1", nullptr, &connection);
    ATreeElement* pTable = Node(303, "shop", "emp", pRoot);
    pTable->SetConnection(&connection);
    Activate(pTable);
    m_app->SetRunNextResult(FALSE);
    m_app->GetMainFrame()->SetCommandEnabled(32837, TRUE);
    m_app->GetMainFrame()->SendMessage(WM_COMMAND, 32837);
    auto* pFrame = dynamic_cast<AChildFrm*>(m_app->GetMainFrame()->MDIGetActive());
    ASSERT_NE(pFrame, nullptr);
    CView* pEditor = pFrame->GetEditorView();
    ASSERT_NE(pEditor, nullptr);
    CDocument* pDoc = pEditor->GetDocument();
    // The window runs nothing here: its titles come as a run gives them.
    AUtil().SetBrowseWindowTitles(pEditor, &connection, "select *\n  from shop.emp");
    EXPECT_EQ(pDoc->GetTitle(), "MySQL Database srv1 - scott browser statement SHOP.EMP");
    POSITION pos = pDoc->GetFirstViewPosition();
    for (int i = 0; i < 2 && pos; ++i)
    {
        ViewContainer* pContainer = ViewContainer::Find(pDoc->GetNextView(pos));
        ASSERT_NE(pContainer, nullptr) << i;
        EXPECT_EQ(pContainer->GetDisplayName(), "SHOP.EMP") << i;
    }
}
