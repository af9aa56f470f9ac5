// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the result view against the run's Firebird (embedded, a database file of the test's
// own): typed columns in blocks, Jump to end, an empty result, a statement without a result and
// an error.
#include "ResultViewTestSupport.h"

#include "Kernel/AInterbaseConnection.h"
#include "Kernel/AInterbaseCursor.h"
#include "TestServerEnv.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace
{
class CMyGridViewInterbaseTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        ASSERT_TRUE(env.IsValid()) << env.Error();
        setenv("FIREBIRD_LOCK", env.Get("FIREBIRD_LOCK").c_str(), 1);
        setenv("FIREBIRD_TMP", env.Get("FIREBIRD_TMP").c_str(), 1);
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_path = env.Get("TARVIK_FB_FOLDER") + "/rv" + std::to_string(getpid()) + "_" + info->name() + ".fdb";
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
        StartProgram();
        m_pView->OpenOwnConnection(&m_source, DBKIND_INTERBASE);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
    }
    void TearDown() override
    {
        ResultViewTest::TearDown();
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

TEST_F(CMyGridViewInterbaseTest, SelectShowsTypedColumnsInBlocksAndEveryRowOnJumpToEnd)
{
    Run("SELECT id, amount, d, name FROM item ORDER BY id");
    ASSERT_EQ(Grid().GetColumnCount(), 5);
    EXPECT_EQ(Text(0, 1), "ID");
    EXPECT_EQ(Align(1, 1), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 2), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(Align(1, 3), static_cast<UINT>(DT_CENTER));
    EXPECT_EQ(Align(1, 4), static_cast<UINT>(DT_LEFT));
    EXPECT_TRUE(Numeric(1));
    ASSERT_EQ(Grid().GetRowCount(), 101);
    EXPECT_EQ(Text(100, 0), "100");
    EXPECT_EQ(Text(100, 4), "n100");
    EXPECT_TRUE(m_pView->HasMoreRows());
    EXPECT_NE(Output().find("Interbase statement processed ..."), std::string::npos) << Output();

    m_pView->OnGridScroll(60, 101, FALSE);
    EXPECT_EQ(Grid().GetRowCount(), 201);
    m_pView->OnGridScroll(0, 0, TRUE);
    ASSERT_EQ(Grid().GetRowCount(), 251);
    EXPECT_EQ(Text(250, 1), "250");
    EXPECT_FALSE(m_pView->HasMoreRows());
}

TEST_F(CMyGridViewInterbaseTest, EmptyResultStatementWithoutResultAndError)
{
    Run("SELECT id FROM item WHERE id > 1000");
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_TRUE(m_pView->IsEmptyResult());
    m_pView->ReleaseCursors(FALSE);

    Run("UPDATE item SET name = 'x' WHERE id = 1");
    EXPECT_TRUE(m_pView->HasNoResultPane());
    EXPECT_EQ(Grid().GetColumnCount(), 1);
    m_pView->ReleaseCursors(FALSE);

    Run("SELECT * FROM missing_table");
    EXPECT_TRUE(m_pView->IsStatusError());
    EXPECT_NE(Output().find("MISSING_TABLE"), std::string::npos) << Output();
}
