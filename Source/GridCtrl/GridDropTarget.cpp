// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridDropTarget (see GridDropTarget.h).
#include "GridCtrl/GridDropTarget.h"

#include "GridCtrl/CGridCtrl.h"

#include "ui/WinUser.h"

// Links one grid window to OLE drag and drop: each event is checked against the registered grid's
// window and then handed to the grid, except scrolling, which is answered here. Register comes
// first, and a registration still active at the end is revoked by the destructor.
CGridDropTarget::~CGridDropTarget()
{
    if (m_bRegistered)
        Revoke();
}

BOOL CGridDropTarget::Register(CGridCtrl* pGridCtrl)
{
    // A second Register fails until Revoke has cleared the flag.
    if (m_bRegistered || pGridCtrl == nullptr ||
        dynamic_cast<CGridCtrl*>(static_cast<CWnd*>(pGridCtrl)) == nullptr)
        return FALSE;
    m_pGridCtrl = pGridCtrl;
    m_bRegistered = COleDropTarget::Register(pGridCtrl);
    return m_bRegistered;
}

void CGridDropTarget::Revoke()
{
    // The flag alone tells whether a registration is active; m_pGridCtrl keeps its value after
    // Revoke.
    m_bRegistered = FALSE;
    COleDropTarget::Revoke();
}

bool CGridDropTarget::IsGridWindow(CWnd* pWnd) const
{
    // Handles are compared, not pointers, so another CWnd object for the same window matches too.
    return m_pGridCtrl != nullptr && pWnd != nullptr && pWnd->GetSafeHwnd() == m_pGridCtrl->GetSafeHwnd();
}

DROPEFFECT CGridDropTarget::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                        CPoint point)
{
    TRACE("CGridDropTarget: drag enter\n");
    if (!IsGridWindow(pWnd))
        return DROPEFFECT_NONE;
    return m_pGridCtrl->OnDragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT CGridDropTarget::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                       CPoint point)
{
    if (!IsGridWindow(pWnd))
        return DROPEFFECT_NONE;
    return m_pGridCtrl->OnDragOver(pDataObject, dwKeyState, point);
}

BOOL CGridDropTarget::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    TRACE("CGridDropTarget: drop\n");
    if (!IsGridWindow(pWnd))
        return FALSE;
    return m_pGridCtrl->OnDrop(pDataObject, dropEffect, point);
}

void CGridDropTarget::OnDragLeave(CWnd* pWnd)
{
    TRACE("CGridDropTarget: drag leave\n");
    if (IsGridWindow(pWnd))
        m_pGridCtrl->OnDragLeave();
}

DROPEFFECT CGridDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint /*point*/)
{
    if (!IsGridWindow(pWnd))
        return DROPEFFECT_NONE;
    // Only the Ctrl key decides: held gives copy, otherwise move.
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
