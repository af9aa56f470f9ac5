// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AConfirmDlg, the confirmation of operations on tree nodes (see AConfirmDlg.h).
#include "Tree/AConfirmDlg.h"

#include "Services/AMainFrameServices.h"

#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(AConfirmDlg, CDialog)

BEGIN_MESSAGE_MAP(AConfirmDlg, CDialog)
ON_BN_CLICKED(AConfirmDlg::kRemoveId, OnRemove)
ON_COMMAND(AConfirmDlg::kCompileActiveSource, OnCompileActiveSource)
END_MESSAGE_MAP()

AConfirmDlg::AConfirmDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

AConfirmDlg::~AConfirmDlg() = default;

void AConfirmDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Binds the list box that OnInitDialog fills and OnRemove reads.
    DDX_Control(pDX, kListId, m_wndList);
}

ATreeHost* AConfirmDlg::GetWorkBar()
{
    return TarvikTreeHost();
}

BOOL AConfirmDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, so it has to come before Fill, which needs m_wndList
    // attached to its control.
    CDialog::OnInitDialog();
    m_list.Fill(m_wndList, GetWorkBar());
    return TRUE;
}

void AConfirmDlg::OnRemove()
{
    // The result is not needed: after a No or an empty selection the dialog simply stays open with
    // its list unchanged.
    m_list.RemoveSelected(m_wndList);
}

void AConfirmDlg::OnCompileActiveSource() {}
