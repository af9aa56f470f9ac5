// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphDC, the scaling drawing surface (see CXGraphDC.h).
#include "XGraph/CXGraphDC.h"

#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/WindowFunctions.h"

#include <vector>

// Multiplies chart coordinates by the ratio of target to screen resolution and hands them to the
// CDC operation of the same name; when m_bPrinting is off they go through untouched. The factors
// are computed once, at the first scaling, unless SetScale has supplied them. Results are
// truncated: at 600 dpi against a 96 dpi screen the factor is 6.25 and 10 becomes 62. Drawing
// methods scale their own copies, so callers can go on using their values in screen pixels;
// measuring text with DT_CALCRECT is the exception.
void CXGraphDC::ComputeScale(HDC hTarget)
{
    CWnd* pMain = AfxGetMainWnd();
    const HWND hScreenWnd = pMain ? pMain->GetSafeHwnd() : nullptr;
    const HDC hScreen = ::GetDC(hScreenWnd);
    int screenX = 0;
    int screenY = 0;
    // If no screen surface can be had, both resolutions stay 0 and the tests below leave the
    // factors at 1.
    if (CDC* pScreen = CDC::FromHandle(hScreen))
    {
        screenX = pScreen->GetDeviceCaps(LOGPIXELSX);
        screenY = pScreen->GetDeviceCaps(LOGPIXELSY);
    }
    if (hScreen)
        ::ReleaseDC(hScreenWnd, hScreen);

    // Reset first, so that nothing remains from an earlier target when this one cannot be read.
    m_fScaleX = 1.0f;
    m_fScaleY = 1.0f;
    m_bMonochrome = false;
    if (CDC* pTarget = CDC::FromHandle(hTarget))
    {
        const int targetX = pTarget->GetDeviceCaps(LOGPIXELSX);
        const int targetY = pTarget->GetDeviceCaps(LOGPIXELSY);
        if (screenX > 0 && targetX > 0)
            m_fScaleX = static_cast<float>(targetX) / static_cast<float>(screenX);
        if (screenY > 0 && targetY > 0)
            m_fScaleY = static_cast<float>(targetY) / static_cast<float>(screenY);
        // A device that reports NUMCOLORS -1 has more colours than a palette holds.
        const int nBits = pTarget->GetDeviceCaps(BITSPIXEL) * pTarget->GetDeviceCaps(PLANES);
        const int nColors = pTarget->GetDeviceCaps(NUMCOLORS);
        m_bMonochrome = nBits == 1 || nColors == 1 || nColors == 2;
    }
    // Set even when the target gave nothing, so the fallback factors of 1 stay in use instead of
    // being looked up again at each call.
    m_bScaleComputed = true;
}

// ComputeScale also sets the monochrome flag, so a value given through SetMonochrome lasts only if
// the factors are already known by the first scaling.
void CXGraphDC::EnsureScale()
{
    if (!m_bScaleComputed)
        ComputeScale(m_hDC);
}

// Like ScalePoint and Scale, this does not look at m_bPrinting; the drawing methods test it before
// calling.
void CXGraphDC::ScaleRect(LPRECT lpRect)
{
    EnsureScale();
    lpRect->left = ScaleX(lpRect->left);
    lpRect->right = ScaleX(lpRect->right);
    lpRect->top = ScaleY(lpRect->top);
    lpRect->bottom = ScaleY(lpRect->bottom);
}

void CXGraphDC::ScalePoint(LPPOINT lpPoint)
{
    EnsureScale();
    lpPoint->x = ScaleX(lpPoint->x);
    lpPoint->y = ScaleY(lpPoint->y);
}

void CXGraphDC::Scale(int& x, int& y)
{
    EnsureScale();
    x = ScaleX(x);
    y = ScaleY(y);
}

void CXGraphDC::ScaleCornersWhenPrinting(int& x1, int& y1, int& x2, int& y2)
{
    if (!m_bPrinting)
        return;
    Scale(x1, y1);
    Scale(x2, y2);
}

CPoint CXGraphDC::MoveTo(int x, int y)
{
    if (m_bPrinting)
        Scale(x, y);
    return CDC::MoveTo(x, y);
}

BOOL CXGraphDC::LineTo(int x, int y)
{
    if (m_bPrinting)
        Scale(x, y);
    return CDC::LineTo(x, y);
}

BOOL CXGraphDC::Rectangle(int x1, int y1, int x2, int y2)
{
    ScaleCornersWhenPrinting(x1, y1, x2, y2);
    return CDC::Rectangle(x1, y1, x2, y2);
}

BOOL CXGraphDC::Rectangle(LPCRECT lpRect)
{
    // Left to the overload with four coordinates, which does the scaling; scaling here as well
    // would apply the factor twice.
    return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CXGraphDC::Ellipse(int x1, int y1, int x2, int y2)
{
    ScaleCornersWhenPrinting(x1, y1, x2, y2);
    return CDC::Ellipse(x1, y1, x2, y2);
}

void CXGraphDC::DrawFocusRect(LPCRECT lpRect)
{
    CRect rect(lpRect);
    if (m_bPrinting)
        ScaleRect(&rect);
    CDC::DrawFocusRect(&rect);
}

void CXGraphDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    CRect rect(lpRect);
    if (m_bPrinting)
        ScaleRect(&rect);
    CDC::FillSolidRect(&rect, crColor);
}

void CXGraphDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    ScaleCornersWhenPrinting(x, y, cx, cy);
    CDC::FillSolidRect(x, y, cx, cy, crColor);
}

namespace
{
// Runs the CDC operation on a scaled copy of the points.
template <class Draw> BOOL OnScaledCopy(CXGraphDC& dc, const POINT* lpPoints, int nCount, Draw draw)
{
    // The copy lives until draw returns, so the operation must not keep the pointer.
    std::vector<POINT> scaled(lpPoints, lpPoints + nCount);
    for (POINT& point : scaled)
        dc.ScalePoint(&point);
    return draw(scaled.data());
}
} // namespace

BOOL CXGraphDC::Polygon(const POINT* lpPoints, int nCount)
{
    // A null pointer or a count below 1 goes straight to CDC, because the copy needs a valid range
    // of points.
    if (!m_bPrinting || !lpPoints || nCount <= 0)
        return CDC::Polygon(lpPoints, nCount);
    return OnScaledCopy(*this, lpPoints, nCount, [&](const POINT* p) { return CDC::Polygon(p, nCount); });
}

BOOL CXGraphDC::Polyline(const POINT* lpPoints, int nCount)
{
    if (!m_bPrinting || !lpPoints || nCount <= 0)
        return CDC::Polyline(lpPoints, nCount);
    return OnScaledCopy(*this, lpPoints, nCount, [&](const POINT* p) { return CDC::Polyline(p, nCount); });
}

int CXGraphDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (!m_bPrinting || !lpRect)
        return CDC::DrawText(lpszString, nCount, lpRect, nFormat);
    if (nFormat & DT_CALCRECT)
    {
        // The layout width has to be in device units before the text is measured: at a factor of
        // 6.25, a 40 pixel wide rectangle wraps at 250. The caller gets the result in those units
        // and must not scale it again.
        ScaleRect(lpRect);
        return CDC::DrawText(lpszString, nCount, lpRect, nFormat);
    }
    CRect rect(lpRect);
    ScaleRect(&rect);
    return CDC::DrawText(lpszString, nCount, &rect, nFormat);
}
