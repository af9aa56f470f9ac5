// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AOpenConnectionDlg, the chooser among the open connections.
#include "Dialogs/AOpenConnectionDlg.h"

#include "DBUtilities/ANameValue.h"
#include "DBUtilities/AUtil.h"

#include "ui/CDataExchange.h"
#include "ui/DialogDataExchange.h"

BEGIN_MESSAGE_MAP(AOpenConnectionDlg, CDialog)
    ON_LBN_DBLCLK(AOpenConnectionDlg::kIdConnections, OnDblclkConnections)
END_MESSAGE_MAP()

AOpenConnectionDlg::AOpenConnectionDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

AOpenConnectionDlg::~AOpenConnectionDlg()
{
    AUtil().DeleteListObjects(&m_entries);
}

void AOpenConnectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdConnections, m_list);
}

BOOL AOpenConnectionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    AUtil util;
    util.DeleteListObjects(&m_entries);
    util.GetConnectionList(m_entries);
    for (POSITION pos = m_entries.GetHeadPosition(); pos;)
        m_list.AddString(static_cast<ANameValue*>(m_entries.GetNext(pos))->GetName());
    if (m_entries.IsEmpty())
        if (CWnd* pOk = GetDlgItem(IDOK))
            pOk->EnableWindow(FALSE);
    return TRUE;
}

void AOpenConnectionDlg::OnOK()
{
    const int nSel = m_list.GetCurSel();
    if (nSel < 0)
        return;
    POSITION pos = m_entries.FindIndex(nSel);
    if (pos == nullptr)
        return;
    m_pConnection = reinterpret_cast<AConnection*>(static_cast<ANameValue*>(m_entries.GetAt(pos))->GetValue());
    CDialog::OnOK();
}

void AOpenConnectionDlg::OnCancel()
{
    m_pConnection = nullptr;
    CDialog::OnCancel();
}

void AOpenConnectionDlg::OnDblclkConnections()
{
    OnOK();
}
