// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CTreeView, a view that is a tree control ("SysTreeView32"); GetTreeCtrl gives
// the control's functions on the view's own window. Base of the program's tree views.
#pragma once

#include "ui/CCtrlView.h"
#include "ui/CTreeCtrl.h"

class CTreeView : public CCtrlView
{
    DECLARE_DYNCREATE(CTreeView)
public:
    CTreeView();

    // The view as its tree control (the same window).
    CTreeCtrl& GetTreeCtrl() const;

private:
    mutable CTreeCtrl m_treeCtrl; // GetTreeCtrl's alias of this window
};
