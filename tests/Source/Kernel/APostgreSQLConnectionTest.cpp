// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the PostgreSQL connection: loading libpq by path, connect and the texts it records,
// the busy state, commit, rollback and clone, against the run's PostgreSQL test server.
#include "APostgreSQLTestFixture.h"

#include "core/Registry.h"
#include "core/WinStyles.h"

#include <cstdlib>

using Strings = std::vector<std::string>;

// Both boxes come from the constructor, so the recorder is declared ahead of the connection. A
// path that cannot be loaded gives two boxes, first the library's and then the functions', because
// without a library there are no functions to find either.
TEST(APostgreSQLConnectionLibraryTest, MissingLibraryShowsBothMessagesAndConnectFailsWithoutTheClient)
{
    AConnectionServicesRecorder services;
    APostgreSQLConnection connection("/nonexistent/libpq.so.5");
    const auto messages = services.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Could not load library\n/nonexistent/libpq.so.5");
    EXPECT_EQ(messages[0].title, "TarvikSQL Error");
    EXPECT_EQ(messages[1].text,
              "Could not load function in library.\nPerhaps this is the wrong DLL for PostgreSQL access.");
    EXPECT_FALSE(connection.IsLibraryLoaded());

    CString user("u"), password, host("127.0.0.1"), port("1"), database("d");
    // connect reports success as 0 and failure as 1. Without the client's functions it fails
    // whatever the login says, and disconnect on the connection that never opened answers 1 as
    // well.
    EXPECT_EQ(connection.connect(&user, &password, &host, &port, &database), 1);
    EXPECT_FALSE(connection.isConnected());
    EXPECT_EQ(connection.disconnect(), 1);
}

// The named library exists and loads but exports none of libpq's functions. That separates the two
// flags: the library counts as loaded while its entry points stay unresolved, and just the second
// of the two boxes appears. A loaded library alone is therefore not enough for connect, which
// still returns 1.
TEST(APostgreSQLConnectionLibraryTest, LibraryWithoutTheEntryPointsIsTheWrongLibrary)
{
    AConnectionServicesRecorder services;
    APostgreSQLConnection connection("libz.so.1");
    const auto messages = services.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Could not load function in library.\nPerhaps this is the wrong DLL for PostgreSQL access.");
    EXPECT_EQ(messages[0].type, UINT(MB_ICONERROR));
    EXPECT_TRUE(connection.IsLibraryLoaded());
    EXPECT_FALSE(connection.AreEntryPointsResolved());
    CString user("u"), password, host("127.0.0.1"), port("1"), database("d");
    EXPECT_EQ(connection.connect(&user, &password, &host, &port, &database), 1);
}

// The path is looked up by each constructor called without one. The first connection is built
// while the registry value is not set and falls back to the plain library name; the second is
// built after the value is written and has to pick it up.
TEST(APostgreSQLConnectionLibraryTest, LibraryPathComesFromTheRegistryWhenSetElseTheDebianName)
{
    AConnectionServicesRecorder services;
    {
        APostgreSQLConnection connection;
        EXPECT_EQ(*connection.GetLibraryPath(), "libpq.so.5");
        EXPECT_TRUE(connection.AreEntryPointsResolved());
        EXPECT_TRUE(services.Messages().empty());
        EXPECT_EQ(connection.GetKind(), 5);
        EXPECT_EQ(*connection.GetEngineName(), "PostgreSQL");
        EXPECT_EQ(connection.GetRootKind(), 600);
        EXPECT_EQ(connection.GetSyntaxType(), 7);
        EXPECT_EQ(connection.GetIconId(), 954);
        EXPECT_EQ(connection.GetImageIndex(), 132);
    }
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "Software\\Tarvik", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    // An array and not a pointer, because sizeof gives the byte count for the registry: 22
    // characters and the terminating null, 23 bytes. REG_SZ data is stored with its null.
    const char path[] = "/opt/pg/lib/libpq.so.5";
    ASSERT_EQ(RegSetValueEx(key, "PostgreSQLLibraryPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path),
                            sizeof(path)),
              ERROR_SUCCESS);
    RegCloseKey(key);
    APostgreSQLConnection connection;
    EXPECT_EQ(*connection.GetLibraryPath(), path);
    // The box quotes the path from the registry, which shows that the value was used for loading
    // and not merely kept. The check for an empty list comes first because the next line indexes
    // it.
    ASSERT_FALSE(services.Messages().empty());
    EXPECT_EQ(services.Messages()[0].text, CString("Could not load library\n") + path);
}

TEST_F(APostgreSQLTest, ConnectRecordsUserAndDatabaseAndClearsTheThirdText)
{
    EXPECT_TRUE(connection->isConnected());
    EXPECT_EQ(*connection->GetUserText(), db.User().c_str());
    // The server text of a PostgreSQL connection carries the database name; the host is kept apart
    // and read with GetHost.
    EXPECT_EQ(*connection->GetServerText(), db.Name().c_str());
    EXPECT_TRUE(connection->GetThirdText()->IsEmpty());
    EXPECT_EQ(*connection->GetDatabase(), db.Name().c_str());
    EXPECT_EQ(*connection->GetHost(), db.Host().c_str());
}

TEST_F(APostgreSQLTest, EmptyHostAndUserAreRecordedAsDefault)
{
    // libpq takes the defaults from the environment: point them at the test server.
    setenv("PGHOST", db.Host().c_str(), 1);
    setenv("PGPORT", db.Port().c_str(), 1);
    setenv("PGUSER", db.User().c_str(), 1);
    APostgreSQLConnection other;
    // The port is a single blank, not empty. It has to count as not given, so that libpq takes
    // PGPORT, and GetPort is expected to be empty afterwards.
    CString empty, port(" "), database(db.Name().c_str());
    const int result = other.connect(&empty, &empty, &empty, &port, &database);
    // The variables are removed before the result is asserted: a failing ASSERT leaves the
    // function at once, and the settings would stay in the process for the tests that follow.
    unsetenv("PGHOST");
    unsetenv("PGPORT");
    unsetenv("PGUSER");
    ASSERT_EQ(result, 0) << other.GetError();
    EXPECT_EQ(*other.GetUserText(), "(default)");
    // With an empty host the server text is the default mark even though a database was named;
    // with a host given it is the database name.
    EXPECT_EQ(*other.GetServerText(), "(default)");
    EXPECT_TRUE(other.GetPort()->IsEmpty());
}

TEST_F(APostgreSQLTest, RefusedLoginStoresNothingAndShowsTheServersText)
{
    APostgreSQLConnection other;
    CString user(db.User().c_str()), password, host(db.Host().c_str()), port(db.Port().c_str()),
        database("no_such_database");
    // The server is reached and refuses the database, so this failure comes after the client
    // library did its work. The texts and the database name must stay empty, since they describe
    // an established session. The one box counted below covers connect and display_error together.
    EXPECT_EQ(other.connect(&user, &password, &host, &port, &database), 1);
    EXPECT_FALSE(other.isConnected());
    EXPECT_TRUE(other.GetUserText()->IsEmpty());
    EXPECT_TRUE(other.GetDatabase()->IsEmpty());
    other.display_error();
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_NE(services.Messages()[0].text.Find("no_such_database"), -1) << services.Messages()[0].text;
    EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Error");
}

TEST_F(APostgreSQLTest, CheckBusyRefusesWhileAWorkerHoldsOrAStatementRuns)
{
    struct Case
    {
        int state;
        int busy;
    };
    for (const Case c : {Case{BUSY_FREE, 0}, Case{BUSY_HELD, 1}, Case{BUSY_EXECUTING, 1}})
    {
        // Cleared in each pass, so that the count of one box belongs to the current state and not
        // to the one before.
        services.Clear();
        connection->SetBusy(c.state);
        EXPECT_EQ(connection->CheckBusy(), c.busy) << "state " << c.state;
        if (c.busy)
        {
            ASSERT_EQ(services.Messages().size(), 1u);
            EXPECT_EQ(services.Messages()[0].text, "The PostgreSQL connection is busy. Please stop the "
                                                   "running process or open a new connection.");
            EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Information");
            EXPECT_EQ(services.Messages()[0].type, UINT(MB_ICONINFORMATION));
        }
        else
            EXPECT_TRUE(services.Messages().empty());
    }
    // The last case leaves the connection marked as executing; it is put back to free before the
    // fixture takes it down.
    connection->SetBusy(BUSY_FREE);
}

TEST_F(APostgreSQLTest, CommitAndRollbackEndTheUsersTransaction)
{
    ASSERT_TRUE(db.Exec("CREATE TABLE t (a int)"));
    Sent();
    const char* steps[] = {"BEGIN", "INSERT INTO t VALUES (1)"};
    for (const char* text : steps)
    {
        CString statement(text);
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        ASSERT_EQ(cursor.execute(0), 0) << text;
        cursor.closeCursor(1);
    }
    // Commit and Rollback return 1 for success, the reverse of connect and execute, where 0 is
    // success.
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "0");
    // Sent hands out what was logged since its last call, including the fixture's own queries
    // through db. That is why the earlier call drops the CREATE TABLE and why the count query ends
    // this list.
    EXPECT_EQ(Sent(), (Strings{"BEGIN", "INSERT INTO t VALUES (1)", "rollback", "SELECT count(*) FROM t"}));

    for (const char* text : steps)
    {
        CString statement(text);
        APostgreSQLCursor cursor(connection.get(), &statement, TRUE);
        ASSERT_EQ(cursor.execute(0), 0) << text;
        cursor.closeCursor(1);
    }
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "1");
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLTest, CommitOfATransactionAnErrorAbortedFailsWithTheServersText)
{
    // Regression: Commit reported success while the server rolled the aborted transaction back.
    ASSERT_TRUE(db.Exec("CREATE TABLE t (a int)"));
    // The third statement divides by zero and aborts the transaction, and the server then refuses
    // the fourth with a different message. The results of execute are ignored below, since two of
    // the four are meant to fail.
    const char* steps[] = {"BEGIN", "INSERT INTO t VALUES (1)", "INSERT INTO t VALUES (1 / 0)",
                           "INSERT INTO t VALUES (2)"};
    for (const char* text : steps)
    {
        CString statement(text);
        APostgreSQLCursor cursor(connection.get(), &statement, FALSE);
        cursor.execute(0);
        cursor.closeCursor(1);
    }
    ASSERT_EQ(connection->GetTransactionStatus(), PQTRANS_INERROR);
    services.Clear();
    services.SetTraceActive(true);

    // PostgreSQL answers COMMIT in an aborted transaction with a rollback and without an error, so
    // the command's own result does not tell the failure. The text expected is that of the
    // statement which broke the transaction, not of the later refusal.
    EXPECT_EQ(connection->Commit(), 0);
    EXPECT_NE(connection->GetError().Find("division by zero"), -1) << connection->GetError().GetString();
    EXPECT_EQ(connection->GetTransactionStatus(), PQTRANS_IDLE);
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "0");
    bool traced = false;
    for (const CString& line : services.TraceLines())
        traced = traced || line.Find("division by zero") >= 0;
    EXPECT_TRUE(traced) << "the failure is traced with the server's text";
    EXPECT_TRUE(services.Messages().empty());

    // The next transaction commits as usual, and the old reason is gone with the next command.
    for (const char* text : {"BEGIN", "INSERT INTO t VALUES (3)"})
    {
        CString statement(text);
        APostgreSQLCursor cursor(connection.get(), &statement, FALSE);
        ASSERT_EQ(cursor.execute(0), 0) << text;
        cursor.closeCursor(1);
    }
    EXPECT_EQ(connection->GetError().Find("division by zero"), -1);
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(db.Query("SELECT count(*) FROM t"), "1");
}

TEST_F(APostgreSQLTest, CloneIsASecondSessionWithTheSameLogin)
{
    // The caller owns the clone, hence the unique_ptr. Its handle must differ from the source's:
    // two objects on one handle would share a transaction, and closing one would end the session
    // of the other.
    std::unique_ptr<AConnection> copy(connection->clone(connection.get()));
    ASSERT_NE(copy, nullptr);
    auto* clone = static_cast<APostgreSQLConnection*>(copy.get());
    EXPECT_TRUE(clone->isConnected());
    EXPECT_NE(clone->GetHandle(), connection->GetHandle());
    EXPECT_EQ(*clone->GetDatabase(), *connection->GetDatabase());
    EXPECT_EQ(*clone->GetLibraryPath(), *connection->GetLibraryPath());
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(APostgreSQLTest, TextArrivesAsUtf8WhateverTheDatabaseEncoding)
{
    tarvik::test::PostgreSQLTestDatabase latin1("LATIN1");
    ASSERT_TRUE(latin1.IsValid()) << latin1.Error();
    // The doubled backslashes leave the escapes to the server, which stores the two letters in
    // LATIN1 as one byte each. The client must still receive UTF-8, two bytes per letter and four
    // in all.
    ASSERT_TRUE(latin1.Exec("CREATE TABLE t (s text); INSERT INTO t VALUES (E'\\u00e4\\u00df')"));
    APostgreSQLConnection other;
    CString user(latin1.User().c_str()), password, host(latin1.Host().c_str()), port(latin1.Port().c_str()),
        database(latin1.Name().c_str());
    ASSERT_EQ(other.connect(&user, &password, &host, &port, &database), 0);
    CString statement("SELECT s FROM t");
    APostgreSQLCursor cursor(&other, &statement, TRUE);
    CString value(' ', 64);
    cursor.describeSelect(&other, &value);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "\xC3\xA4\xC3\x9F");
}
