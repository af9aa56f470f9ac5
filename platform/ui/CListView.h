// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CListView, a view that is a list-view control ("SysListView32"); GetListCtrl gives
// the control's functions on the view's own window. Base of the program's list views.
#pragma once

#include "ui/CCtrlView.h"
#include "ui/CListCtrl.h"

class CListView : public CCtrlView
{
    DECLARE_DYNCREATE(CListView)
public:
    CListView();

    // The control's class; the LVS_ styles (LVS_REPORT ...) come from cs.style, so a derived view
    // adds them here before calling this.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The view as its list control (the same window).
    CListCtrl& GetListCtrl() const;

private:
    mutable CListCtrl m_listCtrl; // GetListCtrl's alias of this window
};
