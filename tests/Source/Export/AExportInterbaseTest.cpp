// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the export against the run's Firebird (embedded, a database file of the test's own):
// cursor mode runs the statement again on a clone and writes the same values the grid shows once
// every row is fetched.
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
