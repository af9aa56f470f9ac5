// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CPoint, CSize, CRect and the Win32 rectangle functions: exclusive right/bottom edges,
// the empty-rectangle rules of intersection and union, and the MFC operator meanings.
#include "core/CRect.h"

#include <gtest/gtest.h>

namespace
{
// One row for a function that combines two rectangles: the two inputs, the BOOL it returns and the
// rectangle it leaves in the result.
struct RectCase
{
    const char* id;
    CRect a;
    CRect b;
    BOOL expectedResult;
    CRect expected;
};
} // namespace

// Found by argument lookup in the global namespace, where CRect lives.
static std::ostream& operator<<(std::ostream& os, const CRect& r)
{
    return os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}

TEST(GeometryTest, IntersectRectGivesCommonPartOrNullRect)
{
    const RectCase cases[] = {
        {"overlap", CRect(0, 0, 10, 10), CRect(5, 5, 20, 20), TRUE, CRect(5, 5, 10, 10)},
        {"touching edges", CRect(0, 0, 10, 10), CRect(10, 0, 20, 10), FALSE, CRect(0, 0, 0, 0)},
        {"disjoint", CRect(0, 0, 10, 10), CRect(30, 30, 40, 40), FALSE, CRect(0, 0, 0, 0)},
        {"inside", CRect(0, 0, 10, 10), CRect(2, 3, 4, 5), TRUE, CRect(2, 3, 4, 5)},
        {"empty source", CRect(5, 5, 5, 20), CRect(0, 0, 10, 10), FALSE, CRect(0, 0, 0, 0)},
        {"inverted source", CRect(10, 10, 0, 0), CRect(0, 0, 10, 10), FALSE, CRect(0, 0, 0, 0)},
    };
    for (const RectCase& c : cases)
    {
        // The result starts with values no case expects, so a call that failed without setting it
        // to (0,0,0,0) would be noticed.
        CRect r(99, 99, 99, 99);
        EXPECT_EQ(r.IntersectRect(c.a, c.b), c.expectedResult) << c.id;
        EXPECT_TRUE(r == c.expected) << c.id << " got " << r;
        // The operator has no BOOL to return, so an empty intersection shows only as the null
        // rectangle.
        EXPECT_TRUE((c.a & c.b) == c.expected) << c.id;
    }
}

TEST(GeometryTest, UnionRectIgnoresEmptyRectangles)
{
    // An empty rectangle adds nothing wherever it lies: the one at (100,100) does not stretch the
    // union beyond (1,2,3,4).
    const RectCase cases[] = {
        {"two rects", CRect(0, 0, 10, 10), CRect(20, 5, 30, 40), TRUE, CRect(0, 0, 30, 40)},
        {"first empty", CRect(100, 100, 100, 200), CRect(1, 2, 3, 4), TRUE, CRect(1, 2, 3, 4)},
        {"second empty", CRect(1, 2, 3, 4), CRect(), TRUE, CRect(1, 2, 3, 4)},
        {"both empty", CRect(5, 5, 5, 5), CRect(7, 7, 1, 1), FALSE, CRect(0, 0, 0, 0)},
    };
    for (const RectCase& c : cases)
    {
        CRect r;
        EXPECT_EQ(r.UnionRect(c.a, c.b), c.expectedResult) << c.id;
        EXPECT_TRUE(r == c.expected) << c.id << " got " << r;
    }
}

TEST(GeometryTest, SubtractRectOnlyCutsAWholeSide)
{
    // The result must be a single rectangle, so a cut counts only where b spans the full width or
    // height of a. The hole in the middle would leave a frame, and a comes back whole.
    const RectCase cases[] = {
        {"top strip", CRect(0, 0, 10, 10), CRect(-5, -5, 15, 3), TRUE, CRect(0, 3, 10, 10)},
        {"right strip", CRect(0, 0, 10, 10), CRect(6, -1, 20, 11), TRUE, CRect(0, 0, 6, 10)},
        {"hole in the middle", CRect(0, 0, 10, 10), CRect(3, 3, 6, 6), TRUE, CRect(0, 0, 10, 10)},
        {"covered", CRect(0, 0, 10, 10), CRect(-1, -1, 11, 11), FALSE, CRect(0, 0, 0, 0)},
    };
    for (const RectCase& c : cases)
    {
        CRect r;
        EXPECT_EQ(r.SubtractRect(c.a, c.b), c.expectedResult) << c.id;
        EXPECT_TRUE(r == c.expected) << c.id << " got " << r;
    }
}

TEST(GeometryTest, RightAndBottomEdgesAreOutside)
{
    const CRect r(10, 20, 30, 40);
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_TRUE(r.PtInRect(CPoint(29, 39)));
    // The right edge is 30, so x = 29 is the last column inside. This is also why the width is
    // simply 30 - 10 = 20.
    EXPECT_FALSE(r.PtInRect(CPoint(30, 39)));
    EXPECT_FALSE(r.PtInRect(CPoint(29, 40)));
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 20);
    EXPECT_TRUE(r.CenterPoint() == CPoint(20, 30));
    EXPECT_TRUE(CRect(0, 0, 0, 5).IsRectEmpty());
    // Empty means no area, while null means all four values are zero. A width of 0 with a bottom
    // of 5 is the first but not the second.
    EXPECT_FALSE(CRect(0, 0, 0, 5).IsRectNull());
    EXPECT_TRUE(CRect().IsRectNull());
}

TEST(GeometryTest, CornersAreAssignableAndOperatorsKeepMfcMeaning)
{
    CRect r(0, 0, 10, 10);
    // BottomRight and TopLeft give access to the rectangle's own corners, so assigning to them or
    // moving them changes r itself.
    r.BottomRight() = CPoint(50, 60);
    r.TopLeft().Offset(5, 5);
    EXPECT_TRUE(r == CRect(5, 5, 50, 60));

    r += CPoint(1, 2); // a point moves
    EXPECT_TRUE(r == CRect(6, 7, 51, 62));
    r -= CSize(6, 7);
    EXPECT_TRUE(r == CRect(0, 0, 45, 55));
    const CRect border(1, 2, 3, 4);
    // Each edge moves outwards by its own amount: 0 - 1, 0 - 2, 45 + 3 and 55 + 4.
    r += &border; // a rectangle inflates edge by edge
    EXPECT_TRUE(r == CRect(-1, -2, 48, 59));
    r.DeflateRect(&border);
    EXPECT_TRUE(r == CRect(0, 0, 45, 55));
    r.InflateRect(2, 3);
    EXPECT_TRUE(r == CRect(-2, -3, 47, 58));

    CRect inverted(10, 20, 0, 5);
    // Each axis is swapped on its own if its edges are reversed, here both.
    inverted.NormalizeRect();
    EXPECT_TRUE(inverted == CRect(0, 5, 10, 20));
    // Moving keeps the size of 10 by 15, so the far corner becomes (110,215).
    inverted.MoveToXY(100, 200);
    EXPECT_TRUE(inverted == CRect(100, 200, 110, 215));

    const CSize distance = CPoint(10, 4) - CPoint(3, 9);
    EXPECT_TRUE(distance == CSize(7, -5));
    EXPECT_TRUE(CPoint(1, 1) + CSize(2, 3) == CPoint(3, 4));
    EXPECT_TRUE(CSize(2, 3) + CPoint(1, 1) == CPoint(3, 4));
    EXPECT_TRUE(-CPoint(1, -2) == CPoint(-1, 2));
}

TEST(GeometryTest, PackedMessageCoordinatesAreSigned)
{
    // As a WORD, -5 is stored as 65531. The point must read each half as a signed 16-bit number to
    // get -5 back.
    const LPARAM packed = MAKELPARAM(static_cast<WORD>(-5), 300);
    const CPoint pt(packed);
    EXPECT_EQ(pt.x, -5);
    EXPECT_EQ(pt.y, 300);
    const CSize size(static_cast<DWORD>(MAKELONG(640, static_cast<WORD>(-1))));
    EXPECT_EQ(size.cx, 640);
    EXPECT_EQ(size.cy, -1);
}
