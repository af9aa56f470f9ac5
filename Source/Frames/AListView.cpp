// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AListView, the list view base.
#include "Frames/AListView.h"

#include "Windows/AView.h"
#include "Windows/ViewContainer.h"

#include "core/AfxRes.h"

// Ties a list view to its container and help id: the initial update attaches the container,
// activation passes the help id to the main frame, and the destructor undoes both.
IMPLEMENT_DYNCREATE(AListView, CListView)

BEGIN_MESSAGE_MAP(AListView, CListView)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

AListView::AListView() = default;

AListView::~AListView()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
    ViewBase::SetMainHelpContext(0);
}

BOOL AListView::PreTranslateMessage(MSG* pMsg)
{
    // Script keys are tried before the F1 test, so a key that is taken here never reaches the
    // list.
    if (ViewBase::ProcessAdaptorKey(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYF1)
        return TRUE;
    return CListView::PreTranslateMessage(pMsg);
}

void AListView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    ViewBase::AttachContainer(this, m_viewTag);
}

void AListView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // bActivate is not tested, so the help id is also set when the view is being deactivated.
    ViewBase::SetMainHelpContext(m_nHelpId);
    CListView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void AListView::OnHelp()
{
    ViewBase::ShowHelp(this, m_nHelpId);
}
