// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the identifier character classes of the syntax parsers and of the quoting of object
// names for SQL text on each server kind.
#include "Base/QuoteIdentifier.h"

#include "AFakeConnection.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Runs each name through both quoting functions with a fake connection that is given just the
// server kind. Only the Oracle rows expect changes; for the other kinds the name comes back as it
// was, even with blanks or quotes in it.
TEST(QuoteIdentifierTest, NamesPerServerKind)
{
    struct Case
    {
        const char* id;
        int kind;
        const char* name;
        const char* quoted;
    };
    // An Oracle name stays bare when it is empty, all digits, or an upper-case ASCII letter
    // followed by upper-case letters, digits, "_", "$" or "#". So "4711" stays bare but "1A" is
    // quoted. Inside a quoted name each double quote is doubled.
    const Case cases[] = {
        {"oracle empty", DBKIND_ORACLE, "", ""},
        {"oracle plain", DBKIND_ORACLE, "EMP_2024", "EMP_2024"},
        {"oracle lower case", DBKIND_ORACLE, "EMp", "\"EMp\""},
        {"oracle lower-case letter beyond ASCII", DBKIND_ORACLE, "K\xc3\xa4SE", "\"K\xc3\xa4SE\""},
        {"oracle upper-case letter beyond ASCII", DBKIND_ORACLE, "K\xc3\x84SE", "\"K\xc3\x84SE\""},
        {"oracle blank", DBKIND_ORACLE, "MY TABLE", "\"MY TABLE\""},
        {"oracle tab", DBKIND_ORACLE, "MY\tTABLE", "\"MY\tTABLE\""},
        {"oracle leading underscore", DBKIND_ORACLE, "_SYS", "\"_SYS\""},
        {"oracle leading percent", DBKIND_ORACLE, "%PCT", "\"%PCT\""},
        {"oracle underscore inside", DBKIND_ORACLE, "A_B", "A_B"},
        {"oracle percent inside", DBKIND_ORACLE, "A%C", "\"A%C\""},
        // Upper case but no ordinary identifier: bare, "X--Y" would drop X and comment out the rest.
        {"oracle dashes", DBKIND_ORACLE, "X--Y", "\"X--Y\""},
        {"oracle dot", DBKIND_ORACLE, "A.B", "\"A.B\""},
        {"oracle semicolon", DBKIND_ORACLE, "A;DROP", "\"A;DROP\""},
        {"oracle leading digit", DBKIND_ORACLE, "1A", "\"1A\""},
        {"oracle leading dollar", DBKIND_ORACLE, "$A", "\"$A\""},
        {"oracle job number", DBKIND_ORACLE, "4711", "4711"},
        {"oracle dollar and hash inside", DBKIND_ORACLE, "V$SESSION#1", "V$SESSION#1"},
        // A quote copied into a quoted name ended the identifier there.
        {"oracle embedded quote", DBKIND_ORACLE, "my\"tab", "\"my\"\"tab\""},
        {"oracle embedded quote, upper case", DBKIND_ORACLE, "A\"B", "\"A\"\"B\""},
        {"mysql empty", DBKIND_MYSQL, "", ""},
        {"mysql blank and lower case", DBKIND_MYSQL, "my table", "my table"},
        {"mysql leading underscore", DBKIND_MYSQL, "_x", "_x"},
        {"sql server blank and lower case", DBKIND_MSSQL, "Order Details", "Order Details"},
        {"sql server embedded quote", DBKIND_MSSQL, "a\"b", "a\"b"},
        {"postgresql lower case", DBKIND_POSTGRESQL, "emp", "emp"},
        {"norq lower case", DBKIND_NORQ, "emp", "emp"},
        {"no kind", DBKIND_NONE, "my table", "my table"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        AFakeConnection connection(c.kind);
        // EXPECT_STREQ compares the characters, not the pointers, so either function may return
        // its own buffer.
        EXPECT_STREQ(QuoteIdentifier(&connection, c.name), c.quoted);
        EXPECT_STREQ(QuoteIdentifierText(&connection, c.name), c.quoted);
    }
}

// With no connection there is no server kind to go by, so even a name with a blank is left bare. A
// null name must give an empty string, not a null pointer, which EXPECT_STREQ would tell apart.
TEST(QuoteIdentifierTest, WithoutAConnectionTheNameStaysAsItIs)
{
    EXPECT_STREQ(QuoteIdentifier(nullptr, "my table"), "my table");
    AFakeConnection oracle(DBKIND_ORACLE);
    EXPECT_STREQ(QuoteIdentifierText(&oracle, nullptr), "");
}

TEST(QuoteIdentifierTest, DialectNamesAreQuotedOnlyWhenTheyAreNoPlainIdentifier)
{
    struct Case
    {
        const char* id;
        int dialect;
        const char* name;
        const char* quoted;
    };
    // Each dialect has its own marks: back quotes, square brackets or double quotes. Only the
    // closing mark is doubled inside a name, so "a]b" becomes "[a]]b]". Reserved words count per
    // dialect and in any case: "limit" stays bare for QUOTE_MSSQL, while "Group" is quoted for
    // QUOTE_MYSQL. Unquoted, "2e3" would read as a number.
    const Case cases[] = {
        {"mysql plain", QUOTE_MYSQL, "order_lines$2", "order_lines$2"},
        {"mysql reserved, any case", QUOTE_MYSQL, "Group", "`Group`"},
        {"mysql leading digit", QUOTE_MYSQL, "2e3", "`2e3`"},
        {"mysql blank and back quote", QUOTE_MYSQL, "a b`c", "`a b``c`"},
        {"mysql letter beyond ASCII", QUOTE_MYSQL, "K\xc3\xa4se", "`K\xc3\xa4se`"},
        {"mysql empty", QUOTE_MYSQL, "", ""},
        {"sql server plain", QUOTE_MSSQL, "Orders", "Orders"},
        {"sql server reserved", QUOTE_MSSQL, "user", "[user]"},
        {"sql server temporary table", QUOTE_MSSQL, "#work", "[#work]"},
        {"sql server closing bracket", QUOTE_MSSQL, "a]b", "[a]]b]"},
        {"sql server word reserved only elsewhere", QUOTE_MSSQL, "limit", "limit"},
        {"sand plain", QUOTE_ANALYTIC, "SALES", "SALES"},
        {"sand reserved", QUOTE_ANALYTIC, "domain", "\"domain\""},
        {"sand double quote", QUOTE_ANALYTIC, "a\"b", "\"a\"\"b\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_STREQ(QuoteDialectName(c.dialect, c.name), c.quoted);
        // A name is plain exactly when quoting leaves it unchanged, except for the empty name: it
        // also comes back unchanged but is not plain, hence the test of its first character.
        EXPECT_EQ(IsPlainDialectName(c.dialect, c.name) != FALSE, std::string(c.name) == c.quoted && *c.name);
    }
}

// Checks three classes against each other: characters that may start a word, those that may stand
// anywhere in it, and the extended ones, which take "_" and bytes from 128 up but no ASCII letter
// or digit.
TEST(QuoteIdentifierTest, CharacterClasses)
{
    for (int ch = '0'; ch <= '9'; ++ch)
    {
        EXPECT_FALSE(IsIdentifierStartChar(ch)) << ch;
        EXPECT_TRUE(IsIdentifierChar(ch)) << ch;
        EXPECT_FALSE(IsExtendedIdentifierChar(ch)) << ch;
    }
    for (int ch : {'a', 'z', 'A', 'Z', '_'})
    {
        EXPECT_TRUE(IsIdentifierStartChar(ch)) << ch;
        EXPECT_TRUE(IsIdentifierChar(ch)) << ch;
    }
    EXPECT_TRUE(IsExtendedIdentifierChar('_'));
    EXPECT_FALSE(IsExtendedIdentifierChar('a'));
    // Every byte of a UTF-8 sequence belongs to the word, also passed as a sign-extended char.
    for (int ch = 128; ch <= 255; ++ch)
    {
        // Gives the value a byte has after passing through a signed char: 195 becomes -61. As an
        // unsigned int that is 4294967235, which must still count as part of a word.
        const int signExtended = static_cast<signed char>(ch);
        EXPECT_TRUE(IsExtendedIdentifierChar(ch)) << ch;
        EXPECT_TRUE(IsIdentifierStartChar(ch)) << ch;
        EXPECT_TRUE(IsIdentifierChar(ch)) << ch;
        EXPECT_TRUE(IsExtendedIdentifierChar(static_cast<unsigned int>(signExtended))) << ch;
        EXPECT_TRUE(IsIdentifierStartChar(signExtended)) << ch;
        EXPECT_TRUE(IsIdentifierChar(signExtended)) << ch;
    }
    // "$" and "#" belong to no class here, although QuoteIdentifier leaves them bare inside an
    // Oracle name. 0 is outside too, so a scan by these classes stops at the end of a string, and
    // 127 is the last value below the UTF-8 bytes.
    for (int ch : {int('$'), int('#'), int(' '), int('-'), int('.'), int('"'), int('%'), 0, 127})
    {
        EXPECT_FALSE(IsIdentifierStartChar(ch)) << ch;
        EXPECT_FALSE(IsIdentifierChar(ch)) << ch;
        EXPECT_FALSE(IsExtendedIdentifierChar(ch)) << ch;
    }
}
} // namespace
