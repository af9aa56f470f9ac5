// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND Searchable Archiver tree in the started program against the simulated Nucleus
// server answering the archive repository of NucleusSimCatalogue: the root through Connect to
// Sand Searchable Archive and its two folders, the schemas each once, the tables with archive
// files (counted as listed), the columns of the archive files each once with their types and
// domains, Refresh's commit, the counts and placeholders, menus and focus, a failing listing (the
// schema folder's shown, the table folder's silent), a project read without a statement and a
// root whose server cannot be reached, and the walk with the keyboard.
#include "AArchiver/AArchiverLoginDlg.h"
#include "AArchiver/ATreeArchiverSchemaFolders.h"
#include "AArchiver/ATreeArchiverRoot.h"
#include "NucleusSimCatalogue.h"
#include "SandTreeTest.h"

#include "ui/UiTestHooks.h"

#include <string>
#include <vector>

namespace
{
using Folders_t = std::vector<std::pair<std::string, int>>;
using Catalogue = NucleusSimCatalogue;

class ATreeArchiverTreeTest : public SandTreeTest
{
protected:
    void PrepareServer() override
    {
        SandLoginTest::PrepareServer();
        Catalogue catalogue;
        for (const char* pszSchema : {"SALES", "HR", "O'NEIL"})
            catalogue.AddSchema(pszSchema);
        catalogue.AddAuthorization("DBA");
        catalogue.AddAuthorization("ARCHIVIST");
        const int nMoney = catalogue.AddDomain("SALES", "MONEY");
        const int nOwn = catalogue.AddDomain("SALES", "_FLAG");
        for (const char* pszTable : {"T1", "T2", "T3"})
            catalogue.AddTable("SALES", pszTable);
        catalogue.AddColumn("SALES", "T1", {"ID", "INTEGER", 4, 0, 0});
        catalogue.AddColumn("SALES", "T1", {"NAME", "VARCHAR", 30, 0, 0});
        catalogue.AddColumn("SALES", "T1", {"CODE", "CHAR", 10, 0, 0});
        catalogue.AddColumn("SALES", "T1", {"PRICE", "NUMERIC", 8, 3, nMoney});
        catalogue.AddColumn("SALES", "T1", {"FLAG", "CHARACTER VARYING", 1, 0, nOwn});
        catalogue.AddColumn("SALES", "T1", {"RATE", "DOUBLE PRECISION", 8, 0, 0});
        catalogue.AddColumn("SALES", "T1", {"NOTE", "VARCHAR", 80, 0, 0}); // in no archive file
        catalogue.AddColumn("SALES", "T3", {"A", "INTEGER", 4, 0, 0});
        catalogue.AddTable("HR", "STAFF");
        catalogue.AddTable("O'NEIL", "T'1");
        // The repository: SALES holds three tables, one of them (T2) without archive files; ID is
        // named in all three files of T1.
        for (auto [pszSchema, pszTable] :
             {std::pair{"SALES", "T1"}, {"SALES", "T2"}, {"SALES", "T3"}, {"HR", "STAFF"}, {"O'NEIL", "T'1"}})
            catalogue.AddArchiveTable(pszSchema, pszTable);
        catalogue.AddArchiveFile("SALES", "T1", {"ID", "NAME", "CODE", "PRICE"});
        catalogue.AddArchiveFile("SALES", "T1", {"ID", "FLAG", "RATE"});
        catalogue.AddArchiveFile("SALES", "T1", {"ID"});
        catalogue.AddArchiveFile("SALES", "T3", {"A"});
        catalogue.AddArchiveFile("O'NEIL", "T'1", {});
        catalogue.Install(sim.server);
    }
    // Command 33016 with user dba and no database; the root expanded unless bExpand is false.
    ATreeElement* ConnectRoot(bool bExpand = true)
    {
        ATreeElement* pRoot = RunConnectCommand(
            33016,
            [&](CWnd* pWnd)
            {
                auto* pLogin = dynamic_cast<AArchiverLoginDlg*>(pWnd);
                if (pLogin == nullptr)
                    return;
                pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kUserValue), "dba");
                pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kPasswordValue), "pw");
                pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kDatabaseValue), "");
                pLogin->SetDlgItemText(pLogin->GetControl(AAnalyticLoginDlg::kConnectionValue), "SIM");
                Click(pLogin, IDOK);
            });
        if (pRoot && bExpand)
            Expand(pRoot);
        return pRoot;
    }
    ATreeElement* Sales(ATreeElement* pRoot) { return Open(Open(pRoot, "Schemas"), "SALES"); }
    ATreeElement* T1Columns(ATreeElement* pRoot)
    {
        return Open(Open(Open(Sales(pRoot), "Tables"), "T1"), "Columns");
    }
};

// In colid order across the files, each name once.
const std::vector<std::string> kT1Columns = {
    "ID INTEGER",    "NAME VARCHAR(30)",      "FLAG CHARACTER VARYING(1)",
    "CODE CHAR(10)", "RATE DOUBLE PRECISION", "PRICE NUMERIC(8,3) (SALES.MONEY)"};
} // namespace

TEST_F(ATreeArchiverTreeTest, TheRootShowsSchemasThenAuthorizationsAndTheFoldersListTheRepository)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // No database: the eight blanks the log-in made of it.
    EXPECT_EQ(Label(pRoot), "Sand Searchable Archive : DBA@        ");
    EXPECT_EQ(Folders(pRoot), (Folders_t{{"Schemas [3]", 246}, {"Authorizations [2]", 247}}));
    pRoot->OnExpanding();
    EXPECT_EQ(Children(pRoot).size(), 2u);
    // Each schema once, in name order; the authorizations of system.authorizations.
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    EXPECT_EQ(Labels(pSchemas), (Lines_t{"HR", "O'NEIL", "SALES"}));
    EXPECT_EQ(Images(pSchemas), (std::vector<int>{246, 246, 246}));
    ATreeElement* pUsers = Open(pRoot, "Authorizations");
    EXPECT_EQ(Labels(pUsers), (Lines_t{"ARCHIVIST", "DBA"}));
    EXPECT_EQ(Images(pUsers), (std::vector<int>{247, 247}));
    EXPECT_EQ(Find(pUsers, "DBA")->GetElementType(), 1106);
    EXPECT_FALSE(Find(pUsers, "DBA")->HasDummyElement());
    // A schema holds its Tables folder, which counts and lists only the tables with archive files.
    ATreeElement* pSales = Open(pSchemas, "SALES");
    EXPECT_EQ(pSales->GetElementType(), 1104);
    EXPECT_EQ(Folders(pSales), (Folders_t{{"Tables [2]", 230}}));
    ATreeElement* pTables = Open(pSales, "Tables");
    EXPECT_EQ(pTables->GetElementType(), 1101);
    EXPECT_EQ(Labels(pTables), (Lines_t{"T1", "T3"}));
    EXPECT_EQ(Images(pTables), (std::vector<int>{248, 248}));
    auto* pT1 = dynamic_cast<ATreeArchiverTable*>(Find(pTables, "T1"));
    ASSERT_NE(pT1, nullptr);
    EXPECT_TRUE(pT1->HasArchiveFiles());
    EXPECT_EQ(pT1->GetStoredStringParameter(2), "TRUE");
    EXPECT_EQ(pT1->GetSchema(), "SALES");
    EXPECT_EQ(pT1->GetObjectName(), "T1");
    EXPECT_EQ(pT1->GetElementType(), 1102);
    // A schema whose tables have no archive files: no count, nothing listed.
    ATreeElement* pHrTables = Find(Open(pSchemas, "HR"), "Tables");
    EXPECT_EQ(Label(pHrTables), "Tables");
    EXPECT_FALSE(pHrTables->HasDummyElement());
    // The quote of a schema's name reaches the server doubled, in the listing and in the question.
    EXPECT_EQ(Labels(Open(Open(pSchemas, "O'NEIL"), "Tables")), (Lines_t{"T'1"}));
    // The table's Columns folder.
    EXPECT_EQ(Folders(Open(pTables, "T1")), (Folders_t{{"Columns [6]", 249}}));
    EXPECT_EQ(Find(pT1, "Columns")->GetElementType(), 1108);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeArchiverTreeTest, ColumnsOfTheArchiveFilesComeOnceWithTheirTypesAndDomains)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pColumns = T1Columns(pRoot);
    ASSERT_NE(pColumns, nullptr);
    // ID, named in three files, once; in colid order; NOTE, in no file, not at all; the
    // server's own domain (_FLAG) left out.
    EXPECT_EQ(Labels(pColumns), kT1Columns);
    EXPECT_EQ(Images(pColumns), (std::vector<int>{249, 249, 249, 249, 249, 250}));
    ASSERT_EQ(Children(pColumns).size(), 6u);
    auto* pPrice = dynamic_cast<ATreeArchiverTableColumn*>(Children(pColumns)[5]);
    ASSERT_NE(pPrice, nullptr);
    EXPECT_EQ(pPrice->GetColumnName(), "PRICE");
    EXPECT_EQ(pPrice->GetDomainName(), "SALES.MONEY");
    EXPECT_EQ(pPrice->GetObjectName(), "T1");
    EXPECT_EQ(pPrice->GetElementType(), 1109);
    EXPECT_EQ(Children(pColumns)[2]->GetStoredStringParameter(3), "");
    // A column node shows a placeholder, which its expansion removes without a child.
    EXPECT_TRUE(pPrice->HasDummyElement());
    Expand(pPrice);
    EXPECT_FALSE(pPrice->HasDummyElement());
    EXPECT_TRUE(Children(pPrice).empty());
    // A copy keeps its table, column and domain and its label.
    ATreeElement* pClone = pPrice->Clone(WorkBar()->GetProjectElement(), pRoot->GetConnection());
    ASSERT_NE(pClone, nullptr);
    WorkBar()->AddElement(pClone, pClone->GetTreeItem());
    EXPECT_EQ(Label(pClone), "PRICE NUMERIC(8,3) (SALES.MONEY)");
    EXPECT_EQ(pClone->GetStoredStringParameter(1), "T1");
    EXPECT_EQ(pClone->GetStoredStringParameter(3), "SALES.MONEY");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeArchiverTreeTest, RefreshCommitsFirstAndReadsNewNodes)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    ATreeElement* pBefore = Find(pSchemas, "SALES");
    Mark();
    pSchemas->RefreshNode();
    EXPECT_EQ(Sent(), (Lines_t{"commit", Normal(Catalogue::kArchiveSchemaList)}));
    EXPECT_EQ(Labels(pSchemas), (Lines_t{"HR", "O'NEIL", "SALES"}));
    EXPECT_NE(Find(pSchemas, "SALES"), pBefore);
    ATreeElement* pSales = Open(pSchemas, "SALES");
    Mark();
    pSales->RefreshNode();
    EXPECT_EQ(Sent().front(), "commit");
    EXPECT_EQ(Labels(pSales), (Lines_t{"Tables [2]"}));
    Mark();
    pRoot->RefreshNode();
    EXPECT_EQ(Sent().front(), "commit");
    EXPECT_EQ(Labels(pRoot), (Lines_t{"Schemas [3]", "Authorizations [2]"}));
    // A tree that only reads: nothing but the commit and catalogue reads.
    for (const std::string& sent : Sent())
        EXPECT_TRUE(sent == "commit" || sent.rfind("SELECT ", 0) == 0) << sent;
}

TEST_F(ATreeArchiverTreeTest, PlaceholdersAndCountsFollowTheCheckChildPreference)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Settings().m_sCheckChild = "0";
    pRoot->RefreshNode();
    // Not counted: every folder with a placeholder and no count.
    EXPECT_EQ(Labels(pRoot), (Lines_t{"Schemas", "Authorizations"}));
    for (ATreeElement* pFolder : Children(pRoot))
        EXPECT_TRUE(pFolder->HasDummyElement()) << Label(pFolder);
    ATreeElement* pUsers = Open(pRoot, "Authorizations");
    ATreeElement* pDba = Find(pUsers, "DBA");
    ASSERT_NE(pDba, nullptr);
    EXPECT_TRUE(pDba->HasDummyElement());
    Expand(pDba);
    EXPECT_FALSE(pDba->HasDummyElement());
    EXPECT_TRUE(Children(pDba).empty());
    ATreeElement* pHrTables = Find(Open(Open(pRoot, "Schemas"), "HR"), "Tables");
    EXPECT_TRUE(pHrTables->HasDummyElement());
    Expand(pHrTables);
    EXPECT_TRUE(Children(pHrTables).empty());
    // A failing count leaves the folder expandable without a count, silently.
    Settings().m_sCheckChild = "1";
    sim.server.failStatement(Catalogue::Fill(Catalogue::kArchiveTableCount, {"SALES"}),
                             Refused("repository is locked"));
    ATreeElement* pSales = Find(Open(pRoot, "Schemas"), "SALES");
    pSales->RefreshNode();
    ATreeElement* pTables = Find(pSales, "Tables");
    EXPECT_EQ(Label(pTables), "Tables");
    EXPECT_TRUE(pTables->HasDummyElement());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeArchiverTreeTest, TheSchemaFolderShowsARefusedListingAndTheTableFolderStaysSilent)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    ATreeElement* pTables = Find(Open(pSchemas, "SALES"), "Tables");
    ASSERT_NE(pTables, nullptr);
    sim.server.failStatement(Catalogue::Fill(Catalogue::kArchiveTableList, {"SALES"}),
                             Refused("repository is locked"));
    Expand(pTables);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    EXPECT_FALSE(pTables->GetChildrenLoaded());
    EXPECT_TRUE(Labels(pTables).empty());
    // A table whose archive-files question fails is left out.
    sim.server.answerStatement(Catalogue::Fill(Catalogue::kArchiveTableList, {"SALES"}),
                               Catalogue::Table({"TABLENAME"}, {{"T1"}, {"T3"}}));
    sim.server.failStatement(Catalogue::Fill(Catalogue::kArchiveHasFiles, {"SALES", "T3"}),
                             Refused("repository is locked"));
    pTables->RefreshNode();
    EXPECT_EQ(Labels(pTables), (Lines_t{"T1"}));
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    // The Schemas folder shows the server's text.
    sim.server.failStatement(Catalogue::kArchiveSchemaList, Refused("repository is locked"));
    pSchemas->RefreshNode();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(FirstBox().find("repository is locked"), std::string::npos) << FirstBox();
    EXPECT_FALSE(pSchemas->GetChildrenLoaded());
}

TEST_F(ATreeArchiverTreeTest, MenusAndFocus)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    const Lines_t rootMenu = MenuHead(RightClickMenu(pRoot));
    EXPECT_EQ(Entry(rootMenu, 32848), "32848 Refresh current node\tF5");
    EXPECT_EQ(Entry(rootMenu, 32852), "32852 &Disconnect database");
    EXPECT_EQ(Entry(rootMenu, 1159), "");
    EXPECT_EQ(Entry(rootMenu, 32925), "");
    EXPECT_EQ(Entry(rootMenu, 32846), "");
    Focus(pRoot);
    EXPECT_EQ(Flags({32848, 32852, 32925, 32846}),
              (Lines_t{"32848 on", "32852 on", "32925 off", "32846 off"}));
    ATreeElement* pSchemas = Open(pRoot, "Schemas");
    EXPECT_EQ(MenuHead(RightClickMenu(pSchemas)).back(), "32848 Refresh current node\tF5");
    ATreeElement* pTables = Open(Open(pSchemas, "SALES"), "Tables");
    ASSERT_NE(pTables, nullptr);
    ATreeElement* pT1 = Find(pTables, "T1");
    EXPECT_EQ(MenuHead(RightClickMenu(pT1)).back(), "32837 &Browse data\tF3");
    Focus(pT1);
    EXPECT_EQ(Flags({32837, 32848, 32845, 32846}),
              (Lines_t{"32837 on", "32848 on", "32845 off", "32846 off"}));
    Focus(pTables);
    EXPECT_EQ(Flags({32837, 32848, 32845}), (Lines_t{"32837 off", "32848 on", "32845 off"}));
    // Nothing is created from the tree.
    pTables->OnNewObject();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeArchiverTreeTest, AProjectReopensWithoutAStatementAndATableWithoutFilesShowsThePlainImage)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ASSERT_EQ(Labels(T1Columns(pRoot)), kT1Columns);
    // A table node that has no archive files (as a project may keep it).
    ATreeElement* pTables = Find(Find(Find(pRoot, "Schemas"), "SALES"), "Tables");
    const CString schema("SALES"), table("T2");
    auto* pNew = new ATreeArchiverTable(&schema, &table, FALSE);
    pNew->SetName(table); // as its folder names it
    ATreeArchiverTable* pT2 = Insert(pNew, pTables);
    ASSERT_NE(pT2, nullptr);
    EXPECT_EQ(Image(pT2), 230);
    const std::string project = SaveAndRestart("archiver-tree-project");
    ASSERT_FALSE(project.empty());
    EXPECT_EQ(OpenProjectCountingCursors(project), 0) << FirstBox();
    ATreeElement* pReopened =
        WorkBar()->GetElement(Tree()->GetChildItem(WorkBar()->GetProjectElement()->GetTreeItem()));
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(Label(pReopened), "Sand Searchable Archive : DBA@        ");
    EXPECT_NE(pReopened->GetConnection(), nullptr);
    ATreeElement* pSchemas = Find(pReopened, "Schemas");
    ASSERT_NE(pSchemas, nullptr);
    ATreeElement* pReadTables = Find(Find(pSchemas, "SALES"), "Tables");
    ASSERT_NE(pReadTables, nullptr);
    ATreeElement* pReadT2 = Find(pReadTables, "T2");
    ASSERT_NE(pReadT2, nullptr);
    EXPECT_EQ(pReadT2->GetStoredStringParameter(2), "FALSE");
    EXPECT_EQ(Image(pReadT2), 230);
    EXPECT_EQ(Image(Find(pReadTables, "T1")), 248);
    ATreeElement* pReadColumns = Find(Find(pReadTables, "T1"), "Columns");
    ASSERT_NE(pReadColumns, nullptr);
    EXPECT_EQ(Labels(pReadColumns), kT1Columns);
    EXPECT_EQ(Image(Children(pReadColumns)[5]), 250);
}

TEST_F(ATreeArchiverTreeTest, AProjectRootWhoseServerCannotBeReachedReconnects)
{
    sim.WriteIni({"OTHER"});
    const CString user("dba"), password("pw"), database(""), host("SIM"), port("");
    auto* pRoot = new ATreeArchiverRoot(&user, &password, &database, &host, &port);
    ASSERT_TRUE(InsertFailingRootWhileLoading(pRoot));
    EXPECT_EQ(Image(pRoot), 245);
    EXPECT_EQ(pRoot->GetConnection(), nullptr);
    EXPECT_FALSE(pRoot->HasDummyElement());
    EXPECT_EQ(Label(pRoot), "Sand Searchable Archive : DBA@(default)");
    const std::string output = Output();
    const std::string line = "Can not connect to Sand Searchable Archive";
    ASSERT_NE(output.find(line), std::string::npos) << output;
    EXPECT_EQ(output.find(line, output.find(line) + 1), std::string::npos) << output;
    const Lines_t menu = MenuHead(RightClickMenu(pRoot));
    EXPECT_EQ(Entry(menu, 32852), "32852 &Disconnect database (grayed)");
    EXPECT_EQ(Entry(menu, 32925), "32925 Remove connection from project");
    EXPECT_EQ(Entry(menu, 1159), "1159 Try to reconnect");
    Focus(pRoot);
    EXPECT_EQ(Flags({32852, 32925}), (Lines_t{"32852 off", "32925 on"}));
    // Try to reconnect once the server is reachable: image 229, the folders after the refresh.
    sim.WriteIni({"SIM"});
    WorkBar()->SetActiveElement(pRoot->GetTreeItem());
    Tree()->SelectItem(pRoot->GetTreeItem());
    Main()->SendMessage(WM_COMMAND, 1159);
    ASSERT_NE(pRoot->GetConnection(), nullptr) << FirstBox();
    EXPECT_EQ(Image(pRoot), 229);
    EXPECT_TRUE(static_cast<ATreeArchiverRoot*>(pRoot)->OwnsConnection());
    EXPECT_EQ(Labels(pRoot), (Lines_t{"Schemas [3]", "Authorizations [2]"}));
}

TEST_F(ATreeArchiverTreeTest, TheTreeOpensWithTheKeyboard)
{
    ATreeElement* pRoot = ConnectRoot(false);
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    Tree()->SetFocus();
    Tree()->SelectItem(pRoot->GetTreeItem());
    ASSERT_NO_FATAL_FAILURE(OpenWithKeyboard({"Schemas", "SALES", "Tables", "T1", "Columns"}));
    ASSERT_TRUE(AfxTestKeyPress(Tree(), "Right"));
    EXPECT_EQ(Labels(WorkBar()->GetElement(Tree()->GetSelectedItem())), kT1Columns);
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
