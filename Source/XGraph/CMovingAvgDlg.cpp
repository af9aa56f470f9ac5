// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CMovingAvgDlg, the "Moving average" dialog (see CMovingAvgDlg.h).
#include "XGraph/CMovingAvgDlg.h"

#include "ui/CComboBox.h"
#include "ui/DialogDataExchange.h"

IMPLEMENT_DYNAMIC(CMovingAvgDlg, ADialog)

CMovingAvgDlg::CMovingAvgDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

CMovingAvgDlg::~CMovingAvgDlg() = default;

void CMovingAvgDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kWindowSizeSpinId, m_WindowSizeSpin);
    DDX_CBIndex(pDX, kTypeId, m_nType);
    DDX_Text(pDX, kWindowSizeId, m_nWindowSize);
    DDV_MinMaxUInt(pDX, m_nWindowSize, 1, m_nMaxWindowSize);
}

BOOL CMovingAvgDlg::OnInitDialog()
{
    // The kinds go in before the first exchange selects one.
    if (auto* pType = static_cast<CComboBox*>(GetDlgItem(kTypeId)))
        for (const char* pszKind : {"Simple", "Linear", "Exponential", "Triangular", "Sine weighted"})
            pType->AddString(pszKind);
    ADialog::OnInitDialog();
    m_WindowSizeSpin.SetRange32(1, static_cast<int>(m_nMaxWindowSize));
    m_WindowSizeSpin.SetPos32(static_cast<int>(m_nWindowSize));
    return TRUE;
}
