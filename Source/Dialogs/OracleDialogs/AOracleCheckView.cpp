// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCheckView, the condition page of the check constraint window
// (see AOracleCheckView.h).
#include "Dialogs/OracleDialogs/AOracleCheckView.h"

#include "AChildFrm.h"
#include "ATabFrm.h"
#include "CSampleDoc.h"
#include "Dialogs/OracleDialogs/AOracleCheckKeyDlg.h"

namespace
{
constexpr UINT kSaveObject = 32851;
constexpr UINT kFullScreen = 32842;
constexpr UINT kExecute = 32840;
constexpr UINT kStartSql = 32911;
constexpr UINT kRunCurrentLine = 32927;
} // namespace

IMPLEMENT_DYNCREATE(AOracleCheckView, AOracleStoredUnitView)

BEGIN_MESSAGE_MAP(AOracleCheckView, AOracleStoredUnitView)
ON_COMMAND(kSaveObject, OnSaveCondition)
ON_COMMAND(kFullScreen, OnFullScreen)
ON_COMMAND(kExecute, OnRunNothing)
ON_COMMAND(kStartSql, OnRunNothing)
ON_COMMAND(kRunCurrentLine, OnRunNothing)
END_MESSAGE_MAP()

BOOL AOracleCheckView::isInTabFrame() const
{
    auto* pFrame = dynamic_cast<AChildFrm*>(GetParentFrame());
    return pFrame && pFrame->IsTabChildFrame() && dynamic_cast<ATabFrm*>(pFrame) != nullptr;
}

void AOracleCheckView::OnInitialUpdate()
{
    SetSourceType(kOracleSyntax);
    SetObjectSourceView(TRUE); // the menu offers "Start SQL"
    if (!isInTabFrame())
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
    if (!isInTabFrame())
        return;
    if (bActivate && pActivateView == this)
        ReplaceTextWithSource(pDeactiveView);
    else if (!bActivate && pDeactiveView == this)
        CaptureText();
}

void AOracleCheckView::OnSaveCondition()
{
    if (!isInTabFrame())
        return;
    CaptureText();
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    if (auto* pForm = dynamic_cast<AFormView*>(pFrame->GetTabView(0)))
        pForm->SaveObject();
}
