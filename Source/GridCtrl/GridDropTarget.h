// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridDropTarget, the drop target every grid window registers: it hands the
// drag-and-drop callbacks for the grid's window to the grid (CGridCtrl::OnDragEnter ...) and
// refuses drops on any other window. User-interface thread only.
#pragma once

#include "ui/COleDropTarget.h"

class CGridCtrl;

class CGridDropTarget : public COleDropTarget
{
public:
    CGridDropTarget() = default;
    ~CGridDropTarget() override;

    // FALSE when already registered or when pGridCtrl is null or no grid.
    BOOL Register(CGridCtrl* pGridCtrl);
    void Revoke() override;
    BOOL IsRegistered() const { return m_bRegistered; }

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    bool IsGridWindow(CWnd* pWnd) const;

    CGridCtrl* m_pGridCtrl = nullptr;
    BOOL m_bRegistered = FALSE;
};
