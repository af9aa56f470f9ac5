// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewView, the view source page (see AOracleViewView.h).
#include "Dialogs/OracleDialogs/AOracleViewView.h"

#include "AChildFrm.h"
#include "CSampleDoc.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"

namespace
{
constexpr UINT kFullScreenCommand = 32842;
constexpr UINT kSaveObjectCommand = 32851;
constexpr UINT kExecuteCommand = 32840;
constexpr UINT kStartSqlCommand = 32911;
constexpr UINT kSingleLineCommand = 32927;
constexpr int kOracleSql = 2;
} // namespace

IMPLEMENT_DYNCREATE(AOracleViewView, AOracleStoredUnitView)

BEGIN_MESSAGE_MAP(AOracleViewView, AOracleStoredUnitView)
ON_WM_CONTEXTMENU()
ON_COMMAND(kFullScreenCommand, OnFullScreen)
ON_COMMAND(kSaveObjectCommand, OnSaveObject)
ON_COMMAND(kExecuteCommand, OnRunNothing)
ON_COMMAND(kStartSqlCommand, OnRunNothing)
ON_COMMAND(kSingleLineCommand, OnRunNothing)
END_MESSAGE_MAP()

BOOL AOracleViewView::inTabFrame()
{
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    return pFrame && pFrame->IsTabChildFrame();
}

AOracleViewDlg* AOracleViewView::mainPage()
{
    return dynamic_cast<AOracleViewDlg*>(AOracleViewDlgFrame::GetPage(this, AOracleViewDlgFrame::kMainPage));
}

BOOL AOracleViewView::PreCreateWindow(CREATESTRUCT& cs)
{
    return AOracleStoredUnitView::PreCreateWindow(cs);
}

void AOracleViewView::OnInitialUpdate()
{
    if (CSampleDoc* pDoc = GetDocument(); pDoc && pDoc->m_lf.lfFaceName[0] != 0 && pDoc->m_lf.lfHeight != 0)
        SetFont(pDoc->m_lf);
    SetSourceType(kOracleSql);
    if (!inTabFrame())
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
    if (!inTabFrame())
        return;
    if (bActivate && pActivateView == this)
        ReplaceTextWithSource(pDeactiveView);
    else if (!bActivate && pDeactiveView == this)
    {
        CaptureText();
        if (AOracleViewDlg* pMain = mainPage())
            pMain->SetQueryText(GetSourceText());
    }
}

void AOracleViewView::OnSaveObject()
{
    AOracleViewDlg* pMain = inTabFrame() ? mainPage() : nullptr;
    if (!pMain)
        return;
    CaptureText();
    pMain->SaveObject();
}

void AOracleViewView::OnContextMenu(CWnd* pWnd, CPoint point)
{
    SetObjectSourceView(TRUE);
    CSampleView::OnContextMenu(pWnd, point);
}
