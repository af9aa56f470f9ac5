// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle table form's statements against the stand-in OCI: the CREATE TABLE example
// on one line and formatted with its comment statements and their numbering, the column list's
// pieces, a CREATE before the grid page; ALTER TABLE from the existence query's answer (ADD or
// MODIFY), the option and storage clauses, nothing changed, the baseline after status 4, 5 and 6,
// and the mended faults: literals for comments and character defaults, the drop of marked columns,
// a cleared comment, a refused rename, NULL and DEFAULT NULL in MODIFY, new columns' comments.
#include "OracleTableFormTest.h"

#include "DBUtilities/AUtil.h"

#include "ui/MessageBoxTestHooks.h"

namespace
{
using Dlg = AOracleTableDlg;
using Sql = AOracleTableSql;
using Page = AOracleTableFieldDlg;

// Seeds the SCOTT.EMP table, opens the table form on it, edits grid cells and gathers the
// statements the form composes. A test seeds first, since opening the form loads from the
// dictionary, and then sets pPage through OpenEmp or ColumnPage before it calls SetCell. Most
// checks compare whole statement texts, spaces included.
class AOracleTableStatementsTest : public OracleTableFormTest
{
protected:
    // SCOTT.EMP: ID (key, comment), AMOUNT, NAME (VARCHAR2, default, comment).
    void AddEmp()
    {
        // The values after the type are length, precision, scale, nullable, comment and default.
        // AMOUNT with 10 and 2 is therefore later written as NUMBER (10,2), while NAME has the
        // text NULL for precision and scale and is written as VARCHAR2 (30).
        AddTable("EMP", "people");
        AddColumns("EMP", {{"ID", "NUMBER", "22", "10", "0", "N", "the key"},
                           {"AMOUNT", "NUMBER", "22", "10", "2", "Y"},
                           {"NAME", "VARCHAR2", "30", "NULL", "NULL", "N", "full name", "x"}});
        AddConstraint("EMP", "EMP_PK", "P", "", {"ID"});
        // ASSERT_EQ needs a function returning void and leaves just this helper, so the calling
        // test runs on after a seeding error.
        ASSERT_EQ(dictionary.Errors(), "");
    }
    // The EMP window in alter mode with its grid page shown.
    Dlg* OpenEmp()
    {
        Dlg* pForm = OpenTable(TRUE, "EMP");
        if (pForm)
            pPage = ColumnPage();
        // The form is returned only when the grid page exists too, so a test's one null check on
        // the result also covers pPage, which SetCell dereferences.
        return pPage ? pForm : nullptr;
    }
    void SetCell(int nRow, int nColumn, const char* pszText)
    {
        // Row 0 is the heading, so grid row 1 is the first column of the table. With EMP loaded,
        // rows 1 to 3 are ID, AMOUNT and NAME, and the first added row is 4.
        pPage->GetGridCtrl()->SetItemText(nRow, nColumn, pszText);
    }
    // The extra statements from 1 up to and including "NOMORESTATEMENTS".
    static std::vector<std::string> Next(Dlg* pForm, BOOL bAlter)
    {
        // Statement numbers start at 1 but the vector at 0, so texts[n - 1] holds statement n. The
        // limit of 100 ends the walk even if the end mark does not come.
        std::vector<std::string> texts;
        for (int i = 1; i < 100; ++i)
        {
            const CString text =
                bAlter ? pForm->GetNextAlterSQL(i, FALSE) : pForm->GetNextCreateSQL(i, FALSE);
            // The text is stored before it is compared, so the end mark becomes the last element
            // and a comparison also checks at which number the sequence ends. Empty texts are kept
            // because they hold the place of a row with nothing to say.
            texts.emplace_back(text.GetString());
            if (text == NOMORESTATEMENTS)
                break;
        }
        return texts;
    }

    // Null until a test has shown the grid page; the fixture only borrows the pointer and does not
    // delete it.
    Page* pPage = nullptr;
};
} // namespace

TEST_F(AOracleTableStatementsTest, TheCreateExampleComesOutOnOneLineAndFormattedWithItsComments)
{
    // The user is seeded before the form opens, so that APP is there to be chosen as the schema.
    dictionary.AddUser("APP");
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    Choose(pForm, Dlg::IDC_SCHEMA, "APP");
    pForm->GetDlgItem(Dlg::IDC_TABLE)->SetWindowText("T1");
    pPage = ColumnPage();
    ASSERT_NE(pPage, nullptr);
    // The blanks around the name are deliberate: the column and the key constraint must both come
    // out as plain ID.
    SetCell(1, Page::kNameColumn, " ID ");
    SetCell(1, Page::kTypeColumn, "NUMBER");
    SetCell(1, Page::kSizeColumn, "10");
    SetCell(1, Page::kNotNullColumn, "1");
    SetCell(1, Page::kPrimaryKeyColumn, "1");
    // The constraint name is PK_ followed by the table name. PCTFREE 10, INITRANS 1 and MAXTRANS
    // 255 come from the new form's own start values, as the test does not touch those controls.
    EXPECT_EQ(
        pForm->GetCreateSQL(FALSE),
        "CREATE TABLE APP.T1  ( ID NUMBER(10)  NOT NULL  , CONSTRAINT PK_T1 PRIMARY KEY (ID) ) PCTFREE 10 "
        "INITRANS 1 MAXTRANS 255");
    // The formatted text is the one-line text with this separator in place of the single blank
    // between pieces. The two blanks after APP.T1 above are a fixed one and the separator, which
    // is why a blank stays before the first line break here.
    const CString sep = AUtil().GetLineEnd() + "\t\t";
    EXPECT_EQ(pForm->GetCreateSQL(TRUE), "CREATE TABLE APP.T1 " + sep + "(" + sep +
                                             "ID NUMBER(10)  NOT NULL  ," + sep +
                                             "CONSTRAINT PK_T1 PRIMARY KEY (ID)" + sep + ")" + sep +
                                             "PCTFREE 10" + sep + "INITRANS 1" + sep + "MAXTRANS 255");

    // The comments: 1 the table's, 2 to 11 the rows', then the end; apostrophes doubled.
    std::vector<std::string> expected(12, "");
    // Twelve elements stand for statements 1 to 12: one for the table, ten for the grid rows and
    // the end mark at index 11.
    expected[11] = NOMORESTATEMENTS;
    EXPECT_EQ(Next(pForm, FALSE), expected) << "no comments, nothing but the end";
    pForm->GetDlgItem(Dlg::IDC_COMMENT)->SetWindowText("the shop's items");
    SetCell(1, Page::kCommentColumn, "its key");
    // Row 3 would be statement 4, so expected[3] stays empty although the cell has text.
    SetCell(3, Page::kCommentColumn, "a row without a name has no column to comment");
    expected[0] = " COMMENT ON TABLE APP.T1 IS 'the shop''s items'";
    expected[1] = " COMMENT ON COLUMN APP.T1.ID IS 'its key'";
    EXPECT_EQ(Next(pForm, FALSE), expected);
    const CString lineEnd = AUtil().GetLineEnd();
    // Statement 2 belongs to grid row 1. When formatted, a line end without tabs takes the place
    // of the leading blank.
    EXPECT_EQ(pForm->GetNextCreateSQL(2, TRUE), lineEnd + "COMMENT ON COLUMN APP.T1.ID IS 'its key'");
    // The Show DDL page: the CREATE, then each statement after a "/" line, and a last "/".
    const std::vector<std::string> lines = ShowDDL(2);
    // The size is asserted before lines[0] and lines.back() are read, as both are undefined on an
    // empty vector.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "CREATE TABLE APP.T1 ");
    EXPECT_EQ(lines.back(), "/");
    // The line is searched for instead of indexed, because the CREATE fills several lines and the
    // table comment comes in between.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "COMMENT ON COLUMN APP.T1.ID IS 'its key'"), lines.end());
}

TEST_F(AOracleTableStatementsTest, TheColumnListWritesEachPieceByItsRule)
{
    using Row = Sql::GridRow;
    // One case per writing rule; the id is printed when the comparison fails, as the loop gives no
    // other hint which case it was.
    struct Case
    {
        const char* id;
        // The cells of a row go by position: name, type, size, scale, two flags that are both set
        // for the key columns below, unique, default and check. Cells left out at the end are
        // empty, so {"A", "NUMBER"} is a bare column.
        std::vector<Row> rows;
        const char* expected;
    };
    const Case cases[] = {
        {"two columns, no key", {{"A", "NUMBER"}, {"B", "DATE"}}, "( A NUMBER,  B DATE )"},
        {"a scale without a size", {{"A", "NUMBER", "", "2"}}, "( A NUMBER(,2)  )"},
        {"a character default is a literal",
         {{"A", "VARCHAR2", "10", "", "", "", "", "it's"}},
         "( A VARCHAR2(10)  DEFAULT 'it''s'  )"},
        {"another default stands as typed",
         {{"A", "NUMBER", "", "", "", "", "", "0"}},
         "( A NUMBER DEFAULT 0  )"},
        {"unique and a check",
         {{"A", "CHAR", "1", "", "", "", "1", "", "A IN ('Y','N')"}},
         "( A CHAR(1)  UNIQUE  CHECK (A IN ('Y','N')) )"},
        {"an empty row between, two keys",
         {{"A", "NUMBER", "", "", "1", "1"}, {}, {"B", "NUMBER", "", "", "1", "1"}},
         "( A NUMBER NOT NULL ,  B NUMBER NOT NULL  , CONSTRAINT PK_T PRIMARY KEY (A, B) )"},
    };
    // The function works on plain rows without a form. T gives the constraint name PK_T, and the
    // blank is the separator. In the last case the empty middle row adds neither a piece nor a
    // comma, and the key lists A and B in grid order.
    for (const Case& c : cases)
        EXPECT_EQ(Sql::BuildColumnList(c.rows, "T", " "), c.expected) << c.id;
}

TEST_F(AOracleTableStatementsTest, TheCreateClausesFollowTheirControls)
{
    using Options = Sql::CreateOptions;
    // The empty string is the column list and the blank the separator, so the result shows only
    // the table name and the option clauses.
    auto create = [this](const Options& o)
    { return Sql::BuildCreateSQL(pConnection, "APP", "T", o, "", " "); };
    // The same object is carried through the following checks and each step changes only some
    // fields. What is not set again, such as PCTFREE 10 or INITIAL 64, still counts in the later
    // texts.
    Options o;
    o.pctFree = "10";
    o.pctUsed = "Default";
    o.tablespace = "<none>";
    o.bufferPool = "DEFAULT";
    o.logging = "Default";
    EXPECT_EQ(create(o), "CREATE TABLE APP.T  PCTFREE 10");
    o.initial = "64";
    // A unit shrinks to its first letter behind the number: 64 with MB gives 64M, and 1 with GB
    // gives 1G.
    o.initialUnit = "MB";
    o.next = "1";
    o.nextUnit = "GB";
    o.maxExtents = "100";
    // Unlimited wins over the number: maxExtents holds 100 and the clause still reads MAXEXTENTS
    // UNLIMITED. Once the flag is cleared further down, the same 100 is written.
    o.unlimited = TRUE;
    o.parallel = TRUE;
    // A Default degree leaves the bare keyword PARALLEL; a number, as in the check with 4, is
    // written behind it.
    o.degree = "Default";
    o.tablespace = "USERS";
    o.logging = "NoLogging";
    o.bufferPool = "KEEP";
    EXPECT_EQ(create(o),
              "CREATE TABLE APP.T  PCTFREE 10 TABLESPACE USERS NOLOGGING PARALLEL STORAGE ( INITIAL 64M "
              "NEXT 1G MAXEXTENTS UNLIMITED  BUFFER_POOL KEEP )");
    o.parallel = FALSE;
    o.unlimited = FALSE;
    // Without a unit the number stands alone as INITIAL 64, and an empty next extent leaves its
    // whole item out of the STORAGE clause.
    o.initialUnit = "";
    o.next = "";
    o.bufferPool = "DEFAULT";
    o.tablespace = "";
    o.logging = "Logging";
    o.monitoring = o.cache = TRUE;
    EXPECT_EQ(
        create(o),
        "CREATE TABLE APP.T  PCTFREE 10 LOGGING MONITORING CACHE STORAGE ( INITIAL 64 MAXEXTENTS 100 )");
    o.parallel = TRUE;
    o.degree = "4";
    // The blanks on both sides keep a degree such as 40 from matching.
    EXPECT_NE(create(o).Find(" PARALLEL 4 "), -1) << create(o);
    // Lower case and a blank need quotes in Oracle, while APP and T above go without.
    // Default-constructed options write no clause at all, which leaves just the trailing blank.
    EXPECT_EQ(Sql::BuildCreateSQL(pConnection, "app", "my table", Options(), "", " "),
              "CREATE TABLE \"app\".\"my table\" ")
        << "names by the identifier rule";
}

TEST_F(AOracleTableStatementsTest, ACreateBeforeTheGridPageWasShownHasNoColumnList)
{
    Dlg* pForm = OpenTable(FALSE);
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_TABLE)->SetWindowText("T2");
    EXPECT_EQ(pForm->GetCreateSQL(FALSE), "CREATE TABLE SCOTT.T2  PCTFREE 10 INITRANS 1 MAXTRANS 255");
    // Number 2 would be the first grid row's comment. Without a grid page there are no rows, so
    // the end mark comes straight after the table's statement.
    EXPECT_EQ(pForm->GetNextCreateSQL(2, FALSE), NOMORESTATEMENTS);
    // Checked after both compose calls, because it is they that must not create the page as a side
    // effect.
    EXPECT_EQ(pTableFrame->GetColumnPage(), nullptr) << "composing made no page";
}

TEST_F(AOracleTableStatementsTest, TheExistenceQueryDecidesBetweenModifyAndAdd)
{
    AddEmp();
    Dlg* pForm = OpenEmp();
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "") << "nothing changed";
    // The slots are 1 for the table comment, 2 to 4 for the three rows, 5 for dropped columns and
    // 6 for the end mark.
    EXPECT_EQ(Next(pForm, TRUE), (std::vector<std::string>{"", "", "", "", "", NOMORESTATEMENTS}));

    SetCell(2, Page::kSizeColumn, "12");
    pPage->AddRow();
    SetCell(4, Page::kNameColumn, "NEWCOL");
    SetCell(4, Page::kTypeColumn, "NUMBER");
    SetCell(4, Page::kSizeColumn, "10");
    pPage->AddRow(); // an empty new row is no column
    // Cleared so that the Received checks see only the queries sent by the next compose call.
    standIn.ClearRecord();
    EXPECT_EQ(pForm->GetAlterSQL(FALSE),
              "ALTER TABLE SCOTT.EMP  MODIFY(AMOUNT NUMBER (12,2) )  ADD(NEWCOL NUMBER (10) ) ");
    // Both the changed and the added row are looked up on the server, while the empty row 5 must
    // not cause a query for a nameless column.
    EXPECT_TRUE(Received("column_name = 'AMOUNT'"));
    EXPECT_TRUE(Received("column_name = 'NEWCOL'"));
    EXPECT_FALSE(Received("column_name = ''"));
    // The server no longer has AMOUNT: the row is added.
    Sql("DELETE FROM sys.all_tab_columns WHERE column_name = 'AMOUNT'");
    // Only the dictionary changed since the last call. AMOUNT still differs from the loaded
    // values, but the query no longer finds it, so the same text moves from MODIFY to ADD.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE),
              "ALTER TABLE SCOTT.EMP  ADD(AMOUNT NUMBER (12,2) )  ADD(NEWCOL NUMBER (10) ) ");
    const CString sep = AUtil().GetLineEnd() + "\t\t";
    EXPECT_EQ(pForm->GetAlterSQL(TRUE), "ALTER TABLE SCOTT.EMP" + sep + sep + "ADD(AMOUNT NUMBER (12,2) ) " +
                                            sep + "ADD(NEWCOL NUMBER (10) ) ");

    // A failing query drops the column part, its error shown.
    Script(
        "query SELECT column_name,        data_type*\nerror 942 ORA-00942: table or view does not exist\n");
    AfxClearMessageBoxRecords();
    // The hook answers the error box with OK, so that no box waits for a user. It is removed right
    // after the call so that it does not reach into later tests.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    // A changed option gives the statement something to keep: without it, dropping the column part
    // would leave an empty text and the check could not tell the two parts apart.
    pForm->GetDlgItem(Dlg::IDC_PCT_FREE)->SetWindowText("20");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP PCTFREE 20 ");
    AfxSetMessageBoxHook(nullptr);
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes[0].strText.Find("ORA-00942"), -1) << boxes[0].strText;
}

TEST_F(AOracleTableStatementsTest, ModifyWritesTheChangedDefaultAndNullability)
{
    AddEmp();
    Dlg* pForm = OpenEmp();
    ASSERT_NE(pForm, nullptr);
    SetCell(1, Page::kNotNullColumn, "0");
    SetCell(2, Page::kNotNullColumn, "1");
    SetCell(3, Page::kDefaultColumn, "it's");
    // Each MODIFY names the type again but only those attributes that changed. NAME is NOT NULL on
    // the server and stays so, hence its clause carries the default alone.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE),
              "ALTER TABLE SCOTT.EMP  MODIFY(ID NUMBER (10,0) NULL)  MODIFY(AMOUNT NUMBER "
              "(10,2) NOT NULL)  MODIFY(NAME VARCHAR2 (30) DEFAULT 'it''s' ) ");
    SetCell(3, Page::kDefaultColumn, "");
    // The loaded default was x. Leaving the DEFAULT part out would keep it on the server, so an
    // emptied cell has to be written as DEFAULT NULL.
    EXPECT_NE(pForm->GetAlterSQL(FALSE).Find("MODIFY(NAME VARCHAR2 (30) DEFAULT NULL ) "), -1)
        << "a removed default is removed on the server";
}

TEST_F(AOracleTableStatementsTest, TheOptionsStorageAndLoggingClausesFollowTheirChanges)
{
    AddEmp();
    Dlg* pForm = OpenEmp();
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_PCT_FREE)->SetWindowText("20");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP PCTFREE 20 ");
    // Each control is put back to its loaded value before the next is changed, so that every
    // expected text holds a single difference.
    pForm->GetDlgItem(Dlg::IDC_PCT_FREE)->SetWindowText("10");
    Click(pForm, Dlg::IDC_UNLIMITED);
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP STORAGE (  MAXEXTENTS UNLIMITED)");
    Click(pForm, Dlg::IDC_UNLIMITED);
    pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)->SetWindowText("100");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP STORAGE (  MAXEXTENTS 100)");
    // 121 is the loaded value again; the empty statement expected below depends on it.
    pForm->GetDlgItem(Dlg::IDC_MAX_EXTENTS)->SetWindowText("121");
    CWnd* pLogging = pForm->GetDlgItem(Dlg::IDC_LOGGING);
    // The start index -1 searches the whole list, and the exact search matches the complete item
    // text, not just its beginning.
    pLogging->SendMessage(CB_SETCURSEL, pLogging->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>("Default")));
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "") << "logging Default writes no keyword";
    pLogging->SendMessage(CB_SETCURSEL, pLogging->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>("NoLogging")));
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP  NOLOGGING");

    // The storage items from the record: NEXT in kilo- or megabytes.
    AOracleTableDefinition record;
    record.SetOption(AOracleTableDefinition::kNextUnit, "KB");
    // The baseline is taken with the unit KB and no next extent, so the three options set
    // afterwards count as changes.
    record.KeepBaselineOptions();
    record.SetOption(AOracleTableDefinition::kNextExtent, "2x");
    record.SetOption(AOracleTableDefinition::kNextUnit, "GB");
    record.SetOption(AOracleTableDefinition::kFreelists, "4");
    // The number is read up to the first character that is no digit, so 2x counts as 2. Gigabytes
    // are turned into megabytes: 2 * 1024 gives NEXT 2048 M.
    EXPECT_EQ(Sql::BuildAlterSQL(pConnection, "APP", "T1", record, "", FALSE, " ", " "),
              "ALTER TABLE APP.T1 STORAGE (  NEXT 2048 M  FREELISTS 4)");
}

TEST_F(AOracleTableStatementsTest, ASaveAltersOnceThenComposesNothingAndAFailureKeepsTheBaseline)
{
    AddEmp();
    Dlg* pForm = OpenEmp();
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_PCT_FREE)->SetWindowText("20");
    SetCell(1, Page::kCommentColumn, "the new key");

    // Status 5: the ALTER fails, nothing more runs, the baseline stays.
    Script("statement ALTER TABLE*\nerror 2000 ORA-02000: missing keyword\n");
    standIn.ClearRecord();
    Save();
    // The comment on ID is pending as well but is not sent after the failed ALTER. The commit
    // still follows.
    EXPECT_EQ(Statements(), (std::vector<std::string>{"ALTER TABLE SCOTT.EMP PCTFREE 20 ", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.EMP has not been altered.");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP PCTFREE 20 ");

    // Status 6: a comment fails; the reload shows what the server now holds, the baseline stays,
    // and the same changes are composed again.
    Script("statement *COMMENT ON COLUMN*\nerror 904 ORA-00904: invalid identifier\n");
    // The dictionary row is set by hand to what the server holds after the ALTER, so that the
    // reload has the new value to show.
    Sql("UPDATE sys.all_tables SET pct_free = 20 WHERE table_name = 'EMP'");
    standIn.ClearRecord();
    Save();
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{"ALTER TABLE SCOTT.EMP PCTFREE 20 ",
                                        " COMMENT ON COLUMN SCOTT.EMP.ID IS 'the new key'", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.EMP has  been altered - but some errors has been occured.");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_PCT_FREE)), "20");
    // The control now shows 20 just like the server, yet the clause is composed because the
    // comparison runs against the kept baseline of 10.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP PCTFREE 20 ");
    EXPECT_EQ(pForm->GetNextAlterSQL(2, FALSE), " COMMENT ON COLUMN SCOTT.EMP.ID IS 'the new key'");

    // Status 4: the applied values become the baseline; a second save composes nothing.
    Script("");
    Save();
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.EMP has been altered.");
    standIn.ClearRecord();
    Save();
    // The comment counts as applied too: neither it nor the ALTER is sent again, and the output
    // still reports success.
    EXPECT_EQ(Statements(), (std::vector<std::string>{"commit"}));
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.EMP has been altered.");
}

TEST_F(AOracleTableStatementsTest, MarkedColumnsAreDroppedAfterTheCommentsAndLeaveTheGrid)
{
    AddEmp();
    Dlg* pForm = OpenEmp();
    ASSERT_NE(pForm, nullptr);
    SetCell(2, Page::kNameColumn, "TYPED"); // a marked row keeps its loaded name
    // Rows that came from the server are only marked here; they stay in the grid until a save has
    // dropped them.
    SelectRows(pPage, {2, 3});
    pPage->DropSelectedRows();
    SetCell(1, Page::kCommentColumn, "");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "") << "a marked row has no clause";
    // The marked rows 2 and 3 keep their slots, 3 and 4, as empty texts. The single DROP in slot 5
    // names AMOUNT, not the typed name.
    EXPECT_EQ(Next(pForm, TRUE),
              (std::vector<std::string>{"", " COMMENT ON COLUMN SCOTT.EMP.ID IS ''", "", "",
                                        "ALTER TABLE SCOTT.EMP DROP (AMOUNT, NAME)", NOMORESTATEMENTS}))
        << "a cleared comment is cleared on the server, the drop comes last";
    standIn.ClearRecord();
    Save();
    // Empty slots are skipped when saving, so only two statements reach the server before the
    // commit.
    EXPECT_EQ(Statements(),
              (std::vector<std::string>{" COMMENT ON COLUMN SCOTT.EMP.ID IS ''",
                                        "ALTER TABLE SCOTT.EMP DROP (AMOUNT, NAME)", "commit"}));
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.EMP has been altered.");
    EXPECT_EQ(ColumnTexts(pPage, Page::kNameColumn), (std::vector<std::string>{"ID"}))
        << "the dropped rows went";
    // The heading row counts too: 2 stands for the heading and ID.
    EXPECT_EQ(pPage->GetLoadedRowCount(), 2);
    standIn.ClearRecord();
    Save();
    EXPECT_EQ(Statements(), (std::vector<std::string>{"commit"})) << "nothing is dropped twice";
}

TEST_F(AOracleTableStatementsTest, AFailingDropKeepsTheMarkedColumns)
{
    AddEmp();
    Dlg* pForm = OpenEmp();
    ASSERT_NE(pForm, nullptr);
    SelectRows(pPage, {3});
    pPage->DropSelectedRows();
    // The pattern includes DROP, so the scripted error hits only that statement.
    Script(
        "statement ALTER TABLE SCOTT.EMP DROP*\nerror 12983 ORA-12983: cannot drop all columns in a table\n");
    Save();
    // The DROP is one of the extra statements, so its failure gives the message for a partly done
    // save even though there was no main ALTER.
    EXPECT_EQ(OutputLines().back(), "Table SCOTT.EMP has  been altered - but some errors has been occured.");
    // The heading and all three columns are still there. With the mark kept as well, slot 5
    // composes the DROP again for the next save.
    EXPECT_EQ(pPage->GetRowCount(), 4);
    EXPECT_EQ(pPage->GetGridCtrl()->GetItemImage(3, Page::kMarkColumn), Page::kMarked);
    EXPECT_EQ(pForm->GetNextAlterSQL(5, FALSE), "ALTER TABLE SCOTT.EMP DROP (NAME)");
}

TEST_F(AOracleTableStatementsTest, ARenamedColumnStopsTheSaveBeforeAnyStatement)
{
    AddEmp();
    Dlg* pForm = OpenEmp();
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_PCT_FREE)->SetWindowText("20");
    SetCell(2, Page::kNameColumn, "TOTAL");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP PCTFREE 20 ") << "no ADD of the typed name";
    AfxClearMessageBoxRecords();
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    standIn.ClearRecord();
    Save();
    AfxSetMessageBoxHook(nullptr);
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "The form cannot rename column AMOUNT to TOTAL; type the old name again.");
    EXPECT_EQ(boxes[0].strTitle, "TarvikSQL Information");
    // The refusal comes before anything is sent: even the unrelated PCTFREE change is held back,
    // and it goes out only once the old name is typed again.
    EXPECT_EQ(Statements(), (std::vector<std::string>{"commit"}));
    SetCell(2, Page::kNameColumn, "AMOUNT");
    standIn.ClearRecord();
    Save();
    EXPECT_EQ(Statements(), (std::vector<std::string>{"ALTER TABLE SCOTT.EMP PCTFREE 20 ", "commit"}));
}

TEST_F(AOracleTableStatementsTest, ANewColumnsCommentIsWrittenWithItsAdd)
{
    AddEmp();
    Dlg* pForm = OpenEmp();
    ASSERT_NE(pForm, nullptr);
    pForm->GetDlgItem(Dlg::IDC_COMMENT)->SetWindowText("staff");
    pPage->AddRow();
    SetCell(4, Page::kNameColumn, "HIRED");
    SetCell(4, Page::kTypeColumn, "DATE");
    SetCell(4, Page::kCommentColumn, "first day");
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER TABLE SCOTT.EMP  ADD(HIRED DATE ) ");
    // The fourth row takes slot 5, which moves the slot for dropped columns to 6 and the end mark
    // to 7. The table comment carries no leading blank here, unlike the column comments.
    EXPECT_EQ(Next(pForm, TRUE),
              (std::vector<std::string>{"COMMENT ON TABLE SCOTT.EMP IS 'staff'", "", "", "",
                                        " COMMENT ON COLUMN SCOTT.EMP.HIRED IS 'first day'", "",
                                        NOMORESTATEMENTS}));
}
