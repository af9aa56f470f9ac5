// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis forms: AVelocisUserChildFrame (see AVelocisUserChildFrame.h).
#include "Dialogs/VelocisDialogs/AVelocisUserChildFrame.h"

// Frames the Velocis user form, giving the window the context-help style and creating both
// toolbars before the base class makes the view.
IMPLEMENT_DYNCREATE(AVelocisUserChildFrame, AChildFrm)

BOOL AVelocisUserChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Set before the base call, so the window is created with it.
    cs.dwExStyle |= WS_EX_CONTEXTHELP;
    return AChildFrm::PreCreateWindow(cs);
}

BOOL AVelocisUserChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (lpcs != nullptr)
        lpcs->dwExStyle |= WS_EX_CONTEXTHELP;
    CreateToolBar(TRUE);
    CreateContextHelpToolBar(nullptr);
    return AChildFrm::OnCreateClient(lpcs, pContext);
}
