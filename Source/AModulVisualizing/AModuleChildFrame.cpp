// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleChildFrame, the dependency graph window's frame (see the header).
#include "AModulVisualizing/AModuleChildFrame.h"

IMPLEMENT_DYNCREATE(AModuleChildFrame, AChildFrm)

AModuleChildFrame::AModuleChildFrame() = default;

AModuleChildFrame::~AModuleChildFrame() = default;

BOOL AModuleChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.dwExStyle |= WS_EX_CONTEXTHELP;
    return AChildFrm::PreCreateWindow(cs);
}

BOOL AModuleChildFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    ModifyStyleEx(0, WS_EX_CONTEXTHELP);
    CreateContextHelpToolBar(nullptr);
    return AChildFrm::OnCreateClient(lpcs, pContext);
}
