// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisUserChildFrame, the frame of the Velocis user window (document template
// 35): one view, AVelocisUserDlg, under the main toolbar in its alternate form and the
// context-help toolbar beside it; the window has the context-help style. User-interface thread only.
#pragma once

#include "Frames/AChildFrm.h"

class AVelocisUserChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AVelocisUserChildFrame)
public:
    // The context-help style, then AChildFrm's placement.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    AVelocisUserChildFrame() = default;
    // The context-help style once more, the two toolbars, then the view.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};
