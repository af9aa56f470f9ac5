// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CBrowseChildFrame, the child frame of a browse window (document template 9): a
// static splitter with the SQL editor (ABrowseEditView) above the result view (CMyGridView), the
// browse toolbar with its row-count and updateable labels, and a status bar of its own with the
// panes "Ready" and "Seconds" (the elapsed time of the last result). User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"
#include "Dialogs/Controls/ASplitterWnd.h"

class CBrowseChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(CBrowseChildFrame)
public:
    static constexpr UINT kRowCountPaneText = 1361; // blanks: the width of pane 1
    static constexpr UINT kSecondsText = 5206;
    static constexpr COLORREF kPaneBackground = 0xE1E1E1;
    static constexpr DWORD kCentredTextPane = 0x100005; // text pane, DT_CENTER | DT_VCENTER

    ~CBrowseChildFrame() override;

    ASplitterWnd& GetSplitter() { return m_wndSplitter; }
    void SetHasStatusBar(BOOL bHas) { m_bHasStatusBar = bHas; }
    BOOL HasStatusBar() const { return m_bHasStatusBar; }
    // The editor above the grid keeps its own scroll bars.
    BOOL PanesKeepOwnScrollBars() const override { return TRUE; }

protected:
    CBrowseChildFrame() = default;

    // Splitter with the editor (row 0) and the template's view (row 1), the browse toolbar and
    // the two-pane status bar. FALSE when a pane cannot be made, -1 without a status bar.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    afx_msg void OnTimer(UINT nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    ASplitterWnd m_wndSplitter;
    BOOL m_bHasStatusBar = FALSE;
};
