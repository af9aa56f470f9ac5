// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CReportEditCtrl, the report control's in-place cell editor.
#include "ReportCtrl/CReportEditCtrl.h"

#include "ReportCtrl/CReportCtrl.h"

#include "ui/WindowFunctions.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CReportEditCtrl, CEdit)
ON_WM_CREATE()
ON_WM_KILLFOCUS()
ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CReportEditCtrl::CReportEditCtrl(int iItem, int iSubItem, BOOL bButton)
    : m_iItem(iItem), m_iSubItem(iSubItem), m_bButton(bButton)
{
}

CReportEditCtrl::~CReportEditCtrl() = default;

BOOL CReportEditCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    if (m_bButton)
    {
        // The button takes a square of the edit's height on the right, when the edit is wide enough.
        if (cs.cy + 10 < cs.cx)
        {
            cs.cx -= cs.cy;
            m_rectButton = CRect(cs.x + cs.cx, cs.y, cs.x + cs.cx + cs.cy, cs.y + cs.cy);
        }
        else
            m_bButton = FALSE;
    }
    return CEdit::PreCreateWindow(cs);
}

int CReportEditCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_bButton && GetParent() != nullptr)
    {
        m_wndButton.Create("...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, m_rectButton, GetParent(), 0);
        m_wndButton.SetFont(GetParent()->GetFont());
    }
    return 0;
}

void CReportEditCtrl::StartWithKey(UINT nKey)
{
    const int nLength = GetWindowTextLength();
    switch (nKey)
    {
    case VK_LBUTTON:
    case VK_RETURN:
        SetSel(nLength, nLength);
        break;
    case VK_BACK:
        SetSel(nLength, nLength);
        SendMessage(WM_CHAR, VK_BACK);
        break;
    default:
        SetSel(0, -1);
        if (nKey != VK_TAB && (nKey < 32 || nKey > 40))
            SendMessage(WM_CHAR, nKey);
        break;
    }
}

BOOL CReportEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
    {
        m_nKey = static_cast<UINT>(pMsg->wParam);
        if (GetParent() != nullptr)
            GetParent()->SetFocus();
        return TRUE;
    }
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

UINT CReportEditCtrl::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CReportEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    if (m_bButton && pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == m_wndButton.GetSafeHwnd())
    {
        // The owner answers the button; with 1 it has put the new text into the buffer.
        auto* pReport = dynamic_cast<CReportCtrl*>(GetParent());
        char szText[256] = {};
        GetWindowText(szText, sizeof szText);
        NMREPORTEDIT nm = {};
        nm.hdr.hwndFrom = GetSafeHwnd();
        nm.hdr.idFrom = 0;
        nm.hdr.code = RCN_EDITBUTTON;
        nm.iItem = m_iItem;
        nm.iSubItem = m_iSubItem;
        nm.bButton = m_bButton;
        nm.hWnd = GetSafeHwnd();
        nm.pszText = szText;
        if (pReport != nullptr && pReport->SendEditNotification(&nm.hdr) == 1)
        {
            szText[sizeof szText - 1] = '\0';
            SetWindowText(szText);
        }
        SetFocus();
        return;
    }
    EndEdit();
}

void CReportEditCtrl::EndEdit()
{
    if (m_bEndReported)
        return;
    m_bEndReported = TRUE;
    CString strText;
    GetWindowText(strText);
    NMREPORTEDIT nm = {};
    nm.hdr.hwndFrom = GetSafeHwnd();
    nm.hdr.idFrom = 0;
    nm.hdr.code = RCN_ENDITEMEDIT;
    nm.iItem = m_iItem;
    nm.iSubItem = m_iSubItem;
    nm.bButton = m_bButton;
    nm.hWnd = GetSafeHwnd();
    nm.nKey = m_nKey;
    nm.pszText = strText.GetBuffer(strText.GetLength() + 1);
    if (CWnd* pOwner = GetParent())
        pOwner->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
    strText.ReleaseBuffer();
    PostMessage(WM_CLOSE);
}

void CReportEditCtrl::PostNcDestroy()
{
    if (m_wndButton.GetSafeHwnd() != nullptr)
        m_wndButton.DestroyWindow();
    delete this;
}
