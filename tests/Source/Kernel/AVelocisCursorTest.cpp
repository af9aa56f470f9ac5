// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AVelocisCursor against the stand-in client over unixODBC and SQLite.
#include "AVelocisTestFixture.h"
#include "FetchFailureTestSupport.h"

namespace
{
// The ODBC SQL type codes the data source describes.
constexpr int kSqlInteger = 4;
constexpr int kSqlVarchar = 12;
constexpr int kSqlDouble = 8;
} // namespace

TEST_F(AVelocisTest, FetchFillsTheRegisteredBuffersUntilTheEndOfRows)
{
    auto connection = Connected();
    CString sql("SELECT id, name, price FROM t ORDER BY id");
    AVelocisCursor cursor(connection.get(), &sql, 1);
    EXPECT_EQ(cursor.GetStatus(), 1);
    CString id(' ', 4096), name(' ', 4096), price(' ', 4096);
    cursor.describeSelect(connection.get(), &id);
    cursor.describeSelect(connection.get(), &name);
    cursor.describeSelect(connection.get(), &price);
    ASSERT_EQ(cursor.execute(0), 0) << Boxes();
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(id, "1");
    EXPECT_STREQ(name, "one");
    EXPECT_STREQ(price, "1.5");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(name, "two");
    EXPECT_STREQ(price, "-2.25");
    EXPECT_EQ(cursor.fetch(), 100);
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_TRUE(services.Messages().empty()) << Boxes();
}

TEST_F(AVelocisTest, MoreColumnsThanBuffersFillsOnlyTheRegisteredOnes)
{
    auto connection = Connected();
    CString sql("SELECT id, name, price FROM t WHERE id = 1");
    AVelocisCursor cursor(connection.get(), &sql, 1);
    CString id(' ', 4096), name(' ', 4096);
    cursor.describeSelect(connection.get(), &id);
    cursor.describeSelect(connection.get(), &name);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.countFields(connection.get()), 3);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(id, "1");
    EXPECT_STREQ(name, "one");
}

TEST_F(AVelocisTest, GetFieldInfoGivesTheDescribedNameAndType)
{
    auto connection = Connected();
    CString sql("SELECT id, name, price FROM t");
    AVelocisCursor cursor(connection.get(), &sql, 1);
    ASSERT_EQ(cursor.countFields(connection.get()), 3);
    const struct
    {
        const char* name;
        int type;
    } expected[] = {{"id", kSqlInteger}, {"name", kSqlVarchar}, {"price", kSqlDouble}};
    for (int i = 0; i < 3; ++i)
    {
        CString name;
        int type = -1, size = -1;
        cursor.getFieldInfo(i, &name, &type, &size);
        EXPECT_STREQ(name, expected[i].name);
        EXPECT_EQ(type, expected[i].type) << expected[i].name;
    }
    CString name("x");
    int type = -1;
    cursor.getFieldInfo(3, &name, &type, nullptr);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(type, 0);
}

TEST_F(AVelocisTest, CloseOfACursorNeverAllocatedReturnsZero)
{
    auto connection = Loaded(); // not connected: no statement handle can be had
    CString sql("SELECT 1");
    AVelocisCursor cursor(connection.get(), &sql, 0);
    EXPECT_EQ(cursor.GetStatus(), 0);
    EXPECT_EQ(cursor.close(), 0);
    AVelocisCursor empty;
    EXPECT_EQ(empty.close(), 0);
}

TEST_F(AVelocisTest, ANullGivesAnEmptyValueNotThePreviousRows)
{
    auto connection = Connected();
    CString sql("SELECT note FROM t ORDER BY id");
    AVelocisCursor cursor(connection.get(), &sql, 1);
    CString note(' ', 4096);
    cursor.describeSelect(connection.get(), &note);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(note, "a");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(note, "");
}

TEST_F(AVelocisTest, FetchAnswersOfTheClient)
{
    // Each answer of the client for the first fetch: the result, the first buffer after it, and
    // whether an error box shows.
    const struct
    {
        int answer;
        int result;
        const char* value;
        bool box;
    } cases[] = {
        {1, 0, "1", false}, // native code 1002: the row counts
        {2, 0, "1", false}, // SQL_SUCCESS_WITH_INFO: the row counts
        {3, 0, "", false},  // NULL indicator: empty
        {4, -1, "?", true}, // an error: shown, the buffer untouched
    };
    for (const auto& c : cases)
    {
        auto connection = Connected();
        CString sql("SELECT id FROM t ORDER BY id");
        AVelocisCursor cursor(connection.get(), &sql, 1);
        CString id("?");
        id = CString(' ', 4096);
        cursor.describeSelect(connection.get(), &id);
        ASSERT_EQ(cursor.execute(0), 0);
        id = "?";
        answerFetch(c.answer, 1);
        EXPECT_EQ(cursor.fetch(), c.result) << "answer " << c.answer;
        EXPECT_STREQ(id, c.value) << "answer " << c.answer;
        EXPECT_EQ(!services.Messages().empty(), c.box) << "answer " << c.answer << "\n" << Boxes();
        if (c.box && !services.Messages().empty())
            EXPECT_NE(std::string(services.Messages()[0].text.GetString()).find("4711"), std::string::npos);
        services.Clear();
    }
}

TEST_F(AVelocisTest, AFetchFailingPartWayIsAFailureWithTheClientsTextShownOnce)
{
    // The client's error after the first rows ended them as their end does.
    Sql("INSERT INTO t VALUES (3, 'three', 3, NULL); INSERT INTO t VALUES (4, 'four', 4, NULL);");
    const FetchFailureCase c{"SELECT name FROM t ORDER BY id", 0, "Fetch failed", "SELECT id FROM t",
                             "SELECT nope FROM missing_table"};
    auto connection = Connected();
    CString value(' ', 64);
    for (const char* pszStatement : {c.pszFailsAtRow, c.pszWhole})
    {
        CString sql(pszStatement);
        AVelocisCursor cursor(connection.get(), &sql, 0);
        cursor.describeSelect(connection.get(), &value);
        ASSERT_EQ(cursor.execute(0), 0);
        if (pszStatement == c.pszWhole)
        {
            ExpectWholeResultEnds(cursor);
            continue;
        }
        ASSERT_EQ(cursor.fetch(), 0);
        ASSERT_EQ(cursor.fetch(), 0);
        answerFetch(4, 1); // the fetch after the two rows fails with native code 4711
        ExpectFetchFailsPartWay(cursor, c);
        EXPECT_EQ(*cursor.GetErrorCode(), "4711") << "the fetch read its record already";
        cursor.close();
    }
    // Through the runner the client fails the first fetch.
    ExpectOneReportPerFailure(connection.get(), c, services, -1,
                              [&](AStatementRunner& runner)
                              {
                                  if (runner.GetStatement() == c.pszFailsAtRow)
                                      answerFetch(4, 1);
                              });
}

TEST_F(AVelocisTest, ErrorTextAndCodeOfAFailedStatementWithoutShowingIt)
{
    auto connection = Connected();
    CString sql("SELECT nope FROM missing_table");
    AVelocisCursor cursor(connection.get(), &sql, 0);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_NE(cursor.GetErrorCode()->Compare("0"), 0);
    // The record was read by GetErrorCode; the text stays.
    EXPECT_NE(std::string(cursor.GetErrorText()->GetString()).find("missing_table"), std::string::npos);
    EXPECT_EQ(cursor.bindPlaceHolder(connection.get(), &sql), 1);
}

TEST_F(AVelocisTest, AStatementWithoutResultColumnsRunsOnce)
{
    auto connection = Connected();
    CString sql("INSERT INTO t VALUES (3, 'three', 3.0, 'c')");
    {
        AVelocisCursor cursor(connection.get(), &sql, 1);
        EXPECT_EQ(cursor.execute(0), 0) << Boxes();
        EXPECT_EQ(cursor.execute(0), 0);
    }
    CString count("SELECT COUNT(*) FROM t");
    AVelocisCursor cursor(connection.get(), &count, 1);
    CString n(' ', 64);
    cursor.describeSelect(connection.get(), &n);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(n, "3");
}

TEST_F(AVelocisTest, AScriptedStatementIsAnsweredFromTheScriptAndItsErrorShownOnce)
{
    auto loadScript = reinterpret_cast<int (*)(const char*)>(dlsym(standIn, "velocisstandin_load_script"));
    auto scriptError = reinterpret_cast<const char* (*)()>(dlsym(standIn, "velocisstandin_error"));
    ASSERT_TRUE(loadScript && scriptError);
    // A bad line keeps the script before it, and says why.
    EXPECT_EQ(loadScript("row a|b\n"), 0);
    EXPECT_STREQ(scriptError(), "line 1: \"row\" before any answer");
    EXPECT_EQ(loadScript("answer X\ncolumns A|B\nrow 1\n"), 0);
    EXPECT_EQ(loadScript("answer X\nfail many words\n"), 0);
    ASSERT_EQ(loadScript("answer EXECUTE SHOWUSERS\ncolumns USERNAME|STATUS\nrow ann|\\N\nrow bob|idle\n"
                         "answer DROP USER  bob\nfail 4711 User bob is still connected\n"),
              1);
    auto connection = Connected();
    CString sql("EXECUTE SHOWUSERS");
    AVelocisCursor cursor(connection.get(), &sql, 1);
    CString user(' ', 4096), status(' ', 4096);
    cursor.describeSelect(connection.get(), &user);
    cursor.describeSelect(connection.get(), &status);
    ASSERT_EQ(cursor.execute(0), 0) << Boxes();
    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    CString name;
    cursor.getFieldInfo(1, &name, nullptr, nullptr);
    EXPECT_EQ(name, "STATUS");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(user, "ann");
    EXPECT_STREQ(status, "");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_STREQ(status, "idle");
    EXPECT_EQ(cursor.fetch(), 100);
    // A scripted refusal: the record in one box, and its text stays the statement's.
    CString drop("DROP USER  bob");
    AVelocisCursor refused(connection.get(), &drop, 1);
    EXPECT_EQ(refused.execute(0), 1);
    EXPECT_EQ(Boxes(), "[TarvikSQL Error] ERROR(HY000, 4711):User bob is still connected \n\n");
    EXPECT_STREQ(*refused.GetErrorText(), "User bob is still connected");
    // Text SQLite knows is not answered from the script.
    CString select("SELECT COUNT(*) FROM t");
    AVelocisCursor counted(connection.get(), &select, 1);
    CString n(' ', 64);
    counted.describeSelect(connection.get(), &n);
    ASSERT_EQ(counted.execute(0), 0);
    ASSERT_EQ(counted.fetch(), 0);
    EXPECT_STREQ(n, "2");
    loadScript("");
}
