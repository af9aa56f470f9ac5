// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartDlg, the "Chart" page of the XGraph property sheet (see CChartDlg.h).
#include "XGraph/CChartDlg.h"

#include "XGraph/CChartPage.h"
#include "XGraph/CXGraph.h"

#include "ui/DialogDataExchange.h"

namespace
{
// The entries of a selection list: "%d %s" with the number counted from 1 and the name.
template <class Name> void FillList(CWnd* pPage, UINT nId, int nCount, int nSelected, Name name)
{
    auto* pList = static_cast<CComboBox*>(pPage->GetDlgItem(static_cast<int>(nId)));
    if (!pList)
        return;
    pList->ResetContent();
    for (int i = 0; i < nCount; ++i)
    {
        CString strEntry;
        strEntry.Format("%d %s", i + 1, name(i).GetString());
        pList->AddString(strEntry);
    }
    // Selects by position, so entry i must stay at position i: index 0 named "Time" reads "1
    // Time". An nSelected of -1 leaves the list without a selection.
    pList->SetCurSel(nSelected);
}
} // namespace

IMPLEMENT_DYNAMIC(CChartDlg, ADialog)

BEGIN_MESSAGE_MAP(CChartDlg, ADialog)
ON_BN_CLICKED(CChartDlg::kApplyId, OnApply)
ON_BN_CLICKED(CChartDlg::kShowLegendId, OnChange)
ON_BN_CLICKED(CChartDlg::kSnapCursorId, OnChange)
ON_BN_CLICKED(CChartDlg::kDoubleBufferId, OnChange)
ON_CBN_SELCHANGE(CChartDlg::kLegendAlignmentId, OnChange)
ON_EN_CHANGE(CChartDlg::kSnapRangeId, OnChange)
ON_MESSAGE(MSG_COLOUR_CHANGED, OnColourChanged)
ON_CBN_SELCHANGE(CChartDlg::kXAxisListId, OnSelectXAxis)
ON_CBN_SELCHANGE(CChartDlg::kYAxisListId, OnSelectYAxis)
ON_CBN_SELCHANGE(CChartDlg::kCurveListId, OnSelectCurve)
END_MESSAGE_MAP()

CChartDlg::CChartDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    AllowRememberPlacement(FALSE);
}

CChartDlg::~CChartDlg() = default;

void CChartDlg::DoDataExchange(CDataExchange* pDX)
{
    // Runs in both directions: UpdateData(TRUE) fills the members from the controls,
    // UpdateData(FALSE) the reverse. The three colours and the legend side are only attached here;
    // their values are read from the controls themselves.
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kBackColorId, m_BackColor);
    DDX_Control(pDX, kGraphColorId, m_GraphColor);
    DDX_Control(pDX, kInnerColorId, m_InnerColor);
    DDX_Control(pDX, kLegendAlignmentId, m_LegendAlignment);
    DDX_Control(pDX, kSnapRangeSpinId, m_SnapRangeSpin);
    DDX_Check(pDX, kShowLegendId, m_bShowLegend);
    DDX_Check(pDX, kSnapCursorId, m_bSnapCursor);
    DDX_Text(pDX, kSnapRangeId, m_nSnapRange);
    // Must directly follow the exchange of the field it checks. When saving, 150 fails here,
    // UpdateData returns FALSE and the callers stop before they touch the chart.
    DDV_MinMaxUInt(pDX, m_nSnapRange, 0, 100);
    DDX_CBIndex(pDX, kXAxisListId, m_nXAxis);
    DDX_CBIndex(pDX, kYAxisListId, m_nYAxis);
    DDX_CBIndex(pDX, kCurveListId, m_nCurve);
    DDX_Check(pDX, kDoubleBufferId, m_bDoubleBuffer);
}

BOOL CChartDlg::OnInitDialog()
{
    // The base call attaches the control members, so it has to come before the first use of the
    // legend list and the spin button.
    ADialog::OnInitDialog();
    // The list position is the value exchanged with the chart as its legend alignment: 0 is "Left"
    // and 1 is "Right", so the order of these entries matters.
    m_LegendAlignment.ResetContent();
    m_LegendAlignment.AddString("Left");
    m_LegendAlignment.AddString("Right");
    m_SnapRangeSpin.SetRange32(0, 100);
    if (!m_pGraph)
        return TRUE;

    m_BackColor.SetDefaultColour(CXGraph::kDefaultBackColor);
    m_GraphColor.SetDefaultColour(CXGraph::kDefaultGraphColor);
    m_InnerColor.SetDefaultColour(CXGraph::kDefaultInnerColor);
    m_BackColor.SetColour(m_pGraph->GetBackColor());
    m_GraphColor.SetColour(m_pGraph->GetGraphColor());
    m_InnerColor.SetColour(m_pGraph->GetInnerColor());
    m_bShowLegend = m_pGraph->GetShowLegend();
    m_bDoubleBuffer = m_pGraph->GetDoubleBuffer();
    m_bSnapCursor = m_pGraph->GetSnapCursor();
    m_nSnapRange = static_cast<UINT>(m_pGraph->GetSnapRange());
    m_LegendAlignment.SetCurSel(m_pGraph->GetLegendAlignment());

    // The entries of the axis and curve the sheet's pages edit are the selected ones.
    const CXGraphAxis* pAxis = m_pSheet ? m_pSheet->GetAxis() : nullptr;
    // Without a sheet nothing is preselected and all three indexes are -1.
    m_nCurve = m_pSheet ? m_pGraph->GetCurveIndex(m_pSheet->GetCurve()) : -1;
    const int nAxis = m_pGraph->GetAxisIndex(pAxis);
    // One axis is edited at a time, so at most one of the two axis lists shows a selection. For a
    // y axis with index 1, m_nXAxis becomes -1 and m_nYAxis becomes 1.
    const bool bXAxis = pAxis && pAxis->GetAxisKind() == CXGraphAxis::xAxis;
    m_nXAxis = bXAxis ? nAxis : -1;
    m_nYAxis = pAxis && !bXAxis ? nAxis : -1;
    FillList(this, kCurveListId, m_pGraph->GetCurveCount(), m_nCurve,
             [this](int i) { return m_pGraph->GetCurve(i)->GetLabel(); });
    FillList(this, kXAxisListId, m_pGraph->GetXAxisCount(), m_nXAxis,
             [this](int i) { return m_pGraph->GetXAxis(i)->GetLabel(); });
    FillList(this, kYAxisListId, m_pGraph->GetYAxisCount(), m_nYAxis,
             [this](int i) { return m_pGraph->GetYAxis(i)->GetLabel(); });
    // Comes after the lists are filled, because the exchange selects entries by index and they
    // must exist by then.
    UpdateData(FALSE);
    EnableLegendAlignment();
    return TRUE;
}

void CChartDlg::EnableLegendAlignment()
{
    // Reads the member, not the check box, so callers bring m_bShowLegend up to date first.
    m_LegendAlignment.EnableWindow(m_bShowLegend);
}

void CChartDlg::OnApply()
{
    ApplyPage();
}

BOOL CChartDlg::ApplyPage()
{
    // All exchanged fields are read and checked before the first setter runs, so a failed check
    // leaves the chart wholly unchanged.
    if (!m_pGraph || !UpdateData(TRUE))
        return FALSE;
    m_pGraph->SetBackColor(m_BackColor.GetColour());
    m_pGraph->SetGraphColor(m_GraphColor.GetColour());
    m_pGraph->SetInnerColor(m_InnerColor.GetColour());
    m_pGraph->SetShowLegend(m_bShowLegend);
    m_pGraph->SetDoubleBuffer(m_bDoubleBuffer);
    m_pGraph->SetLegendAlignment(m_LegendAlignment.GetCurSel());
    m_pGraph->SetSnapCursor(m_bSnapCursor);
    m_pGraph->SetSnapRange(static_cast<int>(m_nSnapRange));
    // The chart object may have no window; the settings are then stored without a redraw.
    if (m_pGraph->GetSafeHwnd())
        m_pGraph->Invalidate(TRUE);
    GetDlgItem(kApplyId)->EnableWindow(FALSE);
    return TRUE;
}

void CChartDlg::OnChange()
{
    // Filling the controls in OnInitDialog can raise change notifications too; the visibility test
    // keeps those from enabling Apply before the user has changed anything.
    if (!GetSafeHwnd() || !IsWindowVisible() || !UpdateData(TRUE))
        return;
    GetDlgItem(kApplyId)->EnableWindow(TRUE);
    EnableLegendAlignment();
}

LRESULT CChartDlg::OnColourChanged(WPARAM, LPARAM)
{
    // The colour buttons also send this message for a cell that is merely highlighted in the
    // popup, so Apply can become enabled before a colour is chosen.
    OnChange();
    return 0;
}

void CChartDlg::OnSelectXAxis()
{
    // Reads the whole page first, so that the UpdateData(FALSE) below writes back edits not yet
    // applied instead of overwriting them with old values.
    if (!UpdateData(TRUE))
        return;
    // The choice takes effect at once, without Apply: the sheet points its axis page at the new
    // axis, and the chart then selects it as well.
    if (m_pSheet)
        m_pSheet->SelectXAxis(m_nXAxis);
    m_nYAxis = -1;
    UpdateData(FALSE);
    if (m_pGraph)
        m_pGraph->SelectXAxis(m_nXAxis);
}

void CChartDlg::OnSelectYAxis()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pSheet)
        m_pSheet->SelectYAxis(m_nYAxis);
    // Choosing a y axis clears the x axis list, the mirror of OnSelectXAxis.
    m_nXAxis = -1;
    UpdateData(FALSE);
    if (m_pGraph)
        m_pGraph->SelectYAxis(m_nYAxis);
}

void CChartDlg::OnSelectCurve()
{
    if (!UpdateData(TRUE))
        return;
    // The curve is independent of the axis choice, so neither axis list is cleared and nothing
    // needs writing back.
    if (m_pSheet)
        m_pSheet->SelectCurve(m_nCurve);
    if (m_pGraph)
        m_pGraph->SelectCurve(m_nCurve);
}

void CChartDlg::OnOK()
{
    // A failed check keeps the sheet open for correction. The base OnOK is not called, since it
    // would end this child page and not the sheet.
    if (ApplyPage())
        CChartPage::EndSheet(m_pSheet, IDOK);
}

void CChartDlg::OnCancel()
{
    // Closes without undoing: values written by an earlier Apply and selections already passed to
    // the chart remain.
    CChartPage::EndSheet(m_pSheet, IDCANCEL);
}

BOOL CChartDlg::PreTranslateMessage(MSG* pMsg)
{
    return CChartPage::IsSwallowedKey(pMsg) || ADialog::PreTranslateMessage(pMsg);
}
