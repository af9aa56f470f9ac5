// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of painting windows: WM_PAINT handlers drawing through CPaintDC into the backing image
// (clipped to the update region, background erased with the class brush), CClientDC drawing
// outside paint messages, and the picture a test reads back.
#include "WindowTestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CFont.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/CWindowDC.h"
#include "ui/SystemMetrics.h"

namespace
{
// Paints small windows and checks the result pixel by pixel. CPictureWnd draws a known picture
// from its WM_PAINT handler; a test creates it, calls AfxRenderWindow to get the window's current
// image, and compares single pixels or counts of one colour in a rectangle. Drawing done outside a
// paint stays in that image until a later paint covers it, so several tests validate the window
// before rendering again. The four colours are far apart, so a pixel shows which drawing step it
// came from.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// A window that paints a line, text and a bitmap blitted from a memory DC, and records what
// each paint was asked to do.
class CPictureWnd : public CRecorderWnd
{
public:
    int paints = 0;
    CRect lastPaint;
    BOOL lastErase = FALSE;

    afx_msg void OnPaint()
    {
        // Constructing the CPaintDC begins the paint and its destructor ends it, which also clears
        // the update region. Without it the window would stay invalid and be asked to paint again.
        CPaintDC dc(this);
        ++paints;
        lastPaint = dc.m_ps.rcPaint;
        lastErase = dc.m_ps.fErase;
        CPen pen(PS_SOLID, 1, kBlack);
        CPen* oldPen = dc.SelectObject(&pen);
        // LineTo leaves out its end point, so this colours x 10 to 109 on row 10, 100 pixels.
        dc.MoveTo(10, 10);
        dc.LineTo(110, 10);
        // The old pen goes back in before the local one is destroyed, since a GDI object must not
        // be deleted while a DC has it selected. The font and the bitmap below follow the same
        // rule.
        dc.SelectObject(oldPen);

        CFont font;
        // The size is in tenths of a point, so 120 is 12 points.
        font.CreatePointFont(120, "Arial");
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetTextColor(kBlack);
        // Keeps TextOut from filling the box behind the letters with the background colour.
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(10, 30, "Hello");
        dc.SelectObject(oldFont);

        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap bitmap;
        // Made from the paint DC, not from the memory DC: a new memory DC holds a monochrome
        // bitmap, and one compatible with it could not hold red.
        bitmap.CreateCompatibleBitmap(&dc, 20, 20);
        CBitmap* oldBitmap = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 20, 20, kRed);
        dc.BitBlt(150, 40, 20, 20, &memory, 0, 0, SRCCOPY);
        // The bitmap is declared after the memory DC and so destroyed before it, which means it
        // has to be deselected here.
        memory.SelectObject(oldBitmap);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPictureWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

int countIn(const AFX_RENDERED_WINDOW& image, COLORREF c, const CRect& r)
{
    // Right and bottom are exclusive, as in CRect: (10, 10, 110, 11) is one row of 100 pixels.
    return image.Count(c, r.left, r.top, r.right, r.bottom);
}
} // namespace

class CPaintDCTest : public UiTest
{
protected:
    // A visible top-level window of class background COLOR_WINDOW (white).
    void create(CPictureWnd& wnd)
    {
        // A system colour given as a class brush is its index plus one, so that index 0 is not
        // taken for a null brush.
        LPCTSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, (HBRUSH)(COLOR_WINDOW + 1));
        ASSERT_TRUE(
            wnd.CreateEx(0, cls, "Picture", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    }
};

TEST_F(CPaintDCTest, PaintHandlerDrawsLineTextAndBlittedBitmap)
{
    CPictureWnd wnd;
    create(wnd);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    ASSERT_EQ(image.cx, 200);
    ASSERT_EQ(image.cy, 100);
    // At least one paint, not exactly one: how often the window paints while it is created and
    // shown is left open.
    EXPECT_GE(wnd.paints, 1);
    EXPECT_TRUE(wnd.lastErase == FALSE) << "the class brush erased the background";

    EXPECT_EQ(countIn(image, kBlack, CRect(10, 10, 110, 11)), 100) << "the line leaves out its last pixel";
    EXPECT_EQ(image.At(110, 10), kWhite);
    EXPECT_EQ(countIn(image, kRed, CRect(150, 40, 170, 60)), 400);
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 200, 100)), 400) << "nothing red outside the blit";
    const CRect text(10, 30, 80, 55);
    // Counts whatever is not white, so the grey pixels of smoothed letters are included and the
    // check does not depend on exact glyph shapes.
    const int ink = text.Width() * text.Height() - countIn(image, kWhite, text);
    EXPECT_GT(ink, 40) << "the text left its pixels";
    EXPECT_EQ(countIn(image, kWhite, CRect(80, 20, 140, 60)), 60 * 40) << "and nothing right of it";
    EXPECT_EQ(countIn(image, kWhite, CRect(0, 70, 200, 100)), 200 * 30) << "the rest is the class background";
}

TEST_F(CPaintDCTest, PaintIsClippedToTheInvalidatedArea)
{
    CPictureWnd wnd;
    create(wnd);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));

    // Draw over the window outside a paint, then invalidate only a part: the paint restores that
    // part and leaves the rest of what the client DC drew.
    {
        // The blue covers the whole client area, so what the next paint restores and what it
        // leaves alone can be told apart.
        CClientDC dc(&wnd);
        dc.FillSolidRect(0, 0, 200, 100, kBlue);
    }
    // A 40 by 40 square that holds the whole red bitmap with a margin of 10 but touches neither
    // the line at y 10 nor the text.
    const CRect part(140, 30, 180, 70);
    wnd.InvalidateRect(&part);
    // Paints at once, without waiting for the message loop, so the recorded rectangle can be
    // checked on the next line.
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.lastPaint, part);
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    EXPECT_EQ(countIn(image, kRed, CRect(150, 40, 170, 60)), 400);
    EXPECT_EQ(image.At(145, 35), kWhite) << "erased inside the update region";
    EXPECT_EQ(image.At(20, 10), kBlue) << "the line outside the update region was not drawn again";
    EXPECT_EQ(image.At(5, 90), kBlue);
}

TEST_F(CPaintDCTest, ValidatedWindowIsNotPaintedAgain)
{
    CPictureWnd wnd;
    create(wnd);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    const int paints = wnd.paints;
    wnd.Invalidate();
    // Null validates the whole client area, so UpdateWindow finds nothing to do and sends no
    // WM_PAINT.
    wnd.ValidateRect(nullptr);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, paints);
    CRect update;
    EXPECT_FALSE(wnd.GetUpdateRect(&update));

    wnd.SetRedraw(FALSE);
    wnd.Invalidate();
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, paints) << "no painting while redraw is off";
    wnd.SetRedraw(TRUE);
    wnd.UpdateWindow();
    // Exactly one paint follows once redraw is back on, with no further Invalidate: the change is
    // held back, not lost.
    EXPECT_EQ(wnd.paints, paints + 1);
}

TEST_F(CPaintDCTest, ChildWindowsAppearInTheParentsPicture)
{
    CPictureWnd parent;
    create(parent);
    CPictureWnd child;
    LPCTSTR cls = AfxRegisterWndClass(0, nullptr, (HBRUSH)(COLOR_BTNFACE + 1));
    ASSERT_TRUE(child.CreateEx(WS_EX_CLIENTEDGE, cls, "", WS_CHILD | WS_VISIBLE, 20, 50, 60, 40,
                               parent.m_hWnd, nullptr));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&parent, image));
    // The child sits at 20,50 and its client edge is 2 pixels wide, so its client origin is 22,52
    // in the parent's picture.
    EXPECT_EQ(image.At(22 + 5, 52 + 20), GetSysColor(COLOR_BTNFACE)) << "the child's client background";
    EXPECT_EQ(image.At(20, 50), GetSysColor(COLOR_3DSHADOW)) << "the child's sunken edge";
    EXPECT_EQ(image.At(22 + 10, 52 + 10), kBlack) << "the child's own line, in its client coordinates";
}

// Every pixel of a child's frame: the sunken edge's two rings (shadow and dark shadow above and
// left, highlight and light below and right, the corners as Windows draws them) and a border.
TEST_F(CPaintDCTest, FrameEdgesColourEveryPixelOfTheirRings)
{
    CPictureWnd parent;
    create(parent);
    LPCTSTR cls = AfxRegisterWndClass(0, nullptr, (HBRUSH)(COLOR_BTNFACE + 1));
    CWnd sunken, bordered;
    ASSERT_TRUE(sunken.CreateEx(WS_EX_CLIENTEDGE, cls, "", WS_CHILD | WS_VISIBLE, 20, 50, 30, 20,
                                parent.m_hWnd, nullptr));
    ASSERT_TRUE(bordered.CreateEx(0, cls, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 120, 60, 7, 5, parent.m_hWnd,
                                  nullptr));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&parent, image));
    // One ring in the rectangle r (inclusive right and bottom).
    auto expectRing = [&](const char* id, const CRect& r, COLORREF crTopLeft, COLORREF crBottomRight)
    {
        // The two loops overlap at the corners. Top right and bottom left belong to the bottom and
        // right colour, so the top row and the left column change colour at their last pixel.
        for (int x = r.left; x <= r.right; ++x)
        {
            EXPECT_EQ(image.At(x, r.top), x < r.right ? crTopLeft : crBottomRight) << id << " top x=" << x;
            EXPECT_EQ(image.At(x, r.bottom), crBottomRight) << id << " bottom x=" << x;
        }
        for (int y = r.top; y <= r.bottom; ++y)
        {
            EXPECT_EQ(image.At(r.left, y), y < r.bottom ? crTopLeft : crBottomRight) << id << " left y=" << y;
            EXPECT_EQ(image.At(r.right, y), crBottomRight) << id << " right y=" << y;
        }
    };
    // The window is 30 by 20 at 20,50, so its last column is 49 and its last row 69; the inner
    // ring lies one pixel further in on each side.
    expectRing("outer", CRect(20, 50, 49, 69), GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
    expectRing("inner", CRect(21, 51, 48, 68), GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(image.At(22, 52), GetSysColor(COLOR_BTNFACE)) << "the client area starts inside the rings";
    // 7 by 5 pixels at 120,60 end at 126,64. A plain border has one colour, so both arguments are
    // the same.
    expectRing("border", CRect(120, 60, 126, 64), GetSysColor(COLOR_WINDOWFRAME),
               GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(image.At(121, 61), GetSysColor(COLOR_BTNFACE));
}

// A child made with WS_EX_TRANSPARENT and no background shows the parent where it paints nothing.
TEST_F(CPaintDCTest, TransparentChildShowsTheParentWhereItPaintsNothing)
{
    CPictureWnd parent;
    create(parent);
    CPictureWnd child;
    // No brush is given to the class, so nothing erases the child's background before it paints.
    ASSERT_TRUE(child.CreateEx(WS_EX_TRANSPARENT, AfxRegisterWndClass(CS_SAVEBITS), "", WS_CHILD | WS_VISIBLE,
                               140, 30, 40, 40, parent.m_hWnd, nullptr));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&parent, image));
    // Client point 15,15 of the child is 155,45 in the parent, inside the parent's red square. The
    // child's own bitmap starts at x 150, far outside its 40 pixels of width, so this red cannot
    // be its own.
    EXPECT_EQ(image.At(140 + 15, 30 + 15), kRed) << "the parent's bitmap beneath the child";
    EXPECT_EQ(image.At(140 + 35, 30 + 5), kWhite) << "the parent's background";
}

TEST_F(CPaintDCTest, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip)
{
    CPictureWnd wnd;
    create(wnd);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    wnd.ScrollWindow(0, 20);
    CRect update;
    ASSERT_TRUE(wnd.GetUpdateRect(&update));
    // Moving the picture down by 20 uncovers the top 20 rows over the full width, and just those
    // become invalid.
    EXPECT_EQ(update, CRect(0, 0, 200, 20));
    // Paint nothing more: look at the moved pixels alone.
    wnd.ValidateRect(nullptr);
    ASSERT_TRUE(AfxRenderWindow(&wnd, image));
    // The red square moved from rows 40 to 59 to rows 60 to 79 with no pixel lost.
    EXPECT_EQ(countIn(image, kRed, CRect(150, 60, 170, 80)), 400);
    EXPECT_EQ(countIn(image, kBlack, CRect(10, 30, 110, 31)), 100) << "the line moved down by 20";
}

TEST_F(CPaintDCTest, RenderToBitmapGivesA32BitBitmapOfTheClientArea)
{
    CPictureWnd wnd;
    create(wnd);
    CBitmap bitmap;
    ASSERT_TRUE(AfxRenderWindowToBitmap(&wnd, bitmap));
    BITMAP info = {};
    ASSERT_TRUE(bitmap.GetObject(sizeof info, &info));
    EXPECT_EQ(info.bmWidth, 200);
    EXPECT_EQ(info.bmHeight, 100);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    // 155,45 lies in the blitted square and 50,10 on the line, so the bitmap has the client area's
    // origin and orientation.
    EXPECT_EQ(dc.GetPixel(155, 45), kRed);
    EXPECT_EQ(dc.GetPixel(50, 10), kBlack);
    dc.SelectObject(old);
}

TEST_F(CPaintDCTest, WindowDCReachesTheBorderAndClientDCDoesNot)
{
    CPictureWnd parent;
    create(parent);
    CRecorderWnd child;
    ASSERT_TRUE(child.CreateChild(&parent, CRect(20, 20, 80, 60), 4, WS_VISIBLE | WS_BORDER));
    AFX_RENDERED_WINDOW image;
    // FALSE gives the whole window with its frame, so 0,0 is the border's corner. Rendering now
    // also keeps a pending frame paint from covering the blue drawn next.
    ASSERT_TRUE(AfxRenderWindow(&child, image, FALSE)); // the frame is drawn (WM_NCPAINT) first
    EXPECT_EQ(image.At(0, 0), GetSysColor(COLOR_WINDOWFRAME));
    {
        CWindowDC dc(&child);
        // The window DC starts at the window's corner, so 60 by 40 covers the border as well as
        // the client area.
        dc.FillSolidRect(0, 0, 60, 40, kBlue);
    }
    {
        CClientDC dc(&child);
        // Reaches past the client area on all four sides, so clipping alone decides where the red
        // ends.
        dc.FillSolidRect(-5, -5, 100, 100, kRed);
    }
    // Without this the next render would paint the child and could cover what was just drawn.
    child.ValidateRect(nullptr);
    ASSERT_TRUE(AfxRenderWindow(&child, image, FALSE));
    EXPECT_EQ(image.cx, 60);
    EXPECT_EQ(image.At(0, 0), kBlue) << "the border, drawn through the window DC";
    EXPECT_EQ(image.At(59, 39), kBlue);
    // A border of one pixel on each side leaves 58 by 38 of the 60 by 40 window.
    EXPECT_EQ(countIn(image, kRed, CRect(0, 0, 60, 40)), 58 * 38)
        << "the client DC stays inside the client area";
}

// A control made at size 0 (a view not laid out yet) measured every text as empty: its window
// DC could not be opened, so it sized itself to nothing.
TEST_F(CPaintDCTest, ClientDCOfAWindowOfSizeZeroMeasuresTextAndDrawsNothing)
{
    CPictureWnd parent;
    create(parent);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(90, "Arial"));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CFont* pOld = memory.SelectObject(&font);
    // A memory DC has no window behind it, so its measurements serve as the reference for the
    // window DCs below.
    const CSize want = memory.GetTextExtent("Lindgren & Daughters");
    TEXTMETRIC wantMetrics = {};
    ASSERT_TRUE(memory.GetTextMetrics(&wantMetrics));
    memory.SelectObject(pOld);
    // A reference of zero width would let an empty measurement pass as correct.
    ASSERT_GT(want.cx, 0);

    struct Case
    {
        const char* id;
        CRect rect;
    };
    // The last row is 2 by 2 pixels: the border takes one on each side and the client area is left
    // with 0 by 0, though the window itself has a size.
    for (const Case& c : {Case{"no area", CRect(0, 0, 0, 0)}, Case{"no width", CRect(5, 5, 5, 40)},
                          Case{"border only", CRect(5, 5, 7, 7)}})
    {
        SCOPED_TRACE(c.id);
        CRecorderWnd child;
        ASSERT_TRUE(child.CreateChild(&parent, c.rect, 7, WS_VISIBLE | WS_BORDER));
        {
            CClientDC dc(&child);
            ASSERT_NE(dc.GetSafeHdc(), nullptr);
            EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), memory.GetDeviceCaps(LOGPIXELSY));
            CFont* pOldFont = dc.SelectObject(&font);
            EXPECT_EQ(dc.GetTextExtent("Lindgren & Daughters"), want);
            TEXTMETRIC tm = {};
            EXPECT_TRUE(dc.GetTextMetrics(&tm));
            EXPECT_EQ(tm.tmHeight, wantMetrics.tmHeight);
            CRect clip;
            // NULLREGION means the clip region is empty: the DC can measure, but no pixel can be
            // reached through it.
            EXPECT_EQ(dc.GetClipBox(&clip), NULLREGION);
            dc.FillSolidRect(-5, -5, 100, 100, kRed); // lands nowhere
            dc.SelectObject(pOldFont);
        }
        // Grown, the window shows no trace of what the empty DC was asked to draw.
        child.MoveWindow(5, 5, 40, 30);
        AFX_RENDERED_WINDOW image;
        ASSERT_TRUE(AfxRenderWindow(&child, image, FALSE));
        // The window is now 40 by 30 with a real client area, so red kept from the earlier fill
        // would be counted here.
        EXPECT_EQ(countIn(image, kRed, CRect(0, 0, image.cx, image.cy)), 0);
        child.DestroyWindow();
    }
}
