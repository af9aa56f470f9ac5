// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: page 1 of the connection wizard (see CWizardPage1.h).
#include "Ftp/CWizardPage1.h"

#include "Ftp/CWizardSheet.h"

#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(CWizardPage1, CPropertyPageEx)

CWizardPage1::CWizardPage1() : CPropertyPageEx(IDD, 0, kHeaderTitle) {}

CWizardPage1::~CWizardPage1() = default;

void CWizardPage1::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Text(pDX, kEditId, m_strProfileName);
}

BOOL CWizardPage1::OnSetActive()
{
    GetSheet()->SetWizardButtons(PSWIZB_NEXT);
    return CPropertyPageEx::OnSetActive();
}

LRESULT CWizardPage1::OnWizardNext()
{
    UpdateData(TRUE);
    return CWizardSheet::RequireText(this, m_strProfileName, kEditId, "You must enter a profile name.");
}
