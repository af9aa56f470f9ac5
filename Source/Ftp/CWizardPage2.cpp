// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: page 2 of the connection wizard (see CWizardPage2.h).
#include "Ftp/CWizardPage2.h"

#include "Ftp/CWizardSheet.h"

#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(CWizardPage2, CPropertyPageEx)

CWizardPage2::CWizardPage2() : CPropertyPageEx(IDD, 0, kHeaderTitle) {}

CWizardPage2::~CWizardPage2() = default;

void CWizardPage2::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Text(pDX, kEditId, m_strAddress);
}

BOOL CWizardPage2::OnSetActive()
{
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPageEx::OnSetActive();
}

LRESULT CWizardPage2::OnWizardNext()
{
    UpdateData(TRUE);
    return CWizardSheet::RequireText(this, m_strAddress, kEditId, "You must enter a host address.");
}
