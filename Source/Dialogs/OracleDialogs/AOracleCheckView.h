// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckView, the "Checkcondition" page of the check constraint
// window: an SQL editor (Oracle syntax) on the window's document holding the condition. Inside the
// tabbed frame it starts with the condition of the form on the first page as its source text,
// shows that text whenever the page becomes active and takes the editor's text back into it when
// the page is left; the form's statements read the source text. Its save command takes the
// editor's text and saves through the form. Outside a tabbed frame it is a plain stored-unit
// editor. User-interface thread only.
#pragma once

#include "SqlEditor/AOracleStoredUnitView.h"

class AOracleCheckView : public AOracleStoredUnitView
{
    DECLARE_DYNCREATE(AOracleCheckView)
public:
    static constexpr int kOracleSyntax = 2;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;

protected:
    AOracleCheckView() = default;

    afx_msg void OnSaveCondition();
    DECLARE_MESSAGE_MAP()
};
