// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CAxisDlg, the "Axis" page of the XGraph property sheet (see CAxisDlg.h).
#include "XGraph/CAxisDlg.h"

#include "XGraph/CChartPage.h"
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphAxis.h"
#include "XGraph/GfxUtils.h"

#include "ui/CFontDialog.h"
#include "ui/DialogDataExchange.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace
{
// Indexed by ETimeUnit, so the entries must keep the order of that enum and of the strings
// OnInitDialog puts into the unit list.
constexpr long kSecondsPerUnit[4] = {1, 60, 3600, 86400};

// A double the range edits accept: any finite value; a failing one shows the standard message.
void CheckFinite(CDataExchange* pDX, double fValue)
{
    // A NaN compares false with both limits and could slip through a range check. Any non-finite
    // value is therefore replaced by DBL_MAX * 2, which overflows to infinity and lies above the
    // upper limit.
    DDV_MinMaxDouble(pDX, std::isfinite(fValue) ? fValue : DBL_MAX * 2, -DBL_MAX, DBL_MAX);
}

// The date of one picker at the time of day of another.
double CombineDateTime(const COleDateTime& date, const COleDateTime& time)
{
    // The time of day held in date and the day held in time are both ignored; the result is a
    // count of days with the time as its fraction.
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), time.GetHour(), time.GetMinute(),
                        time.GetSecond());
}

void ExchangePicker(CDataExchange* pDX, CDateTimeCtrl& picker, COleDateTime& value)
{
    // Without a picker window the value is left as it was.
    if (!picker.GetSafeHwnd())
        return;
    if (pDX->m_bSaveAndValidate)
        picker.GetTime(value);
    else
        picker.SetTime(value);
}
} // namespace

// The message map below relies on the numeric order of the control ids. The two BN_CLICKED ranges
// cover 1002 to 1003 and 1006 to 1008, leaving out the font buttons 1004 and 1005, which have
// handlers of their own. The unit list, 1030, lies outside the combo box range and so needs its
// own entry. A control given an id inside a range is caught by that range.
IMPLEMENT_DYNAMIC(CAxisDlg, ADialog)

BEGIN_MESSAGE_MAP(CAxisDlg, ADialog)
ON_BN_CLICKED(CAxisDlg::kApplyId, OnApply)
ON_BN_CLICKED(CAxisDlg::kTitleFontId, OnTitleFont)
ON_BN_CLICKED(CAxisDlg::kScaleFontId, OnScaleFont)
ON_CONTROL_RANGE(BN_CLICKED, CAxisDlg::kVisibleId, CAxisDlg::kAutoScaleId, OnControlChange)
ON_CONTROL_RANGE(BN_CLICKED, CAxisDlg::kShowMarkerId, CAxisDlg::kDateTimeId, OnControlChange)
ON_CONTROL_RANGE(EN_CHANGE, CAxisDlg::kLabelId, CAxisDlg::kTimeUnitId, OnControlChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, CAxisDlg::kGridStyleId, CAxisDlg::kPlacementId, OnControlChange)
ON_CBN_SELCHANGE(CAxisDlg::kTimeUnitId, UpdateControls)
ON_NOTIFY_RANGE(DTN_DATETIMECHANGE, CAxisDlg::kMinDateId, CAxisDlg::kMaxTimeId, OnDateTimeChange)
ON_MESSAGE(MSG_COLOUR_CHANGED, OnColourChanged)
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

CAxisDlg::CAxisDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    AllowRememberPlacement(FALSE);
}

CAxisDlg::~CAxisDlg() = default;

// Works in both directions: UpdateData(FALSE) shows the members and UpdateData(TRUE) reads the
// controls into them. A failed check breaks off the exchange, so members listed earlier already
// hold the new input while later ones keep their old values.
void CAxisDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kColorId, m_Color);
    DDX_Control(pDX, kGridColorId, m_GridColor);
    DDX_Control(pDX, kDecimalsSpinId, m_DecimalsSpin);
    DDX_Control(pDX, kArrowSizeSpinId, m_ArrowSizeSpin);
    DDX_Control(pDX, kTickSizeSpinId, m_TickSizeSpin);
    DDX_Control(pDX, kMarkerSizeSpinId, m_MarkerSizeSpin);
    DDX_Control(pDX, kMinDateId, m_MinDatePicker);
    DDX_Control(pDX, kMinTimeId, m_MinTimePicker);
    DDX_Control(pDX, kMaxDateId, m_MaxDatePicker);
    DDX_Control(pDX, kMaxTimeId, m_MaxTimePicker);
    DDX_Text(pDX, kLabelId, m_cLabel);
    // The check boxes are read ahead of the first range check. UpdateControls ignores the result
    // of UpdateData, and ApplyEnablingRules needs the current flags even when a number further
    // down is refused.
    DDX_Check(pDX, kVisibleId, m_bVisible);
    DDX_Check(pDX, kAutoScaleId, m_bAutoScale);
    DDX_Check(pDX, kShowMarkerId, m_bShowMarker);
    DDX_Check(pDX, kShowGridId, m_bShowGrid);
    DDX_Check(pDX, kDateTimeId, m_bDateTime);
    DDX_Text(pDX, kTimeFormatId, m_cTimeFormat);
    DDX_Text(pDX, kDecimalsId, m_nDecimals);
    // A range check must directly follow the exchange of its own control, because a failure
    // returns the focus to the control exchanged last.
    DDV_MinMaxUInt(pDX, m_nDecimals, 0, 6);
    DDX_Text(pDX, kArrowSizeId, m_nArrowSize);
    DDV_MinMaxUInt(pDX, m_nArrowSize, 1, 10);
    DDX_Text(pDX, kTickSizeId, m_nTickSize);
    DDV_MinMaxUInt(pDX, m_nTickSize, 1, 10);
    DDX_Text(pDX, kMarkerSizeId, m_nMarkerSize);
    DDV_MinMaxUInt(pDX, m_nMarkerSize, 1, 20);
    DDX_CBIndex(pDX, kGridStyleId, m_nGridStyle);
    DDX_CBIndex(pDX, kPlacementId, m_nPlacement);
    DDX_Text(pDX, kMinId, m_fMin);
    CheckFinite(pDX, m_fMin);
    DDX_Text(pDX, kMaxId, m_fMax);
    CheckFinite(pDX, m_fMax);
    DDX_Text(pDX, kStepId, m_fStep);
    ExchangePicker(pDX, m_MinDatePicker, m_MinDate);
    ExchangePicker(pDX, m_MinTimePicker, m_MinTime);
    ExchangePicker(pDX, m_MaxDatePicker, m_MaxDate);
    ExchangePicker(pDX, m_MaxTimePicker, m_MaxTime);
    DDX_Text(pDX, kTimeStepId, m_nTimeStep);
    DDV_MinMaxUInt(pDX, m_nTimeStep, 1, 22118400);
    DDX_CBIndex(pDX, kTimeUnitId, m_nTimeUnit);
}

BOOL CAxisDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    auto* pGridStyle = static_cast<CComboBox*>(GetDlgItem(kGridStyleId));
    // The entries are blank because only their number and index count: OnDrawItem has each one
    // painted as a pen style, and the index is the value stored in m_nGridStyle.
    for (int i = 0; i < 5; ++i)
        pGridStyle->AddString("");
    auto* pPlacement = static_cast<CComboBox*>(GetDlgItem(kPlacementId));
    // The index of an entry is the placement value itself, so the order is fixed: Alternate must
    // stay at 2.
    for (const char* pszEntry : {"Left", "Right", "Alternate"})
        pPlacement->AddString(pszEntry);
    auto* pUnit = static_cast<CComboBox*>(GetDlgItem(kTimeUnitId));
    for (const char* pszEntry : {"Seconds", "Minutes", "Hours", "Days"})
        pUnit->AddString(pszEntry);
    m_Color.SetDefaultColour(CXGraphAxis::kDefaultColor);
    m_GridColor.SetDefaultColour(CXGraphAxis::kDefaultGridColor);
    // Comes after the lists are filled, since LoadAxis selects entries by index and an empty list
    // has none to select.
    LoadAxis();
    return TRUE;
}

void CAxisDlg::SplitTimeStep(double fStepDays, UINT& nCount, int& nUnit)
{
    // Whole seconds, truncated; a step that is a whole second but for the last bits of a double
    // counts as that second.
    const double fSeconds = fStepDays * 86400.0;
    const double fNearest = std::round(fSeconds);
    // The cast cuts off fractions, so a step of 300 seconds that comes back from days as
    // 299.9999999 would turn into 299. Within a millionth of a second the rounded value is used
    // instead; 1.7 seconds still becomes 1.
    const long long nSeconds =
        static_cast<long long>(std::fabs(fSeconds - fNearest) < 1e-6 ? fNearest : fSeconds);
    for (int nTry = tuDays; nTry > tuSeconds; --nTry)
    {
        const long nPer = kSecondsPerUnit[nTry];
        // Units are tried from the largest down. A step of 0.25 days is 21600 seconds: not above a
        // day, but a multiple of 3600, so 6 hours. Exactly one hour fails the strict comparison
        // and shows as 60 minutes, and 90 seconds divides by no larger unit and stays as seconds.
        if (nSeconds > nPer && nSeconds % nPer == 0)
        {
            nCount = static_cast<UINT>(nSeconds / nPer);
            nUnit = nTry;
            return;
        }
    }
    nCount = static_cast<UINT>(nSeconds);
    nUnit = tuSeconds;
}

CString CAxisDlg::ValueFormat(double fMin, double fMax, UINT nDecimals)
{
    // Zero is exempt, so a range of 0 to 100 keeps the fixed-point form.
    const auto tiny = [](double f) { return f != 0 && std::fabs(f) < 0.000001; };
    const bool bExponent = std::fabs(fMin) > 1000000 || std::fabs(fMax) > 1000000 || tiny(fMin) || tiny(fMax);
    CString strFormat;
    // The doubled percent signs survive this first formatting. With two decimals a range of 0 to
    // 2000000 gives "%5.2e", and 0 to 100 gives "%5.2f".
    strFormat.Format(bExponent ? "%%5.%de" : "%%5.%df", static_cast<int>(nDecimals));
    return strFormat;
}

void CAxisDlg::LoadAxis()
{
    // An axis set before the page has a window is not lost: OnInitDialog calls this method again.
    if (!m_pAxis || !GetSafeHwnd())
        return;
    m_cLabel = m_pAxis->GetLabel();
    m_pAxis->GetRange(&m_fMin, &m_fMax, &m_fStep);
    m_bAutoScale = m_pAxis->GetAutoScale();
    m_bDateTime = m_pAxis->IsDateTime();
    m_bShowGrid = m_pAxis->GetShowGrid();
    m_bVisible = m_pAxis->IsVisible();
    m_Color.SetColour(m_pAxis->GetColor());
    m_GridColor.SetColour(m_pAxis->GetGridColor());
    m_bShowMarker = m_pAxis->GetShowMarker();
    m_nPlacement = m_pAxis->GetPlacement();

    m_DecimalsSpin.SetRange32(0, 6);
    m_ArrowSizeSpin.SetRange32(1, 10);
    m_TickSizeSpin.SetRange32(1, 10);
    m_MarkerSizeSpin.SetRange32(1, 20);
    m_nArrowSize = static_cast<UINT>(m_pAxis->GetArrowSize());
    m_nTickSize = static_cast<UINT>(m_pAxis->GetTickSize());
    m_nMarkerSize = static_cast<UINT>(m_pAxis->GetMarkerSize());
    m_ArrowSizeSpin.SetPos32(static_cast<int>(m_nArrowSize));
    m_TickSizeSpin.SetPos32(static_cast<int>(m_nTickSize));
    m_MarkerSizeSpin.SetPos32(static_cast<int>(m_nMarkerSize));
    m_nGridStyle = m_pAxis->GetGridStyle();
    // The rules read m_bAutoScale and m_bDateTime rather than the check boxes, so they can run
    // before UpdateData(FALSE) but not before the two flags are loaded.
    ApplyEnablingRules();

    // A value axis has no time step, yet the hidden count must still pass the lower limit of 1
    // when the page is read back.
    m_nTimeStep = 1;
    if (m_bDateTime)
    {
        m_cTimeFormat = m_pAxis->GetDisplayFmt();
        // Makes the line break editable in a single-line form; ApplyPage turns the two characters
        // back into a line break.
        m_cTimeFormat.Replace("\n", "\\n");
        // The decimals play no part on a time axis, but the member must stay within 0 to 6 for the
        // range check.
        m_nDecimals = 1;
        SplitTimeStep(m_fStep, m_nTimeStep, m_nTimeUnit);
        m_MinDate = m_MinTime = COleDateTime(m_fMin);
        m_MaxDate = m_MaxTime = COleDateTime(m_fMax);
    }
    else
    {
        // A value axis has no dates to show, so the pickers hold the present moment in case the
        // user switches to a time axis.
        m_MinDate = m_MinTime = m_MaxDate = m_MaxTime = COleDateTime::GetCurrentTime();
        const CString& strFormat = m_pAxis->GetDisplayFmt();
        const int nPoint = strFormat.Find('.');
        if (nPoint >= 0)
        {
            // In "%5.2f" the point is at index 2 and atoi reads "2f", stopping at the letter,
            // which gives 2. A format without a point leaves the decimals unchanged.
            m_nDecimals = static_cast<UINT>(std::atoi(strFormat.GetString() + nPoint + 1));
            m_DecimalsSpin.SetPos32(static_cast<int>(m_nDecimals));
        }
    }
    UpdateData(FALSE);
}

void CAxisDlg::ApplyEnablingRules()
{
    // With automatic scaling both sets of range controls are off. Without it the time-axis flag
    // chooses between the three value edits and the pickers with step and unit. Format, decimals
    // and placement depend on the time-axis flag alone.
    const struct
    {
        UINT nId;
        BOOL bEnable;
    } rules[] = {
        {kMinId, !m_bAutoScale && !m_bDateTime},
        {kMaxId, !m_bAutoScale && !m_bDateTime},
        {kStepId, !m_bAutoScale && !m_bDateTime},
        {kMinDateId, m_bDateTime && !m_bAutoScale},
        {kMinTimeId, m_bDateTime && !m_bAutoScale},
        {kMaxDateId, m_bDateTime && !m_bAutoScale},
        {kMaxTimeId, m_bDateTime && !m_bAutoScale},
        {kTimeStepId, m_bDateTime && !m_bAutoScale},
        {kTimeUnitId, m_bDateTime && !m_bAutoScale},
        {kDecimalsId, !m_bDateTime},
        {kDecimalsSpinId, !m_bDateTime},
        {kPlacementId, !m_bDateTime},
        {kTimeFormatId, m_bDateTime},
    };
    for (const auto& rule : rules)
        if (CWnd* pControl = GetDlgItem(static_cast<int>(rule.nId)))
            pControl->EnableWindow(rule.bEnable);
}

void CAxisDlg::OnApply()
{
    ApplyPage();
}

BOOL CAxisDlg::ApplyPage()
{
    // The whole page is validated before the first setter runs, so the axis never receives part of
    // a refused page.
    if (!m_pAxis || !UpdateData(TRUE))
        return FALSE;
    m_pAxis->SetGridStyle(m_nGridStyle);
    m_pAxis->SetLabel(m_cLabel);
    m_pAxis->SetAutoScale(m_bAutoScale);
    m_pAxis->SetVisible(m_bVisible);
    // Under automatic scaling the range in the controls is not written, and the axis keeps its
    // own.
    if (!m_bAutoScale)
    {
        if (m_bDateTime)
        {
            // The unit is -1 while nothing is selected in the list; the bounds test keeps that
            // from indexing the table and counts the step in seconds.
            const long nFactor =
                m_nTimeUnit >= tuSeconds && m_nTimeUnit <= tuDays ? kSecondsPerUnit[m_nTimeUnit] : 1;
            // The inverse of SplitTimeStep: 6 hours are 6 * 3600 / 86400 = 0.25 days.
            const double fStep = static_cast<double>(m_nTimeStep) * static_cast<double>(nFactor) / 86400.0;
            m_pAxis->SetRange(CombineDateTime(m_MinDate, m_MinTime), CombineDateTime(m_MaxDate, m_MaxTime),
                              fStep);
        }
        else
            m_pAxis->SetRange(m_fMin, m_fMax, m_fStep);
    }
    m_pAxis->SetShowGrid(m_bShowGrid);
    m_pAxis->SetPlacement(m_nPlacement);
    if (m_bDateTime)
    {
        CString strFormat = m_cTimeFormat;
        strFormat.Replace("\\n", "\n");
        m_pAxis->SetDisplayFmt(strFormat);
    }
    else
    {
        double fMin = 0, fMax = 0;
        // The range is asked back from the axis because under automatic scaling the edits were not
        // written to it. This has to follow SetRange, so that the format fits the new range.
        m_pAxis->GetRange(&fMin, &fMax, nullptr);
        m_pAxis->SetDisplayFmt(ValueFormat(fMin, fMax, m_nDecimals));
    }
    m_pAxis->SetColor(m_Color.GetColour());
    m_pAxis->SetGridColor(m_GridColor.GetColour());
    m_pAxis->SetArrowSize(static_cast<int>(m_nArrowSize));
    m_pAxis->SetTickSize(static_cast<int>(m_nTickSize));
    m_pAxis->SetMarkerSize(static_cast<int>(m_nMarkerSize));
    m_pAxis->SetDateTime(m_bDateTime);
    m_pAxis->SetShowMarker(m_bShowMarker);
    if (CXGraph* pGraph = m_pAxis->GetGraph(); pGraph && pGraph->GetSafeHwnd())
        pGraph->Invalidate(TRUE);
    GetDlgItem(kApplyId)->EnableWindow(FALSE);
    return TRUE;
}

void CAxisDlg::UpdateControls()
{
    // Filling the controls from code raises change notifications too; while the page is hidden
    // they are ignored, so half-filled controls are not read back into the members.
    if (!GetSafeHwnd() || !IsWindowVisible())
        return;
    UpdateData(TRUE);
    ApplyEnablingRules();
    GetDlgItem(kApplyId)->EnableWindow(TRUE);
}

void CAxisDlg::OnControlChange(UINT)
{
    UpdateControls();
}

void CAxisDlg::OnDateTimeChange(UINT, NMHDR*, LRESULT* pResult)
{
    UpdateControls();
    *pResult = 0;
}

LRESULT CAxisDlg::OnColourChanged(WPARAM, LPARAM)
{
    // The colours are kept in the buttons, from which ApplyPage takes them, so there are no
    // members to refresh and UpdateControls is not needed.
    GetDlgItem(kApplyId)->EnableWindow(TRUE);
    return 0;
}

// lf is written only when the user confirms; on a cancelled dialog the callers leave the axis
// untouched.
BOOL CAxisDlg::ChooseFont(LOGFONT& lf)
{
    CFontDialog dialog(nullptr, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    dialog.GetCurrentFont(&lf);
    return TRUE;
}

void CAxisDlg::OnTitleFont()
{
    LOGFONT lf = {};
    if (!m_pAxis || !ChooseFont(lf))
        return;
    // The font goes straight to the axis without passing through ApplyPage. UpdateControls then
    // enables Apply, whose work includes redrawing the chart.
    m_pAxis->SetTitleFont(&lf);
    UpdateControls();
}

void CAxisDlg::OnScaleFont()
{
    LOGFONT lf = {};
    if (!m_pAxis || !ChooseFont(lf))
        return;
    m_pAxis->SetFont(&lf);
    UpdateControls();
}

void CAxisDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // The grid style list is painted here because its entries carry no text; other owner-drawn
    // controls are left to the base class.
    if (nIDCtl == static_cast<int>(kGridStyleId))
        DrawPenStyleItem(lpDrawItemStruct);
    else
        ADialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CAxisDlg::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (nIDCtl != static_cast<int>(kGridStyleId))
    {
        ADialog::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
        return;
    }
    lpMeasureItemStruct->itemWidth = 16;
    lpMeasureItemStruct->itemHeight = 16;
}

void CAxisDlg::OnOK()
{
    // A refused value keeps the sheet open with the input still in place for correction.
    if (ApplyPage())
        CChartPage::EndSheet(m_pSheet, IDOK);
}

void CAxisDlg::OnCancel()
{
    // The base class would end only this child page, so the request goes to the sheet that holds
    // it.
    CChartPage::EndSheet(m_pSheet, IDCANCEL);
}

BOOL CAxisDlg::PreTranslateMessage(MSG* pMsg)
{
    // A swallowed key counts as handled and never reaches the base class, because the second
    // operand is not evaluated.
    return CChartPage::IsSwallowedKey(pMsg) || ADialog::PreTranslateMessage(pMsg);
}
