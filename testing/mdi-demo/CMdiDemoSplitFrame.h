// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): a child frame split into two views of its document side
// by side; the split bar can be dragged.
#pragma once

#include "ui/CMDIChildWnd.h"
#include "ui/CSplitterWnd.h"

class CMdiDemoSplitFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CMdiDemoSplitFrame)
public:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

protected:
    CSplitterWnd m_split;
};
