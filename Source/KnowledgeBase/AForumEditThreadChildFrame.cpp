// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumEditThreadChildFrame, the new-thread window's frame (see its header).
#include "KnowledgeBase/AForumEditThreadChildFrame.h"

IMPLEMENT_DYNCREATE(AForumEditThreadChildFrame, AChildFrm)

BOOL AForumEditThreadChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    CreateEditThreadToolBar();
    return AChildFrm::OnCreateClient(lpcs, pContext);
}
