// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDockBar, the docking site on one side of a frame (made by
// CFrameWnd::EnableDocking, ids AFX_IDW_DOCKBAR_TOP/BOTTOM/LEFT/RIGHT) or inside a floating frame
// (AFX_IDW_DOCKBAR_FLOAT). It keeps its bars in rows (columns on the left and right) and lays them
// out; its own size is what the rows need. No Qt.
#pragma once

#include "core/CPtrArray.h"
#include "ui/CControlBar.h"

class CDockBar : public CControlBar
{
    DECLARE_DYNAMIC(CDockBar)
public:
    explicit CDockBar(BOOL bFloating = FALSE);
    ~CDockBar() override;

    // A dock bar on pParentWnd; dwStyle holds the side (CBRS_ALIGN_), nID its AFX_IDW_DOCKBAR_ id.
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Takes pBar (out of any dock bar it was in). lpRect (screen coordinates): the bar joins the
    // row under the rectangle's top edge (a new row when none is there), after the bars that
    // start left of it; null puts it on a new row at the end.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    // Takes pBar out; nPosExclude is skipped in the search. nAddPlaceHolder is accepted for
    // callers that pass it (no place is kept). FALSE when pBar was not here.
    BOOL RemoveControlBar(CControlBar* pBar, int nPosExclude = -1, int nAddPlaceHolder = 0);

    // Index of pBar in m_arrBars, -1 when it is not here.
    int FindBar(CControlBar* pBar, int nPosExclude = -1) const;
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    // The bar at index nPos of m_arrBars (null for a row break).
    CControlBar* GetDockedControlBar(int nPos) const;

    BOOL IsDockBar() const override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    void DoPaint(CDC* pDC) override;

    // Places the bars within a dock bar of length nLength (width for top and bottom) and
    // returns the dock bar's size; bMove moves the bars there.
    CSize LayoutBars(int nLength, BOOL bMove);

    BOOL m_bFloating; // inside a floating frame
    // The room the frame's last layout offered this dock bar (frame client coordinates); bars
    // that share a row's length read it while they are asked for their sizes. Empty before the
    // first layout and in floating frames.
    CRect m_rectLayout;
    // The bars in order; a null entry ends a row. Entry 0 is always null.
    CPtrArray m_arrBars;

protected:
    void OnSizeParentLayout(AFX_SIZEPARENTPARAMS* pLayout) override;
    BOOL IsHorz() const;
};
