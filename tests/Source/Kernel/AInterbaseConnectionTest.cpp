// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the InterBase connection against an embedded Firebird database: loading the client,
// attaching, errors, the shared transaction with commit and rollback, clone and the busy state.
#include "AInterbaseTestFixture.h"

#include "core/WinStyles.h"

using AInterbaseConnectionTest = AInterbaseTest;

TEST(AInterbaseConnectionLibraryTest, MissingClientIsReportedAndConnectFails)
{
    AConnectionServicesRecorder services;
    AInterbaseConnection connection("/nonexistent/libfbclient.so.2");
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text, "Could not load library\n/nonexistent/libfbclient.so.2");
    CString user("SYSDBA"), password, database("/tmp/none.fdb");
    EXPECT_EQ(connection.connect(&user, &password, &database, 1), 0);
    EXPECT_EQ(connection.GetKind(), DBKIND_INTERBASE);
    EXPECT_EQ(*connection.GetEngineName(), "Interbase");
    EXPECT_EQ(connection.GetRootKind(), 500);
    EXPECT_EQ(connection.GetSyntaxType(), 5);
    EXPECT_EQ(connection.GetIconId(), 874);
    EXPECT_EQ(connection.GetImageIndex(), 91);
}

TEST_F(AInterbaseConnectionTest, ConnectAttachesRecordsTheTextsAndRefusesASecondConnect)
{
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(connection->HasTransaction(), 1);
    EXPECT_EQ(*connection->GetUserText(), "SYSDBA");
    EXPECT_EQ(*connection->GetServerText(), path.c_str());
    EXPECT_EQ(*connection->GetDatabase(), path.c_str());
    EXPECT_EQ(Connect(*connection), 0);
    EXPECT_EQ(connection->disconnect(), 1);
    EXPECT_EQ(connection->disconnect(), 0);
}

TEST_F(AInterbaseConnectionTest, RoleFormTracesEachStepOfTheConnect)
{
    services.SetTraceActive(true);
    AInterbaseConnection other;
    ASSERT_EQ(Connect(other), 1);
    const std::vector<CString> expected = {
        "Enter conection routine",   "Parameter copied", "Now connect to database", "OK !",
        "Start transaction manager", "TM started",       "End of routine"};
    ASSERT_EQ(services.TraceLines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(services.TraceLines()[i], "AInterbaseConnection::connect -> " + expected[i]);
}

TEST_F(AInterbaseConnectionTest, RefusedAttachIsShownOrOnlyStored)
{
    for (int show : {1, 0})
    {
        services.Clear();
        AInterbaseConnection other;
        other.SetShowErrors(show);
        CString user("SYSDBA"), password, database((path + ".missing").c_str());
        EXPECT_EQ(other.connect(&user, &password, &database, show), 0);
        EXPECT_FALSE(other.isConnected());
        EXPECT_EQ(services.Messages().size(), show ? 1u : 0u);
        EXPECT_NE(other.GetErrorText().Find("I/O error"), -1) << other.GetErrorText().GetString();
    }
}

TEST_F(AInterbaseConnectionTest, CommitAndRollbackActOnTheConnectionsTransaction)
{
    AInterbaseConnection plain; // the three-text form keeps changes in the transaction
    ASSERT_EQ(Connect(plain, false), 1);
    Exec(plain, "CREATE TABLE t (v integer)");
    Exec(plain, "INSERT INTO t VALUES (1)");
    EXPECT_EQ(plain.Rollback(), 1);
    EXPECT_EQ(plain.HasTransaction(), 0);
    EXPECT_EQ(Query(plain, "SELECT COUNT(*) FROM t"), "0");
    Exec(plain, "INSERT INTO t VALUES (2)");
    EXPECT_EQ(Query(*connection, "SELECT COUNT(*) FROM t"), "0"); // not committed yet
    EXPECT_EQ(plain.Commit(), 1);
    EXPECT_EQ(plain.Commit(), 1); // nothing open: nothing to do
    connection->Commit();         // a fresh snapshot for the reader
    EXPECT_EQ(Query(*connection, "SELECT COUNT(*) FROM t"), "1");
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AInterbaseConnectionTest, DisconnectCommitsOpenWork)
{
    {
        AInterbaseConnection plain;
        ASSERT_EQ(Connect(plain, false), 1);
        Exec(plain, "CREATE TABLE t (v integer)");
        Exec(plain, "INSERT INTO t VALUES (7)");
        EXPECT_EQ(plain.disconnect(), 1);
    }
    connection->Commit();
    EXPECT_EQ(Query(*connection, "SELECT v FROM t"), "7");
}

TEST_F(AInterbaseConnectionTest, CloneAttachesWithTheSameLoginAndKeepsLocalFlagAndServer)
{
    connection->SetLocal(1);
    connection->SetServerName("db-host");
    std::unique_ptr<AConnection> clone(connection->clone(connection.get()));
    auto* other = static_cast<AInterbaseConnection*>(clone.get());
    EXPECT_TRUE(other->isConnected());
    EXPECT_EQ(*other->GetDatabase(), path.c_str());
    EXPECT_EQ(other->IsLocal(), 1);
    EXPECT_EQ(*other->GetServerName(), "db-host");
}

TEST_F(AInterbaseConnectionTest, BusyConnectionRefusesWithTheInterbaseMessage)
{
    EXPECT_EQ(connection->CheckBusy(), 0);
    CString statement("SELECT 1 FROM RDB$DATABASE");
    AInterbaseCursor cursor(connection.get(), &statement, TRUE);
    connection->SetBusy(BUSY_HELD);
    EXPECT_EQ(connection->CheckBusy(), 1);
    CString value(' ', 10);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &value), 0);
    EXPECT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(connection->GetBusy(), BUSY_EXECUTING);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(cursor.describeSelect(connection.get(), &value), 1);
    ASSERT_EQ(services.Messages().size(), 3u);
    EXPECT_EQ(services.Messages()[2].text,
              "The Interbase connection is busy. Please stop the running process or open a new connection.");
    EXPECT_EQ(services.Messages()[2].title, "TarvikSQL Information");
    connection->SetBusy(BUSY_FREE);
}
