// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the folder comparison's file-name filter: the filters users type, with the offsets and
// lengths of their matches; the expressions that must not compile; a failed compile keeping the
// program in force.
#include "Merge/MergeRegExp.h"

#include <gtest/gtest.h>

#include <string>

TEST(MergeRegExpTest, FiltersFindTheirMatches)
{
    const struct
    {
        const char* pattern;
        const char* subject;
        int offset; // -1: no match
        int length;
    } cases[] = {
        {".*", "anything.txt", 0, 12},
        {"", "anything.txt", 0, 0},
        {".*", "", 0, 0},
        {"\\.cpp$", "a.cpp", 1, 4},
        {"\\.cpp$", "a.cpp.bak", -1, 0},
        {"\\.cpp$", "A.CPP", -1, 0},
        {"cpp", "mycppfile.txt", 2, 3},
        {"a|b", "xxb", 2, 1},
        {"a|b", "xyz", -1, 0},
        {"[a-]", "x-y", 1, 1},
        {"[a-]", "cat", 1, 1},
        {"[]x]", "a]b", 1, 1},
        {"[]x]", "box", 2, 1},
        {"[^a-z]", "abc1", 3, 1},
        {"ab*", "xabbbc", 1, 4},
        {"ab*", "a", 0, 1},
        {"(ab)*c", "ababc", 0, 5},
        {"(ab)*c", "abbc", 3, 1},
        {"^read", "readme", 0, 4},
        {"^read", "unread", -1, 0},
        {"x?y", "ay", 1, 1},
        {"(a*)?b", "aab", 0, 3},
        {"\\<x\\>", "a<x>", 1, 3}, // "\<" and "\>" are the characters themselves
        {"\\*", "a*b", 1, 1},
        {"a+", "baaa", 1, 3},
    };
    for (const auto& c : cases)
    {
        MergeRegExp filter;
        ASSERT_EQ(filter.Compile(c.pattern), &filter) << c.pattern;
        EXPECT_EQ(filter.Find(c.subject), c.offset) << c.pattern << " in " << c.subject;
        EXPECT_EQ(filter.GetFoundLength(), c.length) << c.pattern << " in " << c.subject;
        if (c.offset >= 0)
            EXPECT_EQ(std::string(filter.GetFoundText()), std::string(c.subject).substr(c.offset, c.length));
    }
}

TEST(MergeRegExpTest, ExpressionsInErrorDoNotCompile)
{
    const std::string tooLong(40000, 'a'); // a program past the engine's size limit
    const char* const patterns[] = {
        "*.cpp",                           // a quantifier with nothing before it
        "a**",                             // a quantifier after a quantifier
        "a+?",                             //
        "(a*)*",                           // "*" on an operand that can be empty
        "(a?)+",                           // "+" likewise
        "(a",                              // "(" without ")"
        "a)",                              // ")" without "("
        "(1)(2)(3)(4)(5)(6)(7)(8)(9)(10)", // ten groups
        "abc\\",                           // "\" at the end
        "[abc",                            // a set without "]"
        "[z-a]",                           // a reversed range
        "[a-\xC3\xA9]",                    // from below 128 to above it
        "[\xC3\xA9-a]",                    // from above 127 down to below 128
        tooLong.c_str(),
        nullptr,
    };
    for (const char* pattern : patterns)
    {
        MergeRegExp filter;
        EXPECT_EQ(filter.Compile(pattern), nullptr)
            << (pattern ? std::string(pattern).substr(0, 40) : "null");
        // Nothing compiled: no name matches.
        EXPECT_EQ(filter.Find("a.cpp"), -1);
    }
    MergeRegExp nine;
    EXPECT_NE(nine.Compile("(1)(2)(3)(4)(5)(6)(7)(8)(9)"), nullptr);
}

TEST(MergeRegExpTest, AFailedCompileKeepsThePreviousProgram)
{
    MergeRegExp filter;
    ASSERT_NE(filter.Compile("cpp"), nullptr);
    EXPECT_EQ(filter.Compile("*.cpp"), nullptr);
    EXPECT_EQ(filter.Find("x.cpp"), 2);
    EXPECT_EQ(filter.Find(nullptr), -1);
    EXPECT_EQ(filter.GetFoundLength(), 0);
    EXPECT_EQ(filter.GetFoundText(), nullptr);
}
