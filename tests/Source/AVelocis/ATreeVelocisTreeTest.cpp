// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Velocis tree in the started program, against the stand-in client over the test's
// SQLite file holding the catalogue of testing/velocis/velocis-catalogue.sql: the root's five
// folders in order with their counts, the database id carried from the databases down to tables,
// columns and indexes (two databases with a table CUSTOMER each, a table named with a quote),
// column, function and user labels, "guest" left out of the users and their count, the user
// drop (its statement, output lines, a refused drop keeping the node, a clone sending nothing),
// the count rules, the statements sent, menus, focus and forms, the user form itself (loaded from
// a user node, empty from the folder, its save sending nothing, its context help), a project
// read without a statement, and the tree opened with the keyboard from the connect command on.
#include "VelocisLoginTest.h"

#include "AVelocis/ATreeVelocisDatabaseFolders.h"
#include "AVelocis/ATreeVelocisFolders.h"
#include "CMainFrame.h"
#include "CTarvikAppTestHooks.h"
#include "Dialogs/VelocisDialogs/AVelocisUserChildFrame.h"
#include "Dialogs/VelocisDialogs/AVelocisUserDlg.h"
#include "Dialogs/VelocisDialogs/AVelocisUserSql.h"
#include "Source/WorkTreeReaders.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Lines_t = std::vector<std::string>;

class ATreeVelocisTreeTest : public WorkTreeReaders<VelocisLoginTest>
{
protected:
    // Command 32892 with the test's database; the root expanded unless bExpand is false.
    ATreeElement* ConnectRoot(bool bExpand = true)
    {
        ATreeElement* pRoot = ConnectWithCommand("ann", "VELOCISDB");
        if (pRoot && bExpand)
            Expand(pRoot);
        return pRoot;
    }
    // The form of the active window, or null.
    AVelocisUserDlg* ActiveUserForm()
    {
        auto* pFrame = dynamic_cast<AVelocisUserChildFrame*>(m_pApp->GetMainFrame()->MDIGetActive());
        return pFrame ? dynamic_cast<AVelocisUserDlg*>(pFrame->GetActiveView()) : nullptr;
    }
    static Lines_t Items(OracleIconListBox* pBox)
    {
        Lines_t items;
        for (int i = 0; pBox && i < pBox->GetCount(); ++i)
            items.emplace_back(pBox->ReadItemText(i).GetString());
        return items;
    }
    std::string Output() const
    {
        return static_cast<LPCTSTR>(m_pApp->GetMainFrame()->GetOutputBar()->GetMessageText());
    }
    bool Sent(const std::string& statement) const
    {
        for (const CString& sent : standIn.Statements())
            if (statement == sent.GetString())
                return true;
        return false;
    }
};
} // namespace

TEST_F(ATreeVelocisTreeTest, TheRootsFiveFoldersInOrderWithTheirCountsAndLabels)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // "guest" is in the server's list but neither in the Users folder's count nor among its users.
    EXPECT_EQ(Labels(pRoot),
              (Lines_t{"Databases [3]", "Procedures [2]", "Functions [2]", "Filters [1]", "Users [2]"}));
    EXPECT_EQ(Images(pRoot), (std::vector<int>{103, 113, 116, 117, 110}));
    EXPECT_EQ(Sorted(Labels(Open(pRoot, "Databases"))), (Lines_t{"EMPTY", "HR", "SALES"}));
    EXPECT_EQ(Sorted(Labels(Open(pRoot, "Procedures"))), (Lines_t{"P_BILL", "P_SHIP"}));
    EXPECT_EQ(Sorted(Labels(Open(pRoot, "Functions"))), (Lines_t{"F_NET (salesmod)", "F_TAX (salesmod)"}));
    EXPECT_EQ(Labels(Open(pRoot, "Filters")), (Lines_t{"FLT_ACTIVE"}));
    ATreeElement* pUsers = Open(pRoot, "Users");
    EXPECT_EQ(Labels(pUsers), (Lines_t{"ann (connected)", "bob (idle)"}));
    ATreeElement* pAnn = Children(pUsers)[0];
    EXPECT_EQ(pAnn->GetObjectName(), "ann");
    EXPECT_EQ(pAnn->GetElementType(), 411);
    EXPECT_EQ(pAnn->GetMultiSelectCommands(), 1);
    // While nodes report their children, the leaves have no button; expanding one changes nothing.
    for (const char* pszFolder : {"Procedures", "Functions", "Filters", "Users"})
        for (ATreeElement* pLeaf : Children(Find(pRoot, pszFolder)))
            EXPECT_FALSE(pLeaf->HasDummyElement()) << pszFolder;
    Expand(pAnn);
    EXPECT_TRUE(ChildTexts(pAnn).empty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeVelocisTreeTest, DatabasesCarryTheirIdDownToTablesColumnsAndIndexes)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pDatabases = Open(pRoot, "Databases");
    ATreeElement* pSales = Open(pDatabases, "SALES");
    ASSERT_NE(pSales, nullptr);
    EXPECT_EQ(static_cast<ATreeVelocisDatabase*>(pSales)->GetDatabaseId(), 1);
    EXPECT_EQ(Labels(pSales), (Lines_t{"Tables [3]", "Views [1]"}));
    EXPECT_EQ(Labels(Open(pSales, "Views")), (Lines_t{"V_CUSTOMER"}));
    ATreeElement* pTables = Open(pSales, "Tables");
    EXPECT_EQ(Sorted(Labels(pTables)), (Lines_t{"CUSTOMER", "O'BRIEN", "ORDERS"}));
    ATreeElement* pCustomer = Open(pTables, "CUSTOMER");
    EXPECT_EQ(static_cast<ATreeVelocisTable*>(pCustomer)->GetDatabaseId(), 1);
    EXPECT_EQ(Labels(pCustomer), (Lines_t{"Columns [4]", "Indexes [2]"}));
    EXPECT_EQ(Images(pCustomer), (std::vector<int>{114, 115}));
    // The three label rules: no size and no scale, a size, precision and scale.
    EXPECT_EQ(Sorted(Labels(Open(pCustomer, "Columns"))),
              (Lines_t{"BALANCE DECIMAL(10,2)", "CREATED DATE", "CUST_ID INTEGER", "NAME VARCHAR(40)"}));
    EXPECT_EQ(Sorted(Labels(Open(pCustomer, "Indexes"))), (Lines_t{"CUSTOMER_NAME", "CUSTOMER_PK"}));
    // HR's table of the same name lists its own columns and indexes.
    ATreeElement* pHrCustomer = Open(Open(Open(pDatabases, "HR"), "Tables"), "CUSTOMER");
    ASSERT_NE(pHrCustomer, nullptr);
    EXPECT_EQ(static_cast<ATreeVelocisTable*>(pHrCustomer)->GetDatabaseId(), 2);
    EXPECT_EQ(Labels(Open(pHrCustomer, "Columns")), (Lines_t{"HR_ID INTEGER"}));
    EXPECT_EQ(Labels(Open(pHrCustomer, "Indexes")), (Lines_t{"HR_CUSTOMER_PK"}));
    // A table named with a quote lists its own.
    ATreeElement* pObrien = Open(pTables, "O'BRIEN");
    EXPECT_EQ(Labels(Open(pObrien, "Columns")), (Lines_t{"NOTE CHAR(20)"}));
    EXPECT_EQ(Labels(Open(pObrien, "Indexes")), (Lines_t{"OBRIEN_NOTE"}));
    EXPECT_TRUE(
        Sent("SELECT sc.name,        dt.type_name, \t    sc.size, \t    sc.prec, \t    sc.scale FROM   "
             "syscolumn sc, systable st, systypes dt WHERE  st.name = 'O''BRIEN' AND    st.dbid = 1 AND  "
             "  st.dbid = sc.dbid AND    st.tableid = sc.tableid AND    sc.data_type = dt.data_type "));
    EXPECT_TRUE(Sent("SELECT si.name FROM   sysindex si, systable st WHERE  si.dbid = 1 AND    si.dbid = "
                     "st.dbid AND    si.tableid = st.tableid AND    st.name = 'O''BRIEN'"));
    // A database without tables: no count and no button while nodes report their children.
    ATreeElement* pEmpty = Open(pDatabases, "EMPTY");
    EXPECT_EQ(Labels(pEmpty), (Lines_t{"Tables", "Views"}));
    for (ATreeElement* pFolder : Children(pEmpty))
        EXPECT_FALSE(pFolder->HasDummyElement());
    // Expanding a database again makes no second pair; a refresh makes the pair anew.
    Expand(pSales);
    EXPECT_EQ(Children(pSales).size(), 2u);
    pSales->RefreshNode();
    EXPECT_EQ(Labels(pSales), (Lines_t{"Tables [3]", "Views [1]"}));
    // A copy of a table keeps its database id, so its folders read the same database.
    ATreeElement* pCopy = pHrCustomer->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pCopy, nullptr);
    WorkBar()->AddElement(pCopy, pCopy->GetTreeItem());
    EXPECT_EQ(static_cast<ATreeVelocisTable*>(pCopy)->GetDatabaseId(), 2);
    Tree()->SelectItem(pCopy->GetTreeItem());
    Expand(pCopy);
    EXPECT_EQ(Labels(Open(pCopy, "Columns")), (Lines_t{"HR_ID INTEGER"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeVelocisTreeTest, AUserDropSendsItsStatementAndWritesItsLine)
{
    ASSERT_TRUE(standIn.LoadScript(std::string(kUsers)
                                       .append("answer DROP USER  ann\n"
                                               "answer DROP USER  bob\n"
                                               "fail 4711 User bob is still connected\n")
                                       .c_str()));
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pUsers = Open(pRoot, "Users");
    ATreeElement* pAnn = Find(pUsers, "ann (connected)");
    ATreeElement* pBob = Find(pUsers, "bob (idle)");
    ASSERT_TRUE(pAnn && pBob);
    // A copy in the project leaves it without a statement and keeps the user.
    ATreeElement* pClone = pBob->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    standIn.ClearRecord();
    EXPECT_TRUE(Drop(pClone));
    EXPECT_TRUE(standIn.Statements().empty());

    EXPECT_TRUE(Drop(pAnn));
    EXPECT_EQ(Find(pUsers, "ann (connected)"), nullptr);
    EXPECT_NE(Output().find("User ann has been dropped"), std::string::npos) << Output();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    // Refused: the record in the connection's box, its text in the output bar, the node stays.
    EXPECT_FALSE(Drop(pBob));
    EXPECT_NE(Find(pUsers, "bob (idle)"), nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"ERROR(HY000, 4711):User bob is still connected \n"});
    EXPECT_NE(Output().find("User bob is still connected"), std::string::npos) << Output();
    EXPECT_EQ(standIn.Statements(), (std::vector<CString>{"DROP USER  ann", "DROP USER  bob"}));
}

TEST(ATreeVelocisUserTest, TheDropNamesTheUserByTheIdentifierRules)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ann", "DROP USER  ann"},
        {"Ann_2", "DROP USER  Ann_2"},
        {"o'neil", "DROP USER  \"o'neil\""},
        {"a b", "DROP USER  \"a b\""},
        {"x\"; DROP TABLE t", "DROP USER  \"x\"\"; DROP TABLE t\""},
        {"2nd", "DROP USER  \"2nd\""},
    };
    for (const auto& [pszUser, pszStatement] : cases)
        EXPECT_EQ(ATreeVelocisUser::DropStatement(pszUser), pszStatement) << pszUser;
}

TEST_F(ATreeVelocisTreeTest, CountRulesAndTheCatalogueStatements)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Open(Open(Open(Open(pRoot, "Databases"), "SALES"), "Tables"), "CUSTOMER");
    for (const char* pszStatement :
         {"SELECT count(name) FROM sysdb ", "SELECT name, dbid FROM sysdb", "SELECT count(name) FROM sysproc",
          "SELECT COUNT(1) FROM sysfunc", "SELECT COUNT(1) FROM sysfilter", "EXECUTE SHOWUSERS",
          "SELECT count(name) FROM systable WHERE dbid = 1", "SELECT count(name) FROM sysview WHERE dbid = 1",
          "SELECT name FROM systable WHERE dbid = 1",
          "SELECT COUNT(1) FROM   syscolumn sc, systable st WHERE  st.name = 'CUSTOMER' AND    st.dbid = 1 "
          "AND  "
          "  st.dbid = sc.dbid AND    st.tableid = sc.tableid",
          "SELECT COUNT(1) FROM   sysindex si, systable st WHERE  si.dbid = 1 AND    si.dbid = st.dbid AND   "
          " "
          "si.tableid = st.tableid AND    st.name = 'CUSTOMER'"})
        EXPECT_TRUE(Sent(pszStatement)) << pszStatement;

    // CheckChild "0": every folder expandable, none counted; ShowCount "0": counted, not shown.
    Settings().m_sCheckChild = "0";
    standIn.ClearRecord();
    pRoot->RefreshNode();
    EXPECT_EQ(Labels(pRoot), (Lines_t{"Databases", "Procedures", "Functions", "Filters", "Users"}));
    for (ATreeElement* pFolder : Children(pRoot))
        EXPECT_TRUE(pFolder->HasDummyElement());
    EXPECT_TRUE(standIn.Statements().empty());
    // The leaves then show a button that expands to nothing.
    ATreeElement* pProcedure = Children(Open(pRoot, "Procedures"))[0];
    EXPECT_TRUE(pProcedure->HasDummyElement());
    Expand(pProcedure);
    EXPECT_FALSE(pProcedure->HasDummyElement());
    EXPECT_FALSE(Children(Open(pRoot, "Functions"))[0]->HasDummyElement());
    Settings().m_sCheckChild = "1";
    Settings().m_sShowCount = "0";
    pRoot->RefreshNode();
    EXPECT_EQ(Labels(pRoot), (Lines_t{"Databases", "Procedures", "Functions", "Filters", "Users"}));
    EXPECT_TRUE(Find(pRoot, "Users")->HasDummyElement());
    // A refresh of a folder reads its children again but keeps its label.
    Settings().m_sShowCount = "1";
    pRoot->RefreshNode();
    ATreeElement* pFilters = Open(pRoot, "Filters");
    pFilters->RefreshNode();
    EXPECT_EQ(Label(pFilters), "Filters [1]");
    EXPECT_EQ(Labels(pFilters), (Lines_t{"FLT_ACTIVE"}));
    // A command that fails counts no user.
    ASSERT_TRUE(standIn.LoadScript("answer EXECUTE SHOWUSERS\nfail 42 no such command\n"));
    pRoot->RefreshNode();
    EXPECT_EQ(Label(Find(pRoot, "Users")), "Users");
    EXPECT_FALSE(Find(pRoot, "Users")->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeVelocisTreeTest, MenusFocusAndTheUserForm)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    const Lines_t rootMenu = MenuHead(RightClickMenu(pRoot));
    EXPECT_EQ(Entry(rootMenu, 32848), "32848 Refresh current node\tF5");
    EXPECT_EQ(Entry(rootMenu, 32852), "32852 &Disconnect database");
    Focus(pRoot);
    EXPECT_EQ(Flags({32848, 32852, 32925}), (Lines_t{"32848 on", "32852 on", "32925 off"}));
    ATreeElement* pUsers = Open(pRoot, "Users");
    EXPECT_EQ(Entry(RightClickMenu(pUsers), 32843), "32843 &Insert a new user\tAlt+i");
    Focus(pUsers);
    EXPECT_EQ(Flags({32843, 32844, 32845}), (Lines_t{"32843 on", "32844 off", "32845 off"}));
    ATreeElement* pAnn = Children(pUsers)[0];
    const Lines_t userMenu = RightClickMenu(pAnn);
    EXPECT_EQ(Entry(userMenu, 32843), "32843 &Insert a new user\tAlt+i");
    EXPECT_EQ(Entry(userMenu, 32844), "32844 &Alter user\tAlt+a");
    EXPECT_EQ(Entry(userMenu, 32845), "32845 &Drop user\tAlt+d");
    Focus(pAnn);
    EXPECT_EQ(Flags({32843, 32844, 32845, 32848}), (Lines_t{"32843 on", "32844 on", "32845 on", "32848 on"}));
    ATreeElement* pCustomer = Open(Open(Open(pRoot, "Databases"), "SALES"), "Tables");
    pCustomer = Find(pCustomer, "CUSTOMER");
    EXPECT_EQ(Entry(RightClickMenu(pCustomer), 32837), "32837 &Browse data\tF3");
    Focus(pCustomer);
    EXPECT_EQ(Flags({32837, 32845}), (Lines_t{"32837 on", "32845 off"}));

    // The user form (template 35): the folder's and the user's Add in create mode, the user's
    // Alter and double click in alter mode; a double click expands instead while
    // ExpandOnDoubleClick is "1".
    std::vector<std::string> forms;
    SetFormOpenHookForTest(
        [&](int nTemplate)
        {
            forms.push_back(std::to_string(nTemplate) + (m_pApp->GetAlterMode() ? " alter" : " create") +
                            (m_pApp->GetFormElement() == pAnn ? " user" : "") +
                            (m_pApp->GetFormElement() == pUsers ? " folder" : ""));
            return FALSE;
        });
    pUsers->OnNewObject();
    pAnn->OnNewObject();
    pAnn->OnAlterObject();
    pAnn->OnDblclk();
    Settings().m_sExpandOnDoubleClick = "0";
    pAnn->OnDblclk();
    SetFormOpenHookForTest({});
    EXPECT_EQ(forms, (Lines_t{"35 create folder", "35 create user", "35 alter user", "35 alter user"}));
    EXPECT_TRUE(m_pApp->GetAlterMode());
}

TEST_F(ATreeVelocisTreeTest, AProjectReopensWithoutAStatement)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pColumns =
        Open(Open(Open(Open(Open(pRoot, "Databases"), "SALES"), "Tables"), "CUSTOMER"), "Columns");
    const Lines_t columns = Labels(pColumns);
    ASSERT_EQ(columns.size(), 4u);
    Open(pRoot, "Users");
    const std::string project = SaveAndRestart("velocis-tree-project");
    ASSERT_FALSE(project.empty());
    standIn.ClearRecord();
    ASSERT_EQ(WorkBar()->OpenProject(project.c_str()), 1) << FirstBox();
    EXPECT_EQ(standIn.Calls("SQLConnect").size(), 1u);
    EXPECT_TRUE(standIn.Statements().empty());
    ATreeElement* pReopened =
        WorkBar()->GetElement(Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem()));
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(Label(pReopened), "Birdstep RDM(Velocis) Server : VELOCISDB@ANN");
    EXPECT_NE(pReopened->GetConnection(), nullptr);
    ATreeElement* pSales = Find(Find(pReopened, "Databases"), "SALES");
    ASSERT_NE(pSales, nullptr);
    ATreeElement* pTables = Find(pSales, "Tables");
    ASSERT_NE(pTables, nullptr);
    // A folder the project re-creates is no folder node; the Users folder is one.
    EXPECT_FALSE(pTables->IsRootElement());
    EXPECT_TRUE(Find(pReopened, "Users")->IsRootElement());
    ATreeElement* pCustomer = Find(pTables, "CUSTOMER");
    ASSERT_NE(pCustomer, nullptr);
    EXPECT_EQ(static_cast<ATreeVelocisTable*>(pCustomer)->GetDatabaseId(), 1);
    EXPECT_EQ(Labels(Find(pCustomer, "Columns")), columns);
    EXPECT_EQ(Labels(Find(pReopened, "Users")), (Lines_t{"ann (connected)", "bob (idle)"}));
}

TEST_F(ATreeVelocisTreeTest, TheTreeOpensWithTheKeyboardFromTheConnectCommand)
{
    ATreeElement* pRoot = ConnectRoot(false);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    AWorkTree* pTree = Tree();
    pTree->SetFocus();
    pTree->SelectItem(pRoot->GetTreeItem());
    ASSERT_NO_FATAL_FAILURE(OpenWithKeyboard({"Databases", "SALES", "Tables", "CUSTOMER", "Columns"}));
    ASSERT_TRUE(AfxTestKeyPress(pTree, "Right"));
    EXPECT_EQ(Sorted(Labels(WorkBar()->GetElement(pTree->GetSelectedItem()))),
              (Lines_t{"BALANCE DECIMAL(10,2)", "CREATED DATE", "CUST_ID INTEGER", "NAME VARCHAR(40)"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeVelocisTreeTest, TheUserFormShowsAndReloadsAUserAndSendsNothingOnSave)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pUsers = Open(pRoot, "Users");
    ATreeElement* pAnn = Children(pUsers)[0];
    // From a user node (a double click while ExpandOnDoubleClick is "0"): the user loaded, every
    // user listed, the User box disabled; the title names the user.
    Settings().m_sExpandOnDoubleClick = "0";
    DoubleClick(pAnn);
    AVelocisUserDlg* pForm = ActiveUserForm();
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->IsExistingObject());
    auto* pUser = static_cast<OracleIconListBox*>(pForm->GetDlgItem(AVelocisUserDlg::IDC_USER));
    ASSERT_NE(pUser, nullptr);
    EXPECT_EQ(Sorted(Items(pUser)), (Lines_t{"ann", "bob", "guest"}));
    EXPECT_EQ(std::string(pUser->GetSelectedText(TRUE).GetString()), "ann");
    EXPECT_FALSE(pUser->IsWindowEnabled());
    EXPECT_EQ(std::string(pForm->GetDocument()->GetTitle().GetString())
                  .rfind("User : [ann] / Birdstep RDM Server Database ", 0),
              0u)
        << pForm->GetDocument()->GetTitle().GetString();
    EXPECT_TRUE(Sent("SELECT name FROM   sysuser WHERE  name = 'ann'"));
    // Save: nothing but the reload's reads goes out, and the line says "altered".
    const size_t nBefore = standIn.Statements().size();
    pForm->SaveObject();
    EXPECT_NE(Output().find("User ann has been altered."), std::string::npos) << Output();
    const auto statements = standIn.Statements();
    for (size_t i = nBefore; i < statements.size(); ++i)
    {
        CString head = statements[i].Left(7);
        EXPECT_EQ(head.MakeUpper(), "SELECT ") << statements[i].GetString();
    }
    // Context help of the User box, the admin privilege level and the home device.
    const DWORD* pHelp = pForm->GetHelpIDs();
    Lines_t help;
    for (; pHelp && pHelp[0] != 0; pHelp += 2)
        help.push_back(std::to_string(pHelp[0]) + " " + std::to_string(pHelp[1]));
    EXPECT_EQ(help, (Lines_t{"1357 301", "1008 302", "1358 303"}));
    pForm->GetParentFrame()->DestroyWindow();

    // From the Users folder: the User box enabled, nothing selected.
    pUsers->OnNewObject();
    pForm = ActiveUserForm();
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    EXPECT_EQ(pForm->GetTreeElement(), pUsers);
    pUser = static_cast<OracleIconListBox*>(pForm->GetDlgItem(AVelocisUserDlg::IDC_USER));
    EXPECT_EQ(Items(pUser).size(), 3u);
    EXPECT_TRUE(pUser->IsWindowEnabled());
    EXPECT_EQ(pUser->GetCurSel(), -1);
    pForm->GetParentFrame()->DestroyWindow();
    // A name with a quote goes into the load query doubled.
    EXPECT_EQ(AVelocisUserSql::BuildSelectSQL("o'hara"),
              "SELECT name FROM   sysuser WHERE  name = 'o''hara'");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
