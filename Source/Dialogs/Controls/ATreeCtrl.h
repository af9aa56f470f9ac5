// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: ATreeCtrl, the base of the program's own tree controls (outline,
// script templates, FTP). A right click selects the item under the mouse and opens a context
// menu with "Expand all treenodes" (1148) and "Collapse all treenodes" (1149); subclasses add
// their items in TrackContextMenu before calling the base, which shows the menu.
#pragma once

#include "ui/CMenu.h"
#include "ui/CTreeCtrl.h"

class ATreeCtrl : public CTreeCtrl
{
    DECLARE_DYNCREATE(ATreeCtrl)
public:
    static constexpr UINT kExpandAllCommand = 1148;
    static constexpr UINT kCollapseAllCommand = 1149;

    ATreeCtrl();
    ~ATreeCtrl() override;

    // The first visible item whose rectangle holds point (client coordinates); null when pTree
    // is no window or the point lies outside its client area.
    static HTREEITEM ItemFromPoint(CTreeCtrl* pTree, CPoint point);

    // Expands (collapses) every top-level item and, parent before children, every descendant
    // with children; then selects the first top-level item.
    virtual void ExpandAll();
    virtual void CollapseAll();
    // Shows the built menu at the stored position, then destroys it.
    virtual void TrackContextMenu();

    // The menu built by the last right click while it exists (for subclasses and tests).
    CMenu* GetContextMenu() { return m_bMenuBuilt ? &m_menu : nullptr; }

protected:
    afx_msg void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnExpandAll();
    afx_msg void OnCollapseAll();
    DECLARE_MESSAGE_MAP()

private:
    void ExpandBranch(HTREEITEM hItem, UINT nCode);
    void WalkAll(UINT nCode);

    CMenu m_menu;
    CPoint m_menuPoint{0, 0}; // screen position of the menu
    BOOL m_bMenuBuilt = FALSE;
};
