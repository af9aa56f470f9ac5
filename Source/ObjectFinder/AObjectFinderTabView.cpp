// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AObjectFinderTabView, empty until its subsystem fills it in.
#include "ObjectFinder/AObjectFinderTabView.h"

IMPLEMENT_DYNCREATE(AObjectFinderTabView, CView)

void AObjectFinderTabView::OnDraw(CDC* /*pDC*/) {}
