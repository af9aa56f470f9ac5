// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the local SQLite engine: the program's own databases below <data folder>/SQLEngine
// behind the connection and cursor interface.
#include "AConnectionServicesRecorder.h"
#include "support/TestSupport.h"

#include "Kernel/ASQLEngineConnection.h"
#include "Kernel/ASQLEngineCursor.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class ASQLEngineCursorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = tarvik::test::MakeTempFolder("data");
        std::filesystem::create_directories(m_folder + "/SQLEngine");
        services.SetXMLPath(m_folder.c_str());
        CString name("wc");
        EXPECT_EQ(connection.connect(&name, 0), TRUE);
    }

    // Runs statements without result on the "wc" database.
    void Exec(const char* sql)
    {
        CString none;
        ASQLEngineCursor cursor(&connection, &none, TRUE);
        ASSERT_EQ(cursor.ExecDML(sql), 0) << sql;
    }

    AConnectionServicesRecorder services;
    ASQLEngineConnection connection;
    std::string m_folder;
};
} // namespace

TEST_F(ASQLEngineCursorTest, ConnectNamesTheFileBelowTheDataFolderWithoutTouchingIt)
{
    EXPECT_EQ(*connection.GetServerText(), "wc");
    EXPECT_EQ(connection.GetDatabasePath(), CString((m_folder + "/SQLEngine/wc").c_str()));
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/SQLEngine/wc"));
    EXPECT_EQ(connection.GetKind(), DBKIND_NONE);
    EXPECT_EQ(connection.clone(&connection), nullptr);
}

TEST_F(ASQLEngineCursorTest, SelectFetchesEveryRowAsTextAndThenKeepsReportingTheEnd)
{
    Exec("CREATE TABLE wc (word TEXT, weight INTEGER, note TEXT);"
         "INSERT INTO wc VALUES ('SELECT', 3, NULL); INSERT INTO wc VALUES ('FROM', 12, 'x');");
    CString statement("SELECT word, weight, note FROM wc ORDER BY weight");
    ASQLEngineCursor cursor(&connection, &statement, TRUE);
    ASSERT_EQ(cursor.GetStatus(), 1);
    CString word(' ', 4096), weight(' ', 4096), note(' ', 4096);
    cursor.describeSelect(&connection, &word);
    cursor.describeSelect(&connection, &weight);
    cursor.describeSelect(&connection, &note);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.countFields(&connection), 3);
    CString name;
    int type = -7, size = 0;
    cursor.getFieldInfo(1, &name, &type, &size);
    EXPECT_EQ(name, "weight");
    EXPECT_EQ(type, 0);
    EXPECT_EQ(size, -1);

    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(word, "SELECT");
    EXPECT_EQ(weight, "3");
    EXPECT_EQ(note, "(null)");
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(word, "FROM");
    EXPECT_EQ(note, "x");
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(word, "FROM");
    EXPECT_EQ(cursor.close(), 1);
    EXPECT_EQ(cursor.fetch(), 1);
}

TEST_F(ASQLEngineCursorTest, FewerBuffersThanFieldsFillOnlyTheRegisteredOnes)
{
    Exec("CREATE TABLE dba (dbtype INTEGER, name TEXT, statement TEXT);"
         "INSERT INTO dba VALUES (1, 'Sessions', 'SELECT * FROM v$session');");
    CString statement("SELECT dbtype, name, statement FROM dba");
    ASQLEngineCursor cursor(&connection, &statement, TRUE);
    CString type(' ', 16);
    cursor.describeSelect(&connection, &type);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(type, "1");
}

TEST_F(ASQLEngineCursorTest, LongValueIsCutToItsBuffer)
{
    Exec("CREATE TABLE wc (word TEXT); INSERT INTO wc VALUES (printf('%.5000c', 'w'));");
    CString statement("SELECT word FROM wc");
    ASQLEngineCursor cursor(&connection, &statement, TRUE);
    CString word(' ', 4096);
    cursor.describeSelect(&connection, &word);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(word.GetLength(), 4096);
}

TEST_F(ASQLEngineCursorTest, SQLiteErrorsGoToTheOutputBarOnlyWithTheShowErrorsFlag)
{
    for (int show : {TRUE, FALSE})
    {
        services.Clear();
        CString statement("SELEKT 1");
        ASQLEngineCursor cursor(&connection, &statement, show);
        EXPECT_EQ(cursor.GetStatus(), 1) << "the statement is only compiled at execute";
        EXPECT_EQ(cursor.execute(0), 1);
        EXPECT_EQ(cursor.ExecDML("INSERT INTO missing VALUES (1)"), 1);
        const std::vector<CString> lines = services.OutputLines();
        if (show)
        {
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0].Left(2), "1:") << lines[0];
            EXPECT_NE(lines[0].Find("syntax error"), -1) << lines[0];
            EXPECT_NE(lines[1].Find("no such table: missing"), -1) << lines[1];
        }
        else
            EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(services.Messages().empty());
        EXPECT_EQ(cursor.fetch(), 1);
    }
}

TEST_F(ASQLEngineCursorTest, AnErrorOfALaterRowIsAFailedFetchNotTheEnd)
{
    Exec("CREATE TABLE wc (word TEXT); INSERT INTO wc VALUES ('1'); INSERT INTO wc VALUES ('2');"
         "INSERT INTO wc VALUES ('x'); INSERT INTO wc VALUES ('4');");
    CString statement("SELECT json(word) FROM wc"), value(' ', 64);
    ASQLEngineCursor cursor(&connection, &statement, FALSE);
    cursor.describeSelect(&connection, &value);
    ASSERT_EQ(cursor.execute(0), 0);
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_FALSE(cursor.HasFetchFailed());
    EXPECT_NE(cursor.fetch(), 0);
    EXPECT_TRUE(cursor.HasFetchFailed()) << "the third row's malformed JSON";
}

TEST_F(ASQLEngineCursorTest, DatabaseThatDoesNotOpenLeavesAQuietDeadCursor)
{
    std::filesystem::remove_all(m_folder + "/SQLEngine");
    CString statement("SELECT 1");
    ASQLEngineCursor cursor(&connection, &statement, TRUE);
    EXPECT_EQ(cursor.GetStatus(), 0);
    EXPECT_EQ(cursor.execute(0), 1);
    EXPECT_EQ(cursor.fetch(), 1);
    EXPECT_EQ(cursor.ExecDML("CREATE TABLE t (a)"), 1);
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_TRUE(services.OutputLines().empty());
}

TEST_F(ASQLEngineCursorTest, TwoCursorsShareTheFileWhileOneWrites)
{
    // The word-completion worker fills the table with its own cursor while the editor reads.
    Exec("CREATE TABLE wc (word TEXT); INSERT INTO wc VALUES ('a');");
    CString select("SELECT word FROM wc");
    ASQLEngineCursor reader(&connection, &select, TRUE);
    CString word(' ', 16);
    reader.describeSelect(&connection, &word);
    ASSERT_EQ(reader.execute(0), 0);
    ASSERT_EQ(reader.fetch(), 0);
    reader.close();

    CString none;
    ASQLEngineCursor writer(&connection, &none, TRUE);
    EXPECT_EQ(writer.ExecDML("BEGIN TRANSACTION; INSERT INTO wc VALUES ('b'); COMMIT TRANSACTION;"), 0);
    reader.Instantiate(&connection, &select, TRUE);
    reader.describeSelect(&connection, &word);
    ASSERT_EQ(reader.execute(0), 0);
    int rows = 0;
    while (reader.fetch() == 0)
        ++rows;
    EXPECT_EQ(rows, 2);
}

TEST_F(ASQLEngineCursorTest, BoundTextsNeverBecomePartOfTheStatement)
{
    Exec("CREATE TABLE wc (keyword CHAR(100), PRIMARY KEY(keyword))");
    CString insert("INSERT OR IGNORE INTO wc VALUES (?)");
    ASQLEngineCursor inserts(&connection, &insert, TRUE);
    // Compiled once, run again for each text; a repeated text is ignored.
    for (const char* word : {"it's", "a'); DROP TABLE wc; --", "100%", "it's"})
        EXPECT_EQ(inserts.ExecuteBound(word), 0) << word;

    CString select("SELECT keyword FROM wc WHERE keyword LIKE ? ESCAPE '\\' ORDER BY keyword");
    ASQLEngineCursor cursor(&connection, &select, TRUE);
    CString pattern("100\\%%");
    CString keyword(' ', 4096);
    ASSERT_EQ(cursor.bindPlaceHolder(&connection, &pattern), 0);
    cursor.describeSelect(&connection, &keyword);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(keyword, "100%");
    EXPECT_NE(cursor.fetch(), 0);

    // Reopened on the same file for another pattern: the earlier placeholder and buffer go.
    pattern = "IT%";
    cursor.open(&connection, &select);
    cursor.bindPlaceHolder(&connection, &pattern);
    cursor.describeSelect(&connection, &keyword);
    ASSERT_EQ(cursor.execute(0), 0);
    ASSERT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(keyword, "it's") << "LIKE ignores the letter case";
    EXPECT_NE(cursor.fetch(), 0) << "three rows in all, one of them it's";
}
