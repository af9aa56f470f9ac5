// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the last page of the connection wizard (see CWizardFinish.h).
#include "Ftp/CWizardFinish.h"

#include "ui/CPropertySheet.h"
#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(CWizardFinish, CPropertyPageEx)

BEGIN_MESSAGE_MAP(CWizardFinish, CPropertyPageEx)
ON_BN_CLICKED(CWizardFinish::kConnectNowId, OnConnectNow)
END_MESSAGE_MAP()

CWizardFinish::CWizardFinish() : CPropertyPageEx(IDD)
{
    m_psp.dwFlags |= PSP_HIDEHEADER;
}

CWizardFinish::~CWizardFinish() = default;

void CWizardFinish::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPageEx::DoDataExchange(pDX);
    DDX_Check(pDX, kConnectNowId, m_bConnectNow);
}

BOOL CWizardFinish::OnSetActive()
{
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPageEx::OnSetActive();
}

void CWizardFinish::OnConnectNow()
{
    UpdateData(TRUE);
}
