// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the export against the run's Firebird (embedded, a database file of the test's own):
// cursor mode runs the statement again on a clone and writes the same values the grid shows once
// every row is fetched; a fetch failing part-way fails the export.
#include "ExportTestSupport.h"

#include "ResultView/InterbaseItemDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace
{
class AExportInterbaseTest : public ExportTest
{
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_database.Create("ex"));
        UseOwnConnection(&m_database.connection, DBKIND_INTERBASE);
    }
    void TearDown() override
    {
        ExportTest::TearDown();
        m_database.Remove();
    }
    InterbaseItemDatabase m_database;
};
} // namespace

TEST_F(AExportInterbaseTest, CursorModeWritesTheValuesTheGridShows)
{
    Run("SELECT id, amount, d, name\nFROM item ORDER BY id");
    ASSERT_TRUE(m_pView->HasMoreRows());
    ASSERT_NO_FATAL_FAILURE(ExportInCursorMode("item.csv", 250));

    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 251);
    std::ostringstream expected;
    for (int r = 1; r < Grid().GetRowCount(); ++r)
        expected << Text(r, 1) << "," << Text(r, 2) << "," << Text(r, 3) << "," << Text(r, 4) << "\n";
    EXPECT_EQ(Read(Path("item.csv")), expected.str());
}

TEST_F(AExportInterbaseTest, AFetchFailingPartWayInCursorModeFailsTheExportAndLeavesTheFile)
{
    // The rows before the failing one were written and put in place as if they were the result.
    Run("SELECT id FROM item WHERE 1 / (id - 150) > -1");
    ASSERT_TRUE(m_pView->HasMoreRows());
    const std::string path = Path("item.csv");
    ASSERT_TRUE(tarvik::test::WriteFile(path, "old"));
    AfxClearMessageBoxRecords();
    ADelimitedCSVExport writer(m_pView, nullptr);
    ASSERT_TRUE(writer.IsCursorMode());
    writer.SetConnection(m_pView->GetOwnConnection());
    writer.SetStatement(m_pView->GetLastSql());
    EXPECT_FALSE(Export(writer, path));
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"item.csv"}) << "no work file stays";
    // After the question to overwrite the old file: the server's text.
    const auto records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(records[1].strText.Find("divide by zero"), -1) << records[1].strText.GetString();
}
