// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the editor's text buffer: splitting whole texts into lines and the line end of its mode.
#include "Editor/CCrystalTextBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Lines(const CCrystalTextBuffer& buffer)
{
    std::vector<std::string> lines;
    for (int i = 0; i < buffer.GetLineCount(); ++i)
        lines.emplace_back(buffer.GetLineText(i), static_cast<size_t>(buffer.GetLineLength(i)));
    return lines;
}
} // namespace

TEST(CCrystalTextBufferTest, SetTextSplitsAtCrLfOrElseAtLf)
{
    struct Case
    {
        const char* id;
        const char* in;
        std::vector<std::string> lines;
    } cases[] = {
        {"crlf, no empty last line", "a\r\nb\r\n", {"a", "b"}},
        {"crlf keeps lone lf and cr inside", "a\nb\r\nc\rd", {"a\nb", "c\rd"}},
        {"lf only, trailing blanks trimmed", "a\nb\n  ", {"a", "b"}},
        {"empty text is one empty line", "", {""}},
        {"crlf crlf keeps the empty line between", "a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
    {
        CCrystalTextBuffer buffer;
        CString text(c.in);
        EXPECT_TRUE(buffer.SetText(text));
        EXPECT_EQ(Lines(buffer), c.lines) << c.id;
        EXPECT_TRUE(buffer.IsInitialized()) << c.id;
    }
}

TEST(CCrystalTextBufferTest, SetTextConvertsToTheBufferLineEndWhenAsked)
{
    CCrystalTextBuffer buffer;
    buffer.SetLineEndMode(0);
    CString text("a\rb\nc");
    buffer.SetText(text, TRUE);
    EXPECT_EQ(text, CString("a\r\nb\r\nc"));
    EXPECT_EQ(Lines(buffer), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CCrystalTextBufferTest, LineEndingFollowsTheMode)
{
    CCrystalTextBuffer buffer;
    EXPECT_STREQ(buffer.GetLineEnding(), "") << "unset mode";
    const char* expected[] = {"\r\n", "\n", "\r"};
    for (int nMode = 0; nMode < 3; ++nMode)
    {
        buffer.SetLineEndMode(nMode);
        EXPECT_STREQ(buffer.GetLineEnding(), expected[nMode]) << nMode;
    }
}

TEST(CCrystalTextBufferTest, InitNewTurnsAnUnsetModeIntoDos)
{
    CCrystalTextBuffer buffer;
    buffer.InitNew(-1);
    EXPECT_EQ(buffer.GetLineEndMode(), 0);
    EXPECT_EQ(buffer.GetLineCount(), 1);
    buffer.FreeAll();
    EXPECT_FALSE(buffer.IsInitialized());
    EXPECT_EQ(buffer.GetLineCount(), 0);
}
