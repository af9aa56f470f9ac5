// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration (not a deliverable): CDemoCanvas, a self-drawn child window that
// paints text and shapes and moves a ball on a timer; arrow keys steer it, a click places it.
#pragma once

#include "ui/CWnd.h"

class CDemoCanvas : public CWnd
{
public:
    BOOL Create(CWnd* pParent, UINT nID);
    int Frames() const { return m_nFrames; }
    int Ticks() const { return m_nTicks; }
    // The timer's interval in milliseconds (the ball's speed).
    UINT Interval() const { return m_nInterval; }
    void SetInterval(UINT nInterval);
    // Closes the main window at the nTicks-th timer tick, once at least one frame was painted
    // (for unattended runs: the end follows what happened, not how long it took).
    void QuitAfterTicks(int nTicks) { m_nQuitAfterTicks = nTicks; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CPoint m_ball{40, 40};
    CSize m_step{3, 2};
    int m_nFrames = 0;
    int m_nTicks = 0;
    UINT m_nInterval = 30;
    int m_nQuitAfterTicks = 0; // 0: runs until closed
    bool m_bAnnounced = false; // "running" was printed
    bool m_bQuitting = false;  // WM_CLOSE was posted
};
