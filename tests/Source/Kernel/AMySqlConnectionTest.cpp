// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL connection against the run's MariaDB test server: loading the client,
// the texts connect records, errors, databases, transactions, clone and quoting.
#include "AMySqlTestFixture.h"

#include "core/WinStyles.h"

using AMySqlConnectionTest = AMySqlTest;

// The library is loaded in the constructor, so the message box is already recorded before connect
// is called. The recorder has to be declared before the connection to catch it. The failed load
// does not throw: the object stays usable and reports 1 from connect.
TEST(AMySqlConnectionLibraryTest, MissingLibraryIsReportedAndConnectFailsWithoutTheClient)
{
    AConnectionServicesRecorder services;
    CString path("/nonexistent/libmariadb.so.3");
    AMySqlConnection connection(&path);
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text, "Could not load library\n/nonexistent/libmariadb.so.3");
    EXPECT_FALSE(connection.IsLibraryLoaded());
    CString host("127.0.0.1"), user("x"), password, port("1");
    EXPECT_EQ(connection.connect(&host, &user, &password, &port), 1);
    EXPECT_EQ(*connection.GetUserText(), ""); // nothing recorded: the client was never called
}

// Here the file does load but is another library, so the failure comes one step later, at looking
// up the functions. It gets its own text and leaves AreEntryPointsResolved false, yet connect
// fails with the same 1 as for a missing file.
TEST(AMySqlConnectionLibraryTest, LibraryWithoutTheMySqlFunctionsGivesTheWrongLibraryMessage)
{
    AConnectionServicesRecorder services;
    CString path("libsqlite3.so.0");
    AMySqlConnection connection(&path);
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].text,
              "Could not load function in library.\nPerhaps this is the wrong DLL for MySQL access.");
    EXPECT_EQ(services.Messages()[0].title, "TarvikSQL Error");
    EXPECT_FALSE(connection.AreEntryPointsResolved());
    CString host, user, password, port;
    EXPECT_EQ(connection.connect(&host, &user, &password, &port), 1);
}

// The word "(default)" is for display only. GetHost and GetUser must stay empty, because a clone
// that took "(default)" as a host name would try to reach a server of that name. The port is kept
// as typed too, even when it is no number.
TEST(AMySqlConnectionLibraryTest, EmptyHostAndUserAreRecordedAsDefaultAndKeptEmptyForClone)
{
    AConnectionServicesRecorder services;
    AMySqlConnection connection(nullptr);
    EXPECT_EQ(connection.GetKind(), DBKIND_MYSQL);
    EXPECT_EQ(*connection.GetEngineName(), "MySQL");
    EXPECT_EQ(connection.GetRootKind(), 300);
    EXPECT_EQ(connection.GetImageIndex(), 47);
    CString host, user, password("secret"), port("x");
    connection.connect(&host, &user, &password, &port); // no local server: the outcome does not matter
    EXPECT_EQ(*connection.GetUserText(), "(default)");
    EXPECT_EQ(*connection.GetServerText(), "(default)");
    EXPECT_EQ(*connection.GetHost(), "");
    EXPECT_EQ(*connection.GetUser(), "");
    EXPECT_EQ(*connection.GetPassword(), "secret");
    EXPECT_EQ(*connection.GetPort(), "x");
}

// A case-sensitive server knows its tables only by their own spelling: the names stay as typed.
TEST(AMySqlConnectionLibraryTest, ObjectDescriptionKeepsTheCallersSpelling)
{
    AConnectionServicesRecorder services;
    AMySqlConnection connection(nullptr);
    CString schema("shop"), object("Orders");
    // Both names go in by pointer, so the call could change the caller's strings; the checks after
    // it prove that it does not fold their case.
    connection.ShowObjectDescription(&connection, &schema, &object, 10, 20, nullptr);
    EXPECT_EQ(schema, "shop");
    EXPECT_EQ(object, "Orders");
}

TEST_F(AMySqlConnectionTest, PortTextSelectsThePortAndANonNumberTakesTheClientDefault)
{
    // The test server never listens on the client's default port 3306.
    ASSERT_NE(env.Get("TARVIK_MARIADB_PORT"), "3306");
    // The case table below stores only the c_str() pointer, so the string needs a name that
    // outlives the loop.
    const std::string serverPort = env.Get("TARVIK_MARIADB_PORT");
    struct Case
    {
        const char* port;
        int expected;
    } cases[] = {{serverPort.c_str(), 0}, {"abc", 1}, {"", 1}};
    // The two texts that are no port number end at 3306, where nothing listens, hence the expected
    // 1. The server text is recorded even when the connect fails.
    for (const Case& c : cases)
    {
        AMySqlConnection other(nullptr);
        CString host(env.Get("TARVIK_MARIADB_HOST").c_str()), user("tarvik"), password("tarvik"),
            port(c.port);
        EXPECT_EQ(other.connect(&host, &user, &password, &port), c.expected) << "port '" << c.port << "'";
        EXPECT_EQ(*other.GetServerText(), host) << c.port;
    }
}

TEST_F(AMySqlConnectionTest, RefusedLoginIsShownWithTheClientTextTitledTarvikError)
{
    AMySqlConnection other(nullptr);
    EXPECT_EQ(Connect(other, "wrong"), 1);
    EXPECT_FALSE(other.isConnected());
    EXPECT_EQ(*other.GetPassword(), "wrong");
    // The refused connect stays silent and the box appears only on this call, so one message in
    // all is expected. clone, in contrast, shows its error by itself.
    other.display_error();
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].title, "Tarvik Error");
    EXPECT_EQ(services.Messages()[0].type, static_cast<UINT>(MB_ICONERROR));
    EXPECT_NE(services.Messages()[0].text.Find("Access denied"), -1)
        << services.Messages()[0].text.GetString();
}

TEST_F(AMySqlConnectionTest, DisconnectEndsTheSessionOnce)
{
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_FALSE(connection->isConnected());
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(Connect(*connection), 0); // connect again on the same object
    // The selected database belonged to the ended session, so it is selected again in the new one.
    connection->UseDatabase(database);
}

TEST_F(AMySqlConnectionTest, UseDatabaseFallsBackToTheCurrentDatabaseThenTheServerText)
{
    connection->UseDatabase("");
    EXPECT_EQ(*connection->GetCurrentDatabase(), database);
    // Asks the server itself, since the recorded name alone would not show which database the
    // session uses.
    EXPECT_EQ(Query("SELECT DATABASE()"), database.GetString());

    AMySqlConnection other(nullptr);
    ASSERT_EQ(Connect(other), 0);
    other.UseDatabase("");
    EXPECT_EQ(*other.GetCurrentDatabase(), *other.GetServerText());
}

TEST_F(AMySqlConnectionTest, DatabaseNamesThatNeedQuotingAreCreatedAndDropped)
{
    // The hyphen makes quoting necessary and the backquote makes doubling necessary, so one name
    // covers both.
    const CString name = database + "-a`b";
    ASSERT_EQ(connection->CreateDatabase(name), 1) << connection->GetError();
    EXPECT_EQ(Query("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name = " +
                    std::string(AMySqlConnection::QuoteValue(name))),
              "1");
    // CreateDatabase and DropDatabase return 1 for success, the reverse of connect and disconnect,
    // where 0 is success. The second drop gives 0 because the database is already gone.
    EXPECT_EQ(connection->DropDatabase(name), 1);
    EXPECT_EQ(connection->DropDatabase(name), 0);
}

TEST_F(AMySqlConnectionTest, ReservedWordsAndNumberLikeNamesWorkAsDatabaseNames)
{
    // Regression: order, select and 1e5 went into CREATE/USE/DROP DATABASE unquoted and failed.
    for (const char* name : {"order", "select", "1e5"})
    {
        ASSERT_EQ(connection->CreateDatabase(name), 1) << name << ": " << connection->GetError().GetString();
        connection->UseDatabase(name);
        EXPECT_EQ(Query("SELECT DATABASE()"), name);
        EXPECT_EQ(connection->DropDatabase(name), 1) << name << ": " << connection->GetError().GetString();
    }
    EXPECT_TRUE(services.Messages().empty());
    // Dropping the selected database leaves the session without one, so the test's own is selected
    // again.
    connection->UseDatabase(database);
}

TEST_F(AMySqlConnectionTest, CommitAndRollbackEndTheSessionsTransaction)
{
    // The engine is named because a rollback only works on a transactional table.
    Exec("CREATE TABLE t (v int) ENGINE=InnoDB");
    // With autocommit on, the first insert would be permanent at once and the rollback would leave
    // a count of 1.
    Exec("SET autocommit = 0");
    Exec("INSERT INTO t VALUES (1)");
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM t"), "0");
    Exec("INSERT INTO t VALUES (2)");
    EXPECT_EQ(connection->Commit(), 1);

    // The count is read through a second session, as the first would also see its own uncommitted
    // rows. Row 1 was rolled back and row 2 committed, so the clone finds 1. Its query names no
    // database and so relies on the clone having taken over the current one.
    std::unique_ptr<AConnection> clone(connection->clone(connection.get()));
    auto* other = static_cast<AMySqlConnection*>(clone.get());
    ASSERT_TRUE(other->isConnected());
    EXPECT_EQ(*other->GetCurrentDatabase(), database);
    CString count("SELECT COUNT(*) FROM t");
    AMySqlCursor cursor(other, &count, TRUE);
    // The length of the string is the room for the value, and it must be registered before the
    // fetch that fills it.
    CString value(' ', 10);
    cursor.describeSelect(other, &value);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, "1");
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AMySqlConnectionTest, DataTypesAreTheMySqlTypeNamesInOrder)
{
    CStringArray* types = connection->GetDataTypes();
    // The size together with the first, tenth and last entries pins the order: a type added or
    // removed shifts at least one of them.
    ASSERT_EQ(types->GetSize(), 26);
    EXPECT_EQ(types->GetAt(0), "BIGINT");
    EXPECT_EQ(types->GetAt(9), "INT");
    EXPECT_EQ(types->GetAt(25), "VARCHAR");
    EXPECT_EQ(connection->GetDataTypes()->GetSize(), 26); // refilled, not appended
}

TEST(AMySqlConnectionQuotingTest, EveryNameIsQuotedWithBackquotesDoubled)
{
    struct Case
    {
        const char* name;
        const char* quoted;
    } cases[] = {{"orders", "`orders`"}, {"order", "`order`"},     {"1e5", "`1e5`"},
                 {"123", "`123`"},       {"a-b", "`a-b`"},         {"a`b", "`a``b`"},
                 {"``", "``````"},       {"x; DROP", "`x; DROP`"}, {"", "``"}};
    // Plain names are quoted as well, so no list of reserved words is needed. A name of two
    // backquotes becomes six: each is doubled, making four, plus the enclosing pair.
    for (const Case& c : cases)
        EXPECT_EQ(AMySqlConnection::QuoteName(c.name), c.quoted) << c.name;
}

TEST(AMySqlConnectionQuotingTest, ValuesAreLiteralsWithQuotesAndBackslashesEscaped)
{
    struct Case
    {
        const char* value;
        const char* literal;
    } cases[] = {{"abc", "'abc'"},
                 {"o'brien", "'o\\'brien'"},
                 {"a\\b", "'a\\\\b'"},
                 {"\\'", "'\\\\\\''"},
                 {"x\ny", "'x\\ny'"}};
    // Unlike in names, a quote is escaped with a backslash, not doubled. The backslash itself must
    // be escaped too: the two characters backslash and quote become four, six with the enclosing
    // quotes. A line break turns into a backslash and the letter n.
    for (const Case& c : cases)
        EXPECT_EQ(AMySqlConnection::QuoteValue(c.value), c.literal) << c.value;
}

TEST_F(AMySqlConnectionTest, CloneThatCannotConnectIsReturnedUnconnectedAfterShowingItsError)
{
    AMySqlConnection refused(nullptr);
    ASSERT_EQ(Connect(refused, "wrong"), 1);
    // Drops whatever the first refused login recorded, so the single message counted below comes
    // from clone.
    services.Clear();
    std::unique_ptr<AConnection> clone(refused.clone(&refused));
    // A failed clone is still an object that the caller owns and must delete. The pointer says
    // nothing about success; only isConnected does.
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(static_cast<AMySqlConnection*>(clone.get())->isConnected());
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].title, "Tarvik Error");
}
