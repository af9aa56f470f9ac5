// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobView, the job source page (see AOracleJobView.h).
#include "Dialogs/OracleDialogs/AOracleJobView.h"

#include "Frames/ATabFrm.h"
#include "SqlEditor/CSampleDoc.h"
#include "Dialogs/OracleDialogs/AOracleJobDlg.h"

IMPLEMENT_DYNCREATE(AOracleJobView, CSampleView)

BEGIN_MESSAGE_MAP(AOracleJobView, CSampleView)
ON_COMMAND(CSampleView::kSaveObjectCommand, OnSaveJob)
ON_FORM_PAGE_COMMANDS()
END_MESSAGE_MAP()

void AOracleJobView::OnInitialUpdate()
{
    if (CSampleDoc* pDoc = GetDocument(); pDoc && pDoc->m_lf.lfFaceName[0] != 0 && pDoc->m_lf.lfHeight != 0)
        SetFont(pDoc->m_lf);
    SetSourceType(kOracleSyntax);
    SetObjectSourceView(TRUE); // the menu offers "Start SQL"
    AOracleJobDlg* pForm = nullptr;
    if (IsFormPage())
    {
        pForm = dynamic_cast<AOracleJobDlg*>(dynamic_cast<ATabFrm*>(GetParentFrame())->GetTabView(0));
        if (pForm)
        {
            CString what = pForm->GetJobText();
            SetSourceText(&what);
        }
    }
    CSampleView::OnInitialUpdate();
    SetSourceType(kOracleSyntax);
    // The text belongs to the form: closing the window never asks to save it as a file.
    if (CSampleDoc* pDoc = GetDocument())
        pDoc->SetAskSave(FALSE);
    // The document's buffer may hold another page's text: the job text replaces it.
    if (pForm)
        LoadCapturedText();
}

void AOracleJobView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CSampleView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    SwitchFormPageText(bActivate, pActivateView, pDeactiveView);
}

void AOracleJobView::OnSaveJob()
{
    SaveThroughForm();
}
