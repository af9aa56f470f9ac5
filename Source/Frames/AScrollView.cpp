// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AScrollView, the scrolling view base.
#include "Frames/AScrollView.h"

#include "Windows/AView.h"
#include "Windows/ViewContainer.h"

// Ties a scrolling view to a container that lives as long as the view, filters its keys before the
// base sees them, and leaves panning and closing to ViewBase.
IMPLEMENT_DYNCREATE(AScrollView, CScrollView)

BEGIN_MESSAGE_MAP(AScrollView, CScrollView)
ON_WM_MBUTTONDOWN()
ON_COMMAND(ID_VIEW_CLOSE_THROUGH_DOCUMENT, OnCloseThroughDocument)
ON_UPDATE_COMMAND_UI(ID_VIEW_CLOSE_THROUGH_DOCUMENT, OnUpdateCloseThroughDocument)
END_MESSAGE_MAP()

AScrollView::AScrollView() = default;

AScrollView::~AScrollView()
{
    // The view owns its container; the tag is cleared afterwards so that it does not keep a
    // pointer to the deleted object.
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
}

BOOL AScrollView::PreTranslateMessage(MSG* pMsg)
{
    if (ViewBase::ProcessAdaptorKey(pMsg))
        return TRUE;
    if (pMsg->message == WM_KEYF1)
        return TRUE;
    return CScrollView::PreTranslateMessage(pMsg);
}

void AScrollView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    ViewBase::AttachContainer(this, m_viewTag);
}

void AScrollView::OnDraw(CDC* /*pDC*/) {}

void AScrollView::OnMButtonDown(UINT nFlags, CPoint point)
{
    // The base sees the click only when StartPanning declines it; a started pan ends the handling
    // here.
    if (!ViewBase::StartPanning(this, nFlags))
        CScrollView::OnMButtonDown(nFlags, point);
}

void AScrollView::OnCloseThroughDocument()
{
    ViewBase::CloseThroughDocument(this);
}

void AScrollView::OnUpdateCloseThroughDocument(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
