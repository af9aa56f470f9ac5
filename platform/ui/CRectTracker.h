// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CRectTracker, a rectangle the user moves and sizes with the mouse. It draws the
// rectangle's border (solid, dotted or hatched) and its eight resize handles, tells which part of
// it lies under a point, shows the sizing cursor of that part, and runs the tracking loop that
// follows the mouse under capture until the left button goes up. Used by the chart objects.
//
// Geometry (h = m_nHandleSize, r = m_rect normalised):
//   hatchedBorder   a band h pixels wide around r, hatched in black
//   resizeOutside   the handles are h x h squares just outside r: at its corners and at the
//                   middle of each side (the middle ones only when that side is 3 h or longer)
//   resizeInside    the same squares just inside r
//   solid/dottedLine a one-pixel frame just outside r
// The hit codes follow the handles in that order: 0 top-left, 1 top-right, 2 bottom-right,
// 3 bottom-left, 4 top, 5 right, 6 bottom, 7 left, 8 the middle (r itself or its hatched band),
// -1 nothing. No Qt; user-interface thread only.
#pragma once

#include "core/CRect.h"
#include "core/WinTypes.h"

class CDC;
class CWnd;

class CRectTracker
{
public:
    enum StyleFlags
    {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32, // accepted, drawn as nothing more
    };
    enum TrackerHit
    {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    // An empty rectangle, no style, handles of 4 pixels, a minimum size of 8 x 8.
    CRectTracker();
    CRectTracker(LPCRECT lpSrcRect, UINT nStyle);
    virtual ~CRectTracker() = default;

    UINT m_nStyle = 0; // StyleFlags
    CRect m_rect;      // the rectangle, in the client coordinates of the tracking window
    CSize m_sizeMin;   // the smallest width and height the tracking loop leaves
    int m_nHandleSize = 4;

    // Draws the border and the handles of the style on pDC (black; the DC is left as found).
    void Draw(CDC* pDC) const;
    // The rectangle with everything the style draws around it.
    void GetTrueRect(LPRECT lpTrueRect) const;
    // For WM_SETCURSOR: when nHitTest is HTCLIENT and the mouse is over a part of the tracker,
    // sets that part's cursor (corners the diagonal arrows, sides the straight ones, the middle
    // the four-way arrow) and returns TRUE; otherwise FALSE and the cursor stays.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;
    // The hit code of a client point on the normalised rectangle (see the file comment).
    int HitTest(CPoint point) const;
    // The handle of the normalised rectangle that handle nHandle of an inverted m_rect is.
    int NormalizeHit(int nHandle) const;

    // Follows the mouse from the left-button press at point (client coordinates of pWnd): a press
    // on a handle moves that corner or side, one in the middle moves the whole rectangle. The
    // window holds the capture meanwhile and the moving outline is drawn inverted on it (or on
    // pWndClipTo). The left button's release keeps the new rectangle in m_rect; Escape, the right
    // button, a lost capture or a window that goes away restore the old one. Returns TRUE when
    // m_rect changed. bAllowInvert lets a side be dragged past the opposite one; otherwise the
    // size stays at least m_sizeMin. Messages other than the mouse's and Escape are dispatched.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);

    // The outline drawn while tracking: an inverted dotted frame (drawing it again removes it).
    virtual void DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd);
    // Called with each new rectangle of the loop before it is drawn; the base keeps the minimum
    // size unless inverting is allowed.
    virtual void AdjustRect(int nHandle, LPRECT lpRect);
    // Called after m_rect changed during the loop.
    virtual void OnChangedRect(const CRect& rectOld);
    // Bit i set: handle i is shown and hit-tested.
    virtual UINT GetHandleMask() const;

protected:
    // The square of handle nHandle (0..7) on the normalised rectangle.
    CRect GetHandleRect(int nHandle) const;

    BOOL m_bAllowInvert = FALSE;
};
