// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewView, the "Source" page of the view window (page 1 of
// AOracleViewDlgFrame): an Oracle SQL editor of the view's query. It starts from the main page's
// query text, shows its source text each time it is activated, and hands the editor's text back
// to the main page when it is left and before a save, so the CREATE text carries what was typed.
// Statements are not run from this page (32840, 32911 and 32927 do nothing). Outside a tabbed
// frame it is a plain stored-unit editor. User-interface thread only.
#pragma once

#include "SqlEditor/AOracleStoredUnitView.h"

class AOracleViewDlg;

class AOracleViewView : public AOracleStoredUnitView
{
    DECLARE_DYNCREATE(AOracleViewView)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // Command 32851: the editor's text becomes the source text, then the main page saves.
    afx_msg void OnSaveObject();

protected:
    AOracleViewView() = default;

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    AOracleViewDlg* mainPage();
};
