// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Velocis helpers: column labels by their three rules, names put into statements,
// the users "EXECUTE SHOWUSERS" lists ("guest" left out; none for a failed command or a server
// without users, against the stand-in client), and the system call by ordinal (none here).
#include "VelocisLoginTest.h"

#include "DBUtilities/AVelocisUtil.h"
#include "Kernel/AVelocisConnection.h"

#include <gtest/gtest.h>

#include <memory>

TEST(AVelocisUtilTest, ColumnLabelsByTheirThreeRules)
{
    const struct
    {
        const char *size, *precision, *scale, *label;
    } cases[] = {
        {"0", "10", "", "C INTEGER"},     // no size, no scale: name and type
        {"", "", "", "C INTEGER"},        // an empty size is no size
        {"10", "0", "", "C INTEGER(10)"}, // a size in parentheses
        {"10", "8", "2", "C INTEGER(10)"},
        {"0", "10", "2", "C INTEGER(10,2)"}, // no size but a scale: precision and scale
        {"", "", "0", "C INTEGER(,0)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AVelocisUtil::FormatColumnLabel("C", "INTEGER", c.size, c.precision, c.scale), c.label)
            << c.size << "|" << c.precision << "|" << c.scale;
}

TEST(AVelocisUtilTest, NamesListedUsersAndTheOrdinalCall)
{
    const std::pair<const char*, const char*> names[] = {
        {"ann", "ann"},   {"Ann_2", "Ann_2"}, {"", "\"\""},
        {"_x", "\"_x\""}, {"a-b", "\"a-b\""}, {"\"q\"", "\"\"\"q\"\"\""},
    };
    for (const auto& [pszName, pszQuoted] : names)
        EXPECT_EQ(AVelocisUtil::QuoteName(pszName), pszQuoted) << pszName;
    EXPECT_FALSE(AVelocisUtil::IsListedUser("guest"));
    EXPECT_TRUE(AVelocisUtil::IsListedUser("Guest"));
    EXPECT_TRUE(AVelocisUtil::IsListedUser("ann"));
    for (int nOrdinal : {0, 1, 35, 100000})
        EXPECT_EQ(GetKernelProcByOrdinal(nOrdinal), nullptr) << nOrdinal;
    EXPECT_EQ(AVelocisUtil().GetUserCount(nullptr), 0);
}

namespace
{
class AVelocisUtilUsersTest : public VelocisLoginTest
{
};
} // namespace

TEST_F(AVelocisUtilUsersTest, TheUserCountLeavesGuestOutAndIsNoneForAFailure)
{
    AVelocisConnection connection;
    CString user("ann"), password("pw"), database("VELOCISDB");
    ASSERT_EQ(connection.connect(&user, &password, &database), 0);
    const struct
    {
        const char* script;
        int count;
    } cases[] = {
        {kUsers, 2},
        {"answer EXECUTE SHOWUSERS\ncolumns USERNAME|STATUS|SINCE\nrow guest|idle|08:00\n", 0},
        {"answer EXECUTE SHOWUSERS\ncolumns USERNAME|STATUS|SINCE\n", 0},
        {"answer EXECUTE SHOWUSERS\nfail 42 unknown command\n", 0},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(standIn.LoadScript(c.script)) << c.script;
        EXPECT_EQ(AVelocisUtil().GetUserCount(&connection), c.count) << c.script;
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
