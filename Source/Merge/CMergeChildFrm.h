// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeChildFrm, the child frame of the file compare window (template
// 62): a static splitter with the two editor panes side by side, kept equally wide and scrolled
// together through the splitter's shared scroll bars, a header bar
// above them whose two panes show the paths of the left and the right file, and the compare
// toolbar. Remembers whether the window was maximised ("Settings", "LeftMax") and the left
// pane's width ("WLeft"). User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"
#include "Merge/CMergeSplitterWndEx.h"
#include "ui/CStatusBar.h"

class CMergeEditView;

class CMergeChildFrm : public AChildFrm
{
    DECLARE_DYNCREATE(CMergeChildFrm)

public:
    // The timer that lets the header follow a dragged splitter bar.
    static constexpr UINT_PTR kHeaderTimer = 0;
    static constexpr UINT kHeaderPeriod = 250;

    ~CMergeChildFrm() override;

    // Header pane 0 (left file) or 1 (right file) shows the text.
    void SetPaneHeader(int nIndex, LPCTSTR lpszText);
    CString GetPaneHeader(int nIndex) const;
    // The pane in column 0 (left) or 1 (right); null before the client is made.
    CMergeEditView* GetMergePane(int nColumn) const;
    // The header panes over the editor panes: pane 0 as wide as column 0 less a pixel.
    void FitHeaderPanes();
    // Column 0 takes half the client width (at least 10) and the splitter lays out again.
    void SplitInHalves();

    CStatusBar headerBar;
    CMergeSplitterWndEx splitter;
    int lastLeftWidth = 0;
    BOOL activatedOnce = FALSE;

    void ActivateFrame(int nCmdShow = -1) override;

protected:
    CMergeChildFrm() = default;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // Writes "WLeft" and "LeftMax".
    void SaveWindowSettings();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Passes the message to the main window: the frame's own bar (pane 0 shows this window's text)
    // is not the message bar, which the standard bar id would make it.
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT nIDEvent);

    DECLARE_MESSAGE_MAP()
};
