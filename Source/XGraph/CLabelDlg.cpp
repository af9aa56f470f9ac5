// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CLabelDlg, the properties of a chart label (see CLabelDlg.h).
#include "XGraph/CLabelDlg.h"

#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphLabel.h"

#include "ui/CFontDialog.h"
#include "ui/DialogDataExchange.h"
#include "ui/SystemMetrics.h"

// Moves a label's properties into the dialog's controls and back. OnInitDialog fills the two
// lists, copies the label's state into the members and shows them; later edits only enable Apply,
// and OnApply reads the controls and writes the label. Font and text colour skip this path, since
// OnFont sets them on the label directly. The background colour is held by m_BkColor itself, not
// by an exchanged value.
IMPLEMENT_DYNAMIC(CLabelDlg, ADialog)

BEGIN_MESSAGE_MAP(CLabelDlg, ADialog)
ON_BN_CLICKED(CLabelDlg::kApplyId, OnApply)
ON_BN_CLICKED(CLabelDlg::kFontId, OnFont)
ON_BN_CLICKED(CLabelDlg::kTransparentId, OnChange)
ON_BN_CLICKED(CLabelDlg::kBorderId, OnChange)
ON_CBN_SELCHANGE(CLabelDlg::kAlignmentId, OnChange)
ON_CBN_SELCHANGE(CLabelDlg::kCurveId, OnChange)
ON_MESSAGE(MSG_COLOUR_CHANGED, OnColourChanged)
END_MESSAGE_MAP()

CLabelDlg::CLabelDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

CLabelDlg::~CLabelDlg() = default;

void CLabelDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kBkColorId, m_BkColor);
    DDX_CBIndex(pDX, kAlignmentId, m_nAlignment);
    DDX_CBIndex(pDX, kCurveId, m_nCurve);
    DDX_Check(pDX, kTransparentId, m_bTransparent);
    DDX_Check(pDX, kBorderId, m_bBorder);
}

BOOL CLabelDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    auto* pAlignment = static_cast<CComboBox*>(GetDlgItem(kAlignmentId));
    for (const char* pszEntry : {"Left", "Center", "Right"})
        pAlignment->AddString(pszEntry);
    m_BkColor.SetDefaultColour(::GetSysColor(COLOR_WINDOW));
    // Without a label the curve list stays empty, and OnApply and OnFont change nothing.
    if (!m_pLabel)
        return TRUE;
    m_bBorder = m_pLabel->GetBorder();
    m_BkColor.SetColour(m_pLabel->GetBkColor());
    m_nAlignment = static_cast<int>(m_pLabel->GetAlignment());
    m_bTransparent = m_pLabel->GetTransparent();
    auto* pCurves = static_cast<CComboBox*>(GetDlgItem(kCurveId));
    if (CXGraph* pGraph = m_pLabel->GetGraph())
        for (int i = 0; i < pGraph->GetCurveCount(); ++i)
        {
            CString strEntry;
            // Curve 0 labelled Load shows as "01 Load". Entries go in by curve order, as the list
            // position serves as the curve index.
            strEntry.Format("%02d %s", i + 1, pGraph->GetCurve(i)->GetLabel().GetString());
            pCurves->AddString(strEntry);
        }
    m_nCurve = m_pLabel->GetCurve();
    // Must follow the filling of both lists, because an index can select only an entry that
    // exists; a curve of -1 selects nothing.
    UpdateData(FALSE);
    return TRUE;
}

void CLabelDlg::OnApply()
{
    if (!m_pLabel || !UpdateData(TRUE))
        return;
    m_pLabel->SetBorder(m_bBorder);
    m_pLabel->SetBkColor(m_BkColor.GetColour());
    m_pLabel->SetAlignment(static_cast<UINT>(m_nAlignment));
    m_pLabel->SetCurve(m_nCurve);
    m_pLabel->SetTransparent(m_bTransparent);
    // A label without a chart, or whose chart has no window, still takes the values; only the
    // redraw is skipped.
    if (CXGraph* pGraph = m_pLabel->GetGraph(); pGraph && pGraph->GetSafeHwnd())
        pGraph->Invalidate(TRUE);
    GetDlgItem(kApplyId)->EnableWindow(FALSE);
}

void CLabelDlg::OnOK()
{
    OnApply();
    ADialog::OnOK();
}

void CLabelDlg::OnFont()
{
    CFontDialog dialog(nullptr, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    if (!m_pLabel || dialog.DoModal() != IDOK)
        return;
    LOGFONT lf = {};
    dialog.GetCurrentFont(&lf);
    // Written at once, so a later Cancel does not bring back the former font or text colour.
    m_pLabel->SetFont(&lf);
    m_pLabel->SetTextColor(dialog.GetColor());
    GetDlgItem(kApplyId)->EnableWindow(TRUE);
}

void CLabelDlg::OnChange()
{
    GetDlgItem(kApplyId)->EnableWindow(TRUE);
}

LRESULT CLabelDlg::OnColourChanged(WPARAM, LPARAM)
{
    OnChange();
    return 0;
}
