// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AShowView, a read-only text view over its document's buffer that
// callers fill with AddText (the DBA toolbox's edit pane derives from it). No statement runs from
// it. User-interface thread only.
#pragma once

#include "Windows/AViewTag.h"
#include "SqlEditor/CSampleView.h"

class AShowView : public CSampleView
{
    DECLARE_DYNCREATE(AShowView)
public:
    ~AShowView() override;

    // Halves pairs of blanks, turns each pair of backspaces (8) into as many blanks as the text's
    // first blank lies from its start, drops character 14 after a line feed, and appends the
    // result as lines, its words fed to word completion; the document stays unmodified.
    void AddText(CString text);

    void OnInitialUpdate() override;
    BOOL DestroyWindow() override;
    AViewTag& GetViewTag() { return m_viewTag; }

protected:
    AShowView();

    afx_msg void OnToggleFullScreen();
    afx_msg void OnNoStatement();
    afx_msg void OnUpdateLeaveAlone(CCmdUI* pCmdUI);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    AViewTag m_viewTag{5};
};
