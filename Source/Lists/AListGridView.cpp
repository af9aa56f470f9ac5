// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AListGridView, empty until its subsystem fills it in.
#include "Lists/AListGridView.h"

#include "ATarvikAppServices.h"

IMPLEMENT_DYNCREATE(AListGridView, CView)

AListGridView::AListGridView()
{
    if (ATarvikAppServices* pApp = TarvikApp())
        m_pPaneData = pApp->GetCurrentPaneData();
}

void AListGridView::OnDraw(CDC* /*pDC*/) {}
