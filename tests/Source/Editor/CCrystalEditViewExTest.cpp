// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CCrystalEditViewEx with an attached CCrystalParser, CCrystalTextBlock::Add and
// CCrystalParser::ComputeLineBreaks.
#include "Editor/CCrystalEditViewEx.h"

#include "Editor/CCrystalParser.h"
#include "Editor/Buffer/CCrystalTextBlock.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "TextBufferTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A view without a window that works on the buffer it is given. It does not own the buffer, which
// therefore has to outlive it; the tests declare the buffer first.
class TestEditViewEx : public CCrystalEditViewEx
{
public:
    explicit TestEditViewEx(CCrystalTextBuffer* pBuffer) : m_pBuffer(pBuffer) {}
    CCrystalTextBuffer* LocateTextBuffer() override { return m_pBuffer; }
    // Left empty because the views here are local variables and must not be deleted by their own
    // cleanup.
    void PostNcDestroy() override {}
    CCrystalTextBuffer* m_pBuffer;
};

// Marks the first character of every line as a keyword and returns the line index as the cookie.
class MarkingParser : public CCrystalParser
{
public:
    DWORD ParseLine(DWORD, int nLineIndex, CCrystalTextBlock* pBlock) override
    {
        // The block is null when the caller wants just the cookie and no colours.
        if (pBlock)
            pBlock->Add(0, 6);
        return static_cast<DWORD>(nLineIndex) + 100;
    }
};

TEST(CCrystalEditViewExTest, ParsesThroughTheAttachedParserOnly)
{
    CCrystalTextBuffer buffer;
    Fill(buffer, {"one", "two"});
    TestEditViewEx view(&buffer);
    view.AttachToBuffer();
    // The 7s and the count of 1 are marks: they must still be there after a call without a parser,
    // even though the cookie passed in is 5.
    ColorBlock blocks[4] = {{7, 7}};
    int nItems = 1;
    EXPECT_EQ(view.ParseLine(5, 1, blocks, nItems), 0u) << "no parser: state 0";
    EXPECT_EQ(nItems, 1);
    EXPECT_EQ(blocks[0].m_nCharPos, 7);

    MarkingParser parser;
    // AttachParser returns the parser attached before: none here, and this one when it is taken
    // off at the end.
    EXPECT_EQ(view.AttachParser(&parser), nullptr);
    EXPECT_EQ(parser.GetTextView(), &view);
    nItems = 0;
    EXPECT_EQ(view.ParseLine(0, 1, blocks, nItems), 101u);
    ASSERT_EQ(nItems, 1);
    EXPECT_EQ(blocks[0].m_nColorIndex, 6);
    int nNone = 0;
    EXPECT_EQ(view.ParseLine(0, 0, nullptr, nNone), 100u);
    EXPECT_EQ(nNone, 0);
    // The parser is declared after the view and so is destroyed before it; detaching leaves the
    // view no pointer to it.
    EXPECT_EQ(view.AttachParser(nullptr), &parser);
    view.DetachFromBuffer();
}

TEST(CCrystalTextBlockTest, AddKeepsOneEntryPerPositionInOrder)
{
    ColorBlock blocks[8];
    int nItems = 0;
    // The block counts in the caller's nItems, so the test can read the count directly after the
    // calls.
    CCrystalTextBlock block(blocks, nItems);
    EXPECT_TRUE(block.Add(5, 6));
    EXPECT_TRUE(block.Add(0, 8));
    // Position 5 is there already: its colour changes from 6 to 11 and the count stays at 2. The
    // next call then has to move this entry up to make room for position 3.
    EXPECT_TRUE(block.Add(5, 11));
    EXPECT_TRUE(block.Add(3, 9));
    EXPECT_TRUE(block.Add(9, 2));
    ASSERT_EQ(nItems, 4);
    const int positions[] = {0, 3, 5, 9};
    const int colours[] = {8, 9, 11, 2};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(blocks[i].m_nCharPos, positions[i]) << i;
        EXPECT_EQ(blocks[i].m_nColorIndex, colours[i]) << i;
    }
}

// A break is the index of the character that starts the next row. In "abc def ghi jkl mno" at
// width 10, these are 8, the "g", and 16, the "m".
TEST(CCrystalParserTest, ComputeLineBreaks)
{
    struct Case
    {
        const char* line;
        int nWidth;
        int nTabSize;
        std::vector<int> breaks;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxy", 10, 4, {9, 19}}, // no blank: break at the character
        {"abc def ghi jkl mno", 10, 4, {8, 16}},       // after the last blank before the width
        {"ab\tcdefghijk", 6, 4, {3, 8}},               // the tab at column 2 goes to column 4
        {"short", 10, 4, {}},
    };
    for (const Case& c : cases)
    {
        CCrystalTextBuffer buffer;
        Fill(buffer, {c.line});
        TestEditViewEx view(&buffer);
        view.AttachToBuffer();
        // The tab size decides the widths: in "ab\tcdefghijk" the tab fills columns 2 and 3, so
        // "c" begins at column 4.
        view.SetTabSize(c.nTabSize);
        CCrystalParser parser;
        view.AttachParser(&parser);
        int nCount = 0;
        // With a null array the call just counts; the second call fills an array of that size and
        // must reach the same count.
        parser.ComputeLineBreaks(0, c.nWidth, nullptr, nCount);
        // One element more than needed gives data() a real element to point to even when there are
        // no breaks, as for "short".
        std::vector<int> breaks(static_cast<size_t>(nCount) + 1, -1);
        int nFilled = 0;
        parser.ComputeLineBreaks(0, c.nWidth, breaks.data(), nFilled);
        EXPECT_EQ(nFilled, nCount) << c.line;
        breaks.resize(static_cast<size_t>(nFilled));
        EXPECT_EQ(breaks, c.breaks) << c.line;
        view.DetachFromBuffer();
    }
}
} // namespace
