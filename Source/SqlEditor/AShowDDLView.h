// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AShowDDLView, the last tab ("Show DDL") of every property form's
// tabbed frame. Each time the tab is shown it asks the form on the frame's first tab for the
// statements that saving would run (CREATE or ALTER, then the extra statements) and puts them,
// read-only and separated by "/" lines, into its document's text buffer; leaving the tab empties
// the buffer. "Save object" goes to that form. User-interface thread only.
#pragma once

#include "Windows/AViewTag.h"
#include "SqlEditor/CSampleView.h"

class AFormViewServices;

class AShowDDLView : public CSampleView
{
    DECLARE_DYNCREATE(AShowDDLView)
public:
    ~AShowDDLView() override;

    // Halves every pair of blanks (one pass from the left), appends the text as lines split at
    // CR LF (or LF), its words fed to word completion, and marks the document unmodified.
    void AppendText(CString text);
    // The form of the frame's first tab; null when there is none.
    AFormViewServices* GetForm() const;

    void OnInitialUpdate() override;
    // Activated: the statements of the form; deactivated: the buffer emptied.
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    BOOL DestroyWindow() override;
    AViewTag& GetViewTag() { return m_viewTag; }

protected:
    AShowDDLView();

    afx_msg void OnSaveObject();
    afx_msg void OnUpdateSaveObject(CCmdUI* pCmdUI);
    afx_msg void OnToggleFullScreen();
    afx_msg void OnNoStatement();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void fill();
    void clear();

    AViewTag m_viewTag{5};
};
