// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of a tree node's stored parameters: the value forms, missing positions and the error
// mark, InitializeClass and the secret mark of a position. No window needed.
#include "Tree/ATreeElement.h"

#include <gtest/gtest.h>

TEST(ATreeElementParameters, SettingBeyondTheEndGrowsWithEmptyStrings)
{
    ATreeElement node;
    // Writing position 3 of an empty list makes four entries; 0 to 2 are filled with empty
    // strings.
    node.SetStoredIntParameter(-5, 3);
    // This is a reference to the node's own list, so the values set further down are seen through
    // it without asking again.
    CStringArray& params = node.GetStoredParameters();
    ASSERT_EQ(params.GetSize(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(params[i], "") << i;
    EXPECT_STREQ(params[3], "-5");
    node.SetStoredBoolParameter(TRUE, 0);
    node.SetStoredBoolParameter(FALSE, 1);
    const CString strPath = "/home/ann/a.sql";
    node.SetStoredStringParameter(&strPath, 2);
    EXPECT_STREQ(params[0], "TRUE");
    EXPECT_STREQ(params[1], "FALSE");
    EXPECT_STREQ(params[2], "/home/ann/a.sql");
    EXPECT_FALSE(node.GetAndClearError());
}

TEST(ATreeElementParameters, ReadingFormsFollowTheStoredText)
{
    ATreeElement node;
    // Only the exact text "TRUE" reads as true. Numbers skip leading blanks, take a sign and stop
    // at the first character that is no digit, so "  -42 x" gives -42; text without a number gives
    // 0, and a value too large stops at 2147483647.
    struct Case
    {
        const char* pszStored;
        BOOL bBool;
        int nInt;
    } cases[] = {
        {"TRUE", TRUE, 0},       {"true", FALSE, 0},
        {"True", FALSE, 0},      {"1", FALSE, 1},
        {"12abc", FALSE, 12},    {"abc", FALSE, 0},
        {"  -42 x", FALSE, -42}, {"+7", FALSE, 7},
        {"", FALSE, 0},          {"99999999999", FALSE, 2147483647},
    };
    for (const Case& c : cases)
    {
        node.SetStoredStringParameter(CString(c.pszStored), 0);
        EXPECT_EQ(node.GetStoredBoolParameter(0), c.bBool) << c.pszStored;
        EXPECT_EQ(node.GetStoredIntParameter(0), c.nInt) << c.pszStored;
        EXPECT_STREQ(node.GetStoredStringParameter(0), c.pszStored);
    }
    EXPECT_FALSE(node.GetAndClearError()) << "present positions never set the mark";
}

TEST(ATreeElementParameters, MissingPositionGivesEmptyValuesAndSetsTheErrorOnce)
{
    ATreeElement node;
    node.SetStoredStringParameter(CString("a"), 0);
    node.SetStoredStringParameter(CString("b"), 1);
    // Two values fill positions 0 and 1, so 2 is the first missing one.
    EXPECT_STREQ(node.GetStoredStringParameter(2), "");
    EXPECT_TRUE(node.GetAndClearError());
    // Asking for the mark also clears it, so the second question is answered with no.
    EXPECT_FALSE(node.GetAndClearError());
    // Two failed reads, one below and one beyond the list, leave a single mark.
    EXPECT_FALSE(node.GetStoredBoolParameter(-1));
    EXPECT_EQ(node.GetStoredIntParameter(5), 0);
    EXPECT_TRUE(node.GetAndClearError());
    // The value is not used; the call only sets the mark, so that ClearError has something to
    // remove.
    node.GetStoredIntParameter(7);
    node.ClearError();
    EXPECT_FALSE(node.GetAndClearError());
}

TEST(ATreeElementParameters, InitializeClassCopiesByPositionAndKeepsWhatLiesBehind)
{
    ATreeElement node;
    for (int i = 0; i < 4; ++i)
        node.SetStoredIntParameter(i, i);
    CStringArray shorter;
    shorter.Add("x");
    shorter.Add("y");
    node.InitializeClass(&shorter);
    CStringArray& params = node.GetStoredParameters();
    // Two given values replace positions 0 and 1, and the list does not shrink to the shorter
    // length.
    ASSERT_EQ(params.GetSize(), 4);
    EXPECT_STREQ(params[0], "x");
    EXPECT_STREQ(params[1], "y");
    EXPECT_STREQ(params[2], "2");
    EXPECT_STREQ(params[3], "3");
    // A null list is accepted and changes nothing.
    node.InitializeClass(nullptr);
    EXPECT_EQ(params.GetSize(), 4);
}

TEST(ATreeElementParameters, SecretMarkStaysWithItsPosition)
{
    ATreeElement node;
    node.SetStoredStringParameter(CString("scott"), 1);
    node.SetStoredParameterSecret(2);
    EXPECT_FALSE(node.IsStoredParameterSecret(1));
    EXPECT_TRUE(node.IsStoredParameterSecret(2)) << "a mark may come before its value";
    node.SetStoredStringParameter(CString("tiger"), 2);
    CStringArray fromFile;
    fromFile.Add("orcl");
    fromFile.Add("scott");
    fromFile.Add("lion");
    // The new list replaces "tiger" by "lion" at position 2, but the mark belongs to the position
    // and not to the value, so it survives a load.
    node.InitializeClass(&fromFile);
    EXPECT_TRUE(node.IsStoredParameterSecret(2));
    EXPECT_STREQ(node.GetStoredStringParameter(2), "lion");
    node.SetStoredParameterSecret(2, FALSE);
    EXPECT_FALSE(node.IsStoredParameterSecret(2));
    // Positions outside the list, on either side, are simply not secret.
    EXPECT_FALSE(node.IsStoredParameterSecret(-1));
    EXPECT_FALSE(node.IsStoredParameterSecret(99));
}
