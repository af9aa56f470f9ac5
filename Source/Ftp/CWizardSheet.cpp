// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the connection wizard's sheet and the Next check its first two pages share.
#include "Ftp/CWizardSheet.h"

#include "ui/WinUser.h"

IMPLEMENT_DYNAMIC(CWizardSheet, CPropertySheetEx)

CWizardSheet::CWizardSheet(CWnd* pParentWnd, HBITMAP hbmWatermark, HBITMAP hbmHeader)
    : CPropertySheetEx(kCaption, pParentWnd, 0, hbmWatermark, nullptr, hbmHeader)
{
    m_psh.dwFlags |= PSH_WIZARD97;
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
    AddPage(&m_page4);
    AddPage(&m_finish);
}

CWizardSheet::~CWizardSheet() = default;

LRESULT CWizardSheet::RequireText(CPropertyPage* pPage, const CString& text, int nEditId, LPCTSTR lpszMessage)
{
    if (!text.IsEmpty())
        return 0;
    pPage->MessageBox(lpszMessage, kCaption, MB_OK | MB_ICONWARNING);
    pPage->GotoDlgCtrl(pPage->GetDlgItem(nEditId));
    return -1;
}
