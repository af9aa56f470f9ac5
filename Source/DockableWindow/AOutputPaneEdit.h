// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AOutputPaneEdit, the edit control behind each of the output bar's four panes. The user
// reads, selects and copies its text but cannot type into it: characters are swallowed, only the
// navigation keys reach the control, Delete clears the pane. Its context menu offers Copy, Delete
// and Hide Output Window; its commands copy, select all, clear the pane through the main frame
// and show or hide the bar. User-interface thread only.
#pragma once

#include "core/CString.h"
#include "ui/CEdit.h"

class AOutputBar;

class AOutputPaneEdit : public CEdit
{
    DECLARE_DYNAMIC(AOutputPaneEdit)
public:
    enum PaneKind
    {
        kOutputPane,
        kFindPane,
        kAdaptorPane,
        kFTPPane,
    };
    enum : UINT
    {
        kCopyCommand = 57634,
        kSelectAllCommand = 57642,
        kClearCommand = 32798,
        kShowHideCommand = 32776,
        // Captions of the context menu: "Copy\tCtrl+C", "Delete\tDel", "Hide Output Window\tAlt+2".
        kCopyCaption = 432,
        kDeleteCaption = 434,
        kHideCaption = 741,
    };

    explicit AOutputPaneEdit(PaneKind kind);
    ~AOutputPaneEdit() override;

    PaneKind GetPaneKind() const { return m_kind; }
    // The bar the pane reports double clicks to and clears through when there is no main frame.
    void SetOutputBar(AOutputBar* pBar) { m_pBar = pBar; }
    AOutputBar* GetOutputBar() const { return m_pBar; }

    // Shows the pane's context menu at the screen point with the pane as command target.
    void TrackPaneMenu(CPoint ptScreen);

    // ---- Appending ----
    // Text appended in a burst is put into the control in one piece: AppendLine keeps it back
    // until the pane handles its next message (any message: reading its text or lines, a click,
    // a paint request) or until the flush the pane posts to itself arrives. So the program sees
    // every line at once, and a burst of lines costs the control one insertion.
    // Appends one line, ending in "\r\n", as the control would: the limit grows by kLimitStep
    // when the text reaches it, the caret goes to the end and the text is put in there. A pane
    // that keeps a bounded number of lines (SetKeptLines) drops its oldest line when the new one
    // is one too many. Returns the number of lines dropped at the top (0 or 1).
    int AppendLine(const CString& strLine);
    // The line count the control has once the kept text is in (and the lines to drop are gone).
    int GetFinalLineCount();
    // Keeps at most nLines lines of text (0, the default: every line), the newest ones.
    void SetKeptLines(int nLines) { m_nKeptLines = nLines > 0 ? nLines : 0; }
    int GetKeptLines() const { return m_nKeptLines; }
    // The lines a log pane keeps: as many as the script terminal keeps (c_terminal::kSlotCount),
    // by the same rule, the oldest line dropped for each new one once it is full.
    static const int kLogLines;
    // Scrolls down by nLines once the kept text is in (at once when nothing is kept).
    void ScrollDown(int nLines);
    // Forgets text kept back (the pane is being emptied).
    void DiscardPending();
    // Puts the kept text into the control.
    void FlushPending();

    // A pane whose text reaches its limit gets this many bytes more.
    static constexpr int kLimitStep = 1000;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCopyPane();
    afx_msg void OnSelectAllPane();
    afx_msg void OnClearPane();
    afx_msg void OnShowHide();
    DECLARE_MESSAGE_MAP()

private:
    PaneKind m_kind;
    AOutputBar* m_pBar = nullptr;
    CString m_strPending;     // lines kept back, each ending in "\r\n"
    int m_nPendingLines = 0;  // lines in m_strPending
    int m_nBaseLines = 0;     // the control's line count when the first kept line came
    int m_nPendingDrops = 0;  // lines of the control to drop at the top with the flush
    int m_nKeptLines = 0;     // lines of text kept at most; 0 for all
    int m_nPendingScroll = 0; // lines to scroll down after the flush (0: none)
    BOOL m_bFlushing = FALSE;
    BOOL m_bFlushPosted = FALSE;
};
