// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AWorkBarTemplate, the Adaptor templates page (dialog 30039) of the work bar's tab
// control. It carries the script template tree (control 1891), swallows context menus (the tree
// shows its own), lets a template item be dragged with cursor 149 and the item's picture under
// the pointer (the drag ends without effect) and keeps the main frame's keyboard shortcuts
// (accelerator table 99) working while it has the focus. UI thread only.
#pragma once

#include "DockableWindow/ATemplateTreeCtrl.h"
#include "Dialogs/Controls/CTabPageSSL.h"

#include <memory>

class AFileDropTarget;
class CImageList;

class AWorkBarTemplate : public CTabPageSSL
{
    DECLARE_DYNAMIC(AWorkBarTemplate)
public:
    enum : UINT
    {
        IDD = 30039,
        kIdTemplateTree = 1891,
        kDragCursor = 149,
        kAccelerators = 99,
    };

    AWorkBarTemplate();
    ~AWorkBarTemplate() override;

    // The script template tree.
    ATemplateTreeCtrl* GetTemplateTree() { return &m_wndTemplateTree; }
    BOOL IsDragging() const { return m_bDragging; }
    HTREEITEM GetDraggedItem() const { return m_hDragItem; }
    // The template tree's forwarder of files dropped from other programs; null when it could
    // not be registered.
    AFileDropTarget* GetFileDropTarget() const { return m_pFileDropTarget.get(); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    // The tree's drag start is the page's own (its message map); every other notification goes
    // to the tab control, as the page base passes them.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Ends a running drag: the picture goes, the capture is released, nothing is dropped.
    void endDrag();

    ATemplateTreeCtrl m_wndTemplateTree;
    std::unique_ptr<CImageList> m_pDragImage; // the dragged item's picture while a drag runs
    HCURSOR m_hDragCursor = nullptr;
    HTREEITEM m_hDragItem = nullptr;
    BOOL m_bDragging = FALSE;
    HACCEL m_hAccel = nullptr;
    std::unique_ptr<AFileDropTarget> m_pFileDropTarget; // registered for the template tree
};
