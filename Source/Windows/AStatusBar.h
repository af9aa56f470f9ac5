// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AStatusBar, the main window's status bar. Adds to XStatusBar a progress
// gradient in pane 0, a highlighted message in pane 0 that stays until cleared, and the macro
// record indicator in pane 1. Reached through the main frame by the whole program, also from
// worker threads.
#pragma once

#include "Dialogs/Controls/ExtendedStatusBar/XStatusBar.h"

#include "core/CString.h"

class AStatusBar : public XStatusBar
{
    DECLARE_DYNAMIC(AStatusBar)
public:
    AStatusBar();
    ~AStatusBar() override;

    // Starts a progress run over [nLower, nUpper]: empties pane 0 and paints the bar at once.
    void BeginProgress(int nLower, int nUpper);
    // Position counted from 0 (not from the lower bound); paints the gradient at once when its
    // width changes. Positions beyond the count end at the pane's right edge.
    void SetProgressPos(int nPos);
    // Ends the run: the pending message comes back, else pane 0 says "Ready" (string 57345).
    void EndProgress();
    BOOL IsProgressActive() const { return m_bProgressActive; }
    int GetProgressPos() const { return m_nPos; }
    int GetProgressLower() const { return m_nLower; }
    int GetProgressUpper() const { return m_nUpper; }

    // Shows lpszText white on dark blue over pane 0, ending an earlier message. bKeep makes it
    // pending: progress runs and idle updates bring it back until ClearMessage.
    void ShowMessage(CString text, BOOL bKeep);
    // Ends the message and gives pane 0 the colours it had before the first message.
    void ClearMessage();
    BOOL IsMessagePending() const { return m_bMessagePending; }
    // The pending message's text; empty when none is pending.
    CString GetPendingMessage() const { return m_bMessagePending ? m_strPending : CString(); }

    // The record indicator of pane 1: bitmap IDB_RECORD_ON when enabled (OFF when disabled), and
    // the other way round for SetRecordOff.
    void SetRecordOn();
    void SetRecordOff();

    // Control-bar painting plus the progress gradient in pane 0.
    void DoPaint(CDC* pDC) override;
    // Idle update; re-applies a pending message that the frame's prompts replaced.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

private:
    void PaintNow();
    // The progress gradient over pane 0 (nothing while no step is shown).
    void DrawGradient(CDC* pDC);
    // The gradient's width in pixels for the current position; 0 when none is drawn.
    int GradientWidth() const;
    // The same in pane 0's rectangle rectPane.
    int GradientWidthIn(const CRect& rectPane) const;

    int m_nLower = 0;
    int m_nUpper = 0;
    int m_nCount = 0; // m_nUpper - m_nLower + 1
    int m_nPos = 0;
    // What the last painting of the progress found: pane 0's rectangle and the gradient's width.
    CRect m_rectPainted;
    int m_nPaintedWidth = 0;
    BOOL m_bProgressActive = FALSE;
    BOOL m_bMessagePending = FALSE;
    CString m_strPending;
};
