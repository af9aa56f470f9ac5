// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: page 3 of the connection wizard (see CWizardPage3.h).
#include "Ftp/CWizardPage3.h"

#include "Ftp/CFtpSettings.h"

#include "ui/CEdit.h"
#include "ui/CPropertySheet.h"
#include "ui/DialogDataExchange.h"

// Collects the login for the new site, keeping three members and their controls in step through
// DoDataExchange. OnAnonymous reads the controls into the members, changes the members and writes
// them back.
IMPLEMENT_DYNAMIC(CWizardPage3, CPropertyPageEx)

BEGIN_MESSAGE_MAP(CWizardPage3, CPropertyPageEx)
ON_BN_CLICKED(CWizardPage3::kAnonymousId, OnAnonymous)
END_MESSAGE_MAP()

CWizardPage3::CWizardPage3() : CPropertyPageEx(IDD, 0, kHeaderTitle) {}

CWizardPage3::~CWizardPage3() = default;

void CWizardPage3::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Text(pDX, kUserNameId, m_strUserName);
    DDX_Text(pDX, kPasswordId, m_strPassword);
    DDX_Check(pDX, kAnonymousId, m_bAnonymous);
}

BOOL CWizardPage3::OnSetActive()
{
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPageEx::OnSetActive();
}

void CWizardPage3::OnAnonymous()
{
    // Reads the new state of the box first: until this exchange m_bAnonymous still holds the value
    // from before the click.
    UpdateData(TRUE);
    auto* pPassword = static_cast<CEdit*>(GetDlgItem(kPasswordId));
    if (m_bAnonymous)
    {
        m_strUserName = "anonymous";
        m_strPassword = CFtpSettings::GetEmailAddress();
        if (pPassword)
            pPassword->SetPasswordChar(0);
    }
    else if (pPassword)
        pPassword->SetPasswordChar('*');
    // Repaints the edit so that text already in it is drawn with the new mask setting.
    if (pPassword)
        pPassword->Invalidate();
    UpdateData(FALSE);
}
