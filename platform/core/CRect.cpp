// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the Win32 rectangle functions and the CRect members that are not inline.
#include "core/CRect.h"

#include <algorithm>
#include <utility>

// Implements rectangle arithmetic on plain edge coordinates, first as free functions on RECT
// pointers, then as CRect members that move their own edges. IntersectRect, UnionRect and
// SubtractRect rely on IsRectEmpty to decide what counts as a result. They finish reading the
// sources before writing the destination, so it may be one of the sources, as CRect's &= and |=
// require.
BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    if (!lprc)
        return FALSE;
    lprc->left = xLeft;
    lprc->top = yTop;
    lprc->right = xRight;
    lprc->bottom = yBottom;
    return TRUE;
}

BOOL SetRectEmpty(LPRECT lprc)
{
    return SetRect(lprc, 0, 0, 0, 0);
}

BOOL CopyRect(LPRECT lprcDst, const RECT* lprcSrc)
{
    if (!lprcDst || !lprcSrc)
        return FALSE;
    *lprcDst = *lprcSrc;
    return TRUE;
}

BOOL InflateRect(LPRECT lprc, int dx, int dy)
{
    if (!lprc)
        return FALSE;
    // Nothing stops the edges from crossing: (0,0,10,10) with dx = dy = -6 becomes (6,6,4,4),
    // which IsRectEmpty reports as empty.
    lprc->left -= dx;
    lprc->top -= dy;
    lprc->right += dx;
    lprc->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(LPRECT lprc, int dx, int dy)
{
    if (!lprc)
        return FALSE;
    lprc->left += dx;
    lprc->right += dx;
    lprc->top += dy;
    lprc->bottom += dy;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* lprc)
{
    // A null pointer counts as empty, so here it gives TRUE.
    return !lprc || lprc->right <= lprc->left || lprc->bottom <= lprc->top;
}

BOOL EqualRect(const RECT* a, const RECT* b)
{
    if (!a || !b)
        return FALSE;
    // Compares coordinates, not areas: two empty rectangles at different positions are unequal.
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* lprc, POINT pt)
{
    return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL IntersectRect(LPRECT lprcDst, const RECT* a, const RECT* b)
{
    if (!lprcDst || !a || !b)
        return FALSE;
    RECT r;
    r.left = std::max(a->left, b->left);
    r.top = std::max(a->top, b->top);
    r.right = std::min(a->right, b->right);
    r.bottom = std::min(a->bottom, b->bottom);
    // Rectangles that only touch have no common part: x ranges 0-10 and 10-20 give left = right =
    // 10.
    if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&r))
    {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    *lprcDst = r;
    return TRUE;
}

BOOL UnionRect(LPRECT lprcDst, const RECT* a, const RECT* b)
{
    if (!lprcDst || !a || !b)
        return FALSE;
    const bool emptyA = IsRectEmpty(a);
    const bool emptyB = IsRectEmpty(b);
    if (emptyA && emptyB)
    {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    // An empty source must not reach the min/max below, where its coordinates would still count:
    // (0,0,0,0) with (50,50,60,60) would give (0,0,60,60).
    if (emptyA)
        *lprcDst = *b;
    else if (emptyB)
        *lprcDst = *a;
    else
    {
        RECT r;
        r.left = std::min(a->left, b->left);
        r.top = std::min(a->top, b->top);
        r.right = std::max(a->right, b->right);
        r.bottom = std::max(a->bottom, b->bottom);
        *lprcDst = r;
    }
    return TRUE;
}

BOOL SubtractRect(LPRECT lprcDst, const RECT* src1, const RECT* src2)
{
    if (!lprcDst || !src1 || !src2)
        return FALSE;
    RECT r = *src1;
    RECT common;
    if (IntersectRect(&common, src1, src2))
    {
        // Example: (0,0,100,50) less (-10,0,30,60) has the common part (0,0,30,50). It spans the
        // full height and starts at the left edge, so the result is (30,0,100,50).
        const bool coversWidth = common.left == src1->left && common.right == src1->right;
        const bool coversHeight = common.top == src1->top && common.bottom == src1->bottom;
        if (coversWidth && coversHeight)
            SetRectEmpty(&r);
        else if (coversWidth)
        {
            // A strip touching neither edge would leave two pieces, which one RECT cannot hold, so
            // r stays whole.
            if (common.top == r.top)
                r.top = common.bottom;
            else if (common.bottom == r.bottom)
                r.bottom = common.top;
        }
        else if (coversHeight)
        {
            if (common.left == r.left)
                r.left = common.right;
            else if (common.right == r.right)
                r.right = common.left;
        }
    }
    *lprcDst = r;
    return !IsRectEmpty(&r);
}

void CRect::InflateRect(LPCRECT lpRect) noexcept
{
    // The edges are passed by value, so lpRect may point to this rectangle itself. Null changes
    // nothing.
    if (lpRect)
        InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

void CRect::InflateRect(int l, int t, int r, int b) noexcept
{
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::DeflateRect(LPCRECT lpRect) noexcept
{
    if (lpRect)
        DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

void CRect::DeflateRect(int l, int t, int r, int b) noexcept
{
    left += l;
    top += t;
    right -= r;
    bottom -= b;
}

void CRect::MoveToX(int x) noexcept
{
    // The right edge goes first because Width() still needs the old left: 10-30 moved to 5 gives
    // right = 25, then left = 5.
    right = x + Width();
    left = x;
}

void CRect::MoveToY(int y) noexcept
{
    bottom = y + Height();
    top = y;
}

void CRect::MoveToXY(int x, int y) noexcept
{
    MoveToX(x);
    MoveToY(y);
}

void CRect::NormalizeRect() noexcept
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void CRect::SwapLeftRight() noexcept
{
    // Unconditional, unlike NormalizeRect: a normal rectangle ends up with a negative Width().
    std::swap(left, right);
}
