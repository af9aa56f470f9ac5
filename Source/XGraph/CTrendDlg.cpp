// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CTrendDlg, the "Trend" dialog (see CTrendDlg.h).
#include "XGraph/CTrendDlg.h"

#include "ui/DialogDataExchange.h"

// Exchanges the trend's extra count and degree with the controls and checks their ranges.
IMPLEMENT_DYNAMIC(CTrendDlg, ADialog)

CTrendDlg::CTrendDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

CTrendDlg::~CTrendDlg() = default;

void CTrendDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kExtraSpinId, m_ExtraSpin);
    DDX_Control(pDX, kDegreeSpinId, m_DegreeSpin);
    DDX_Text(pDX, kExtraId, m_nExtra);
    DDV_MinMaxUInt(pDX, m_nExtra, 0, 100000000);
    DDX_Text(pDX, kDegreeId, m_nDegree);
    // Degree d needs d + 1 coefficients, so 20 is the most that CPolynomial's 21 can hold. Keep
    // this range equal to the spin button's.
    DDV_MinMaxUInt(pDX, m_nDegree, 2, 20);
}

BOOL CTrendDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    // The base call comes first because its exchange attaches the spin buttons.
    m_ExtraSpin.SetRange32(0, 100000000);
    m_DegreeSpin.SetRange32(2, 20);
    return TRUE;
}
