// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditViewDropTarget, the drop target every edit view registers for its
// window: it takes CF_TEXT dragged from this or another editor or from another program, shows
// the grey drop caret, scrolls near the edges and hands the drop to the view. Ctrl copies,
// otherwise the text moves. User-interface thread (during the modal drag loop).
#pragma once

#include "ui/COleDropTarget.h"

class CCrystalEditView;

class CCrystalEditViewDropTarget : public COleDropTarget
{
public:
    explicit CCrystalEditViewDropTarget(CCrystalEditView* pOwner) : m_pOwner(pOwner) {}

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    // The view can take the data now: editable, dragging allowed, text offered.
    BOOL Accepts(COleDataObject* pDataObject) const;

    CCrystalEditView* m_pOwner; // not owned
};
