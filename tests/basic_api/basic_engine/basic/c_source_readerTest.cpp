// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the source text reader: the line counter through every move, the end of the text
// (also an embedded zero byte) and the numeric literals.
#include "basic/c_source_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// The line feeds before a position: what the reader's line must be there.
int32_t LinesBefore(const std::string& text, int32_t nPosition)
{
    return static_cast<int32_t>(std::count(text.begin(), text.begin() + nPosition, '\n'));
}
} // namespace

TEST(c_source_readerTest, LineCounterFollowsEveryMoveBothWays)
{
    const std::string text = "ab\n\ncd\r\nef";
    c_source_reader reader;
    reader.SetText(text.c_str());
    ASSERT_EQ(reader.GetLength(), static_cast<int32_t>(text.size()));

    enum Move
    {
        kAdvance,
        kBack,
        kNext,
        kSeek,
    };
    struct Step
    {
        Move move;
        int32_t target; // kSeek only
    };
    const Step steps[] = {
        {kNext, 0},    {kNext, 0},    {kNext, 0},   // through the first line feed
        {kBack, 0},                                 // back over it
        {kAdvance, 0}, {kAdvance, 0}, {kSeek, 2},   // a saved position before both
        {kSeek, 9},    {kSeek, 4},    {kSeek, 100}, // beyond the end means the end
        {kAdvance, 0}, {kSeek, -5},   {kBack, 0},   // at the start nothing moves
        {kSeek, 3},    {kSeek, 8},    {kBack, 0},   {kBack, 0},
    };
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i)
    {
        SCOPED_TRACE("step " + std::to_string(i));
        switch (steps[i].move)
        {
        case kAdvance:
            reader.Advance();
            break;
        case kBack:
            reader.Back();
            break;
        case kNext:
            reader.NextChar();
            break;
        case kSeek:
            reader.Seek(steps[i].target);
            if (steps[i].target >= 0 && steps[i].target <= reader.GetLength())
            {
                EXPECT_EQ(reader.GetPosition(), steps[i].target);
            }
            break;
        }
        EXPECT_GE(reader.GetPosition(), 0);
        EXPECT_LE(reader.GetPosition(), reader.GetLength());
        EXPECT_EQ(reader.GetLine(), LinesBefore(text, reader.GetPosition()));
    }
    reader.Reset();
    EXPECT_EQ(reader.GetPosition(), 0);
    EXPECT_EQ(reader.GetLine(), 0);
}

TEST(c_source_readerTest, TextEndsAtItsFirstZeroByteAndReadsZeroThereafter)
{
    const char text[] = "ab\0cd";
    c_source_reader reader;
    reader.SetText(text);
    EXPECT_EQ(reader.GetLength(), 2);
    EXPECT_EQ(reader.NextChar(), 'a');
    EXPECT_EQ(reader.PeekChar(), 'b');
    EXPECT_EQ(reader.Advance(), 1);
    EXPECT_EQ(reader.PeekChar(), '\0');
    EXPECT_EQ(reader.Advance(), 0) << "at the end the position stays";
    EXPECT_EQ(reader.NextChar(), '\0');
    EXPECT_EQ(reader.NextChar(), '\0');
    EXPECT_EQ(reader.GetPosition(), 2);
    reader.Unread('\0');
    EXPECT_EQ(reader.GetPosition(), 2) << "the end was never stepped over";
    reader.Unread('b');
    EXPECT_EQ(reader.GetPosition(), 1);

    c_source_reader empty;
    EXPECT_EQ(empty.NextChar(), '\0');
    EXPECT_EQ(empty.Back(), 0);
    empty.SetText(nullptr);
    EXPECT_EQ(empty.GetLength(), 0);
}

TEST(c_source_readerTest, ReadNumberReadsIntegersAndUpToNineteenBytesOfAFloatingLiteral)
{
    struct Case
    {
        const char* text;
        int result;
        int32_t integer;
        double floating;
        int32_t position; // after the literal
    };
    const Case cases[] = {
        {"2147483648 ", 1, INT32_MIN, 0, 10}, // wraps in 32 bits
        {"4294967296", 1, 0, 0, 10},
        {"12abc", 1, 12, 0, 2},
        {"12", 1, 12, 0, 2},
        {".5 ", 0, 0, 0.5, 2},
        {"5. ", 0, 0, 5.0, 2},
        {"1.5", 0, 0, 1.5, 3}, // at the very end of the text
        {"1.2.3 ", 0, 0, 1.2, 5},
        {". ", 0, 0, 0.0, 1},
        {"3.14e5", 0, 0, 3.14, 4}, // no exponents
        // 25 characters: the value of the first 19, and reading goes on at the 19th.
        {"1234567890.12345678901234", 0, 0, 1234567890.12345678, 18},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        c_source_reader reader;
        reader.SetText(c.text);
        int32_t nInteger = -99;
        double dFloating = -99;
        EXPECT_EQ(reader.ReadNumber(nInteger, dFloating), c.result);
        if (c.result)
        {
            EXPECT_EQ(nInteger, c.integer);
        }
        else
        {
            EXPECT_DOUBLE_EQ(dFloating, c.floating);
        }
        EXPECT_EQ(reader.GetPosition(), c.position);
    }
}
