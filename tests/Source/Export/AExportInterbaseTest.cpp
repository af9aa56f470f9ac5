// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the export against the run's Firebird (embedded, a database file of the test's own):
// cursor mode runs the statement again on a clone and writes the same values the grid shows once
// every row is fetched.
#include "ExportTestSupport.h"

#include "Dialogs/AInformationDlg.h"
#include "Export/ADelimitedCSVExport.h"
#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AInterbaseCursor.h"
#include "TestServerEnv.h"

#include "ui/UiTestHooks.h"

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
        ASSERT_TRUE(env.IsValid()) << env.Error();
        setenv("FIREBIRD_LOCK", env.Get("FIREBIRD_LOCK").c_str(), 1);
        setenv("FIREBIRD_TMP", env.Get("FIREBIRD_TMP").c_str(), 1);
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_path = env.Get("TARVIK_FB_FOLDER") + "/ex" + std::to_string(getpid()) + "_" + info->name() + ".fdb";
        std::remove(m_path.c_str());
        const std::string command = "printf \"CREATE DATABASE '%s' USER 'SYSDBA';\\n\" '" + m_path + "' | " +
                                    env.Get("TARVIK_FB_ISQL") + " -q >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        CString user("SYSDBA"), password, database(m_path.c_str()), role;
        ASSERT_EQ(m_source.connect(&user, &password, &database, &role, 1), 1);
        Exec("CREATE TABLE item (id integer, amount numeric(10,2), d date, name varchar(20))");
        Exec("EXECUTE BLOCK AS DECLARE i integer = 1; BEGIN WHILE (i <= 250) DO BEGIN "
             "INSERT INTO item VALUES (:i, :i * 1.5, DATE '2026-01-01' + :i, 'n' || :i); i = i + 1; END END");
        m_source.CommitTransaction();
        m_pView->OpenOwnConnection(&m_source, DBKIND_INTERBASE);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        m_bNoConnection = TRUE;
        AfxSetModalLoopHook(
            [](CWnd* pWnd)
            {
                if (auto* pHint = dynamic_cast<AInformationDlg*>(pWnd))
                    pHint->EndDialog(IDOK);
            });
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        ExportTest::TearDown();
        m_source.disconnect();
        std::remove(m_path.c_str());
    }
    void Exec(const char* sql)
    {
        CString text(sql);
        AInterbaseCursor cursor(&m_source, &text, FALSE);
        EXPECT_EQ(cursor.execute(0), 0) << sql << ": " << m_source.GetErrorText().GetString();
    }

    tarvik::test::TestServerEnv env{"firebird"};
    AInterbaseConnection m_source;
    std::string m_path;
};
} // namespace

TEST_F(AExportInterbaseTest, CursorModeWritesTheValuesTheGridShows)
{
    Run("SELECT id, amount, d, name\nFROM item ORDER BY id");
    ASSERT_TRUE(m_pView->HasMoreRows());
    ADelimitedCSVExport writer(m_pView, nullptr);
    ASSERT_TRUE(writer.IsCursorMode());
    writer.SetConnection(m_pView->GetOwnConnection());
    writer.SetStatement(m_pView->GetLastSql());
    ASSERT_TRUE(Export(writer, Path("item.csv")));
    EXPECT_EQ(writer.GetExportedCount(), 250);

    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 251);
    std::ostringstream expected;
    for (int r = 1; r < Grid().GetRowCount(); ++r)
        expected << Text(r, 1) << "," << Text(r, 2) << "," << Text(r, 3) << "," << Text(r, 4) << "\n";
    EXPECT_EQ(Read(Path("item.csv")), expected.str());
}
