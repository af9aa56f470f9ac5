// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportCtrl's cell editing: BeginEdit opens the owner's editor or a
// CReportEditCtrl over the cell, the editor's end comes back as RCN_ENDITEMEDIT and EndEdit stores
// the text (not in virtual mode) and closes the editor.
#include "ReportCtrl/CReportCtrl.h"

#include "ReportCtrl/CReportEditCtrl.h"

#include "ui/WindowFunctions.h"

#include <cstring>

namespace
{
constexpr int kEditText = 256; // characters of a cell read for editing
}

BOOL CReportCtrl::BeginEdit(int iRow, int iPosition, UINT nKey)
{
    if (iRow == -2 || iPosition < 0 || (iRow == -1 && !(m_dwStyle & RCS_EXTRAROW)))
        return FALSE;
    m_iEditItem = GetItemFromRowPrivate(iRow);
    m_iEditSubItem = GetColumnFromPosition(iPosition);

    char szText[kEditText] = {};
    REPORTITEM item;
    item.mask = RIF_TEXT | RIF_STATE | RIF_DATA;
    item.iItem = m_iEditItem;
    item.iSubItem = m_iEditSubItem;
    item.pszText = szText;
    item.cchTextMax = sizeof szText;
    if (!GetItem(&item) || (item.nState & RIS_READONLY))
        return FALSE;

    NMREPORTEDIT nm = {};
    nm.hdr.hwndFrom = GetSafeHwnd();
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = RCN_BEGINITEMEDIT;
    nm.iItem = m_iEditItem;
    nm.iSubItem = m_iEditSubItem;
    if (!GetItemRect(m_iEditItem, m_iEditSubItem, &nm.rect, 0))
        return FALSE;
    nm.nKey = nKey;
    if (item.mask & RIF_TEXT)
        nm.pszText = szText;
    nm.lParam = item.lParam;
    const LRESULT nAnswer = GetParent() ? SendNotification(&nm.hdr) : 0;
    if (nAnswer != 0)
    {
        // The owner edits; without a window of its own it refused.
        if (nm.hWnd == nullptr)
            return FALSE;
        m_hEditWnd = nm.hWnd;
        ::SetFocus(m_hEditWnd);
        return TRUE;
    }
    if (!(item.mask & RIF_TEXT))
        return FALSE;
    CRect rectText;
    if (!GetItemRect(m_iEditItem, m_iEditSubItem, &rectText, 3))
        return FALSE;
    auto* pEdit = new CReportEditCtrl(m_iEditItem, m_iEditSubItem, nm.bButton);
    if (!pEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rectText, this, 0))
    {
        delete pEdit;
        return FALSE;
    }
    pEdit->SetFont((item.nState & RIS_BOLD) ? &m_fontBold : &m_font);
    pEdit->SetWindowText(szText);
    pEdit->StartWithKey(nKey);
    m_hEditWnd = pEdit->GetSafeHwnd();
    pEdit->SetFocus();
    return TRUE;
}

LRESULT CReportCtrl::OnEndItemEdit(NMREPORTEDIT* pEdit)
{
    if (pEdit->iItem != m_iEditItem || pEdit->iSubItem != m_iEditSubItem)
        return 0;
    NMREPORTEDIT nm = *pEdit;
    nm.hdr.hwndFrom = GetSafeHwnd();
    nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    nm.hdr.code = RCN_ENDITEMEDIT;
    if (SendNotification(&nm.hdr) != 0)
        EndEdit(FALSE, nullptr);
    else
        EndEdit(pEdit->nKey != VK_ESCAPE, &nm);
    return 0;
}

void CReportCtrl::EndEdit(BOOL bUpdate, NMREPORTEDIT* pNotify)
{
    if (m_hEditWnd == nullptr)
        return;
    if (bUpdate && !(m_dwStyle & RCS_VIRTUAL))
    {
        if (pNotify != nullptr)
            SetItemText(m_iEditItem, m_iEditSubItem, pNotify->pszText ? pNotify->pszText : "");
        else if (::IsWindow(m_hEditWnd))
        {
            char szText[kEditText] = {};
            const int n = ::GetWindowText(m_hEditWnd, szText, sizeof szText);
            // An empty text is stored only when the editor really holds none.
            if (n > 0 || ::GetWindowTextLength(m_hEditWnd) == 0)
                SetItemText(m_iEditItem, m_iEditSubItem, szText);
        }
    }
    const HWND hEdit = m_hEditWnd;
    m_hEditWnd = nullptr;
    if (::IsWindow(hEdit))
        ::PostMessage(hEdit, WM_CLOSE, 0, 0);
    if (::GetFocus() != GetSafeHwnd())
        m_bFocus = FALSE;
    RedrawRows(m_iFocusRow);
}
