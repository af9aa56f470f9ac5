// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the full-row list view and the sortable header, drawn for real: texts shortened with
// "..." (an exactly fitting text kept, one character kept), a shortened right-aligned text drawn
// from the left, selected rows drawn plain while the view has no focus, the highlight reaching
// the new right edge after a resize, and the header's sort mark.
#include "Merge/CListViewEx.h"
#include "Merge/CSortHeaderCtrl.h"

#include "Source/ProgramResourcesTest.h"

#include "ui/CClientDC.h"
#include "ui/CCreateContext.h"
#include "ui/CFrameWnd.h"
#include "ui/CListCtrl.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WinHeader.h"
#include "ui/WinListView.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Adds nothing but a runtime class, which the frame needs to create the view by itself.
class CTestListViewEx : public CListViewEx
{
    DECLARE_DYNCREATE(CTestListViewEx)
};
IMPLEMENT_DYNCREATE(CTestListViewEx, CListViewEx)

class CListViewExTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        CCreateContext context;
        // The frame's Create builds the view from this class, so the context has to be filled
        // before that call.
        context.m_pNewViewClass = RUNTIME_CLASS(CTestListViewEx);
        // Must come from the heap and is never deleted here, because a frame deletes itself when
        // its window is destroyed.
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "List", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 240), nullptr,
                                     nullptr, 0, &context));
        m_pFrame->InitialUpdateFrame(nullptr, TRUE);
        m_pView = dynamic_cast<CTestListViewEx*>(m_pFrame->GetActiveView());
        ASSERT_NE(m_pView, nullptr);
        CListCtrl& list = m_pView->GetListCtrl();
        // With two columns of 120 pixels, column 0 covers x from 0 to 120 and column 1 from 120 to
        // 240. The drawing tests rely on these numbers, and the client area reaches further to the
        // right.
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "Size", LVCFMT_RIGHT, 120);
        m_pView->SetCell(0, 0, "first");
        m_pView->SetCell(0, 1, "12");
        m_pView->SetCell(1, 0, "second");
        m_pView->SetCell(1, 1, "a long text that cannot fit into its column at all");
    }
    void TearDown() override
    {
        if (m_pFrame)
            m_pFrame->DestroyWindow();
        ProgramResourcesTest::TearDown();
    }
    CRect Row(int n) const
    {
        CRect rc;
        m_pView->GetListCtrl().GetItemRect(n, &rc, LVIR_BOUNDS);
        return rc;
    }
    // The leftmost and rightmost x of the row's pixels other than the background in [left, right).
    static std::pair<int, int> InkSpan(const AFX_RENDERED_WINDOW& image, const CRect& row, int left,
                                       int right, COLORREF background)
    {
        // Both ends stay -1 when the area holds nothing but background.
        int first = -1;
        int last = -1;
        // Goes column by column from left to right and leaves a column at its first inked pixel.
        // The first hit thus fixes the left end, and the last hit the right end.
        for (int x = left; x < right; ++x)
            for (int y = row.top; y < row.bottom; ++y)
                if (image.At(x, y) != background)
                {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

    CFrameWnd* m_pFrame = nullptr;
    CTestListViewEx* m_pView = nullptr;
};
} // namespace

TEST_F(CListViewExTest, TextsFitTheirColumnOrEndInDots)
{
    EXPECT_TRUE(m_pView->IsFullRowSelection());
    // Compares the type bits as a whole, so a list in another view mode fails even if it is owner
    // drawn.
    EXPECT_EQ(m_pView->GetStyle() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED),
              DWORD(LVS_REPORT | LVS_OWNERDRAWFIXED));
    CClientDC dc(m_pView);
    const int word = dc.GetTextExtent("window", 6).cx;
    // The third argument is the room in pixels and the fourth a margin taken from it, so the word
    // fits when the room is its width plus 4.
    EXPECT_STREQ(m_pView->FitTextToWidth(&dc, "window", word + 4, 4), "window") << "fits exactly";
    const int wind = dc.GetTextExtent("wind", 4).cx + dc.GetTextExtent("...", 3).cx + 4;
    // The shortened form has to be narrower than the whole word. Otherwise "window" itself would
    // fit into that room and nothing would be shortened.
    ASSERT_LT(wind, word + 3);
    EXPECT_STREQ(m_pView->FitTextToWidth(&dc, "window", wind, 4), "wind...")
        << "as much as fits with the dots";
    // One pixel less no longer holds "wind..." with its margin, so another character goes.
    EXPECT_STREQ(m_pView->FitTextToWidth(&dc, "window", wind - 1, 4), "win...");
    // The room of 2 is smaller than the margin alone, and still one character is kept before the
    // dots.
    EXPECT_STREQ(m_pView->FitTextToWidth(&dc, "W", 2, 4), "W...") << "one character stays";
    // An empty text stays empty and gets no dots, even with no room at all.
    EXPECT_STREQ(m_pView->FitTextToWidth(&dc, "", 0, 4), "");
    // The first letter takes two bytes in UTF-8. Keeping one byte instead of one character would
    // leave a broken sequence before the dots.
    EXPECT_STREQ(m_pView->FitTextToWidth(&dc, "\xc3\xa9t\xc3\xa9", 2, 4), "\xc3\xa9...")
        << "whole characters";
    // Long enough to show that length alone does not shorten a text: all 600 characters come back
    // when the room is wide enough.
    const std::string longText(600, 'x');
    const std::string fitted = m_pView->FitTextToWidth(&dc, longText.c_str(), 100000, 4);
    EXPECT_EQ(fitted, longText) << "a fitting text is never cut";
    const std::string cut = m_pView->FitTextToWidth(&dc, longText.c_str(), 60, 4);
    EXPECT_LT(cut.size(), 260u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
}

TEST_F(CListViewExTest, SelectedRowsAreHighlightedToTheEdgeOnlyWithTheFocus)
{
    CListCtrl& list = m_pView->GetListCtrl();
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    const COLORREF crHighlight = GetSysColor(COLOR_HIGHLIGHT);
    // A second window has to take the focus away, since the drawing of a selected row depends on
    // whether the view has it.
    auto* pOther = new CFrameWnd; // a frame deletes itself with its window
    ASSERT_TRUE(pOther->Create(nullptr, "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(600, 0, 700, 100)));
    pOther->SetFocus();
    ASSERT_NE(::GetFocus(), m_pView->GetSafeHwnd());
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(m_pView, image));
    // Counts over the full width of row 0, so a highlight in any part of the selected row would be
    // found.
    EXPECT_EQ(image.Count(crHighlight, 0, Row(0).top, image.cx, Row(0).bottom), 0)
        << "without the focus a selected row is drawn like the others";

    m_pView->SetFocus();
    pOther->DestroyWindow();
    ASSERT_TRUE(AfxRenderWindow(m_pView, image));
    // One pixel below the row's top edge, so that the sampled points meet the row's background and
    // not its text.
    const int y = Row(0).top + 1;
    EXPECT_EQ(image.At(250, y), crHighlight) << "inside the columns";
    EXPECT_EQ(image.At(image.cx - 2, y), crHighlight) << "beyond the last column, to the client's edge";
    EXPECT_NE(image.At(image.cx - 2, Row(1).top + 1), crHighlight);

    m_pFrame->MoveWindow(0, 0, 700, 240);
    ASSERT_TRUE(AfxRenderWindow(m_pView, image));
    // Makes sure that the picture really grew before the edge is tested; otherwise the check below
    // would look at the old edge again.
    EXPECT_GT(image.cx, 600);
    EXPECT_EQ(image.At(image.cx - 2, y), crHighlight) << "the new right edge after a resize";
}

TEST_F(CListViewExTest, AShortenedRightAlignedTextIsDrawnFromTheLeft)
{
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(m_pView, image));
    const COLORREF back = GetSysColor(COLOR_WINDOW);
    // Measures column 1 alone, from 120 to 240. The short "12" has to begin right of the middle at
    // 180, the shortened text within 12 pixels of the left side.
    const auto fits = InkSpan(image, Row(0), 120, 240, back);
    const auto cut = InkSpan(image, Row(1), 120, 240, back);
    // Without these checks a row with no text drawn would give -1, and that would pass as starting
    // at the left.
    ASSERT_GE(fits.first, 0);
    ASSERT_GE(cut.first, 0);
    EXPECT_GT(fits.first, 180) << "a fitting right-aligned text ends at the column's right";
    EXPECT_GE(fits.second, 220);
    EXPECT_LT(cut.first, 132) << "a shortened one starts at the column's left";
}

TEST_F(CListViewExTest, TheHeaderMarksTheSortedColumn)
{
    CSortHeaderCtrl header;
    CListCtrl& list = m_pView->GetListCtrl();
    ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()->GetSafeHwnd()));
    // Returns the column that was sorted before, and -1 when there was none. The second call below
    // returns 1 accordingly.
    EXPECT_EQ(header.SetSortColumn(1, TRUE), -1);
    HDITEM item = {};
    item.mask = HDI_FORMAT;
    ASSERT_TRUE(header.GetItem(1, &item));
    EXPECT_TRUE(item.fmt & HDF_OWNERDRAW);

    CRect rc;
    header.GetItemRect(1, &rc);
    const COLORREF crLight = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF crShadow = GetSysColor(COLOR_BTNSHADOW);
    // Counts a colour in the square at the right end of column 1, whose side is the header's
    // height. The mark is drawn there.
    auto markPixels = [&](const AFX_RENDERED_WINDOW& image, COLORREF c)
    { return image.Count(c, rc.right - rc.Height(), 0, rc.right, rc.Height()); };
    AFX_RENDERED_WINDOW up;
    ASSERT_TRUE(AfxRenderWindow(&header, up));
    EXPECT_GT(markPixels(up, crLight), 3);
    EXPECT_GT(markPixels(up, crShadow), 3);
    // The mark is measured in quarters of the header's height. At a height of 20, t is 5, and the
    // apex lies 10 pixels from the right edge and 5 from the top.
    const int t = rc.Height() / 4;
    EXPECT_EQ(up.At(rc.right - 2 * t, t), crLight) << "the apex of the upward mark";

    EXPECT_EQ(header.SetSortColumn(0, FALSE), 1);
    // Cleared so that the flag seen below comes from this GetItem and not from the earlier one.
    item.fmt = 0;
    ASSERT_TRUE(header.GetItem(1, &item));
    EXPECT_TRUE(item.fmt & HDF_OWNERDRAW) << "a column once marked stays drawn by the header";
    AFX_RENDERED_WINDOW after;
    ASSERT_TRUE(AfxRenderWindow(&header, after));
    EXPECT_EQ(markPixels(after, crShadow), 0) << "without its mark";
    CRect first;
    header.GetItemRect(0, &first);
    EXPECT_EQ(after.At(first.right - t - 1, t), crLight) << "the downward mark's top right corner";
    // The header object lives on the stack while the window belongs to the list. It has to let go
    // of the window before it leaves scope.
    header.UnsubclassWindow();
}
