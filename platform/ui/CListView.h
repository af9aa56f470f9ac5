// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CListView, a view that is a list-view control ("SysListView32"); GetListCtrl gives
// the control's functions on the view's own window; DrawItem draws the rows of an LVS_OWNERDRAWFIXED
// view (the frame reflects its WM_DRAWITEM back). Base of the program's list views.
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

    // Draws one row of an LVS_OWNERDRAWFIXED view; the base draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    mutable CListCtrl m_listCtrl; // GetListCtrl's alias of this window
};
