// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the quick-connect bar.
#include "Ftp/CQuickConnectBar.h"

#include "ui/CEdit.h"

IMPLEMENT_DYNAMIC(CQuickConnectBar, CDialogBar)

BEGIN_MESSAGE_MAP(CQuickConnectBar, CDialogBar)
ON_CBN_SELCHANGE(CQuickConnectBar::kIdHost, OnSelChangeHost)
END_MESSAGE_MAP()

BOOL CQuickConnectBar::Create(CWnd* pParentWnd, UINT nStyle, UINT nID)
{
    if (!CDialogBar::Create(pParentWnd, IDD, nStyle, nID))
        return FALSE;
    // Without its combo the bar stays as it is and loads no history.
    if (!m_comboHost.SubclassDlgItem(kIdHost, this))
        return TRUE;
    if (auto* pPassword = static_cast<CEdit*>(GetDlgItem(kIdPassword)))
        pPassword->SetPasswordChar('*');
    m_comboHost.LoadHistory("QuickConnect");
    if (m_comboHost.GetCount() > 0)
    {
        m_comboHost.SetCurSel(0);
        FillFromEntry(0);
    }
    return TRUE;
}

void CQuickConnectBar::FillFromEntry(int nIndex)
{
    const CString* pData = nIndex >= 0 ? m_comboHost.GetItemDataText(nIndex) : nullptr;
    if (pData == nullptr)
        return;
    const int nComma = pData->Find(',');
    SetDlgItemText(kIdUser, nComma < 0 ? *pData : pData->Left(nComma));
    SetDlgItemText(kIdPassword, nComma < 0 ? CString() : pData->Mid(nComma + 1));
}

void CQuickConnectBar::OnSelChangeHost()
{
    FillFromEntry(m_comboHost.GetCurSel());
}
