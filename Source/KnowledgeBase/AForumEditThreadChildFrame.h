// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AForumEditThreadChildFrame, the frame of the new-thread window (document template
// 41): the edit-thread toolbar (Send, headline, thread icon) beside the main toolbar over the
// editor AForumEditThreadView. User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"

class AForumEditThreadChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AForumEditThreadChildFrame)

protected:
    AForumEditThreadChildFrame() = default;

    // The edit-thread toolbar (the window is made whether or not it could be), then the view.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};
