// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the string-table reader on text: line ends, byte-order mark, comments, blanks kept in
// the text, a truncated last line, and later tables replacing earlier ids.
#include "ui/CStringTable.h"

#include <gtest/gtest.h>

TEST(CStringTableTest, ReadsTheLayoutDetails)
{
    CStringTable table;
    std::vector<std::string> errors;
    const std::string text = "\xEF\xBB\xBF# comment\r\n"
                             "\r\n"
                             "   # indented comment\n"
                             " 7 \tseven \r\n"
                             "8\t\n"
                             "9\ta\\tb\\r\\n\\\\";
    EXPECT_EQ(table.Parse(text, "mem", errors), 3);
    EXPECT_TRUE(errors.empty()) << errors.front();
    CString s;
    EXPECT_TRUE(table.Lookup(7, s));
    EXPECT_EQ(s, "seven ") << "blanks after the TAB are text";
    EXPECT_TRUE(table.Lookup(8, s));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(table.Lookup(9, s)) << "the last line needs no line end";
    EXPECT_EQ(s, "a\tb\r\n\\");

    EXPECT_EQ(table.Parse("7\tnew seven\n10 missing tab", "second", errors), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "second:2: no TAB between id and text");
    EXPECT_TRUE(table.Lookup(7, s));
    EXPECT_EQ(s, "new seven") << "a later table replaces the id";
    EXPECT_EQ(table.GetCount(), 3);
}
