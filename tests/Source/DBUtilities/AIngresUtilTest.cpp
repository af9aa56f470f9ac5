// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AIngresUtil: the column-definition forms, and the read-lock statement against the
// stand-in OpenAPI library (only Ingres's own modes reach the server).
#include "DBUtilities/AIngresUtil.h"
#include "Source/Kernel/AIngresTestFixture.h"

namespace
{
// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class AIngresUtilTest : public AIngresTest
{
};
} // namespace

TEST(AIngresUtilFormatTest, ColumnDefinitionForms)
{
    // The length is a text that is printed as given, so "07" keeps its zero. It is left out with
    // its parentheses when it is "0", empty or not a number.
    const struct
    {
        const char *name, *type, *length, *nullable, *expected;
    } cases[] = {
        {"NAME", "varchar", "20", "N", "NAME varchar(20) NOT NULL"},
        {"NAME", "varchar", "20", "Y", "NAME varchar(20) "}, // a nullable column ends with a blank
        {"ID", "integer", "0", "N", "ID integer NOT NULL"},
        {"ID", "integer", "", "Y", "ID integer "},
        {"ID", "integer", "abc", "n", "ID integer "}, // no number, and only "N" means NOT NULL
        {"P", "decimal", "07", "N", "P decimal(07) NOT NULL"},
    };
    AIngresUtil util;
    for (const auto& c : cases)
        EXPECT_EQ(util.FormatColumnDefinition(c.name, c.type, c.length, c.nullable), c.expected)
            << c.expected;
}

// Ordinary names are in lower case here, so Orders is quoted and orders is not. A leading digit or
// a dollar sign also calls for quotes.
TEST(AIngresUtilFormatTest, QuoteNameLeavesOrdinaryLowerCaseNamesAlone)
{
    const struct
    {
        const char *name, *quoted;
    } cases[] = {
        {"orders", "orders"}, {"t_2", "t_2"},         {"Orders", "\"Orders\""},
        {"o'dd", "\"o'dd\""}, {"a\"b", "\"a\"\"b\""}, {"$ingres", "\"$ingres\""},
        {"2t", "\"2t\""},     {"", "\"\""},           {"a b", "\"a b\""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(AIngresUtil::QuoteName(c.name), c.quoted) << c.name;
}

TEST_F(AIngresUtilTest, ReadLockSendsOnlyIngresModesAndShowsNoError)
{
    auto connection = Connected();
    AIngresUtil util;
    // The mode is trimmed and put into lower case before it is sent: " EXCLUSIVE " reaches the
    // server as exclusive.
    EXPECT_EQ(util.SetReadLock(connection.get(), "shared"), 1);
    EXPECT_EQ(util.SetReadLock(connection.get(), " EXCLUSIVE "), 1);
    EXPECT_EQ(standIn.Statements(),
              (std::vector<CString>{"SET lockmode SESSION WHERE readlock = shared",
                                    "SET lockmode SESSION WHERE readlock = exclusive"}));
    standIn.ClearRecord();
    // The whole text must be one known mode; "nolock shared" is turned down although it contains
    // shared. The record was cleared before the loop, so the one check after it covers all the
    // modes.
    for (const char* pszMode : {"shared; DROP TABLE t", "", "row", "nolock shared"})
        EXPECT_EQ(util.SetReadLock(connection.get(), pszMode), 0) << pszMode;
    EXPECT_TRUE(standIn.Record().empty()) << "nothing sent";

    // Here the mode is accepted and sent but the server refuses it. The result is 0 again, with no
    // message box.
    Script("fail query readlock | 4711 lock mode cannot be changed in a transaction");
    EXPECT_EQ(util.SetReadLock(connection.get(), "system"), 0);
    EXPECT_TRUE(Boxes().empty());
}
