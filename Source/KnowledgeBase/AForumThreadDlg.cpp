// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumThreadDlg, empty until its subsystem fills it in.
#include "KnowledgeBase/AForumThreadDlg.h"

IMPLEMENT_DYNCREATE(AForumThreadDlg, CView)

void AForumThreadDlg::OnDraw(CDC* /*pDC*/) {}
