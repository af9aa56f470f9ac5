// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AResultColumns: buffers sized in bytes for UTF-8 text, values the client cut ending at a
// whole character, NULL values, and the character limit of a value.
#include "AResultColumns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The last two arguments are the least and the largest buffer, 64 and 16385 bytes. Text of 40
// characters needs 40 * 4 + 2 = 162 bytes, while 8190 * 4 + 2 = 32762 is held to 16385. Binary
// data takes two hex digits a byte: 100 * 2 + 2 = 202. An unknown size must end at the largest
// buffer and not wrap round to a small one.
TEST(AResultColumnsTest, BufferBytesGiveEveryDescribedCharacterRoomForFourBytes)
{
    struct Case
    {
        const char* id;
        short sqlType;
        unsigned long size;
        short digits;
        size_t expected;
    } cases[] = {
        {"varchar(40)", 12, 40, 0, 40 * 4 + 2},
        {"char(100)", 1, 100, 0, 402},
        {"wvarchar(30)", -9, 30, 0, 122},
        {"long varchar beyond the largest", -1, 8190, 0, 16385},
        {"size unknown", 12, 0xFFFFFFFFul, 0, 16385},
        {"integer gets room for a number", 4, 10, 0, 64},
        {"decimal(80,10)", 3, 80, 10, 92},
        {"varbinary(100) as hex digits", -3, 100, 0, 202},
        {"no size at all", 12, 0, 0, 64},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AResultColumns::BufferBytes(c.sqlType, c.size, c.digits, 64, 16385), c.expected) << c.id;
}

// The result is the number of bytes to keep. In "x\xF0\x9F\x98" the byte F0 announces four bytes
// but only three are there, so all three go and 1 is left.
TEST(AResultColumnsTest, WholeCharactersDropsOnlyACharacterCutAtTheEnd)
{
    struct Case
    {
        const char* id;
        const char* text;
        size_t expected;
    } cases[] = {
        {"ascii", "abc", 3},
        {"two-byte whole", "a\xC3\xA4", 3},
        {"two-byte cut", "a\xC3", 1},
        {"three-byte cut after two", "ab\xE2\x82", 2},
        {"three-byte whole", "\xE2\x82\xAC", 3},
        {"four-byte cut after three", "x\xF0\x9F\x98", 1},
        {"four-byte whole", "\xF0\x9F\x98\x80", 4},
        {"no start byte: left as it is", "\x80\x80", 2},
        {"empty", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AResultColumns::WholeCharacters(c.text, std::strlen(c.text)), c.expected) << c.id;
}

namespace
{
// Records as a client leaves them after a fetch: the text in the buffer, the indicator set.
void Fill(AResultColumns& columns, int column, const std::string& text, size_t bufferBytes, long indicator)
{
    char* data = columns.Allocate(column, bufferBytes);
    // One byte is kept back for the terminator, so a 6-byte buffer holds at most 5 bytes of text.
    std::memcpy(data, text.data(), std::min(text.size(), bufferBytes - 1));
    columns[column].lengthIndicator = indicator;
}
} // namespace

TEST(AResultColumnsTest, StoreRowWritesWholeCharactersNullsAsEmptyAndKeepsTheLimit)
{
    AResultColumns columns;
    columns.Reset(5);
    Fill(columns, 0, "\xC3\xA4\xC3\xA4", 16, 4);                  // whole
    // The indicator gives the full length, 8, but only 5 bytes fit. The fifth is half a character
    // and must be dropped, which leaves 4.
    Fill(columns, 1, "\xC3\xA4\xC3\xA4\xC3", 6, 8);               // cut by the client inside a character
    Fill(columns, 2, "left over", 16, AResultColumns::kNullData); // NULL
    // Without a total the length has to come from the buffer: 4 bytes are there, and the last two
    // are an unfinished three-byte character.
    Fill(columns, 3, "ab\xE2\x82", 5, AResultColumns::kNoTotal);  // cut, length unknown
    Fill(columns, 4, "\xC3\xA4\xC3\xA4\xC3\xA4", 16, 6);          // longer than the limit
    AResultBufferTable table;
    CString out[5];
    for (CString& text : out)
    {
        // The length must be set before Register, because the table cuts values to the size a
        // buffer had at that moment.
        text = CString(' ', 100);
        table.Register(&text);
    }
    columns.StoreRow(table);
    EXPECT_EQ(out[0], "\xC3\xA4\xC3\xA4");
    EXPECT_EQ(out[1], "\xC3\xA4\xC3\xA4");
    EXPECT_EQ(out[2], "");
    EXPECT_EQ(out[3], "ab");
    EXPECT_EQ(out[4], "\xC3\xA4\xC3\xA4\xC3\xA4");
    // The limit counts characters, not bytes: three two-byte characters become two, which is 4
    // bytes. The same records are stored twice, so the first StoreRow must leave them unchanged.
    columns.StoreRow(table, 2);
    EXPECT_EQ(out[4], "\xC3\xA4\xC3\xA4");
    EXPECT_EQ(out[3], "ab");
}

TEST(AResultColumnsTest, ResetMakesFreshZeroFilledRecords)
{
    AResultColumns columns;
    columns.Reset(2);
    columns.Allocate(0, 10)[0] = 'x';
    columns[0].lengthIndicator = 7;
    std::strcpy(columns[1].name, "n");
    // Records 0 and 1 existed before and carry a buffer, an indicator and a name. All of that must
    // go, or a new statement would start with values of the last one.
    columns.Reset(3);
    ASSERT_EQ(columns.Count(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(columns[i].data.empty()) << i;
        EXPECT_EQ(columns[i].lengthIndicator, 0) << i;
        EXPECT_STREQ(columns[i].name, "") << i;
    }
    columns.Clear();
    EXPECT_TRUE(columns.IsEmpty());
}
