// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Server monitoring: AGraficView, the monitor's chart view (see AGraficView.h).
#include "Dialogs/OracleDialogs/AGraficView.h"

IMPLEMENT_DYNCREATE(AGraficView, CView)

AGraficView::AGraficView() = default;

AGraficView::~AGraficView() = default;

void AGraficView::SetRefreshSeconds(int nSeconds)
{
    m_nRefreshSeconds = nSeconds;
}

void AGraficView::OnDraw(CDC* /*pDC*/) {}
