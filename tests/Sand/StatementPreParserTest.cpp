// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the statement pre-parser: the normalised copy with its marker count, and the forms of
// COMMAND that the library handles itself.
#include "Sand/StatementPreParser.h"

#include <gtest/gtest.h>

#include <string>

using namespace sand;

namespace
{
// A null copy becomes the text "<null>", since building a std::string from a null pointer is
// undefined; the row then fails as a readable mismatch.
std::string Normalised(const char* text, int* markers = nullptr)
{
    char* copy = NormaliseStatement(text, markers);
    // The text goes into the string before Release gives the copy back, so the result does not
    // depend on the copy's memory.
    std::string result = copy ? copy : "<null>";
    Release(copy);
    return result;
}
} // namespace

TEST(StatementPreParserTest, NormalisedCopyCollapsesBlanksAndKeepsLiteralsAndComments)
{
    struct Case
    {
        const char* text;
        const char* expected;
        int markers;
    };
    // Markers count only outside quotes and comments: the second row holds three question marks
    // and expects 2, because the one in 'a?''b  c' belongs to the literal. In the -- comment the
    // tab becomes a blank but does not merge with the one beside it, and the line end stays, since
    // it closes the comment.
    const Case cases[] = {
        {"  select a,\r\n\tb  from t ;", "select a, b from t;", 0},
        {"select ? , 'a?''b  c' from t where x = ?", "select ? , 'a?''b  c' from t where x = ?", 2},
        {"select \"q?\" /* c? /* nested */ still? */ ?", "select \"q?\" /* c? /* nested */ still? */ ?", 1},
        {"select 1 -- note?\t here\r\nfrom t  \n", "select 1 -- note?  here\nfrom t", 0},
        {"commit   ;  \r\n", "commit;", 0},
        {"", "", 0},
    };
    for (const Case& c : cases)
    {
        // Starts at -1, which no row expects, so a count that is never written cannot pass for 0.
        int markers = -1;
        EXPECT_EQ(Normalised(c.text, &markers), c.expected) << c.text;
        EXPECT_EQ(markers, c.markers) << c.text;
    }
}

TEST(StatementPreParserTest, CommandFormsAreSortedAndSessionSettingsApplied)
{
    struct Case
    {
        const char* text;
        PreParseKind kind;
        int result;
    };
    // Text after the semicolon does not count, so "commit; select 1" is a commit, but one word too
    // many makes "commit work now" plain. Maxrows .5 is recognised and refused, hence handled with
    // -10000, whereas -3 does not fit the form and stays plain.
    const Case cases[] = {
        {"commit work", PREPARSE_COMMIT, 0},
        {"COMMIT", PREPARSE_COMMIT, 0},
        {"commit; select 1", PREPARSE_COMMIT, 0},
        {"commit work now", PREPARSE_PLAIN, 0},
        {"Rollback Work;", PREPARSE_ROLLBACK, 0},
        {"set transaction isolation level serializable", PREPARSE_TRANSACTION, 0},
        {"start transaction read only", PREPARSE_TRANSACTION, 0},
        {"set transaction isolation level repeatable read", PREPARSE_TRANSACTION, 0},
        {"set transaction read sometimes", PREPARSE_PLAIN, 0},
        {"no op", PREPARSE_HANDLED, 0},
        {"select * from t", PREPARSE_ROW, 0},
        {"update t set a = 1", PREPARSE_ROW, 0},
        {"create table t (a int)", PREPARSE_DEFINITION, 0},
        {"rename t to u", PREPARSE_DEFINITION, 0},
        {"alter session set colour red", PREPARSE_PLAIN, 0},
        {"alter session set maxrows = -3", PREPARSE_PLAIN, 0},
        {"alter session set maxrows = .5", PREPARSE_HANDLED, -10000},
        {"(select 1)", PREPARSE_PLAIN, 0},
    };
    for (const Case& c : cases)
    {
        // Zeroed anew for each row, so a setting made by one text cannot reach the next.
        NucleusSession session{};
        ENGAPICA context{};
        // Starts at 1, so the expected 0 has to be written by the call, for plain texts too.
        int result = 1;
        EXPECT_EQ(PreParseCommand(&context, &session, c.text, &result), c.kind) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
}

TEST(StatementPreParserTest, SessionStatementsChangeOnlyTheirSetting)
{
    NucleusSession session{};
    ENGAPICA context{};
    int result = 1;
    // Captures by reference: all calls work on the same session, so the order of the statements
    // below matters.
    const auto run = [&](const char* text) { return PreParseCommand(&context, &session, text, &result); };
    EXPECT_EQ(run("ALTER SESSION SET MAXROWS = 10"), PREPARSE_HANDLED);
    EXPECT_EQ(session.maxRows, 10);
    EXPECT_EQ(run("alter session set maxrows = .5"), PREPARSE_HANDLED);
    EXPECT_EQ(result, -10000);
    EXPECT_STREQ(context.szError, "MAXROWS value out of range");
    EXPECT_EQ(session.maxRows, 10) << "a refused value keeps the old one";
    run("alter session set maxrows off");
    EXPECT_EQ(session.maxRows, 0);
    run("alter session set autocommit on");
    run("alter session set decryption on");
    run("alter session set full describe on");
    run("alter session set autorefresh rollback");
    EXPECT_EQ(session.autocommit, 1);
    EXPECT_EQ(session.decryption, 1);
    EXPECT_EQ(session.fullDescribe, 1);
    EXPECT_EQ(session.autorefresh, 2);
    run("alter session set autorefresh commit");
    // The second autorefresh value replaces the first: 2 becomes 8, not the 10 that combining them
    // would give.
    EXPECT_EQ(session.autorefresh, 8);
    EXPECT_EQ(run("alter session set autocommit maybe"), PREPARSE_PLAIN);
    EXPECT_EQ(session.autocommit, 1);
}

TEST(StatementPreParserTest, PrepareTakesOnlyRowStatements)
{
    // The first word decides, in either case of letters.
    for (const char* text : {"select 1", "INSERT into t values (?)", "delete from t", "Update t set a = 1"})
        EXPECT_EQ(IsDmlStatement(text), 1) << text;
    // A word inside a comment does not count, and an opening bracket hides the select behind it.
    for (const char* text : {"create table t (a int)", "", "-- select\n", "(select 1)"})
        EXPECT_EQ(IsDmlStatement(text), 0) << text;
}
