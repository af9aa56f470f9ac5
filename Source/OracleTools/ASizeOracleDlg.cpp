// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration: ASizeOracleDlg, the tablespace size dialog (see ASizeOracleDlg.h).
#include "OracleTools/ASizeOracleDlg.h"

#include "ui/DialogDataExchange.h"

// Hosts the tablespace chart in a dialog and fills it once while the dialog opens. Data exchange
// first ties the chart and buttons to their controls; loading, anchors, title and background
// follow in that order.
IMPLEMENT_DYNAMIC(ASizeOracleDlg, ADialog)

ASizeOracleDlg::ASizeOracleDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

ASizeOracleDlg::~ASizeOracleDlg() = default;

void ASizeOracleDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_ok);
    DDX_Control(pDX, IDCANCEL, m_cancel);
    DDX_Control(pDX, kChartId, m_chart);
}

BOOL ASizeOracleDlg::OnInitDialog()
{
    // Has to come first: it runs DoDataExchange, which gives m_chart the window that CalcLayout
    // measures during the load.
    ADialog::OnInitDialog();
    if (!m_chart.LoadTablespaces())
        return FALSE;
    AddAnchor(m_chart.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    AddAnchor(m_ok.GetSafeHwnd(), AnchorBottomCenter);
    AddAnchor(m_cancel.GetSafeHwnd(), AnchorBottomCenter);
    m_strTitle.LoadString(428); // "all Tablespaces"
    m_chart.SetTitle(m_strTitle);
    m_chart.SetBackgroundColor(RGB(255, 255, 255));
    UpdateData(FALSE);
    return TRUE;
}
