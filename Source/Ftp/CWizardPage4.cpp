// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: page 4 of the connection wizard (see CWizardPage4.h).
#include "Ftp/CWizardPage4.h"

#include "DBUtilities/AUtil.h"
#include "Ftp/CFtpSettings.h"

#include "ui/CPropertySheet.h"
#include "ui/DialogDataExchange.h"
#include "ui/ShellBrowse.h"

// Takes the download folder from a default, from typing or from the folder chooser. The edit holds
// the current text, and m_strLocalPath receives it when the data exchange runs.
IMPLEMENT_DYNAMIC(CWizardPage4, CPropertyPageEx)

BEGIN_MESSAGE_MAP(CWizardPage4, CPropertyPageEx)
ON_BN_CLICKED(CWizardPage4::kBrowseId, OnBrowse)
END_MESSAGE_MAP()

CWizardPage4::CWizardPage4() : CPropertyPageEx(IDD, 0, kHeaderTitle) {}

CWizardPage4::~CWizardPage4() = default;

void CWizardPage4::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Text(pDX, kFolderId, m_strLocalPath);
}

BOOL CWizardPage4::OnInitDialog()
{
    // Must come before the base call, whose data exchange copies the member into the edit.
    m_strLocalPath = CFtpSettings::GetDefaultLocalPath();
    return CPropertyPageEx::OnInitDialog();
}

BOOL CWizardPage4::OnSetActive()
{
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPageEx::OnSetActive();
}

void CWizardPage4::OnBrowse()
{
    const CString folder =
        AUtil().BrowseForFolder(GetSafeHwnd(), "Select a directory:", BIF_RETURNONLYFSDIRS);
    // An empty result leaves the edit as it was. Only the control changes here, not
    // m_strLocalPath.
    if (!folder.IsEmpty())
        SetDlgItemText(kFolderId, folder);
}
