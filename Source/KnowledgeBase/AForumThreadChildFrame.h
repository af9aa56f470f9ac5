// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumThreadChildFrame, the thread window's frame (document template 38): the
// tabs "Posted messages" (AForumThreadDlg) and "Post reply" (AForumEditThreadView), the
// edit-thread toolbar (headline and thread icon of a reply) and the context-help toolbar.
// User-interface thread only.
#pragma once

#include "Forms/ATabChildFrm.h"

class AForumThreadChildFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(AForumThreadChildFrame)

protected:
    AForumThreadChildFrame();

    // The edit-thread toolbar, the context-help toolbar beside the main toolbar (the window is
    // made whether or not they could be), then the tab pages.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};
