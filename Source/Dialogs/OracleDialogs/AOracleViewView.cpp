// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewView, the view source page (see AOracleViewView.h).
#include "Dialogs/OracleDialogs/AOracleViewView.h"

#include "SqlEditor/CSampleDoc.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"

namespace
{
// Edits the query of an Oracle view, either as a page of AOracleViewDlgFrame or as a plain
// stored-unit editor; IsFormPage decides which. As a page it takes the query from the main page in
// OnInitialUpdate and gives the edited text back in OnActivateView.
constexpr int kOracleSql = 2;
} // namespace

IMPLEMENT_DYNCREATE(AOracleViewView, AOracleStoredUnitView)

BEGIN_MESSAGE_MAP(AOracleViewView, AOracleStoredUnitView)
ON_WM_CONTEXTMENU()
ON_COMMAND(CSampleView::kSaveObjectCommand, OnSaveObject)
ON_FORM_PAGE_COMMANDS()
END_MESSAGE_MAP()

AOracleViewDlg* AOracleViewView::mainPage()
{
    // Null when the page is absent or of another type, so callers test the result before they
    // exchange text.
    return dynamic_cast<AOracleViewDlg*>(AOracleViewDlgFrame::GetPage(this, AOracleViewDlgFrame::kMainPage));
}

BOOL AOracleViewView::PreCreateWindow(CREATESTRUCT& cs)
{
    return AOracleStoredUnitView::PreCreateWindow(cs);
}

void AOracleViewView::OnInitialUpdate()
{
    // The document's font counts only when both face name and height are set; otherwise the
    // present font stays.
    if (CSampleDoc* pDoc = GetDocument(); pDoc && pDoc->m_lf.lfFaceName[0] != 0 && pDoc->m_lf.lfHeight != 0)
        SetFont(pDoc->m_lf);
    SetSourceType(kOracleSql);
    if (!IsFormPage())
    {
        AOracleStoredUnitView::OnInitialUpdate();
        return;
    }
    // Inside the form's frame there is no outline to examine: no timer, no examiner.
    CSampleView::OnInitialUpdate();
    SetSourceType(kOracleSql);
    if (AOracleViewDlg* pMain = mainPage())
    {
        CString query = pMain->GetQueryText();
        SetSourceText(&query);
    }
}

void AOracleViewView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CSampleView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    SwitchFormPageText(bActivate, pActivateView, pDeactiveView);
    // Text goes back only when this view is the one being left, so activating the page never
    // overwrites the main page's query.
    if (!bActivate && pDeactiveView == this && IsFormPage())
        if (AOracleViewDlg* pMain = mainPage())
            pMain->SetQueryText(GetSourceText());
}

void AOracleViewView::OnSaveObject()
{
    SaveThroughForm();
}

void AOracleViewView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    SetObjectSourceView(TRUE);
    CSampleView::OnContextMenu(pWnd, point);
}
