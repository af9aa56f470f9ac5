// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CLBSpinButtonCtrl, a flat up-down control subclassed onto an existing one: it
// paints its arrows itself, shows the arrow at a range limit embossed (disabled) and a pressed
// arrow sunken, continues an edit buddy's sunken frame around itself, and turns every text change
// of an edit buddy into a UDN_DELTAPOS position change (clamped to the range). A wrapping up-down
// (UDS_WRAP) stays plain. Used by CLBTabCtrl for its scroll arrows and by forms beside an edit.
// No Qt; user-interface thread only.
#pragma once

#include "ui/CSpinButtonCtrl.h"

class CLBSpinButtonCtrl : public CSpinButtonCtrl
{
public:
    CLBSpinButtonCtrl();
    ~CLBSpinButtonCtrl() override;

    // Reads the buddy, style, range and position again and registers an edit buddy.
    virtual void Init();

    // The state the painting follows (read by tests and owners).
    BOOL IsFlat() const { return m_bFlat; }
    int GetLimitState() const { return m_nLimitState; } // 0 inside, 1 at upper, 2 at lower, 3 one value
    int GetCurrentPos() const { return m_nPos; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Takes the buddy out of the edit-buddy table (when it names this control).
    void RemoveBuddyHook();
    void DrawDisabledArrow(CDC* pDC, const CRect& rcButton);
    void DrawPressedButton(CDC* pDC, const CRect& rcButton);
    // The two arrow buttons within the client area.
    void GetButtonRects(CRect& rcFirst, CRect& rcSecond) const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg BOOL OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    HWND m_hBuddy = nullptr;
    BOOL m_bFlat = TRUE;
    BOOL m_bEditBuddy = FALSE; // the buddy is an "Edit" registered in the table
    BOOL m_bReversed = TRUE;   // cleared once a range with lower < upper is seen
    BOOL m_bArrowPressed = FALSE;
    BOOL m_bVertical = TRUE;
    CRect m_rcPressed; // the arrow drawn pressed; emptied by a button press
    CRect m_rcClient;  // the client rectangle at the last Init
    int m_nPos = 0;    // within [m_nLower, m_nUpper]
    int m_nLower = 0;
    int m_nUpper = 0;
    int m_nBuddySide = 0; // 0 none, 1 UDS_ALIGNRIGHT, 2 UDS_ALIGNLEFT
    int m_nLimitState = 0;
    HPEN m_hPen3DLight = nullptr;
    HPEN m_hPen3DDkShadow = nullptr;
    HPEN m_hPenShadow = nullptr;
    HPEN m_hPenHighlight = nullptr;
    HPEN m_hPenFace = nullptr;
};
