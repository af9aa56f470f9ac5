// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobView, the "Jobsource" page of the job window: an Oracle
// SQL editor of the job's PL/SQL text on the window's document. Inside the tabbed frame it starts
// with the job text of the form on the first page as its source text, shows that text whenever
// the page becomes active and takes the editor's text back into it when the page is left; the
// form's job blocks read the source text. Its save command takes the editor's text and saves
// through the form; the execute commands run nothing here, and its menu offers "Start SQL".
// Closing the window never asks to save the text as a file. User-interface thread only.
#pragma once

#include "SqlEditor/CSampleView.h"

class AOracleJobView : public CSampleView
{
    DECLARE_DYNCREATE(AOracleJobView)
public:
    static constexpr int kOracleSyntax = 2;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // Command 32851: the editor's text becomes the source text, then the form saves.
    afx_msg void OnSaveJob();

protected:
    AOracleJobView() = default;
    DECLARE_MESSAGE_MAP()
};
