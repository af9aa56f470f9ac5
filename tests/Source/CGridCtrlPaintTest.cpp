// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the grid window's painting and geometry: raised headers and the sunken, semibold
// headers of the focus row and column, the focus frame over the selection colour, selected
// cells, the browser's row stripes, check marks, images and the sort mark, rows of height 0 in
// auto-filter mode, painting only the visible cells of a large grid, cell rectangles and hit
// tests.
#include "GridCtrlTestSupport.h"

#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "support/TestSupport.h"
#include "ui/CBitmap.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"

#include <fstream>
#include <sstream>

namespace
{
constexpr COLORREF kStripe = RGB(200, 220, 240);
constexpr COLORREF kOwnColour = RGB(250, 200, 10);
constexpr COLORREF kImageColour = RGB(200, 0, 200);
constexpr COLORREF kCheckInk = RGB(56, 56, 64);
constexpr COLORREF kSortInk = RGB(104, 104, 112);

using GridPaintTest = GridWindowTest;

// Pixels of exactly colour c inside a rectangle (inclusive cell rectangles are passed as they are).
int Count(const AFX_RENDERED_WINDOW& image, COLORREF c, const CRect& r)
{
    return image.Count(c, r.left, r.top, r.right, r.bottom);
}

// A 16 x 16 image of one colour.
void AddSolidImage(CImageList& images, COLORREF colour)
{
    std::vector<DWORD> bits(16 * 16,
                            (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour));
    CBitmap bitmap;
    bitmap.Attach(CreateBitmap(16, 16, 1, 32, bits.data()));
    images.Add(&bitmap, RGB(255, 0, 255));
}
} // namespace

TEST_F(GridPaintTest, HeadersAreRaisedExceptThoseOfTheFocusRowAndColumnWhichAreSunkenAndSemibold)
{
    Make(5, 4);
    for (int c = 0; c < 4; ++c)
        m_grid.SetItemText(0, c, "Name");
    for (int r = 0; r < 5; ++r)
        m_grid.SetItemText(r, 0, "Name");
    m_grid.SetFocusCell(2, 2);
    const AFX_RENDERED_WINDOW image = Render();
    const COLORREF crLight = GetSysColor(COLOR_3DHIGHLIGHT);
    const COLORREF crDark = GetSysColor(COLOR_3DDKSHADOW);
    const COLORREF crInk = m_grid.GetFixedTextColour();

    // Raised: light top-left edges, dark right edge.
    for (const CRect& r : {Cell(0, 0), Cell(0, 1), Cell(0, 3), Cell(1, 0), Cell(3, 0)})
    {
        EXPECT_EQ(image.At(r.left + 2, r.top), crLight) << r.left << "," << r.top;
        EXPECT_EQ(image.At(r.left, r.top + 2), crLight) << r.left << "," << r.top;
        EXPECT_EQ(image.At(r.right, r.top + 2), crDark) << r.left << "," << r.top;
    }
    // Sunken: the focus column's header and the focus row's header have no light top edge.
    for (const CRect& r : {Cell(0, 2), Cell(2, 0)})
        EXPECT_NE(image.At(r.left + 2, r.top), crLight) << r.left << "," << r.top;
    // Semibold: the same word needs more ink in the focus headers.
    const int nNormal = Count(image, crInk, Cell(0, 1));
    EXPECT_GT(nNormal, 0);
    EXPECT_GT(Count(image, crInk, Cell(0, 2)), nNormal);
    EXPECT_GT(Count(image, crInk, Cell(2, 0)), Count(image, crInk, Cell(1, 0)));

    // Moving the focus gives the old headers their raised look back.
    m_grid.SetFocusCell(3, 1);
    const AFX_RENDERED_WINDOW after = Render();
    EXPECT_EQ(after.At(Cell(0, 2).left + 2, Cell(0, 2).top), crLight);
    EXPECT_NE(after.At(Cell(0, 1).left + 2, Cell(0, 1).top), crLight);
}

TEST_F(GridPaintTest, TheFocusCellIsFramedAndNeverHighlightedWhileSelectedCellsAre)
{
    Make(5, 4);
    m_grid.SetSelectedRange(1, 1, 2, 2);
    m_grid.SetFocusCell(1, 1);
    const AFX_RENDERED_WINDOW image = Render();
    const COLORREF crHighlight = GetSysColor(COLOR_HIGHLIGHT);

    const CRect focus = Cell(1, 1);
    EXPECT_EQ(image.At(focus.left, focus.top + 5), RGB(0, 0, 0));
    EXPECT_EQ(image.At(focus.left + 5, focus.top), RGB(0, 0, 0));
    EXPECT_EQ(Count(image, crHighlight, focus), 0);
    EXPECT_EQ(image.At(focus.left + 3, focus.top + 3), m_grid.GetTextBkColour());

    for (const CRect& r : {Cell(1, 2), Cell(2, 1), Cell(2, 2)})
        EXPECT_EQ(image.At(r.left + 3, r.top + 3), crHighlight) << r.left << "," << r.top;
    for (const CRect& r : {Cell(3, 1), Cell(1, 3)})
        EXPECT_EQ(image.At(r.left + 3, r.top + 3), m_grid.GetTextBkColour()) << r.left << "," << r.top;
    // Grid lines close every scrolling cell.
    EXPECT_EQ(image.At(Cell(3, 3).right, Cell(3, 3).top + 5), m_grid.GetGridColour());
}

TEST_F(GridPaintTest, SelectAllShowsEveryScrollingCellSelected)
{
    Make(4, 3);
    m_grid.SelectAllCells();
    const AFX_RENDERED_WINDOW image = Render();
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 3; ++c)
            EXPECT_EQ(image.At(Cell(r, c).left + 3, Cell(r, c).top + 3), GetSysColor(COLOR_HIGHLIGHT))
                << r << c;
    EXPECT_NE(image.At(Cell(0, 1).left + 3, Cell(0, 1).top + 3), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(GridPaintTest, StripesColourOnlyWhiteCellsOfEvenRowsWhenTheBrowserAsksForThem)
{
    const std::string folder = tarvik::test::SettingsFolder();
    {
        std::ifstream in(TARVIK_PROGRAM_RESOURCE_DIR "/../../share/preference.xml", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(tarvik::test::WriteFile(folder + "/preference.xml", text.str()));
    }
    APreferenceStore store{CString(folder.c_str())};
    ASSERT_TRUE(store.IsLoaded());
    m_app.SetPreferenceStore(&store);
    store.GetSettings().m_sNoRowColor = "0";
    store.GetSettings().m_sRowColor.Format("%lu", static_cast<unsigned long>(kStripe));
    m_grid.SetTextBkColour(RGB(255, 255, 255));

    Make(6, 3);
    m_grid.SetItemBkColour(4, 2, kOwnColour);
    AFX_RENDERED_WINDOW image = Render();
    struct Case
    {
        int row, col;
        COLORREF expected;
    } cases[] = {{2, 1, kStripe},
                 {4, 1, kStripe},
                 {2, 2, kStripe},
                 {1, 1, RGB(255, 255, 255)},
                 {3, 2, RGB(255, 255, 255)},
                 {5, 1, RGB(255, 255, 255)},
                 {4, 2, kOwnColour}};
    for (const Case& c : cases)
        EXPECT_EQ(image.At(Cell(c.row, c.col).left + 3, Cell(c.row, c.col).top + 3), c.expected)
            << "row " << c.row << " col " << c.col;

    store.GetSettings().m_sNoRowColor = "1";
    image = Render();
    EXPECT_EQ(image.At(Cell(2, 1).left + 3, Cell(2, 1).top + 3), RGB(255, 255, 255));
    m_app.SetPreferenceStore(nullptr);
}

TEST_F(GridPaintTest, CheckMarksImagesAndTheSortMarkAreDrawnInPlace)
{
    Make(5, 4);
    m_grid.SetRowHeight(2, 24);
    CImageList images;
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
    AddSolidImage(images, kImageColour);
    m_grid.SetImageList(&images);
    m_grid.SetItemImage(3, 2, 0);
    m_grid.SetItemText(3, 2, "text");

    AGridItem item;
    item.mask = GVIF_TEXT;
    item.row = 2;
    item.nEditorKind = GVET_CHECKBOX;
    for (const auto& [col, text] : {std::pair<int, const char*>{1, " 1 "}, {2, "0"}, {3, "11"}})
    {
        item.col = col;
        item.szText = text;
        ASSERT_TRUE(m_grid.SetItem(&item));
    }
    m_grid.SetSortColumn(2, TRUE);
    AFX_RENDERED_WINDOW image = Render();

    // The check mark is centred: ink in its middle only when the trimmed text is "1".
    auto centre = [&](int col)
    { return image.At(Cell(2, col).CenterPoint().x, Cell(2, col).CenterPoint().y); };
    EXPECT_EQ(centre(1), kCheckInk);
    EXPECT_NE(centre(2), kCheckInk);
    EXPECT_NE(centre(3), kCheckInk);
    EXPECT_GT(Count(image, kCheckInk, Cell(2, 2)), 40); // the box itself

    // The image sits at the left of the text, after the margin.
    const CRect withImage = Cell(3, 2);
    EXPECT_EQ(Count(image, kImageColour, withImage), 16 * 16);
    EXPECT_EQ(image.At(withImage.left + m_grid.m_nMargin + 1, withImage.top + 1), kImageColour);
    EXPECT_EQ(Count(image, kImageColour, Cell(3, 1)), 0);

    // The sort mark is in the header of the sort column only, and flips with the direction.
    EXPECT_GT(Count(image, kSortInk, Cell(0, 2)), 10);
    EXPECT_EQ(Count(image, kSortInk, Cell(0, 1)) + Count(image, kSortInk, Cell(0, 3)), 0);
    const CRect header = Cell(0, 2);
    const int x = header.left + 1 + m_grid.m_nMargin;
    const int yTop = header.top + 1 + (header.Height() - 2 - 7) / 2;
    const int inkTopAscending = image.Count(kSortInk, x, yTop + 1, x + 8, yTop + 2);
    m_grid.SetSortColumn(2, FALSE);
    image = Render();
    EXPECT_LT(inkTopAscending, image.Count(kSortInk, x, yTop + 1, x + 8, yTop + 2));
}

TEST_F(GridPaintTest, RowsOfHeightZeroAreNotPaintedInAutoFilterMode)
{
    Make(6, 3);
    m_grid.SetRowHeight(3, 0);
    m_grid.SetAutoFilter(TRUE);
    m_grid.ClearPainted();
    Render();
    for (const AGridCellId& cell : m_grid.painted)
        EXPECT_NE(cell.row, 3);
    EXPECT_EQ(m_grid.refused, 2); // the two cells of row 3 were asked and painted nothing

    m_grid.SetAutoFilter(FALSE);
    m_grid.ClearPainted();
    Render();
    EXPECT_EQ(m_grid.refused, 0);
}

TEST_F(GridPaintTest, PaintingTouchesOnlyTheVisibleCellsOfAMillionRows)
{
    Make(2, 1, 1, 0);
    m_grid.SetRowCount(1000001);
    m_grid.SetRowHeight(1, m_grid.GetDefaultRowHeight());
    m_grid.SetRedraw(TRUE, TRUE);
    CRect rectClient;
    m_grid.GetClientRect(&rectClient);
    const int nRowsShown =
        (rectClient.Height() - kRowHeight + m_grid.GetDefaultRowHeight() - 1) / m_grid.GetDefaultRowHeight();
    const int nColsShown = 1;

    m_grid.ClearPainted();
    Render();
    EXPECT_EQ(static_cast<int>(m_grid.painted.size()), nRowsShown * nColsShown);

    m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    m_grid.ClearPainted();
    Render();
    ASSERT_FALSE(m_grid.painted.empty());
    EXPECT_EQ(m_grid.painted.back().row, 1000000);
    EXPECT_LE(static_cast<int>(m_grid.painted.size()), (nRowsShown + 1) * nColsShown);
}

TEST_F(GridPaintTest, CellRectanglesAndHitTestsFollowTheScrollPosition)
{
    Make(30, 10);
    EXPECT_EQ(Cell(0, 0), CRect(0, 0, kColumnWidth - 1, kRowHeight - 1));
    EXPECT_EQ(Cell(2, 3), CRect(3 * kColumnWidth, 2 * kRowHeight, 4 * kColumnWidth - 1, 3 * kRowHeight - 1));

    struct Case
    {
        int x, y;
        BOOL bAllowFixed;
        int row, col;
    } cases[] = {{5, 5, TRUE, 0, 0},    {5, 5, FALSE, -1, -1}, {70, 45, TRUE, 2, 1},
                 {-1, 45, TRUE, 2, -1}, {70, -3, TRUE, -1, 1}, {61 + 60 * 9, 45, TRUE, 2, -1}};
    for (const Case& c : cases)
    {
        const AGridCellId cell = m_grid.GetCellFromPt(c.x, c.y, c.bAllowFixed);
        EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(cell.col, c.col) << c.x << "," << c.y;
    }

    VScroll(SB_LINEDOWN);
    HScroll(SB_LINERIGHT);
    EXPECT_EQ(m_grid.GetTopLeftNonFixedCell(), AGridCellId(2, 2));
    CRect rect;
    EXPECT_FALSE(m_grid.GetCellRect(1, 1, &rect)); // scrolled away
    EXPECT_FALSE(m_grid.IsCellVisible(1, 5));
    EXPECT_EQ(Cell(2, 2), CRect(kColumnWidth, kRowHeight, 2 * kColumnWidth - 1, 2 * kRowHeight - 1));
    EXPECT_EQ(Cell(0, 2).left, kColumnWidth); // headers scroll with their columns
    EXPECT_EQ(m_grid.GetCellFromPt(kColumnWidth + 1, kRowHeight + 1), AGridCellId(2, 2));
    EXPECT_TRUE(m_grid.IsCellVisible(2, 2));
    EXPECT_FALSE(m_grid.IsCellVisible(25, 2)); // below the window
}
