// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumEditThreadView, empty until its subsystem fills it in.
#include "KnowledgeBase/AForumEditThreadView.h"

IMPLEMENT_DYNCREATE(AForumEditThreadView, CView)

void AForumEditThreadView::OnDraw(CDC* /*pDC*/) {}
