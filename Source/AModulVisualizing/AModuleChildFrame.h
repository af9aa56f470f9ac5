// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModuleChildFrame, the child frame of document template 58 (the dependency graph
// window): context help on (WS_EX_CONTEXTHELP), the context-help toolbar, and the view. Its
// splitter and toolbar members are kept for the frame's layout and not created.
#pragma once

#include "Frames/AChildFrm.h"
#include "Windows/AToolBar.h"

#include "ui/CSplitterWnd.h"

class AModuleChildFrame : public AChildFrm
{
    DECLARE_DYNCREATE(AModuleChildFrame)

public:
    ~AModuleChildFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    AModuleChildFrame();

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    CSplitterWnd m_wndSplitter; // not created
    AToolBar m_wndToolBar;      // not created
};
