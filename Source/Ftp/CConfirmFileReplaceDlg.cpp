// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the file replace question.
#include "Ftp/CConfirmFileReplaceDlg.h"

#include "ui/CResourceManager.h"
#include "ui/CStatic.h"
#include "ui/DialogDataExchange.h"
#include "ui/ShellFileInfo.h"

IMPLEMENT_DYNAMIC(CConfirmFileReplaceDlg, CDialog)

BEGIN_MESSAGE_MAP(CConfirmFileReplaceDlg, CDialog)
ON_BN_CLICKED(IDYES, OnYes)
ON_BN_CLICKED(CConfirmFileReplaceDlg::kIdYesToAll, OnYesToAll)
ON_BN_CLICKED(IDNO, OnNo)
END_MESSAGE_MAP()

CConfirmFileReplaceDlg::CConfirmFileReplaceDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

void CConfirmFileReplaceDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, kIdNewText, m_strNewFile);
    DDX_Text(pDX, kIdExistingText, m_strExistingFile);
}

void CConfirmFileReplaceDlg::PrepareButtons(CDialog& dialog, int nItems)
{
    if (auto* pPicture = static_cast<CStatic*>(dialog.GetDlgItem(kIdPicture)))
        pPicture->SetIcon(::LoadIcon(nullptr, IDI_WARNING));
    if (nItems != 1)
        return;
    CWnd* pYes = dialog.GetDlgItem(IDYES);
    CWnd* pNo = dialog.GetDlgItem(IDNO);
    CWnd* pCancel = dialog.GetDlgItem(IDCANCEL);
    CWnd* pYesToAll = dialog.GetDlgItem(kIdYesToAll);
    if (!pYes || !pNo || !pCancel || !pYesToAll)
        return;
    CRect rcNo;
    CRect rcCancel;
    pNo->GetWindowRect(&rcNo);
    pCancel->GetWindowRect(&rcCancel);
    dialog.ScreenToClient(&rcNo);
    dialog.ScreenToClient(&rcCancel);
    pYes->MoveWindow(&rcNo);
    pNo->MoveWindow(&rcCancel);
    pCancel->ShowWindow(SW_HIDE);
    pYesToAll->ShowWindow(SW_HIDE);
}

BOOL CConfirmFileReplaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString question;
    question.Format("This folder already contains a file named '%s'", m_strFileName.GetString());
    SetDlgItemText(kIdQuestion, question);
    SHFILEINFO info = {};
    if (SHGetFileInfo(m_strFileName, FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                      SHGFI_ICON | SHGFI_USEFILEATTRIBUTES) &&
        info.hIcon)
    {
        for (UINT nId : {UINT(kIdExistingIcon), UINT(kIdNewIcon)})
            if (auto* pIcon = static_cast<CStatic*>(GetDlgItem(nId)))
                pIcon->SetIcon(info.hIcon);
    }
    PrepareButtons(*this, m_nItems);
    return TRUE;
}

void CConfirmFileReplaceDlg::OnYes()
{
    EndDialog(IDYES);
}

void CConfirmFileReplaceDlg::OnYesToAll()
{
    EndDialog(kIdYesToAll);
}

void CConfirmFileReplaceDlg::OnNo()
{
    EndDialog(IDNO);
}
