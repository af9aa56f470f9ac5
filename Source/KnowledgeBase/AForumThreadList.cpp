// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AForumThreadList, empty until its subsystem fills it in.
#include "KnowledgeBase/AForumThreadList.h"

IMPLEMENT_DYNCREATE(AForumThreadList, CView)

void AForumThreadList::OnDraw(CDC* /*pDC*/) {}

void AForumThreadList::Reload()
{
    if (GetSafeHwnd())
        Invalidate();
}
