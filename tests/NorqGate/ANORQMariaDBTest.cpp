// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of NorqGate through the MariaDB ODBC driver: the same interface against a second server,
// in a database of the test's own on the run's MariaDB test server.
#include "ANORQTestFixture.h"

#include "TestServerEnv.h"

#include <unistd.h>

class ANORQMariaDBTest : public testing::Test
{
protected:
    ANORQMariaDBTest() : env("mariadb"), sources(tarvik::test::SettingsFolder() + "/odbc") {}

    void SetUp() override
    {
        ASSERT_TRUE(env.IsValid()) << env.Error();
        host = env.Get("TARVIK_MARIADB_HOST");
        port = env.Get("TARVIK_MARIADB_PORT");
        sources.AddMariaDB("dsn://" + host + ":" + port, host, port, "");
        CString user(env.Get("TARVIK_MARIADB_USER").c_str()),
            password(env.Get("TARVIK_MARIADB_PASSWORD").c_str()), server(host.c_str()),
            portText(port.c_str());
        ASSERT_EQ(connection.connect(&user, &password, &server, &portText), 0);
        database = "norq_" + std::to_string(getpid()) + "_" +
                   testing::UnitTest::GetInstance()->current_test_info()->name();
        database = database.substr(0, 60);
        ASSERT_EQ(ANORQRunner::Exec(&connection, "CREATE DATABASE " + database), 0);
    }

    void TearDown() override
    {
        if (connection.isConnected())
            ANORQRunner::Exec(&connection, "DROP DATABASE IF EXISTS " + database);
    }

    tarvik::test::TestServerEnv env;
    tarvik::test::OdbcTestSources sources;
    AConnectionServicesRecorder services;
    ANORQConnection connection;
    std::string host, port, database;
};

TEST_F(ANORQMariaDBTest, ExecuteDescribeFetchCommitAndRollback)
{
    const std::string t = database + ".t";
    ASSERT_EQ(
        ANORQRunner::Exec(&connection, "CREATE TABLE " + t + " (n int, name varchar(10)) ENGINE=InnoDB"), 0);
    ASSERT_EQ(ANORQRunner::Exec(&connection, "INSERT INTO " + t + " VALUES (1, 'one'), (2, NULL)"), 0);
    EXPECT_EQ(ANORQRunner::Rows(&connection, "SELECT n, name FROM " + t + " ORDER BY n"),
              (std::vector<std::string>{"1|one", "2|"}));

    ASSERT_EQ(ANORQRunner::Exec(&connection, "START TRANSACTION"), 0);
    ASSERT_EQ(ANORQRunner::Exec(&connection, "DELETE FROM " + t), 0);
    EXPECT_EQ(connection.Rollback(), 1);
    EXPECT_EQ(ANORQRunner::Rows(&connection, "SELECT count(*) FROM " + t), std::vector<std::string>{"2"});

    ASSERT_EQ(ANORQRunner::Exec(&connection, "START TRANSACTION"), 0);
    ASSERT_EQ(ANORQRunner::Exec(&connection, "DELETE FROM " + t + " WHERE n = 1"), 0);
    EXPECT_EQ(connection.Commit(), 1);
    EXPECT_EQ(connection.Rollback(), 1);
    EXPECT_EQ(ANORQRunner::Rows(&connection, "SELECT n FROM " + t), std::vector<std::string>{"2"});

    CString bad(("SELECT nothing FROM " + t).c_str());
    ANORQCursor cursor(&connection, &bad, 1);
    EXPECT_EQ(cursor.execute(0), 1);
    ASSERT_EQ(services.Messages().size(), 1u);
    // The session speaks ODBC 2, whose state for an unknown column is S0022.
    EXPECT_EQ(services.Messages()[0].text.Left(18), "ERROR(S0022, 1054)")
        << services.Messages()[0].text.GetString();
}
