// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the script source pane's colouring and caret pane text.
#include "Adaptor/CSourceView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// One letter per character: N normal, K keyword, S string, C comment.
std::string Classes(const char* pszLine)
{
    const int nLength = static_cast<int>(std::strlen(pszLine));
    std::vector<ColorBlock> blocks(static_cast<size_t>(nLength) * 3 + 3);
    int nCount = 0;
    CSourceView::ParseScriptLine(pszLine, nLength, blocks.data(), nCount);
    std::string classes(static_cast<size_t>(nLength), '?');
    for (int i = 0; i < nCount; ++i)
    {
        if (i > 0)
            EXPECT_LE(blocks[i - 1].m_nCharPos, blocks[i].m_nCharPos) << pszLine;
        const int nEnd = i + 1 < nCount ? blocks[i + 1].m_nCharPos : nLength;
        char letter = '?';
        switch (blocks[i].m_nColorIndex)
        {
        case TextColorIndex::COLORINDEX_NORMALTEXT:
            letter = 'N';
            break;
        case TextColorIndex::COLORINDEX_KEYWORD:
            letter = 'K';
            break;
        case TextColorIndex::COLORINDEX_STRING:
            letter = 'S';
            break;
        case TextColorIndex::COLORINDEX_COMMENT:
            letter = 'C';
            break;
        default:
            break;
        }
        for (int n = blocks[i].m_nCharPos; n < nEnd; ++n)
            classes[static_cast<size_t>(n)] = letter;
    }
    return classes;
}
} // namespace

TEST(CSourceViewTest, ColoursKeywordsStringsAndComments)
{
    struct Case
    {
        const char* line;
        const char* classes;
    };
    const Case cases[] = {
        {"PRINT a ' note", "KKKKKNNNCCCCCC"},
        {"print x", "KKKKKNN"},
        {"PREMIUM = 1", "NNNNNNNNNNN"},
        {"REMARK", "NNNNNN"},
        {"REM a note", "CCCCCCCCCC"},
        {"rem", "CCC"},
        {"a = 1 REM note", "NNNNNNCCCCCCCC"},
        {"x.rem = 1", "NNNNNNNNN"},
        {"View.Clear", "NNNNNNNNNN"},
        {"print \"a\\\"b\" + c", "KKKKKNSSSSSSNNNN"},
        {"print \"a\\\\\" + c", "KKKKKNSSSSSNNNN"},
        {"print \"open", "KKKKKNSSSSS"},
        {"if a then", "KKNNNKKKK"},
        {"s = \"\xc3\xa4\" 'x", "NNNNSSSSNC"
                                "C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Classes(c.line), c.classes) << c.line;
    // Every line starts plain: an open string does not run into the next one.
    int nCount = 0;
    ColorBlock blocks[3];
    CSourceView::ParseScriptLine("b", 1, blocks, nCount);
    ASSERT_EQ(nCount, 1);
    EXPECT_EQ(blocks[0].m_nColorIndex, TextColorIndex::COLORINDEX_NORMALTEXT);
}

TEST(CSourceViewTest, KeywordsMatchWholeWordsInAnyCase)
{
    EXPECT_TRUE(CSourceView::IsKeyword("getfieldcountcursor", 19));
    EXPECT_TRUE(CSourceView::IsKeyword("EndSub", 6));
    EXPECT_FALSE(CSourceView::IsKeyword("PRINTX", 6));
    EXPECT_FALSE(CSourceView::IsKeyword("PRIN", 4));
}

TEST(CSourceViewTest, CaretPaneExpandsTabs)
{
    EXPECT_EQ(CSourceView::LinePaneText("\tx", 1, 0, 4), "Ln 1, Col 5");
    EXPECT_EQ(CSourceView::LinePaneText("ab\tx", 3, 6, 4), "Ln 7, Col 5");
    EXPECT_EQ(CSourceView::LinePaneText("abcd\t", 5, 1, 4), "Ln 2, Col 9");
    EXPECT_EQ(CSourceView::LinePaneText("", 0, 0, 4), "Ln 1, Col 1");
}
