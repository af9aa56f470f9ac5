// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Rendering tests of the text view: a view on an offscreen window is rendered to pixels and its
// character cells checked — text in the normal colours, line and column selections with their
// end-of-line cell, the margin icon of each line-flag combination, line numbers and the margin
// growing with a digit, the margin switched off, marked lines, a parser's colour blocks, a line
// with a NUL, and the top line and horizontal offset.
#include "Source/Editor/TextViewTestSupport.h"

#include "CMainFrame.h"
#include "Source/ProgramResourcesTest.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// Renders a text view in a test window and compares pixels with what its character cells should
// show. Show fills the buffer, creates the view and attaches it; Render repaints it into an image;
// Cell turns a screen column and line into a pixel rectangle from the view's own metrics. Count
// looks for one exact colour, while Ink and Glyph accept the blended edges of smoothed text. The
// column selection mode is static state of CMainFrame, so the fixture resets it before and after a
// test.
constexpr COLORREF kSelection = RGB(0, 0, 255);
// The syntax colours differ from one another so that a block drawn in another block's colour can
// be told apart by Ink.
constexpr COLORREF kKeyword = RGB(200, 0, 0);
constexpr COLORREF kComment = RGB(0, 150, 0);
constexpr COLORREF kNumber = RGB(200, 100, 0);
constexpr COLORREF kString = RGB(150, 0, 150);

// The parser's view with colours of its own for the syntax indexes (no preferences needed).
class ColourfulView : public ParsingTextView
{
public:
    using ParsingTextView::ParsingTextView;
    COLORREF GetColor(int nColorIndex) override
    {
        switch (nColorIndex)
        {
        case COLORINDEX_KEYWORD:
            return kKeyword;
        case COLORINDEX_COMMENT:
            return kComment;
        case COLORINDEX_NUMBER:
            return kNumber;
        case COLORINDEX_STRING:
            return kString;
        default:
            // Window, text and margin colours stay those of the base view, which the checks read
            // back through GetColor.
            return ParsingTextView::GetColor(nColorIndex);
        }
    }
};

// The view type is a parameter so that the plain view and the parsing view share the same set-up
// and pixel helpers.
template <class View> class TextViewRenderTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        // The mode outlives a single view, so a value left by an earlier test would change how
        // selections are drawn here.
        CMainFrame::SetColumnSelectionMode(FALSE);
        ASSERT_TRUE(m_parent.CreateTop(520, 320, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    }
    void TearDown() override
    {
        // A test can stop before the view or the parent exists, hence the handle checks. The child
        // goes first, since destroying the parent window would destroy it as well.
        if (m_view.GetSafeHwnd())
            m_view.DestroyWindow();
        if (m_parent.GetSafeHwnd())
            m_parent.DestroyWindow();
        CMainFrame::SetColumnSelectionMode(FALSE);
        ProgramResourcesTest::TearDown();
    }
    // Shows the lines in the view.
    void Show(const std::vector<const char*>& lines)
    {
        FillBuffer(m_buffer, lines);
        ASSERT_TRUE(m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 200), &m_parent, 1));
        m_view.AttachToBuffer();
        // A fixed selection colour lets the tests count selected pixels exactly.
        m_view.SetSelectionBackground(kSelection);
    }
    AFX_RENDERED_WINDOW Render()
    {
        // Flags, modes and scroll positions change between two renders of one test, so the whole
        // client area is marked for repainting.
        m_view.Invalidate();
        AFX_RENDERED_WINDOW image;
        // ASSERT_TRUE cannot stand in a function that returns a value, so a failed render is
        // reported and the test continues.
        EXPECT_TRUE(AfxRenderWindow(&m_view, image));
        return image;
    }
    // The character cell of a screen column on a line (the view's top line and offset applied).
    CRect Cell(int nColumn, int nLine)
    {
        // Columns are screen columns with tabs expanded. At offset 5, column 5 starts right at the
        // margin, and columns left of the offset get positions before it. Right and bottom are
        // exclusive.
        const int x = m_view.GetMarginWidth() + (nColumn - m_view.GetOffsetChar()) * m_view.GetCharWidth();
        const int y = (nLine - m_view.GetTopLine()) * m_view.GetLineHeight();
        return CRect(x, y, x + m_view.GetCharWidth(), y + m_view.GetLineHeight());
    }
    static int Count(const AFX_RENDERED_WINDOW& image, COLORREF c, const CRect& r)
    {
        return image.Count(c, r.left, r.top, r.right, r.bottom);
    }
    static int Area(const CRect& r) { return r.Width() * r.Height(); }
    // Pixels of the area that are colour c blended over bk by more than half (smoothed glyph
    // edges lie between the two colours).
    static int Ink(const AFX_RENDERED_WINDOW& image, const CRect& r, COLORREF c, COLORREF bk)
    {
        int n = 0;
        // The rectangle must lie inside the image, as its pixels are read one by one.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += Blends(image.At(x, y), c, bk) ? 1 : 0;
        return n;
    }
    static bool Blends(COLORREF px, COLORREF c, COLORREF bk)
    {
        const int shifts[] = {0, 8, 16};
        // Start values outside the accepted range, so the first channel that differs replaces
        // both. c and bk must differ in at least one channel, otherwise there is nothing to
        // measure the blend by.
        double tMin = 2;
        double tMax = -1;
        for (int shift : shifts)
        {
            const int p = static_cast<int>((px >> shift) & 0xFF);
            const int from = static_cast<int>((bk >> shift) & 0xFF);
            const int to = static_cast<int>((c >> shift) & 0xFF);
            if (from == to)
            {
                // A channel equal in both colours tells nothing about the blend, but the pixel
                // must stay near that value; a deviation above 24 means a third colour.
                if (std::abs(p - from) > 24)
                    return false;
                continue;
            }
            // 0 is pure background and 1 pure text colour. For black on white a grey of 100 gives
            // (100 - 255) / (0 - 255), about 0.61, and counts; a grey of 180 gives about 0.29 and
            // does not.
            const double t = static_cast<double>(p - from) / (to - from);
            tMin = std::min(tMin, t);
            tMax = std::max(tMax, t);
        }
        // The channels must also agree within 0.25: a true blend moves all of them by the same
        // share, while a different colour moves them unevenly. The limit of 1.15 leaves room for
        // rounding when the two channel values lie close together.
        return tMin >= 0.5 && tMax <= 1.15 && tMax - tMin <= 0.25;
    }
    // The cell shows a glyph in colour c on background bk: mostly background, some text pixels.
    static bool Glyph(const AFX_RENDERED_WINDOW& image, const CRect& r, COLORREF c, COLORREF bk)
    {
        // The first condition rejects cells painted in another background, the second rejects
        // blanks.
        return Count(image, bk, r) > Area(r) / 2 && Ink(image, r, c, bk) > 0;
    }
    COLORREF Window() { return m_view.GetColor(CCrystalTextView::COLORINDEX_BKGND); }
    COLORREF Text() { return m_view.GetColor(CCrystalTextView::COLORINDEX_NORMALTEXT); }

    CRecorderWnd m_parent;
    // Declared before the view, which holds a pointer to it, so the buffer is still alive when the
    // view is destroyed.
    CCrystalTextBuffer m_buffer;
    View m_view{&m_buffer};
};

using TextViewDrawTest = TextViewRenderTest<TestTextView>;
using TextViewColourTest = TextViewRenderTest<ColourfulView>;
} // namespace

TEST_F(TextViewDrawTest, TheTextIsDrawnInTheNormalColours)
{
    Show({"SELECT", "abc"});
    const AFX_RENDERED_WINDOW image = Render();
    for (int nColumn = 0; nColumn < 6; ++nColumn)
        EXPECT_TRUE(Glyph(image, Cell(nColumn, 0), Text(), Window())) << "column " << nColumn;
    // Column 8 lies two cells behind the end of "SELECT".
    const CRect rcRight = Cell(8, 0);
    EXPECT_EQ(Count(image, Window(), rcRight), Area(rcRight)) << "right of the text";
    const CRect rcBelow(Cell(0, 2).left, Cell(0, 2).top, Cell(20, 2).right, Cell(0, 4).bottom);
    EXPECT_EQ(Count(image, m_view.GetColor(CCrystalTextView::COLORINDEX_WHITESPACE), rcBelow), Area(rcBelow));
    const CRect rcMargin(0, 0, m_view.GetMarginWidth(), m_view.GetLineHeight() * 2);
    EXPECT_EQ(m_view.GetMarginWidth(), 20);
    // No line has a flag and line numbers are off, so the margin is one even colour.
    EXPECT_EQ(Count(image, m_view.GetColor(CCrystalTextView::COLORINDEX_SELMARGIN), rcMargin),
              Area(rcMargin));
}

TEST_F(TextViewDrawTest, ALineSelectionColoursItsCharactersAndTheLineEnd)
{
    Show({"abcdef", "abcdef", "abc"});
    // The window is drawn without the focus, and then a selection shows only with this option; the
    // end of the test checks the opposite case.
    m_view.SetShowInactiveSelection(TRUE);
    m_view.SetSelection(CPoint(2, 0), CPoint(3, 1));
    const AFX_RENDERED_WINDOW image = Render();
    const COLORREF white = RGB(255, 255, 255);
    for (int nColumn = 0; nColumn < 8; ++nColumn)
    {
        const bool bSelected = nColumn >= 2 && nColumn <= 6; // 6: the end-of-line cell
        const CRect r = Cell(nColumn, 0);
        // Glyph pixels cover part of a selected cell, so more than half is asked for; the empty
        // line-end cell must be filled completely.
        if (bSelected)
            EXPECT_GT(Count(image, kSelection, r), Area(r) / 2) << "line 0 column " << nColumn;
        else
            EXPECT_EQ(Count(image, kSelection, r), 0) << "line 0 column " << nColumn;
    }
    EXPECT_GT(Ink(image, Cell(3, 0), white, kSelection), 0) << "selected text is white";
    EXPECT_EQ(Count(image, kSelection, Cell(6, 0)), Area(Cell(6, 0))) << "the line end is one selected cell";
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        EXPECT_GT(Count(image, kSelection, Cell(nColumn, 1)), Area(Cell(nColumn, 1)) / 2) << nColumn;
    EXPECT_EQ(Count(image, kSelection, Cell(3, 1)), 0);
    EXPECT_EQ(Count(image, kSelection, Cell(0, 2)), 0);

    m_view.SetShowInactiveSelection(FALSE);
    const AFX_RENDERED_WINDOW unfocused = Render();
    EXPECT_EQ(Count(unfocused, kSelection, CRect(0, 0, 480, 200)), 0) << "no selection without the focus";
}

TEST_F(TextViewDrawTest, AColumnSelectionIsARectangleOfCharacters)
{
    Show({"0123456789", "abcdefgh", "ab", "ABCDEFGH", "zzzzzzzz"});
    CMainFrame::SetColumnSelectionMode(TRUE);
    m_view.SetShowInactiveSelection(TRUE);
    m_view.SetSelection(CPoint(2, 1), CPoint(5, 3));
    const AFX_RENDERED_WINDOW image = Render();
    for (int nLine = 0; nLine < 5; ++nLine)
    {
        for (int nColumn = 0; nColumn < 10; ++nColumn)
        {
            const CRect r = Cell(nColumn, nLine);
            const bool bSelected = (nLine == 1 || nLine == 3) && nColumn >= 2 && nColumn <= 4;
            if (bSelected)
                EXPECT_GT(Count(image, kSelection, r), Area(r) / 2) << nLine << "," << nColumn;
            else
                EXPECT_EQ(Count(image, kSelection, r), 0) << nLine << "," << nColumn;
        }
    }
}

TEST_F(TextViewDrawTest, TheLineEndOfAColumnSelectionIsNotColoured)
{
    Show({"abc", "abcdef"});
    m_view.SetShowInactiveSelection(TRUE);
    m_view.SetSelection(CPoint(1, 0), CPoint(1, 1));
    EXPECT_EQ(Count(Render(), kSelection, Cell(3, 0)), Area(Cell(3, 0))) << "line mode";
    CMainFrame::SetColumnSelectionMode(TRUE);
    EXPECT_EQ(Count(Render(), kSelection, Cell(3, 0)), 0) << "column mode: colour 0";
}

TEST_F(TextViewDrawTest, TheMarginShowsTheIconOfEachFlagCombination)
{
    // Combinations pin down which flag wins: 0x20000 beats 0x1 (image 1, not 12), 0x40000 beats
    // 0x2 (image 2, not 3), and 0x8 with 0x80000 gives 5 where 0x80000 alone gives 13. Image -1
    // stands for no icon.
    struct Case
    {
        DWORD dwFlags;
        int nImage;
    } cases[] = {
        {0x10000, 0},       {0x20000, 1},       {0x10000 | 0x20000, 15},
        {0x40000, 2},       {0x2, 3},           {0x4, 4},
        {0x8 | 0x80000, 5}, {0x200, 11},        {0x1, 12},
        {0x80000, 13},      {0x100000, 14},     {0x200000, 15},
        {0x1 | 0x20000, 1}, {0x40000 | 0x2, 2}, {0, -1},
    };
    // One line per case, so the index of a case is also its line number.
    std::vector<const char*> lines(std::size(cases), "x");
    Show(lines);
    for (size_t i = 0; i < std::size(cases); ++i)
        m_buffer.SetLineFlag(static_cast<int>(i), cases[i].dwFlags, TRUE, FALSE);
    CRect rcClient;
    m_view.GetClientRect(&rcClient);
    const int nLineHeight = m_view.GetLineHeight();
    ASSERT_GE(rcClient.Height(), nLineHeight * 8);
    const COLORREF margin = m_view.GetColor(CCrystalTextView::COLORINDEX_SELMARGIN);

    CImageList icons;
    ASSERT_TRUE(icons.Create(CCrystalTextView::kMarginIconsBitmap, 16, 0, RGB(255, 255, 255)));
    // The table uses images up to 15, so all sixteen must have been loaded.
    ASSERT_EQ(icons.GetImageCount(), 16);
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const int nLine = static_cast<int>(i);
        // Scrolling the line to the top puts its icon at the same pixels for every case, including
        // lines that would not fit into the window.
        m_view.SetTopLine(nLine);
        const AFX_RENDERED_WINDOW image = Render();
        // The expected icon: the image drawn transparently over the margin colour.
        CDC reference;
        reference.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        // A new memory DC holds a one-pixel monochrome bitmap, so a 16 by 16 colour bitmap is
        // needed before anything can be drawn into it.
        bitmap.CreateBitmap(16, 16, 1, 32, nullptr);
        CBitmap* pOld = reference.SelectObject(&bitmap);
        reference.FillSolidRect(0, 0, 16, 16, margin);
        // Without an image the reference stays plain margin colour, and the comparison then proves
        // that the view draws no icon.
        if (cases[i].nImage >= 0)
            icons.Draw(&reference, cases[i].nImage, CPoint(0, 0), ILD_TRANSPARENT);
        int nDifferent = 0;
        // The icon is centred in the line and starts 2 pixels from the left: a line height of 20
        // gives y0 = 2.
        const int y0 = (nLineHeight - 16) / 2;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                nDifferent += image.At(2 + x, y0 + y) != reference.GetPixel(x, y) ? 1 : 0;
        // The bitmap is destroyed before the DC, and GDI does not delete a bitmap that is still
        // selected.
        reference.SelectObject(pOld);
        EXPECT_EQ(nDifferent, 0) << "flags 0x" << std::hex << cases[i].dwFlags << std::dec << " image "
                                 << cases[i].nImage;
    }
}

TEST_F(TextViewDrawTest, LineNumbersWidenTheMarginWhenTheCountGainsADigit)
{
    // 99 lines need two digits, so a single added line is enough to require a third.
    std::vector<const char*> lines(99, "text");
    Show(lines);
    m_buffer.SetShowLineNumbers(TRUE);
    const int nMargin99 = m_view.GetMarginWidth();
    EXPECT_GT(nMargin99, 20 + 5);
    const AFX_RENDERED_WINDOW image = Render();
    // Starts right of the 20 pixels that the margin has without numbers, so icons cannot be
    // counted as digits.
    const CRect rcNumber(22, 0, nMargin99, m_view.GetLineHeight());
    EXPECT_GT(Ink(image, rcNumber, RGB(0, 0, 0), m_view.GetColor(CCrystalTextView::COLORINDEX_SELMARGIN)), 0)
        << "the number 1 in black";
    EXPECT_TRUE(Glyph(image, Cell(0, 0), Text(), Window())) << "the text starts right of the numbers";

    int nEndLine = 0;
    int nEndChar = 0;
    ASSERT_TRUE(m_buffer.InsertText(nullptr, 98, 4, "\r\nmore", nEndLine, nEndChar));
    const int nMargin100 = m_view.GetMarginWidth();
    EXPECT_GT(nMargin100, nMargin99);
    const AFX_RENDERED_WINDOW wider = Render();
    // This strip held the start of the text before the margin grew; now it must be margin.
    const CRect rcGap(nMargin99, 0, nMargin100, m_view.GetLineHeight());
    EXPECT_EQ(Count(wider, m_view.GetColor(CCrystalTextView::COLORINDEX_SELMARGIN), rcGap), Area(rcGap))
        << "the first line moved right too";
    EXPECT_TRUE(Glyph(wider, Cell(0, 0), Text(), Window()));

    // Removes the line break together with the four letters of "more", which leaves 99 lines.
    ASSERT_TRUE(m_buffer.DeleteText(nullptr, 98, 4, 99, 4));
    EXPECT_EQ(m_view.GetMarginWidth(), nMargin99) << "the margin shrinks again";
    m_buffer.SetShowLineNumbers(FALSE);
    EXPECT_EQ(m_view.GetMarginWidth(), 20);
}

TEST_F(TextViewDrawTest, WithTheMarginOffTheTextStartsOnePixelFromTheLeft)
{
    Show({"XXXX"});
    m_view.SetSelectionMargin(FALSE);
    EXPECT_EQ(m_view.GetMarginWidth(), 1);
    const AFX_RENDERED_WINDOW image = Render();
    const CRect rcEdge(0, 0, 1, m_view.GetLineHeight());
    EXPECT_EQ(Count(image, Window(), rcEdge), Area(rcEdge));
    // Cell takes its origin from GetMarginWidth, so it follows the narrow margin without a special
    // case.
    EXPECT_EQ(Cell(0, 0).left, 1);
    EXPECT_TRUE(Glyph(image, Cell(0, 0), Text(), Window()));
}

TEST_F(TextViewDrawTest, MarkedLinesAreWhiteOnGreenAcrossTheBand)
{
    Show({"plain", "current", "highlighted", "breakpoint"});
    m_buffer.SetLineFlag(1, CCrystalTextView::LF_EXECUTION, TRUE);
    m_buffer.SetLineFlag(2, CCrystalTextView::LF_HIGHLIGHT, TRUE);
    // The breakpoint line is the counter-example: its flag must not colour the text band.
    m_buffer.SetLineFlag(3, CCrystalTextView::LF_BREAKPOINT, TRUE);
    const AFX_RENDERED_WINDOW image = Render();
    const COLORREF green = RGB(0, 128, 0);
    for (int nLine = 0; nLine < 4; ++nLine)
    {
        const bool bMarked = nLine == 1 || nLine == 2;
        const CRect rcBand(Cell(0, nLine).left, Cell(0, nLine).top, Cell(30, nLine).right,
                           Cell(0, nLine).bottom);
        if (bMarked)
        {
            // The white letters take up some of the band, so three quarters is the limit here;
            // column 25 lies behind the longest text and must be entirely green.
            EXPECT_GT(Count(image, green, rcBand), Area(rcBand) * 3 / 4) << nLine;
            EXPECT_TRUE(Glyph(image, Cell(0, nLine), RGB(255, 255, 255), green)) << nLine;
            EXPECT_EQ(Count(image, green, Cell(25, nLine)), Area(Cell(25, nLine)))
                << "right of the text" << nLine;
        }
        else
            EXPECT_EQ(Count(image, green, rcBand), 0) << nLine;
    }
}

TEST_F(TextViewDrawTest, ALineWithANulIsDrawnWhole)
{
    m_buffer.InitNew(0, FALSE);
    // The line is added with its length because Show passes plain C strings, which would end at
    // the NUL. X and Y are then characters 3 and 4.
    m_buffer.AddLine("ab\0XY", 5);
    ASSERT_TRUE(m_view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 200), &m_parent, 1));
    m_view.AttachToBuffer();
    const AFX_RENDERED_WINDOW image = Render();
    EXPECT_TRUE(Glyph(image, Cell(3, 0), Text(), Window()));
    EXPECT_TRUE(Glyph(image, Cell(4, 0), Text(), Window()));
    EXPECT_EQ(Count(image, Window(), Cell(5, 0)), Area(Cell(5, 0)));
}

TEST_F(TextViewDrawTest, DrawingStartsAtTheTopLineAndTheHorizontalOffset)
{
    Show({"line zero", "\tABCDEF", "two"});
    m_view.SetTopLine(1);
    // The tab reaches to column 4, so A stands there and B to F fill columns 5 to 9. Offset 5
    // hides the tab and the A.
    m_view.SetOffsetChar(5);
    const AFX_RENDERED_WINDOW image = Render();
    // Line 1 is at the top; its "B" (screen column 5) is the first cell.
    EXPECT_EQ(Cell(5, 1).top, 0);
    EXPECT_EQ(Cell(5, 1).left, m_view.GetMarginWidth());
    for (int nColumn = 5; nColumn < 10; ++nColumn)
        EXPECT_TRUE(Glyph(image, Cell(nColumn, 1), Text(), Window())) << nColumn;
    EXPECT_EQ(Count(image, Window(), Cell(10, 1)), Area(Cell(10, 1)));
}

TEST_F(TextViewColourTest, TheParsersBlocksAppearInTheirColours)
{
    Show({"SELECT 'ab' 42 -- note", "/* open", "still */ FROM x", "x"});
    const AFX_RENDERED_WINDOW image = Render();
    const struct
    {
        int nLine;
        int nFirst;
        int nLast;
        COLORREF colour;
    } runs[] = {
        {0, 0, 5, kKeyword},   {0, 7, 10, kString}, {0, 12, 13, kNumber},
        {0, 15, 21, kComment}, {1, 0, 6, kComment}, {2, 0, 7, kComment},
        {2, 9, 12, kKeyword},  {2, 14, 14, 0},      {3, 0, 0, 0},
    };
    for (const auto& run : runs)
    {
        for (int nColumn = run.nFirst; nColumn <= run.nLast; ++nColumn)
        {
            const CRect r = Cell(nColumn, run.nLine);
            // Runs may contain spaces, such as column 17 in "-- note", which have no glyph to
            // measure. Comparing one corner pixel first avoids counting the whole cell in most
            // other backgrounds.
            if (image.At(r.left, r.top) == Window() && Count(image, Window(), r) == Area(r))
                continue; // a blank
            EXPECT_GT(Ink(image, r, run.colour == 0 ? Text() : run.colour, Window()), 0)
                << run.nLine << "," << nColumn;
        }
    }
    EXPECT_EQ(m_view.GetParseState(1), 1u) << "the open comment carried to the next line";
    EXPECT_EQ(m_view.GetParseState(2), 0u);
}
