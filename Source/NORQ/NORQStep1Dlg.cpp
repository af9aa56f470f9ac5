// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQStep1Dlg, the publishing wizard's step 1 (see NORQStep1Dlg.h).
#include "NORQ/NORQStep1Dlg.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/AUtil.h"
#include "NORQ/NORQWizard.h"

#include "ui/DialogDataExchange.h"

// Shows the main frame's current object and proposes a SELECT over it. This constructor passes the
// MySQL kind to the protected one, where a derived page passes its own; OnInitDialog hands the
// kind to NORQWizard::ProposedSelect, which picks the form and quoting of the statement.
NORQStep1Dlg::NORQStep1Dlg(CWnd* pParent) : NORQStep1Dlg(NORQWizard::kMySqlKind, pParent) {}

NORQStep1Dlg::NORQStep1Dlg(int nSourceKind, CWnd* pParent) : ADialog(IDD, pParent), m_nSourceKind(nSourceKind)
{
    SetHelpContextId(kHelpId);
}

void NORQStep1Dlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTableId, m_table);
    DDX_Control(pDX, kSelectId, m_select);
}

const DWORD* NORQStep1Dlg::GetHelpIDs()
{
    // Control ids and help ids alternate, and a pair of zeros ends the table.
    static const DWORD kHelpIds[] = {kTableId, 1503, kSelectId, 1504, 0, 0};
    return kHelpIds;
}

BOOL NORQStep1Dlg::OnInitDialog()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    ADialog::OnInitDialog();
    AMainFrameServices::ActiveNode node;
    CString object, select;
    if (AMainFrameServices* pFrame = TarvikMainFrame(); pFrame && pFrame->GetActiveNode(node))
    {
        object = node.strObjectName;
        // For the MySQL kind, schema shop and object orders give SELECT * FROM shop.orders.
        select = NORQWizard::ProposedSelect(m_nSourceKind, node.strSchema, object);
    }
    SetDlgItemText(kTableId, object);
    SetDlgItemText(kSelectId, select);
    util.SetCursor(IDC_ARROW);
    return TRUE;
}
