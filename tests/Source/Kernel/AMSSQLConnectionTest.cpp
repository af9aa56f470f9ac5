// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AMSSQLConnection: the login record and the time-out, a second connect, a refused
// login and its box, the records kept per session, USE with a quoted name, and FreeTDS's own
// failure against a closed port.
#include "AMSSQLTestFixture.h"

TEST_F(AMSSQLTest, ConnectSendsTheLoginOnceAndSetsOnlyTheLoginTimeOut)
{
    auto connection = std::make_unique<AMSSQLConnection>(DbLibStandInLink::LibraryPath());
    EXPECT_EQ(*connection->GetEngineName(), "MSSQL Server");
    EXPECT_EQ(connection->GetRootKind(), 700);
    CString server("MS1"), user("sa"), password("secret");
    // Here connect gives 0 on success and 1 on failure.
    ASSERT_EQ(connection->connect(&server, &user, &password, 0), 0);
    EXPECT_EQ(standIn.Calls("dbsetlogintime"), std::vector<CString>{"dbsetlogintime 5"});
    EXPECT_TRUE(standIn.Calls("dbsettime").empty());
    EXPECT_TRUE(standIn.Calls("dbsetlbool").empty());
    EXPECT_EQ(standIn.Calls("dbopen"), std::vector<CString>{"dbopen MS1"});
    // The record is emptied so that the second connect can be judged alone: an open connection
    // answers success without a single library call.
    standIn.ClearRecord();
    EXPECT_EQ(connection->connect(&server, &user, &password, 0), 0); // already connected
    EXPECT_TRUE(standIn.Record().empty());
    EXPECT_EQ(*connection->GetPassword(), "secret");
    // The first call ends the session and gives 1; the second finds nothing to end and gives 0.
    EXPECT_EQ(connection->disconnect(), 1);
    EXPECT_EQ(connection->disconnect(), 0);
}

TEST_F(AMSSQLTest, IntegratedSecurityAsksForATrustedLogin)
{
    AMSSQLConnection connection(DbLibStandInLink::LibraryPath());
    CString server("MS1"), user, password;
    ASSERT_EQ(connection.connect(&server, &user, &password, 1), 0);
    // The last argument of connect is what causes this call; a login with user and password leaves
    // no dbsetlbool in the record.
    EXPECT_EQ(standIn.Calls("dbsetlbool"), std::vector<CString>{"dbsetlbool 101 1"});
    EXPECT_EQ(connection.IsIntegratedSecurity(), 1);
}

TEST_F(AMSSQLTest, ARefusedLoginShowsTheRecordedErrorAndKeepsNoPassword)
{
    // The script accepts only this user and password, so the password "guess" below is refused.
    Script("login sa secret\n");
    AMSSQLConnection connection(DbLibStandInLink::LibraryPath());
    CString server("MS1"), user("sa"), password("guess");
    EXPECT_EQ(connection.connect(&server, &user, &password, 0), 1);
    EXPECT_FALSE(connection.isConnected());
    EXPECT_TRUE(connection.GetPassword()->IsEmpty());
    EXPECT_TRUE(Boxes().empty()); // the caller shows it
    // With an empty text, ShowError shows what the connection has recorded and then clears it, so
    // a second call opens no box.
    connection.ShowError("");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].Find("No: 20014 - ") == 0) << Boxes()[0];
    services.Clear();
    connection.ShowError(""); // the record was cleared
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AMSSQLTest, EachSessionKeepsItsOwnMessage)
{
    Script("batch select 1\nmessage 50000 16 first session fails\nfail\n");
    auto first = Connected();
    auto second = Connected();
    CString statement("select 1");
    // The cursor is made with 0, so its failure is kept as text and can be read back with the
    // server's name on a line of its own.
    AMSSQLCursor failing(first.get(), &statement, 0);
    EXPECT_EQ(failing.execute(0), 1);
    EXPECT_EQ(second->GetLastMessageText(), ""); // not the other session's
    EXPECT_EQ(*failing.GetErrorText(), "No: 50000 first session fails\nServer : MS1");
}

TEST_F(AMSSQLTest, UseQuotesTheDatabaseName)
{
    auto connection = Connected();
    connection->UseDatabase("odd]name; drop table x");
    // A closing bracket inside the name is doubled. Left single, it would end the quoted name
    // after "odd" and the rest would run as SQL.
    EXPECT_EQ(standIn.Calls("dbcmd").front(), "dbcmd USE [odd]]name; drop table x]");
}

TEST_F(AMSSQLTest, FreeTdsFailsAgainstAClosedPort)
{
    AMSSQLConnection connection(TARVIK_FREETDS_SYBDB);
    // This comes first so that the failure below is known to come from connecting and not from a
    // library that did not load.
    ASSERT_TRUE(connection.AreEntryPointsResolved());
    // The part after the colon is the port. Nothing is expected to listen on it, so the login
    // fails without any server.
    CString server("127.0.0.1:1"), user("sa"), password("secret");
    EXPECT_EQ(connection.connect(&server, &user, &password, 0), 1);
    EXPECT_FALSE(connection.isConnected());
    connection.ShowError("");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Find("No: "), 0) << Boxes()[0];
}
