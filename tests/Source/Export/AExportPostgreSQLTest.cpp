// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the export against the run's PostgreSQL test server: the INSERT script of a result
// replays into a scratch table with the same rows; cursor mode (rows still pending) runs the
// statement again and exports every row without the grid's filters, and a failure or a cancel
// part-way leaves the old file; the export dialog, opened by the result view's Export command,
// writes the rows to CSV and reports the count.
#include "ExportTestSupport.h"

#include "Export/AExportDataDlg.h"
#include "Export/ADelimitedCSVExport.h"
#include "Export/AInsertExport.h"
#include "Kernel/APostgreSQLConnection.h"
#include "PostgreSQLTestDatabase.h"

#include "ui/UiTestHooks.h"

namespace
{
class AExportPostgreSQLTest : public ExportTest
{
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        ASSERT_TRUE(db.IsValid()) << db.Error();
        ASSERT_TRUE(db.Exec(
            "CREATE TABLE item (id int, amount numeric(10,2), day date, name text);"
            "INSERT INTO item SELECT g, g * 1.5, DATE '2026-01-01' + g, 'n' || g "
            "FROM generate_series(1, 250) g;"
            "CREATE TABLE odd (id int, amount numeric(10,2), day date, name text, \"Mixed Case\" text);"
            "INSERT INTO odd VALUES (1, 1.50, '2026-01-02', 'O''Brien', 'a,b'),"
            "(2, NULL, NULL, '', 'back\\slash'),"
            "(3, -2.25, '2000-02-29', 'M\xC3\xBCller \"q\" <b> & c', 'two' || chr(10) || 'lines'),"
            "(4, 0, '1999-12-31', 'tab' || chr(9) || 'x', '(null)')"));
        CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
            database(db.Name().c_str());
        ASSERT_EQ(m_source.connect(&user, &password, &host, &port, &database), 0);
        UseOwnConnection(&m_source, DBKIND_POSTGRESQL);
    }
    void TearDown() override
    {
        if (m_pEditor && m_pView)
            m_pEditor->GetDocument()->RemoveView(m_pView);
        ExportTest::TearDown();
    }

    tarvik::test::PostgreSQLTestDatabase db;
    APostgreSQLConnection m_source;
};

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

TEST_F(AExportPostgreSQLTest, ScriptReplaysIntoAScratchTableWithTheSameRows)
{
    Run("SELECT id, amount, day, name, \"Mixed Case\" FROM odd ORDER BY id");
    ASSERT_FALSE(m_pView->HasMoreRows());
    AInsertExport writer(m_pView, nullptr);
    writer.SetTableName("odd copy");
    writer.SetConnection(m_pView->GetOwnConnection());
    ASSERT_TRUE(Export(writer, Path("odd.sql")));
    EXPECT_EQ(writer.GetExportedCount(), 4);
    const std::string script = Replace(Read(Path("odd.sql")), "\n/\n", ";\n");
    ASSERT_TRUE(db.Exec("CREATE TABLE \"odd copy\" (LIKE odd)"));
    ASSERT_TRUE(db.Exec(script)) << db.Error() << "\n" << script;
    EXPECT_EQ(db.Query("SELECT count(*) FROM \"odd copy\""), "4");
    EXPECT_EQ(db.Query("SELECT count(*) FROM (SELECT * FROM odd EXCEPT ALL SELECT * FROM \"odd copy\") d"),
              "0");
    EXPECT_EQ(db.Query("SELECT count(*) FROM (SELECT * FROM \"odd copy\" EXCEPT ALL SELECT * FROM odd) d"),
              "0");
}

TEST_F(AExportPostgreSQLTest, CursorModeExportsEveryRowWithoutTheGridsFilters)
{
    Run("SELECT id, amount, day, name FROM item ORDER BY id");
    ASSERT_TRUE(m_pView->HasMoreRows());
    // A filter row that would hide rows in the grid: cursor mode says it applies no filter.
    Grid().InsertRow("Autofilter", 1);
    Grid().SetItemText(1, 4, "n5");
    Grid().SetAutoFilter(TRUE);
    ASSERT_NO_FATAL_FAILURE(ExportInCursorMode("item.csv", 250));
    EXPECT_EQ(m_nHints, 1);
    const std::string expected =
        db.Query("SELECT string_agg(concat_ws(',', id, amount, day, name), E'\\n' ORDER BY id) FROM item") +
        "\n";
    EXPECT_EQ(Read(Path("item.csv")), expected);
    EXPECT_EQ(Grid().GetRowCount(), 102) << "the grid keeps what it has";
}

TEST_F(AExportPostgreSQLTest, ExportCommandRunsTheDialogWhichWritesTheRowsAndReportsTheCount)
{
    // The result view's window has an SQL editor as its first view.
    CSampleView* pEditor = Editor(1);
    ASSERT_NE(pEditor, nullptr);
    pEditor->GetDocument()->AddView(m_pView);
    Run("SELECT id, name FROM item ORDER BY id");
    m_pView->OnGridScroll(0, 0, TRUE); // Jump to end: every row is in the grid
    ASSERT_FALSE(m_pView->HasMoreRows());
    const std::string path = Path("rows");
    int nDialogs = 0;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (auto* pDialog = dynamic_cast<AExportDataDlg*>(pWnd))
            {
                ++nDialogs;
                pDialog->SelectFormat(AExportDataDlg::kOtherId);
                pDialog->SetDlgItemText(AExportDataDlg::kDelimiterId, ";");
                pDialog->SetDlgItemText(AExportDataDlg::kFileId, path.c_str());
                pDialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                if (pDialog->GetSafeHwnd() && pDialog->ContinueModal())
                    pDialog->EndDialog(IDCANCEL);
            }
        });
    m_pView->SendMessage(WM_COMMAND, 8810, 0);
    AfxSetModalLoopHook({});
    EXPECT_EQ(nDialogs, 1);
    const std::string expected =
        db.Query("SELECT string_agg(concat_ws(';', id, name), E'\\n' ORDER BY id) FROM item") + "\n";
    EXPECT_EQ(Read(path + ".csv"), expected) << "the default extension is appended";
    EXPECT_NE(Output().find("250 record(s) exported ..."), std::string::npos) << Output();
}

TEST_F(AExportPostgreSQLTest, CursorThatCannotBeOpenedLeavesTheFileUntouched)
{
    // The clone and its cursor are had before the target is asked about or touched.
    Run("SELECT id FROM item ORDER BY id");
    ASSERT_TRUE(m_pView->HasMoreRows());
    const std::string path = Path("item.csv");
    ASSERT_TRUE(tarvik::test::WriteFile(path, "old"));
    AfxClearMessageBoxRecords();
    ADelimitedCSVExport writer(m_pView, nullptr);
    writer.SetConnection(m_pView->GetOwnConnection());
    writer.SetStatement("SELECT id FROM missing_table");
    EXPECT_FALSE(Export(writer, path));
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"item.csv"});
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 1u) << "no overwrite question";
    EXPECT_STREQ(records[0].strText.GetString(), "Error during export. Can not clone connection or cursor.");
    EXPECT_EQ(m_nHints, 0);
}

TEST_F(AExportPostgreSQLTest, FailureOrCancelPartWayInCursorModeLeavesTheOldFile)
{
    struct Case
    {
        const char* id;
        const char* statement;
        bool cancel;         // asked once the first line was written
        const char* message; // part of the box after the overwrite question; null: none
    };
    const Case cases[] = {
        {"failing row", "SELECT id FROM item WHERE 1 / (id - 150) > -1", false, "division by zero"},
        {"cancel", "SELECT id FROM item ORDER BY id", true, nullptr},
    };
    // Asks for the cancel after the first line, as Escape during the export would.
    class ACancellingExport : public ADelimitedCSVExport
    {
    public:
        using ADelimitedCSVExport::ADelimitedCSVExport;
        void WriteLine() override
        {
            ADelimitedCSVExport::WriteLine();
            if (m_bCancel && ++m_nLines == 1)
                static_cast<CTarvikApp*>(AfxGetApp())->RequestCancel();
        }
        bool m_bCancel = false;
        int m_nLines = 0;
    };
    for (const Case& c : cases)
    {
        Run(c.statement);
        ASSERT_TRUE(m_pView->HasMoreRows()) << c.id;
        const std::string path = Path("item.csv");
        ASSERT_TRUE(tarvik::test::WriteFile(path, "old"));
        AfxClearMessageBoxRecords();
        ACancellingExport writer(m_pView, nullptr);
        writer.m_bCancel = c.cancel;
        ASSERT_TRUE(writer.IsCursorMode()) << c.id;
        writer.SetConnection(m_pView->GetOwnConnection());
        writer.SetStatement(m_pView->GetLastSql());
        EXPECT_FALSE(Export(writer, path)) << c.id;
        EXPECT_EQ(Read(path), "old") << c.id;
        EXPECT_EQ(Entries(), std::vector<std::string>{"item.csv"}) << c.id << ": no work file stays";
        const auto records = AfxGetMessageBoxRecords();
        ASSERT_EQ(records.size(), c.message ? 2u : 1u) << c.id;
        if (c.message)
            EXPECT_NE(records[1].strText.Find(c.message), -1)
                << c.id << ": " << records[1].strText.GetString();
    }
}
