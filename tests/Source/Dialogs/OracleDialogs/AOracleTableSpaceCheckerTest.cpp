// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tablespace checker against the stand-in OCI: the cells of a data file and their
// colours by segment kind and free space, extents past the file's end, the title, the DBA views
// read for a user that lists only its own tablespaces, a tablespace without data files, and the
// colour table itself.
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceCheckerSql.h"

#include "AOracle/ATreeOracleTablespace.h"
#include "OracleFormTest.h"

#include "ui/CDocument.h"
#include "ui/MessageBoxTestHooks.h"

namespace
{
using Checker = AOracleTableSpaceChecker;
using Sql = AOracleTableSpaceCheckerSql;

class AOracleTableSpaceCheckerTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base class ends that function alone. Without the check that
        // follows, the set-up would go on after a failed start.
        OracleFormTest::SetUp();
        if (HasFatalFailure())
            return;
        // Drops the boxes recorded so far, so that Boxes() returns those of the test itself.
        AfxClearMessageBoxRecords();
    }
    // A tablespace with its status in dba_tablespaces and user_tablespaces.
    void AddTablespace(const char* pszName, const char* pszStatus = "ONLINE")
    {
        // The same row goes into the DBA view and the user view, because the list of tablespaces
        // is read from the user view when the user is no DBA.
        for (const char* pszView : {"dba_tablespaces", "user_tablespaces"})
            Sql(Formatted("INSERT INTO sys.%s(tablespace_name, status) VALUES('%s', '%s')", pszView, pszName,
                          pszStatus));
    }
    void AddFile(const char* pszTablespace, const char* pszFile, int nId, int nBlocks)
    {
        Sql(Formatted("INSERT INTO sys.dba_data_files(file_name, file_id, tablespace_name, blocks) "
                      "VALUES('%s', %d, '%s', %d)",
                      pszFile, nId, pszTablespace, nBlocks));
    }
    void AddExtent(int nFile, const char* pszType, int nBlock, int nBlocks)
    {
        // The segment's name is made from its first block, S10 for block 10, so extents that start
        // at different blocks get different names.
        Sql(Formatted("INSERT INTO sys.dba_extents(owner, segment_name, segment_type, file_id, block_id, "
                      "blocks) VALUES('SCOTT', 'S%d', '%s', %d, %d, %d)",
                      nBlock, pszType, nFile, nBlock, nBlocks));
    }
    void AddFree(int nFile, int nBlock, int nBlocks)
    {
        // The tablespace is fixed to USERS. The checker's statement selects free space by file id,
        // so the number is what matters.
        Sql(Formatted("INSERT INTO sys.dba_free_space(tablespace_name, file_id, block_id, blocks) "
                      "VALUES('USERS', %d, %d, %d)",
                      nFile, nBlock, nBlocks));
    }
    // The checker opened for a tablespace node of the name.
    Checker* OpenChecker(const CString& tablespace)
    {
        // The node gets its name before the window opens on it.
        node.SetObjectName(tablespace);
        return Open<Checker>(&CTarvikApp::OpenOracleTablespaceCheckerTemplate, TRUE, tablespace);
    }
    static CString Text(CWnd* pForm, int nId) { return WindowText(pForm->GetDlgItem(nId)); }
    std::vector<CString> Boxes()
    {
        std::vector<CString> texts;
        for (const AFX_MESSAGEBOX_RECORD& record : AfxGetMessageBoxRecords())
            texts.push_back(record.strText);
        return texts;
    }
};
} // namespace

// The comparison takes the whole name and its case: "TABLE PARTITION" and "table" both get the
// colour for unknown kinds and not that of TABLE. An empty kind ends up there too.
TEST(AOracleTableSpaceCheckerColours, SegmentTypesTakeTheLegendsColourExactlyElseUnknown)
{
    const struct
    {
        const char* pszType;
        COLORREF colour;
    } cases[] = {
        {"TABLE", RGB(255, 128, 128)},  {"INDEX", RGB(128, 255, 255)},
        {"CLUSTER", RGB(0, 255, 128)},  {"TEMPORARY", RGB(128, 128, 128)},
        {"ROLLBACK", RGB(0, 0, 255)},   {"CACHE", RGB(255, 255, 128)},
        {"FREE", RGB(0, 128, 128)},     {"LOBSEGMENT", RGB(255, 0, 128)},
        {"LOBINDEX", RGB(255, 0, 255)}, {"TABLE PARTITION", RGB(255, 128, 192)},
        {"table", RGB(255, 128, 192)},  {"", RGB(255, 128, 192)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Checker::ColourOfSegment(c.pszType), c.colour) << c.pszType;
    EXPECT_EQ(Checker::LeadingNumber("1000"), 1000);
    // Reading stops at the first character that is no digit, so "12x3" gives 12, and a text
    // without digits gives 0.
    EXPECT_EQ(Checker::LeadingNumber("12x3"), 12);
    EXPECT_EQ(Checker::LeadingNumber(""), 0);
}

TEST(AOracleTableSpaceCheckerStatements, ValuesAreLiteralsWithTheirApostrophesDoubled)
{
    EXPECT_EQ(Sql::BuildDatafileSelect("O'X"),
              "SELECT file_name FROM   sys.dba_data_files WHERE  tablespace_name = 'O''X'");
    EXPECT_EQ(Sql::BuildBlocksSelect("/u01/o'b.dbf"),
              "SELECT blocks FROM   sys.dba_data_files WHERE file_name = '/u01/o''b.dbf'");
    // Used and free space come from one statement: free ranges are given the kind FREE and no
    // owner, and the sort is by the fourth column, the first block. The file id is put in bare,
    // without quotes, so an empty id leaves a statement the server rejects.
    EXPECT_EQ(
        Sql::BuildExtentSelect("4"),
        "SELECT owner , segment_name , segment_type , block_id , blocks FROM dba_extents WHERE file_id = 4 "
        "UNION SELECT NULL owner , NULL      segment_name , 'FREE'    segment_type , block_id , blocks FROM "
        "dba_free_space WHERE file_id = 4 ORDER BY 4");
}

// Paints one file with six ranges and checks the cells at their edges, where a count that is off
// by one would show.
TEST_F(AOracleTableSpaceCheckerTest, AFileOf1000BlocksIsPaintedByTheLegendAndTitled)
{
    AddTablespace("USERS");
    AddFile("USERS", "/u01/users01.dbf", 4, 1000);
    AddExtent(4, "TABLE", 10, 5);
    AddExtent(4, "INDEX", 20, 2);
    AddExtent(4, "TABLE PARTITION", 30, 1);
    AddExtent(4, "LOBSEGMENT", 40, 1);
    AddFree(4, 100, 3);
    AddExtent(4, "ROLLBACK", 998, 10); // runs past the file's last block
    Checker* pChecker = OpenChecker("USERS");
    ASSERT_NE(pChecker, nullptr);
    CheckerCtrl& map = pChecker->GetMap();
    // The map has one cell more than the file has blocks, since block numbers are used as indexes
    // and cell 0 exists as well.
    EXPECT_EQ(map.GetTotalBlocks(), 1001u) << "blocks 0 to 1000";
    EXPECT_EQ(map.GetStartNumber(), 0);
    const struct
    {
        UINT nBlock;
        COLORREF colour;
    } cells[] = {
        {9, RGB(252, 252, 252)},  {10, RGB(255, 128, 128)},  {14, RGB(255, 128, 128)},
        {15, RGB(252, 252, 252)}, {20, RGB(128, 255, 255)},  {21, RGB(128, 255, 255)},
        {30, RGB(255, 128, 192)}, {40, RGB(255, 0, 128)},    {100, RGB(0, 128, 128)},
        {102, RGB(0, 128, 128)},  {103, RGB(252, 252, 252)}, {998, RGB(0, 0, 255)},
        {1000, RGB(0, 0, 255)},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(map.GetBlock(cell.nBlock), cell.colour) << "block " << cell.nBlock;
    EXPECT_EQ(map.GetBlock(1001), CLR_INVALID) << "no cell past the map";
    // Five extents and one free range. The one that runs past the end is counted like the others.
    EXPECT_EQ(pChecker->GetPaintedRows(), 6);
    EXPECT_EQ(Text(pChecker, Checker::IDC_STATUS), "ONLINE");
    EXPECT_EQ(Items(pChecker->GetDlgItem(Checker::IDC_DATAFILE)),
              (std::vector<std::string>{"/u01/users01.dbf"}));
    EXPECT_EQ(pChecker->GetDocument()->GetTitle(), "Oracle Tablespacechecker Database : ORCL - SCOTT");
    EXPECT_EQ(Boxes(), std::vector<CString>{});

    // The legend's labels carry the colours.
    EXPECT_EQ(pChecker->GetLegendLabel(4).GetTextColor(), RGB(255, 255, 255)) << "Rollback in white";
    // The legend's controls have consecutive ids, so the label at index 7 is found by adding to
    // the first.
    EXPECT_EQ(Text(pChecker, Checker::IDC_FIRST_LEGEND + 7), "Unknown");
}

// The user lists tablespaces from the user view, yet files and extents are read from the DBA
// views. Both are checked by the text of the statements sent.
TEST_F(AOracleTableSpaceCheckerTest, TheDbaViewsAreReadWhateverTablespacesTheUserLists)
{
    AddTablespace("USERS");
    AddFile("USERS", "/u01/users01.dbf", 4, 10);
    // Clears the record after the inserts, so the first statement in it is the first one the
    // checker sends.
    standIn.ClearRecord();
    Checker* pChecker = OpenChecker("USERS");
    ASSERT_NE(pChecker, nullptr);
    const std::vector<std::string> all = AllStatements();
    EXPECT_EQ(all.front(), "SELECT tablespace_name FROM   sys.user_tablespaces ORDER BY tablespace_name")
        << "scott is no DBA user";
    EXPECT_NE(std::find(all.begin(), all.end(),
                        "SELECT file_name FROM   sys.dba_data_files WHERE  tablespace_name = 'USERS'"),
              all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), std::string(Sql::BuildExtentCountSelect("4"))), all.end());
    EXPECT_EQ(Items(pChecker->GetDlgItem(Checker::IDC_TABLESPACE)),
              (std::vector<std::string>{"<none>", "USERS"}));
}

// There is no file to take an id from, so the count query goes out without one and fails. The
// status is still shown, as it does not depend on a file.
TEST_F(AOracleTableSpaceCheckerTest, ATablespaceWithoutDataFilesShowsItsStatusAndTheServersMessage)
{
    AddTablespace("EMPTY", "OFFLINE");
    Checker* pChecker = OpenChecker("EMPTY");
    ASSERT_NE(pChecker, nullptr);
    EXPECT_EQ(Items(pChecker->GetDlgItem(Checker::IDC_DATAFILE)), std::vector<std::string>{});
    EXPECT_EQ(Text(pChecker, Checker::IDC_STATUS), "OFFLINE");
    EXPECT_EQ(pChecker->GetMap().GetTotalBlocks(), 0u) << "the block map stays empty";
    const std::vector<CString> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u) << "the count query without a file id fails, shown once";
    EXPECT_NE(boxes[0].Find("ORA-"), -1) << boxes[0];
}

TEST_F(AOracleTableSpaceCheckerTest, AnotherDataFileRepaintsAndAFileWithoutBlocksKeepsTheMap)
{
    AddTablespace("USERS");
    AddFile("USERS", "/u01/a.dbf", 4, 20);
    AddFile("USERS", "/u01/b.dbf", 5, 0);
    AddExtent(4, "TABLE", 1, 2);
    Checker* pChecker = OpenChecker("USERS");
    ASSERT_NE(pChecker, nullptr);
    // The file is chosen explicitly, so the test does not depend on which of the two is selected
    // on opening. Its 20 blocks make 21 cells.
    Choose(pChecker, Checker::IDC_DATAFILE, "/u01/a.dbf");
    EXPECT_EQ(pChecker->GetMap().GetTotalBlocks(), 21u);
    EXPECT_EQ(pChecker->GetMap().GetBlock(1), RGB(255, 128, 128));
    Choose(pChecker, Checker::IDC_DATAFILE, "/u01/b.dbf");
    // The map still shows the first file, although the second is now selected. An empty file has
    // nothing to paint and does not clear the cells.
    EXPECT_EQ(pChecker->GetMap().GetTotalBlocks(), 21u) << "a block count of 0 keeps the previous map";
    Choose(pChecker, Checker::IDC_TABLESPACE, "<none>");
    EXPECT_EQ(Items(pChecker->GetDlgItem(Checker::IDC_DATAFILE)), std::vector<std::string>{});
}

// Takes the user's way to the checker, from the tree node's context menu to the window that opens,
// instead of opening it through the fixture.
TEST_F(AOracleTableSpaceCheckerTest, ATablespaceNodesMenuOpensTheCheckerOnItsTablespace)
{
    AddTablespace("USERS");
    AddFile("USERS", "/u01/users01.dbf", 4, 50);
    AddExtent(4, "INDEX", 5, 5);
    const CString schema = "SCOTT", name = "USERS", status = "ONLINE";
    ATreeElement* pNode = Insert(new ATreeOracleTablespace(&schema, &name, &status), pRoot);
    ASSERT_NE(pNode, nullptr);
    Focus(pNode);
    EXPECT_EQ(Flags({32920}), std::vector<std::string>{"32920 on"});
    std::vector<std::string> menu;
    // The callback notes the menu and returns the id of the checker's entry as the user's choice.
    RightClick(pNode,
               [&](HMENU hMenu) -> UINT
               {
                   menu = WorkBarTest::MenuLines(hMenu);
                   return 32920;
               });
    EXPECT_NE(std::find(menu.begin(), menu.end(), "32920 Tablespace checker"), menu.end());
    AfxPumpTestEvents(1);
    CMDIChildWnd* pChecked = Main()->MDIGetActive();
    // The new window is looked up as the active child. No child, or one with another view, gives
    // null and ends the test at the assertion below.
    auto* pChecker = pChecked ? dynamic_cast<Checker*>(pChecked->GetActiveView()) : nullptr;
    ASSERT_NE(pChecker, nullptr);
    EXPECT_EQ(Text(pChecker, Checker::IDC_STATUS), "ONLINE");
    EXPECT_EQ(pChecker->GetMap().GetTotalBlocks(), 51u);
    // The index starts at block 5 with 5 blocks and covers 5 to 9, so block 7 lies inside it.
    EXPECT_EQ(pChecker->GetMap().GetBlock(7), RGB(128, 255, 255));
}
