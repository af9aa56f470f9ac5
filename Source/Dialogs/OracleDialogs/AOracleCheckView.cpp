// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckView, the condition page of the check constraint window
// (see AOracleCheckView.h).
#include "Dialogs/OracleDialogs/AOracleCheckView.h"

#include "Frames/ATabFrm.h"
#include "SqlEditor/CSampleDoc.h"
#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"

IMPLEMENT_DYNCREATE(AOracleCheckView, AOracleStoredUnitView)

BEGIN_MESSAGE_MAP(AOracleCheckView, AOracleStoredUnitView)
ON_COMMAND(CSampleView::kSaveObjectCommand, OnSaveCondition)
ON_FORM_PAGE_COMMANDS()
END_MESSAGE_MAP()

void AOracleCheckView::OnInitialUpdate()
{
    SetSourceType(kOracleSyntax);
    SetObjectSourceView(TRUE); // the menu offers "Start SQL"
    if (!IsFormPage())
    {
        AOracleStoredUnitView::OnInitialUpdate();
        SetSourceType(kOracleSyntax);
        return;
    }
    CSampleView::OnInitialUpdate();
    SetSourceType(kOracleSyntax);
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    if (auto* pForm = dynamic_cast<AOracleCheckKeyDlg*>(pFrame->GetTabView(0)))
    {
        CString condition = pForm->GetLoadedCondition();
        SetSourceText(&condition);
    }
    // The document's buffer may hold another page's text: the condition replaces it.
    LoadCapturedText();
}

void AOracleCheckView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CSampleView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    SwitchFormPageText(bActivate, pActivateView, pDeactiveView);
}

void AOracleCheckView::OnSaveCondition()
{
    SaveThroughForm();
}
