// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL helpers against the run's MariaDB test server: users, dropping a user with
// a quote in its name, killing threads, the last insert id, the forum counters and the extract
// list.
#include "AMySqlTestFixture.h"

#include "CTarvikApp.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DDLGenerator/AExtractList.h"
#include "DDLGenerator/AMySqlIndexDDL.h"
#include "DDLGenerator/AMySqlTableDDL.h"
#include "DDLGenerator/AMySqlUserDDL.h"

#include "core/WinStyles.h"

#include <set>
#include <string>

namespace
{
// The extract helpers queue on the application's extract list.
class AMySqlUtilTest : public AMySqlTest
{
protected:
    CTarvikApp app;
};
} // namespace

TEST_F(AMySqlUtilTest, UsersAreListedWithTheAnonymousAccountAsAnonymous)
{
    // The tree's drop test removes every anonymous account of the server: one at a time (the lock
    // is the session's, held until the test's connection goes).
    ASSERT_EQ(Query("SELECT GET_LOCK('tarvik anonymous accounts', 600)"), "1");
    const std::string host = "anon" + std::to_string(getpid());
    Exec("CREATE USER ''@'" + host + "'");
    CStringArray users;
    EXPECT_EQ(AMySqlUtil().GetUsers(connection.get(), &users), 1);
    // Other tests of the run make and drop users at the same time: the count must match the
    // server's while the server's count holds still around it.
    bool agreed = false;
    for (int attempt = 0; attempt < 20 && !agreed; ++attempt)
    {
        const std::string before = Query("SELECT COUNT(DISTINCT user) FROM mysql.user");
        const std::string counted = std::to_string(AMySqlUtil().CountUsers(connection.get()));
        agreed = counted == before && Query("SELECT COUNT(DISTINCT user) FROM mysql.user") == before;
    }
    EXPECT_TRUE(agreed);
    Exec("DROP USER ''@'" + host + "'");
    bool anonymous = false, tarvik = false;
    for (int i = 0; i < users.GetSize(); ++i)
    {
        anonymous = anonymous || users[i] == "(Anonymous)";
        tarvik = tarvik || users[i] == "tarvik";
    }
    EXPECT_TRUE(anonymous);
    EXPECT_TRUE(tarvik);
    EXPECT_EQ(AMySqlUtil().GetUsers(connection.get(), nullptr), 1);
}

TEST_F(AMySqlUtilTest, UserNameWithAQuoteDropsExactlyThatUser)
{
    const std::string suffix = std::to_string(getpid());
    const std::string quoted = "o'brien" + suffix, plain = "obrien" + suffix;
    Exec("CREATE USER 'o\\'brien" + suffix + "'@'%'");
    Exec("CREATE USER '" + plain + "'@'%'");
    Exec("GRANT SELECT ON " + std::string(database) + ".* TO 'o\\'brien" + suffix + "'@'%'");
    EXPECT_EQ(AMySqlUtil().DropUser(connection.get(), quoted.c_str()), 1);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM mysql.user WHERE user = 'o\\'brien" + suffix + "'"), "0");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM mysql.db WHERE user = 'o\\'brien" + suffix + "'"), "0");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM mysql.user WHERE user = '" + plain + "'"), "1");
    ASSERT_FALSE(services.OutputLines().empty());
    // One line per account, the account as the DROP USER statement named it.
    EXPECT_EQ(services.OutputLines().back(), ("User 'o\\'brien" + suffix + "'@'%' has been dropped").c_str());
    Exec("DROP USER '" + plain + "'@'%'");
}

TEST_F(AMySqlUtilTest, KillingAnUnknownThreadFailsWithTheServersError)
{
    EXPECT_EQ(AMySqlUtil().KillThread(connection.get(), 999999), 0);
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0].title, "Tarvik Error");

    AMySqlConnection other(nullptr);
    ASSERT_EQ(Connect(other), 0);
    CString statement("SELECT CONNECTION_ID()");
    AMySqlCursor cursor(&other, &statement, TRUE);
    CString value(' ', 20);
    cursor.describeSelect(&other, &value);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    cursor.close();
    const int id = std::atoi(value);
    services.Clear();
    EXPECT_EQ(AMySqlUtil().KillThread(connection.get(), id), 1);
    EXPECT_TRUE(services.Messages().empty());
    CString again("SELECT 1");
    AMySqlCursor dead(&other, &again, FALSE);
    EXPECT_EQ(dead.GetStatus(), 0); // the killed session refuses
    dead.close();
}

TEST_F(AMySqlUtilTest, LastInsertIdIsTheGeneratedValue)
{
    Exec("CREATE TABLE a (id int AUTO_INCREMENT PRIMARY KEY, v int)");
    Exec("INSERT INTO a (v) VALUES (1), (2)");
    Exec("INSERT INTO a (v) VALUES (3)");
    EXPECT_EQ(AMySqlUtil().GetLastInsertId(connection.get()), 3u);
}

TEST_F(AMySqlUtilTest, ForumCountersUpdateTheirRowsAndRefuseIdsThatAreNotNumbers)
{
    Exec("CREATE TABLE user (username varchar(40), lastpost int, posts int)");
    Exec("CREATE TABLE thread (threadid int, lastpost int, replycount int, lastposter varchar(40))");
    Exec("CREATE TABLE forum (forumid int, lastpost int, replycount int, threadcount int, "
         "lastposter varchar(40), lastactivethread varchar(60))");
    Exec("INSERT INTO user VALUES ('d\\'arcy', 0, 4)");
    Exec("INSERT INTO thread VALUES (3, 0, 0, '')");
    Exec("INSERT INTO forum VALUES (2, 0, 0, 0, '', '')");
    AMySqlUtil util;
    EXPECT_EQ(util.CountUserPost(connection.get(), database, "d'arcy"), 1);
    EXPECT_EQ(Query("SELECT posts FROM user"), "5");
    EXPECT_EQ(util.CountThreadReply(connection.get(), database, "3", "x\\y"), 1);
    EXPECT_EQ(Query("SELECT CONCAT(replycount, lastposter) FROM thread"), "1x\\y");
    EXPECT_EQ(util.CountThreadReply(connection.get(), database, "3 OR 1=1", "x"), 0);
    EXPECT_EQ(util.CountForumPost(connection.get(), database, "2", "p", FALSE,
                                  "A title that is longer than twenty-five"),
              1);
    EXPECT_EQ(Query("SELECT CONCAT(replycount, '/', threadcount, '/', lastactivethread) FROM forum"),
              "1/1/A title that is longer th");
    EXPECT_EQ(util.CountForumPost(connection.get(), database, "2", "p", TRUE, "t"), 1);
    EXPECT_EQ(Query("SELECT CONCAT(replycount, '/', threadcount) FROM forum"), "2/1")
        << "a reply counts once";
    EXPECT_EQ(util.CountForumPost(connection.get(), database, "two", "p", TRUE, "t"), 0);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(AMySqlUtilTest, ExtractListGetsOneGeneratorPerTableAndPerIndex)
{
    Exec("CREATE TABLE plain (v int)");
    Exec("CREATE TABLE two (a int, b int, c int, d int, e int, f int, INDEX i1 (a, b, c), INDEX i2 (d, e, "
         "f))");
    AExtractList& list = *app.GetExtractList();
    ASSERT_EQ(AMySqlUtil().ExtractTablesAndIndexes(connection.get(), database), 1);
    ASSERT_EQ(list.GetCount(), 4);
    auto* table = dynamic_cast<AMySqlTableDDL*>(list.GetAt(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetOwnerText(), database);
    EXPECT_EQ(table->GetNameText(), "plain");
    EXPECT_NE(dynamic_cast<AMySqlTableDDL*>(list.GetAt(1)), nullptr);
    auto* first = dynamic_cast<AMySqlIndexDDL*>(list.GetAt(2));
    auto* second = dynamic_cast<AMySqlIndexDDL*>(list.GetAt(3));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetNameText(), "two.i1");
    EXPECT_EQ(second->GetNameText(), "two.i2");
    EXPECT_EQ(first->GetConnection(), connection.get());

    list.RemoveAll();
    EXPECT_EQ(AMySqlUtil().ExtractTablesAndIndexes(connection.get(), database + "_missing"), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(services.Messages().size(), 1u);
    list.RemoveAll();
}

TEST_F(AMySqlUtilTest, ExtractListLeavesOutThePrimaryKeyOfAQueuedTableAndViews)
{
    // PRIMARY was queued as an index beside its table's PRIMARY KEY: a replay failed on it.
    Exec("CREATE TABLE keyed (id int NOT NULL, v int, PRIMARY KEY (id), INDEX by_v (v))");
    Exec("CREATE VIEW seen AS SELECT id FROM keyed");
    AExtractList& list = *app.GetExtractList();
    ASSERT_EQ(AMySqlUtil().ExtractTablesAndIndexes(connection.get(), database), 1);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetAt(0)->GetNameText(), "keyed");
    EXPECT_NE(dynamic_cast<AMySqlTableDDL*>(list.GetAt(0)), nullptr);
    EXPECT_EQ(list.GetAt(1)->GetNameText(), "keyed.by_v");
    list.RemoveAll();
}

TEST_F(AMySqlUtilTest, ExtractListTakesDatabasesAndTablesNamedLikeReservedWordsOrNumbers)
{
    // Regression: SHOW TABLES FROM group and SHOW INDEX FROM group.2e3 went out unquoted and failed.
    connection->DropDatabase("group");
    ASSERT_EQ(connection->CreateDatabase("group"), 1) << connection->GetError().GetString();
    Exec("CREATE TABLE `group`.`2e3` (a int, INDEX `where` (a))");
    AExtractList& list = *app.GetExtractList();
    EXPECT_EQ(AMySqlUtil().ExtractTablesAndIndexes(connection.get(), "group"), 1);
    ASSERT_EQ(list.GetCount(), 2);
    auto* table = dynamic_cast<AMySqlTableDDL*>(list.GetAt(0));
    auto* index = dynamic_cast<AMySqlIndexDDL*>(list.GetAt(1));
    ASSERT_TRUE(table && index);
    EXPECT_EQ(table->GetNameText(), "2e3");
    EXPECT_EQ(index->GetNameText(), "2e3.where");
    EXPECT_TRUE(services.Messages().empty());
    list.RemoveAll();
    EXPECT_EQ(connection->DropDatabase("group"), 1);
}

// The extract of every database selected each one in turn: the session was left on the last
// database listed, while the connection still named its own, so later statements went elsewhere.
TEST_F(AMySqlUtilTest, ExtractingEveryDatabaseLeavesTheSessionOnItsOwnDatabase)
{
    // A database listed after the test's own.
    const CString later = database + "z";
    connection->DropDatabase(later);
    ASSERT_EQ(connection->CreateDatabase(later), 1) << connection->GetError().GetString();
    Exec("CREATE TABLE mine (v int)");
    Exec(("CREATE TABLE " + later + ".theirs (v int)").GetString());
    AExtractList& list = *app.GetExtractList();
    // Other tests of the run make and drop databases meanwhile: one that went between the listing
    // and its tables' is passed over.
    EXPECT_EQ(AMySqlUtil().ExtractAllDatabases(connection.get()), 1);
    std::set<std::string> tables;
    for (INT_PTR i = 0; i < list.GetCount(); ++i)
        if (dynamic_cast<AMySqlTableDDL*>(list.GetAt(i)))
            tables.insert(std::string(list.GetAt(i)->GetOwnerText()) + "." +
                          list.GetAt(i)->GetNameText().GetString());
    EXPECT_EQ(tables.count(std::string(database) + ".mine"), 1u);
    EXPECT_EQ(tables.count(std::string(later) + ".theirs"), 1u);
    list.RemoveAll();
    EXPECT_EQ(Query("SELECT DATABASE()"), database.GetString());
    EXPECT_EQ(connection->DropDatabase(later), 1);
}

TEST_F(AMySqlUtilTest, ExtractUsersAppendsAUserGeneratorPerUser)
{
    AExtractList& list = *app.GetExtractList();
    EXPECT_EQ(AMySqlUtil().ExtractUsers(connection.get()), 1);
    ASSERT_GE(list.GetCount(), 1);
    bool tarvik = false;
    for (INT_PTR i = 0; i < list.GetCount(); ++i)
    {
        auto* user = dynamic_cast<AMySqlUserDDL*>(list.GetAt(i));
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->GetOwnerText(), "");
        tarvik = tarvik || user->GetNameText() == "tarvik";
    }
    EXPECT_TRUE(tarvik);
    list.RemoveAll();
}
