// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Oracle index form and its column dialog: the CREATE and ALTER texts as the builders
// give them (unique, non-unique with two columns, descending and compression, cluster and bitmap
// indexes, the storage clause's rules, the formatted layout); the column dialog's templates and
// its OK at the end of the list or in place; and the form against the stand-in OCI: the create-mode
// start, choosing a table or a cluster, the indexed columns removing the table columns they begin
// with, loading unique, bitmap, descending, unlimited and function-based indexes, same-named
// indexes of two schemas kept apart, and names with an apostrophe reaching the stand-in intact.
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexFuncDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexSql.h"

#include "OracleFormTest.h"

#include "ui/UiTestHooks.h"

namespace
{
using Dlg = AOracleIndexDlg;
using Sql = AOracleIndexSql;

// The Part's example: APP.IX1 on APP.EMP (ENAME), unique, ascending, the initial values.
Sql::Values ExampleValues()
{
    // A baseline that gives a complete CREATE without a STORAGE clause. Each test copies it and
    // changes a few fields, so a new default here changes the expected texts throughout the
    // statement tests.
    Sql::Values values;
    values.schema = "APP";
    values.index = "IX1";
    values.tableSchema = "APP";
    values.table = "EMP";
    values.onTable = TRUE;
    values.columns = {"ENAME"};
    values.unique = TRUE;
    values.pctFree = "10";
    values.iniTrans = "2";
    values.maxTrans = "255";
    // Numbers are held as text, as typed in the form. "0" means not set for these seven, which
    // keeps the STORAGE clause away.
    for (CString* pNumber : {&values.initial, &values.next, &values.minExtents, &values.maxExtents,
                             &values.pctIncrease, &values.freelists, &values.freelistGroups})
        *pNumber = "0";
    // Name and index go together: index 0 is DEFAULT and writes nothing, while 1 (KEEP) and 2
    // (RECYCLE) write BUFFER_POOL with the name.
    values.bufferPool = "DEFAULT";
    values.bufferPoolIndex = 0;
    return values;
}

CString Create(const Sql::Values& values)
{
    // The first separator goes between clauses and the second is the extra indent of the column
    // lines. The connection is null, so these tests run without a server.
    return Sql::BuildCreateSQL(nullptr, values, " ", " ");
}
} // namespace

TEST(AOracleIndexDlgStatementsTest, TheCreateExamplesComeOutByteForByte)
{
    // The direction is one setting for the whole index, so DESC follows both columns. The
    // expression UPPER(ENAME) is copied unquoted. The two blanks after CREATE are where UNIQUE or
    // BITMAP would stand.
    Sql::Values nonUnique = ExampleValues();
    nonUnique.unique = FALSE;
    nonUnique.columns = {"DEPTNO", "UPPER(ENAME)"};
    nonUnique.ascending = FALSE;
    nonUnique.compress = TRUE;
    nonUnique.prefixLength = "1";
    // The baseline's column ENAME is still in the list, yet it must not appear: an index on a
    // cluster has no column list, since it takes the cluster key.
    Sql::Values cluster = ExampleValues();
    cluster.unique = FALSE;
    cluster.onTable = FALSE;
    cluster.onCluster = TRUE;
    cluster.cluster = "EMP_CLU";
    // A bitmap index gets neither COMPRESS nor NOCOMPRESS; only the separator remains, hence the
    // two blanks before PCTFREE.
    Sql::Values bitmap = ExampleValues();
    bitmap.unique = FALSE;
    bitmap.bitmap = TRUE;
    bitmap.columns = {"JOB"};
    // Compression without a prefix length writes COMPRESS alone, followed by two blanks where the
    // number would be.
    Sql::Values emptyPrefix = ExampleValues();
    emptyPrefix.compress = TRUE;
    Sql::Values inTablespace = ExampleValues();
    inTablespace.inTablespace = TRUE;
    inTablespace.tablespace = "USERS";
    inTablespace.iniTrans = "1"; // below the spin's minimum, written as typed
    const struct
    {
        const char* id;
        Sql::Values values;
        const char* sql;
    } cases[] = {
        {"unique", ExampleValues(),
         "CREATE UNIQUE INDEX APP.IX1 ON  APP.EMP (  ENAME ASC  ) NOCOMPRESS PCTFREE 10 INITRANS 2 MAXTRANS "
         "255 "},
        {"non-unique", nonUnique,
         "CREATE  INDEX APP.IX1 ON  APP.EMP (  DEPTNO DESC,  UPPER(ENAME) DESC  ) COMPRESS 1 PCTFREE 10 "
         "INITRANS 2 "
         "MAXTRANS 255 "},
        {"cluster", cluster,
         "CREATE  INDEX APP.IX1 ON  CLUSTER APP.EMP_CLU NOCOMPRESS PCTFREE 10 INITRANS 2 MAXTRANS 255 "},
        {"bitmap", bitmap,
         "CREATE BITMAP INDEX APP.IX1 ON  APP.EMP (  JOB ASC  )  PCTFREE 10 INITRANS 2 MAXTRANS 255 "},
        {"empty prefix", emptyPrefix,
         "CREATE UNIQUE INDEX APP.IX1 ON  APP.EMP (  ENAME ASC  ) COMPRESS  PCTFREE 10 INITRANS 2 MAXTRANS "
         "255 "},
        {"tablespace", inTablespace,
         "CREATE UNIQUE INDEX APP.IX1 ON  APP.EMP (  ENAME ASC  ) NOCOMPRESS  TABLESPACE USERS PCTFREE 10 "
         "INITRANS 1 "
         "MAXTRANS 255 "},
    };
    // The id is printed on a mismatch, as the failing line is the same for all cases.
    for (const auto& c : cases)
        EXPECT_EQ(Create(c.values), c.sql) << c.id;
}

TEST(AOracleIndexDlgStatementsTest, TheStorageClauseHoldsOnlyTheItemsThatAreSet)
{
    // One set item is enough to open the STORAGE clause. A pool other than DEFAULT does it here
    // while the seven numbers are still 0.
    Sql::Values keep = ExampleValues();
    keep.bufferPool = "KEEP";
    keep.bufferPoolIndex = 1;
    EXPECT_EQ(Create(keep), "CREATE UNIQUE INDEX APP.IX1 ON  APP.EMP (  ENAME ASC  ) NOCOMPRESS PCTFREE 10 "
                            "INITRANS 2 MAXTRANS 255 STORAGE (  BUFFER_POOL KEEP  )");
    Sql::Values all = ExampleValues();
    // In a CREATE a zero drops the clause altogether, so PCTFREE, INITRANS and MAXTRANS all vanish
    // from the text.
    all.pctFree = all.iniTrans = all.maxTrans = "0";
    all.initial = "64";
    all.next = "2";
    // Each size has its own unit: INITIAL keeps K, while NEXT changes to M.
    all.nextInKB = FALSE;
    all.minExtents = "1";
    // The 99 must lose against the unlimited flag set next, giving MAXEXTENTS UNLIMITED.
    all.maxExtents = "99";
    all.unlimited = TRUE;
    all.pctIncrease = "50";
    all.freelists = "3";
    all.freelistGroups = "x"; // not a number: read as 0
    all.bufferPool = "RECYCLE";
    all.bufferPoolIndex = 2;
    EXPECT_EQ(Create(all),
              "CREATE UNIQUE INDEX APP.IX1 ON  APP.EMP (  ENAME ASC  ) NOCOMPRESS STORAGE (  INITIAL 64 "
              "K  NEXT 2 M  MINEXTENTS 1  MAXEXTENTS UNLIMITED  PCTINCREASE 50  FREELISTS 3  "
              "BUFFER_POOL RECYCLE  )");
}

TEST(AOracleIndexDlgStatementsTest, TheFormattedTextPutsEveryClauseAndColumnOnALine)
{
    // A column line gets both separators, a line break with two tabs and then two more tabs, so
    // columns stand at four tabs and clauses at two. The comma ends a column's line, and the text
    // closes with the clause separator, leaving a last line of two tabs.
    Sql::Values values = ExampleValues();
    values.columns = {"ENAME", "JOB"};
    EXPECT_EQ(
        Sql::BuildCreateSQL(nullptr, values, "\n\t\t", "\t\t"),
        "CREATE UNIQUE INDEX APP.IX1 ON \n\t\tAPP.EMP (\n\t\t\t\tENAME ASC,\n\t\t\t\tJOB ASC\n\t\t\t\t)\n\t\t"
        "NOCOMPRESS\n\t\tPCTFREE 10\n\t\tINITRANS 2\n\t\tMAXTRANS 255\n\t\t");
}

TEST(AOracleIndexDlgStatementsTest, TheAlterWritesEveryNonEmptyValueAndABitmapItsFirstClauseOnly)
{
    // Only INITRANS, MAXTRANS, NEXT, MINEXTENTS and MAXEXTENTS come out below. INITIAL and PCTFREE
    // are set to other values to show that the ALTER leaves them out.
    Sql::Values values = ExampleValues();
    values.next = "128";
    values.minExtents = "1";
    values.maxExtents = "2147483645";
    values.unlimited = TRUE;
    values.pctFree = "30"; // not alterable here
    values.initial = "64";
    EXPECT_EQ(Sql::BuildAlterSQL(nullptr, values, " ", " "),
              "ALTER INDEX APP.IX1  INITRANS 2 MAXTRANS 255 STORAGE (  NEXT 128 K  MINEXTENTS 1  MAXEXTENTS "
              "UNLIMITED  )");
    // For a bitmap index the text stops after the name although all the other values are still
    // set.
    values.bitmap = TRUE;
    EXPECT_EQ(Sql::BuildAlterSQL(nullptr, values, " ", " "), "ALTER INDEX APP.IX1  ");
    // INITRANS and MAXTRANS are dropped when empty. The storage numbers are still "0" here, so no
    // STORAGE clause opens either.
    Sql::Values nothing = ExampleValues();
    nothing.iniTrans = nothing.maxTrans = "";
    EXPECT_EQ(Sql::BuildAlterSQL(nullptr, nothing, " ", " "), "ALTER INDEX APP.IX1  ");
}

TEST(AOracleIndexDlgStatementsTest, ExpressionsTakeTheirColumnPositionsAndUsedColumnsArePrefixes)
{
    // Positions count from 1 and the pairs may come in any order: 3 replaces the third entry, 1
    // the first, and JOB at 2 stays. Position 7 lies beyond the three entries, so SAL*2 becomes
    // the fourth.
    EXPECT_EQ(Dlg::PlaceExpressions({"SYS_NC00005$", "JOB", "SYS_NC00006$"},
                                    {{3, "LOWER(\"ENAME\")"}, {1, "UPPER(\"JOB\")"}, {7, "SAL*2"}}),
              (std::vector<CString>{"UPPER(\"JOB\")", "JOB", "LOWER(\"ENAME\")", "SAL*2"}))
        << "a position beyond the list appends";
    // A column is used when an indexed entry begins with its text, ignoring case. EMP therefore
    // matches EMPNO, and SUBSTR matches the expression. ENAME stands only inside the expression
    // and does not count, and an empty name is never used although it is a prefix of anything.
    const std::vector<CString> indexed = {"EMPNO", "substr(ENAME, 1, 2)"};
    const struct
    {
        const char* column;
        BOOL bUsed;
    } cases[] = {{"EMPNO", TRUE},  {"EMP", TRUE},    {"empno", TRUE},
                 {"ENAME", FALSE}, {"SUBSTR", TRUE}, {"", FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(Dlg::IsUsedColumn(c.column, indexed), c.bUsed) << c.column;
}

namespace
{
class AOracleIndexDlgTest : public OracleFormTest
{
protected:
    void SetUp() override
    {
        OracleFormTest::SetUp();
        if (HasFatalFailure())
            return;
        // The column EMP is there on purpose: it is a prefix of EMPNO, which the test of the
        // prefix rule needs.
        AddTable("SCOTT", "EMP", {"EMPNO", "ENAME", "JOB", "EMP"});
        AddTable("SCOTT", "DEPT", {"DEPTNO", "DNAME"});
        AddTable("HR", "EMPLOYEES", {"EMPLOYEE_ID", "LAST_NAME"});
        Sql("INSERT INTO sys.all_clusters(owner, cluster_name) VALUES ('SCOTT', 'EMP_CLU')");
        Sql("INSERT INTO sys.user_tablespaces(tablespace_name) VALUES ('USERS')");
    }
    void TearDown() override
    {
        // The hooks set by the tests can capture locals by reference. One left behind would be
        // called in a later test, after those locals are gone, so it is cleared before the base
        // class tears down.
        AfxSetModalLoopHook({});
        OracleFormTest::TearDown();
    }
    void AddTable(const CString& owner, const CString& table, const std::vector<CString>& columns)
    {
        // The names go through Literal because one test uses the owner O'HARA, whose bare
        // apostrophe would end the SQL string early.
        Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES (" + OciDictionaryFixture::Literal(owner) +
            ", " + OciDictionaryFixture::Literal(table) + ")");
        int nColumn = 0;
        for (const CString& column : columns)
        {
            // Format takes C strings for %s, hence GetString. The temporary literals live until
            // the call has ended, so the pointers stay valid. The column ids count from 1 in the
            // order of the vector.
            CString sql;
            sql.Format(
                "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, column_id) VALUES (%s, %s, "
                "%s, %d)",
                OciDictionaryFixture::Literal(owner).GetString(),
                OciDictionaryFixture::Literal(table).GetString(),
                OciDictionaryFixture::Literal(column).GetString(), ++nColumn);
            Sql(sql);
        }
    }
    // An index row of sys.all_indexes with its columns (descend ASC or DESC) in all_ind_columns.
    void AddIndex(const CString& owner, const CString& name, const CString& table, const CString& type,
                  const CString& uniqueness, const std::vector<CString>& columns,
                  const CString& descend = "ASC", const CString& maxExtents = "121")
    {
        // The owner is written twice, as the index's and as the table's, so both are in the same
        // schema. Extent sizes are stored in bytes: next_extent 131072 is what the form shows as
        // 128 KB. maxExtents goes into the SQL as it is and must be a number.
        Sql("INSERT INTO sys.all_indexes(owner, index_name, index_type, table_owner, table_name, table_type, "
            "uniqueness, compression, tablespace_name, pct_free, ini_trans, max_trans, buffer_pool, "
            "initial_extent, "
            "next_extent, min_extents, max_extents, pct_increase, freelists, freelist_groups) VALUES (" +
            OciDictionaryFixture::Literal(owner) + ", " + OciDictionaryFixture::Literal(name) + ", " +
            OciDictionaryFixture::Literal(type) + ", " + OciDictionaryFixture::Literal(owner) + ", " +
            OciDictionaryFixture::Literal(table) + ", 'TABLE', " + OciDictionaryFixture::Literal(uniqueness) +
            ", 'DISABLED', 'USERS', 10, 2, 255, 'DEFAULT', 65536, 131072, 1, " + maxExtents + ", 0, 1, 1)");
        // The order of the vector becomes column_position, from 1 on, and one direction applies to
        // all columns of the index.
        int nPosition = 0;
        for (const CString& column : columns)
        {
            CString sql;
            sql.Format("INSERT INTO sys.all_ind_columns(index_owner, index_name, table_owner, table_name, "
                       "column_name, column_position, descend) VALUES (%s, %s, %s, %s, %s, %d, %s)",
                       OciDictionaryFixture::Literal(owner).GetString(),
                       OciDictionaryFixture::Literal(name).GetString(),
                       OciDictionaryFixture::Literal(owner).GetString(),
                       OciDictionaryFixture::Literal(table).GetString(),
                       OciDictionaryFixture::Literal(column).GetString(), ++nPosition,
                       OciDictionaryFixture::Literal(descend).GetString());
            Sql(sql);
        }
    }
    Dlg* OpenIndex(BOOL bAlter, const CString& name = CString())
    {
        // The form opens on the base fixture's node, so the schema is SCOTT unless a test sets
        // another one first.
        return Open<Dlg>(&CTarvikApp::OpenOracleIndexTemplate, bAlter, name);
    }
    // The items sorted: the lookups give the server's order.
    static std::vector<std::string> Sorted(CWnd* pList)
    {
        std::vector<std::string> items = ListItems(pList);
        std::sort(items.begin(), items.end());
        return items;
    }
    // Selects the one line with the text, as a click does.
    static void SelectLine(CWnd* pList, const char* pszText)
    {
        // With -1, LB_SETSEL takes the selection off all lines, so that a line left from an
        // earlier step is not added along with the new one.
        pList->SendMessage(LB_SETSEL, FALSE, -1);
        // The exact search matters: a prefix search for EMP could stop at EMPNO. Starting at -1
        // searches from the top.
        const LRESULT nIndex = pList->SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(pszText));
        // The text must be in the list. A failed search gives LB_ERR, which is -1, and LB_SETSEL
        // with TRUE and -1 selects all lines.
        pList->SendMessage(LB_SETSEL, TRUE, nIndex);
    }
};
} // namespace

TEST_F(AOracleIndexDlgTest, TheColumnDialogOffersItsTemplatesAndWritesAtTheEndOrInPlace)
{
    // The form serves only to supply a real list box as the dialog's target; the dialog itself is
    // created and run by the lambda below.
    Dlg* pForm = OpenIndex(FALSE);
    ASSERT_NE(pForm, nullptr);
    auto* pList = static_cast<AListBox*>(pForm->GetDlgItem(Dlg::IDC_INDEXED_COLUMNS));
    for (const char* pszEntry : {"EMPNO", "ENAME", "JOB"})
        pList->AddString(pszEntry);
    // Runs the dialog on the text at the position: the caption, the edit's first text and the
    // command names seen; the functions double-clicked in turn, the text typed (unless null), the
    // button pressed.
    auto run = [&](const char* pszColumn, int nPosition, std::vector<int> functions, const char* pszTyped,
                   UINT nButton, AListBox* pTarget, CString* pCaption = nullptr, CString* pEdit = nullptr)
    {
        std::vector<std::string> names;
        // DoModal does not return until the dialog closes, so the work inside the dialog has to be
        // handed over beforehand as a hook that is called from its modal loop.
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (pCaption)
                    pWnd->GetWindowText(*pCaption);
                CWnd* pCommands = pWnd->GetDlgItem(AOracleIndexFuncDlg::IDC_COMMANDS);
                // Copied while the dialog's windows exist and compared after DoModal. Each run
                // thus also checks that the hook was called at all.
                names = ListItems(pCommands);
                for (int nFunction : functions)
                {
                    pCommands->SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nFunction));
                    // LB_SETCURSEL sends no notification, so the double click has to be sent by
                    // hand, with the list's handle as a real one would carry.
                    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(AOracleIndexFuncDlg::IDC_COMMANDS, LBN_DBLCLK),
                                      reinterpret_cast<LPARAM>(pCommands->GetSafeHwnd()));
                }
                // Typing comes after the functions and replaces their result. Null leaves the edit
                // alone, while "" really empties it.
                if (pszTyped)
                    pWnd->SetDlgItemText(AOracleIndexFuncDlg::IDC_COLUMN, pszTyped);
                // Read before the button is pressed, since the edit control is gone once the
                // dialog has closed.
                if (pEdit)
                    pWnd->GetDlgItemText(AOracleIndexFuncDlg::IDC_COLUMN, *pEdit);
                pWnd->SendMessage(WM_COMMAND, nButton, 0);
                if (nButton == IDOK && !pTarget) // OK without a target list leaves the dialog open
                    pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
            });
        AOracleIndexFuncDlg dialog;
        // The dialog gets this string by address, so it is a local that lives until DoModal has
        // returned.
        CString column = pszColumn;
        dialog.SetColumn(&column, nPosition);
        dialog.SetTargetList(pTarget);
        const INT_PTR nResult = dialog.DoModal();
        EXPECT_EQ(names, (std::vector<std::string>{"SUBSTR", "LEFT", "MID", "RIGHT"}));
        return nResult;
    };
    CString caption, edit;
    EXPECT_EQ(run("DEPTNO", -1, {}, nullptr, IDOK, pList, &caption, &edit), IDOK);
    EXPECT_EQ(caption, "Indexcolumndefintion for functional index");
    EXPECT_EQ(edit, "DEPTNO");
    EXPECT_EQ(ListItems(pList), (std::vector<std::string>{"EMPNO", "ENAME", "JOB", "DEPTNO"}))
        << "-1 appends";
    // Two functions in turn: only the second, from the text the dialog started with.
    EXPECT_EQ(run("ENAME", 1, {0, 3}, nullptr, IDOK, pList, nullptr, &edit), IDOK);
    // Entry 0 is SUBSTR and entry 3 is RIGHT. Had the second worked on the first one's result, the
    // text would be RIGHT around a SUBSTR call. The n is left for the user to replace.
    EXPECT_EQ(edit, "RIGHT(ENAME, n)");
    // Positions in the list count from 0, so 2 overwrites the third entry, JOB, and the list keeps
    // its length.
    EXPECT_EQ(run("JOB", 2, {0}, nullptr, IDOK, pList, nullptr, &edit), IDOK);
    EXPECT_EQ(edit, "SUBSTR(JOB, n, m)");
    EXPECT_EQ(ListItems(pList),
              (std::vector<std::string>{"EMPNO", "RIGHT(ENAME, n)", "SUBSTR(JOB, n, m)", "DEPTNO"}));
    // The list has four entries, so position 9 cannot be replaced. The typed empty text also
    // overrides the given X.
    EXPECT_EQ(run("X", 9, {}, "", IDOK, pList), IDOK);
    EXPECT_EQ(ListItems(pList).back(), "") << "beyond the list: an empty entry appended";
    // The text is changed before cancelling, so an unchanged first entry proves that Cancel writes
    // nothing.
    EXPECT_EQ(run("EMPNO", 0, {}, "changed", IDCANCEL, pList), IDCANCEL);
    EXPECT_EQ(ListItems(pList).front(), "EMPNO");
    EXPECT_EQ(run("EMPNO", -1, {}, nullptr, IDOK, nullptr), IDCANCEL) << "no target list: OK does nothing";
}

TEST_F(AOracleIndexDlgTest, ANewIndexStartsNonUniqueAscendingOnNoTarget)
{
    Dlg* pForm = OpenIndex(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SCHEMA)), "SCOTT");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TABLE_SCHEMA)), "SCOTT");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TABLE)), "<none>");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_CLUSTER)), "<none>");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TABLESPACE)), "<none>");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_BUFFER_POOL)), "DEFAULT");
    EXPECT_EQ(Items(pForm->GetDlgItem(Dlg::IDC_BUFFER_POOL)),
              (std::vector<std::string>{"DEFAULT", "KEEP", "RECYCLE"}));
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INITIAL_UNIT)), "KB");
    // Kind and direction are two separate groups of buttons; the clicks below show that choosing
    // in one group clears only its own earlier choice.
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_NON_UNIQUE)));
    EXPECT_TRUE(IsChecked(pForm->GetDlgItem(Dlg::IDC_ASCENDING)));
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_COMPRESS)));
    // The prefix length has a meaning only with compression, so it stays read-only until the box
    // is checked.
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_PREFIX_LENGTH)->GetStyle() & ES_READONLY);
    Click(pForm, Dlg::IDC_COMPRESS);
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_PREFIX_LENGTH)->GetStyle() & ES_READONLY);
    // Bitmap replaces the non-unique choice and switches compression off as an option, in line
    // with the builder, which writes no compression clause for a bitmap index.
    Click(pForm, Dlg::IDC_BITMAP);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_NON_UNIQUE)));
    EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_COMPRESS)->IsWindowEnabled());
    Click(pForm, Dlg::IDC_DESCENDING);
    EXPECT_FALSE(IsChecked(pForm->GetDlgItem(Dlg::IDC_ASCENDING)));
    // These three starting values are the ones that return as PCTFREE 10 INITRANS 2 MAXTRANS 255
    // in the statements of the tests below.
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_PCT_FREE)), "10");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_INI_TRANS)), "2");
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_MAX_TRANS)), "255");
}

TEST_F(AOracleIndexDlgTest, ATableListsItsColumnsAndAClusterDisablesBothLists)
{
    Dlg* pForm = OpenIndex(FALSE);
    ASSERT_NE(pForm, nullptr);
    CWnd* pColumns = pForm->GetDlgItem(Dlg::IDC_TABLE_COLUMNS);
    CWnd* pIndexed = pForm->GetDlgItem(Dlg::IDC_INDEXED_COLUMNS);
    Choose(pForm, Dlg::IDC_TABLE, "EMP");
    EXPECT_EQ(Sorted(pColumns), (std::vector<std::string>{"EMP", "EMPNO", "ENAME", "JOB"}));
    // Adds one column before changing the table, so that the empty indexed list afterwards shows
    // that the change cleared it.
    SelectLine(pColumns, "EMPNO");
    Click(pForm, Dlg::IDC_ADD);
    EXPECT_EQ(ListItems(pIndexed), (std::vector<std::string>{"EMPNO"}));
    Choose(pForm, Dlg::IDC_TABLE, "DEPT");
    EXPECT_EQ(Sorted(pColumns), (std::vector<std::string>{"DEPTNO", "DNAME"}));
    EXPECT_TRUE(ListItems(pIndexed).empty()) << "a new table empties the indexed columns";
    // Added one by one to fix their order in the index; the column list itself comes in server
    // order.
    for (const char* pszColumn : {"DEPTNO", "DNAME"})
    {
        SelectLine(pColumns, pszColumn);
        Click(pForm, Dlg::IDC_ADD);
    }
    // No index name has been typed, so "SCOTT." is followed directly by a blank. One string stands
    // for one line, and the final "\t\t" is the separator behind the last clause.
    EXPECT_EQ(ShowDDL(),
              (std::vector<std::string>{"CREATE INDEX SCOTT. ON ", "\t\tSCOTT.DEPT (", "\t\t\t\tDEPTNO ASC,",
                                        "\t\t\t\tDNAME ASC", "\t\t\t\t)", "\t\tNOCOMPRESS", "\t\tPCTFREE 10",
                                        "\t\tINITRANS 2", "\t\tMAXTRANS 255", "\t\t"}));
    Choose(pForm, Dlg::IDC_CLUSTER, "EMP_CLU");
    EXPECT_TRUE(ListItems(pColumns).empty());
    EXPECT_TRUE(ListItems(pIndexed).empty());
    // UNIQUE is disabled along with the column controls, while BITMAP stays available, as the
    // check after the loop shows.
    for (int nId : {Dlg::IDC_TABLE_COLUMNS, Dlg::IDC_INDEXED_COLUMNS, Dlg::IDC_ADD, Dlg::IDC_ADD_ALL,
                    Dlg::IDC_REMOVE, Dlg::IDC_REMOVE_ALL, Dlg::IDC_UNIQUE})
        EXPECT_FALSE(pForm->GetDlgItem(nId)->IsWindowEnabled()) << nId;
    EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_BITMAP)->IsWindowEnabled());
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TABLE)), "<none>");
    pForm->GetDlgItem(Dlg::IDC_INDEX)->SetWindowText("EMP_CLU_IX");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    // Only the first statement is compared, as the save may be followed by others. With the table
    // columns gone, no list in parentheses is written.
    EXPECT_EQ(Statements()[0],
              "CREATE  INDEX SCOTT.EMP_CLU_IX ON  CLUSTER SCOTT.EMP_CLU NOCOMPRESS PCTFREE 10 "
              "INITRANS 2 MAXTRANS 255 ");
    EXPECT_EQ(OutputLines().back(), "Index SCOTT.EMP_CLU_IX has been created.");
}

TEST_F(AOracleIndexDlgTest, AChangedIndexedListRemovesTheTableColumnsItBeginsWith)
{
    Dlg* pForm = OpenIndex(FALSE);
    ASSERT_NE(pForm, nullptr);
    CWnd* pColumns = pForm->GetDlgItem(Dlg::IDC_TABLE_COLUMNS);
    CWnd* pIndexed = pForm->GetDlgItem(Dlg::IDC_INDEXED_COLUMNS);
    Choose(pForm, Dlg::IDC_TABLE, "EMP");
    // A double click on ENAME, the dialog's SUBSTR: the expression does not begin with ENAME.
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            // Picks entry 0, SUBSTR, for the column that was double-clicked and confirms with OK,
            // leaving the placeholders n and m in the text.
            CWnd* pCommands = pWnd->GetDlgItem(AOracleIndexFuncDlg::IDC_COMMANDS);
            pCommands->SendMessage(LB_SETCURSEL, 0);
            pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(AOracleIndexFuncDlg::IDC_COMMANDS, LBN_DBLCLK),
                              reinterpret_cast<LPARAM>(pCommands->GetSafeHwnd()));
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    SelectLine(pColumns, "ENAME");
    pForm->SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::IDC_TABLE_COLUMNS, LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(pColumns->GetSafeHwnd()));
    // The expression is added, but ENAME stays among the table's columns, because the entry begins
    // with SUBSTR and not with ENAME.
    EXPECT_EQ(ListItems(pIndexed), (std::vector<std::string>{"SUBSTR(ENAME, n, m)"}));
    EXPECT_EQ(Sorted(pColumns), (std::vector<std::string>{"EMP", "EMPNO", "ENAME", "JOB"}));
    SelectLine(pColumns, "EMPNO");
    Click(pForm, Dlg::IDC_ADD);
    pIndexed->SendMessage(LB_SETSEL, FALSE, -1);
    pIndexed->SendMessage(LB_SETSEL, TRUE, 0);
    // The delete command goes to the list box itself and not to the form, so it is the list's own
    // handler that is tested.
    pIndexed->SendMessage(WM_COMMAND, AOracleIndexListBox::kDeleteCommand);
    EXPECT_EQ(ListItems(pIndexed), (std::vector<std::string>{"EMPNO"}));
    // EMPNO is the only entry left. It removes EMPNO and also EMP, which it begins with.
    EXPECT_EQ(Sorted(pColumns), (std::vector<std::string>{"ENAME", "JOB"})) << "EMPNO and EMP leave";
}

TEST_F(AOracleIndexDlgTest, ExistingIndexesLoadTheirKindDirectionAndExtents)
{
    AddIndex("SCOTT", "EMP_PK", "EMP", "NORMAL", "UNIQUE", {"EMPNO"});
    // The only one of the three with two columns, a descending order and 2147483645 as its
    // maximum, the value the form has to show as unlimited.
    AddIndex("SCOTT", "EMP_JOB", "EMP", "NORMAL", "NONUNIQUE", {"JOB", "ENAME"}, "DESC", "2147483645");
    AddIndex("SCOTT", "EMP_BM", "EMP", "BITMAP", "NONUNIQUE", {"JOB"});
    // AddIndex stores DISABLED for each index, so the compressed one has to be changed afterwards,
    // before the form reads it.
    Sql("UPDATE sys.all_indexes SET compression = 'ENABLED' WHERE index_name = 'EMP_PK'");
    const struct
    {
        const char* name;
        int nChecked;
        BOOL bAscending, bUnlimited;
    } cases[] = {{"EMP_PK", Dlg::IDC_UNIQUE, TRUE, FALSE},
                 {"EMP_JOB", Dlg::IDC_NON_UNIQUE, FALSE, TRUE},
                 {"EMP_BM", Dlg::IDC_BITMAP, TRUE, FALSE}};
    for (const auto& c : cases)
    {
        Dlg* pForm = OpenIndex(TRUE, c.name);
        ASSERT_NE(pForm, nullptr) << c.name;
        for (int nId : {Dlg::IDC_UNIQUE, Dlg::IDC_NON_UNIQUE, Dlg::IDC_BITMAP})
        {
            // Exactly one of the three kinds may be checked, and all three are disabled, since an
            // ALTER cannot turn an existing index into another kind.
            EXPECT_EQ(IsChecked(pForm->GetDlgItem(nId)), nId == c.nChecked) << c.name << " " << nId;
            EXPECT_FALSE(pForm->GetDlgItem(nId)->IsWindowEnabled()) << c.name;
        }
        EXPECT_EQ(IsChecked(pForm->GetDlgItem(Dlg::IDC_ASCENDING)), c.bAscending) << c.name;
        EXPECT_EQ(IsChecked(pForm->GetDlgItem(Dlg::IDC_DESCENDING)), !c.bAscending) << c.name;
        EXPECT_EQ(IsChecked(pForm->GetDlgItem(Dlg::IDC_UNLIMITED)), c.bUnlimited) << c.name;
        // A compressed index: the box checked and captioned with the catalogue's value.
        const bool bCompressed = c.nChecked == Dlg::IDC_UNIQUE;
        EXPECT_EQ(IsChecked(pForm->GetDlgItem(Dlg::IDC_COMPRESS)), bCompressed) << c.name;
        // The caption doubles as a display: it shows the catalogue's ENABLED for the compressed
        // index and keeps its normal text for the others.
        EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_COMPRESS)), bCompressed ? "ENABLED" : "Compress")
            << c.name;
        EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_TABLE)), "EMP") << c.name;
        // 131072 bytes divided by 1024 gives 128, shown in KB.
        EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_NEXT)), "128") << c.name;
        // NEXT is open for editing because the ALTER writes it, while PCTFREE is locked because
        // the ALTER leaves it out.
        EXPECT_TRUE(pForm->GetDlgItem(Dlg::IDC_NEXT)->IsWindowEnabled()) << c.name;
        EXPECT_FALSE(pForm->GetDlgItem(Dlg::IDC_PCT_FREE)->IsWindowEnabled()) << c.name;
        if (c.nChecked == Dlg::IDC_NON_UNIQUE)
        {
            // JOB comes before ENAME, which is the stored column_position order and not the
            // alphabetical one.
            EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_INDEXED_COLUMNS)),
                      (std::vector<std::string>{"JOB", "ENAME"}));
            standIn.ClearRecord();
            Save();
            ASSERT_FALSE(Statements().empty());
            // Saved without any edit, so the values are the loaded ones: 131072 became 128 K, and
            // the maximum of 2147483645 became UNLIMITED. PCTFREE 10 was loaded too but does not
            // appear.
            EXPECT_EQ(Statements()[0],
                      "ALTER INDEX SCOTT.EMP_JOB  INITRANS 2 MAXTRANS 255 STORAGE (  NEXT 128 K  "
                      "MINEXTENTS 1  MAXEXTENTS UNLIMITED  )");
            EXPECT_EQ(OutputLines().back(), "Index SCOTT.EMP_JOB has been altered.");
        }
    }
}

TEST_F(AOracleIndexDlgTest, AFunctionBasedIndexShowsItsExpressionsInColumnOrder)
{
    // Oracle gives an indexed expression a hidden column with a name of this SYS_NC form. The form
    // must show the expression in its place, while the ordinary column JOB stays as it is.
    AddIndex("SCOTT", "EMP_FN", "EMP", "FUNCTION-BASED NORMAL", "NONUNIQUE",
             {"SYS_NC00005$", "JOB", "SYS_NC00006$"});
    // Position 3 is inserted before position 1, so a form that simply took the rows in turn would
    // put the expressions in the wrong places. There is no column list, so the values must follow
    // the table's column order.
    Sql("INSERT INTO sys.all_ind_expressions VALUES ('SCOTT', 'EMP_FN', 'SCOTT', 'EMP', 'LOWER(\"ENAME\")', "
        "3)");
    Sql("INSERT INTO sys.all_ind_expressions VALUES ('SCOTT', 'EMP_FN', 'SCOTT', 'EMP', 'UPPER(\"JOB\")', "
        "1)");
    Dlg* pForm = OpenIndex(TRUE, "EMP_FN");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_INDEXED_COLUMNS)),
              (std::vector<std::string>{"UPPER(\"JOB\")", "JOB", "LOWER(\"ENAME\")"}));
}

TEST_F(AOracleIndexDlgTest, SameNamedIndexesOfTwoSchemasKeepTheirOwnColumns)
{
    // The symptom: the indexed-columns lookup named the index only, so HR's columns came too.
    AddIndex("SCOTT", "BY_NAME", "EMP", "NORMAL", "NONUNIQUE", {"ENAME"});
    // HR's index has a column name that SCOTT's table lacks, so a row from the wrong schema would
    // be noticed at once.
    AddIndex("HR", "BY_NAME", "EMPLOYEES", "NORMAL", "NONUNIQUE", {"LAST_NAME"});
    Dlg* pForm = OpenIndex(TRUE, "BY_NAME");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_INDEXED_COLUMNS)), (std::vector<std::string>{"ENAME"}));
}

TEST_F(AOracleIndexDlgTest, AnOwnerOrIndexWithAnApostropheReachesTheServerIntact)
{
    dictionary.AddUser("O'HARA");
    AddTable("O'HARA", "T", {"C"});
    // Must come before the form is opened, because the form takes its starting schema from the
    // node.
    node.SetSchema("O'HARA");
    Dlg* pForm = OpenIndex(FALSE);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(WindowText(pForm->GetDlgItem(Dlg::IDC_SCHEMA)), "O'HARA");
    Choose(pForm, Dlg::IDC_TABLE, "T");
    EXPECT_EQ(ListItems(pForm->GetDlgItem(Dlg::IDC_TABLE_COLUMNS)), (std::vector<std::string>{"C"}));
    Click(pForm, Dlg::IDC_ADD_ALL);
    pForm->GetDlgItem(Dlg::IDC_INDEX)->SetWindowText("IT'S");
    standIn.ClearRecord();
    Save();
    ASSERT_FALSE(Statements().empty());
    // Names with an apostrophe are put in double quotes with the apostrophe left single. T and C
    // are plain identifiers and stay bare.
    EXPECT_EQ(Statements()[0],
              "CREATE  INDEX \"O'HARA\".\"IT'S\" ON  \"O'HARA\".T (  C ASC  ) NOCOMPRESS PCTFREE 10 "
              "INITRANS 2 MAXTRANS 255 ");
    // In the query the same names are string literals, so here the apostrophe is doubled: O'HARA
    // becomes 'O''HARA'. Mixing up the two ways of writing would make the reload find nothing.
    EXPECT_TRUE(Received("owner = 'O''HARA' AND    index_name = 'IT''S'")) << "the reload's literal";
    // The message shows the names as typed, without quotes or doubling.
    EXPECT_EQ(OutputLines().back(), "Index O'HARA.IT'S has been created.");
}
