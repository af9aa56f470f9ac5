// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the MySQL type categories by client type code and by type name.
#include "DBUtilities/AMySqlUtil.h"

#include <gtest/gtest.h>

// Tables of type codes and type names run through AMySqlUtil's two classifiers, which answer with
// a category number. For date codes the first also fills a format text through a pointer, and the
// middle test fixes that a text already there wins over the one derived from the code.
TEST(AMySqlUtilTypeTest, TypeCodesGiveTheirCategoryAndDateFormat)
{
    struct Case
    {
        int code;
        int category;
        const char* format;
    } cases[] = {{0, 2, ""},
                 {3, 2, ""},
                 {5, 2, ""},
                 {8, 2, ""},
                 {9, 2, ""},
                 {13, 2, ""},
                 {14, 2, ""},
                 {6, 1, ""},
                 {11, 1, ""},
                 {247, 1, ""},
                 {253, 1, ""},
                 {254, 1, ""},
                 {246, 99, ""},
                 {255, 99, ""},
                 {15, 99, ""},
                 {7, 3, "YYYYMMDDHH24MISS"},
                 {10, 3, "YYYY-MM-DD"},
                 {12, 3, "YYYY-MM-DD HH24:MI:SS"}};
    AMySqlUtil util;
    for (const Case& c : cases)
    {
        // Must be new for each case: a format left by code 7 would be kept for code 10 and fail
        // the comparison.
        CString format;
        EXPECT_EQ(util.GetTypeCategory(c.code, &format), c.category) << c.code;
        EXPECT_EQ(format, c.format) << c.code;
        // The category must not depend on the caller wanting a format.
        EXPECT_EQ(util.GetTypeCategory(c.code, nullptr), c.category) << c.code;
    }
}

TEST(AMySqlUtilTypeTest, DateFormatTheCallerAlreadyHasIsKept)
{
    CString format("DD.MM.YYYY");
    EXPECT_EQ(AMySqlUtil().GetTypeCategory(12, &format), 3);
    EXPECT_EQ(format, "DD.MM.YYYY");
}

TEST(AMySqlUtilTypeTest, TypeNamesAreClassifiedByTheFirstPartTheyContain)
{
    // Letter case does not count, and a part inside a longer word does: POINT gets the 2 of
    // int(11). An empty name falls to 1.
    struct Case
    {
        const char* name;
        int category;
    } cases[] = {{"TIMESTAMP", 3}, {"datetime", 3},     {"TIME", 2}, {"VARCHAR", 1},
                 {"int(11)", 2},   {"POINT", 2},        {"DATE", 3}, {"bool", 2},
                 {"year", 2},      {"decimal(9,2)", 2}, {"text", 1}, {"", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(AMySqlUtil().GetTypeCategoryByName(c.name), c.category) << c.name;
}
