// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CDirFrame, the child frame of the folder compare window (template 61):
// the compare toolbar at the top and a status bar whose stretching first pane shows "Results for
// ..." and whose second pane holds the result counters.
#pragma once

#include "Frames/AChildFrm.h"

#include "ui/CStatusBar.h"

class CDirFrame : public AChildFrm
{
    DECLARE_DYNCREATE(CDirFrame)

public:
    // Sets the text of the status bar's first pane and redraws it.
    void SetStatusText(const char* text);
    CStatusBar& GetStatusBar() { return m_statusBar; }

    void ActivateFrame(int nCmdShow = -1) override;

protected:
    CDirFrame() = default;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // Creates the status bar before the frame's own creation; -1 when it cannot be made.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Passes the message to the main window: the frame's own bar (pane 0 shows this window's text)
    // is not the message bar, which the standard bar id would make it.
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CStatusBar m_statusBar;
};
