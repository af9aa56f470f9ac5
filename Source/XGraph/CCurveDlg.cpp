// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CCurveDlg, the "Curve" page of the XGraph property sheet (see CCurveDlg.h).
#include "XGraph/CCurveDlg.h"

#include "XGraph/CChartPage.h"
#include "XGraph/CMovingAvgDlg.h"
#include "XGraph/CTrendDlg.h"
#include "XGraph/CXGraph.h"
#include "XGraph/CXGraphDC.h"
#include "XGraph/GfxUtils.h"

#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/DialogDataExchange.h"
#include "ui/MessageBox.h"
#include "ui/SystemMetrics.h"

#include <cstdlib>
#include <iterator>

namespace
{
// Edits the looks of one curve, m_pCurve, on a dialog page and adds average and trend curves
// worked out from it. LoadCurve copies the curve into members and controls, changes in the
// controls turn on the Apply button, and ApplyPage checks the input and writes it back. The
// average and trend commands ask for their settings in a dialog, let the curve compute the points
// and hand them to AppendCurve. The line style list, the marker list and the fill pictures are
// owner-drawn, so their numbers carry the meaning, not a text.
constexpr int kFillStyles = 7;
constexpr const char* kNoPolynomial = "The polynomial trend cannot be computed for this curve.";
} // namespace

IMPLEMENT_DYNAMIC(CCurveDlg, ADialog)

BEGIN_MESSAGE_MAP(CCurveDlg, ADialog)
ON_BN_CLICKED(CCurveDlg::kApplyId, OnApply)
ON_BN_CLICKED(CCurveDlg::kLinearTrendId, OnLinearTrend)
ON_BN_CLICKED(CCurveDlg::kCubicTrendId, OnCubicTrend)
ON_BN_CLICKED(CCurveDlg::kMovingAverageId, OnMovingAverage)
ON_BN_CLICKED(CCurveDlg::kPolynomialTrendId, OnPolynomialTrend)
ON_CONTROL_RANGE(BN_CLICKED, CCurveDlg::kVisibleId, CCurveDlg::kSymbolId, OnControlChange)
ON_CONTROL_RANGE(BN_CLICKED, CCurveDlg::kFillBeneathId, CCurveDlg::kFirstFillStyleId + 6, OnControlChange)
ON_CONTROL_RANGE(EN_CHANGE, CCurveDlg::kLabelId, CCurveDlg::kLineSizeId, OnControlChange)
ON_CONTROL_RANGE(CBN_SELCHANGE, CCurveDlg::kLineStyleId, CCurveDlg::kMarkerId, OnControlChange)
ON_CBN_CLOSEUP(CCurveDlg::kMarkerId, OnChange)
ON_MESSAGE(MSG_COLOUR_CHANGED, OnColourChanged)
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

CCurveDlg::CCurveDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    AllowRememberPlacement(FALSE);
}

CCurveDlg::~CCurveDlg() = default;

// Runs in both directions, controls to members for UpdateData(TRUE) and back for
// UpdateData(FALSE). Each DDV check stands directly after the DDX_Text of its own field, because a
// failed check goes back to the control exchanged last.
void CCurveDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kColorId, m_Color);
    DDX_Control(pDX, kMarkerSizeSpinId, m_MarkerSizeSpin);
    DDX_Control(pDX, kLineSizeSpinId, m_LineSizeSpin);
    DDX_Control(pDX, kMarkerId, m_MarkerList);
    DDX_Text(pDX, kLabelId, m_cLabel);
    DDX_Text(pDX, kMarkerSizeId, m_nMarkerSize);
    DDV_MinMaxUInt(pDX, m_nMarkerSize, 1, 20);
    DDX_CBIndex(pDX, kLineStyleId, m_nLineStyle);
    DDX_Text(pDX, kLineSizeId, m_nLineSize);
    DDV_MinMaxUInt(pDX, m_nLineSize, 1, 5);
    DDX_CBIndex(pDX, kTypeId, m_nType);
    DDX_Check(pDX, kVisibleId, m_bVisible);
    DDX_Check(pDX, kShowMarkerId, m_bShowMarker);
    // The radio groups exchange the position of the checked button, counted from 0 at the id given
    // here; ApplyEnablingRules relies on 1 meaning the symbol choice.
    DDX_Radio(pDX, kNumberedId, m_nMarkerType);
    DDX_CBIndex(pDX, kMarkerId, m_nMarker);
    DDX_Check(pDX, kFillBeneathId, m_bFillBeneath);
    DDX_Check(pDX, kFillTransparentId, m_bFillTransparent);
    DDX_Radio(pDX, kFirstFillStyleId, m_nFillStyle);
}

BOOL CCurveDlg::OnInitDialog()
{
    // The base call comes before LoadCurve, which uses the marker list, the colour button and the
    // spin buttons that DoDataExchange attaches to their windows.
    ADialog::OnInitDialog();
    auto* pStyle = static_cast<CComboBox*>(GetDlgItem(kLineStyleId));
    // The strings are empty because OnDrawItem paints the lines. Only the number of items counts,
    // and an item's position is the line style.
    for (int i = 0; i < 5; ++i)
        pStyle->AddString("");
    auto* pType = static_cast<CComboBox*>(GetDlgItem(kTypeId));
    // The position in this list is the number handed to SetType, so the order of the two strings
    // matters.
    pType->AddString("Line");
    pType->AddString("Dots");
    LoadCurve();
    return TRUE;
}

void CCurveDlg::LoadCurve()
{
    // Does nothing until there is both a curve and a window; OnInitDialog calls it again once the
    // window exists.
    if (!m_pCurve || !GetSafeHwnd())
        return;
    // Emptied first, so that a second call does not add another eight markers to the list.
    m_MarkerList.ResetContent();
    for (int i = 0; i < 8; ++i)
        m_MarkerList.AddString("");
    // These ranges have to agree with the DDV limits in DoDataExchange, or the arrows could reach
    // a value that the check refuses.
    m_MarkerSizeSpin.SetRange32(1, 20);
    m_LineSizeSpin.SetRange32(1, 5);
    m_nType = m_pCurve->GetType();
    m_nLineSize = static_cast<UINT>(m_pCurve->GetLineSize());
    // The button's default is the colour that belongs to the curve's index, which may differ from
    // the colour the curve has now.
    m_Color.SetDefaultColour(CXGraph::GetCurveColor(m_pCurve->GetIndex()));
    m_Color.SetColour(m_pCurve->GetColor());
    m_nLineStyle = m_pCurve->GetLineStyle();
    m_bVisible = m_pCurve->IsVisible();
    m_bShowMarker = m_pCurve->GetShowMarker();
    m_bFillBeneath = m_pCurve->GetFillBeneath();
    m_nFillStyle = m_pCurve->GetFillStyle();
    m_bFillTransparent = m_pCurve->GetFillTransparent();
    m_cLabel = m_pCurve->GetLabel();
    m_nMarkerType = m_pCurve->GetMarkerType();
    m_nMarkerSize = static_cast<UINT>(m_pCurve->GetMarkerSize());
    m_nMarker = m_pCurve->GetMarker();
    ApplyEnablingRules();
    UpdateData(FALSE);
}

// Works from the members, not from the controls, so they must be up to date: LoadCurve fills them
// itself, and OnChange runs UpdateData(TRUE) first.
void CCurveDlg::ApplyEnablingRules()
{
    for (int i = 0; i < kFillStyles; ++i)
        if (CWnd* pRadio = GetDlgItem(static_cast<int>(kFirstFillStyleId) + i))
            pRadio->EnableWindow(m_bFillBeneath);
    GetDlgItem(kFillTransparentId)->EnableWindow(m_bFillBeneath);
    GetDlgItem(kNumberedId)->EnableWindow(m_bShowMarker);
    GetDlgItem(kSymbolId)->EnableWindow(m_bShowMarker);
    // The list needs both conditions: with markers shown but m_nMarkerType at 0, the numbered
    // kind, it stays disabled.
    m_MarkerList.EnableWindow(m_bShowMarker && m_nMarkerType == 1);
}

void CCurveDlg::OnApply()
{
    ApplyPage();
}

BOOL CCurveDlg::ApplyPage()
{
    // The check comes before the first setter, so refused input leaves the curve as it was. The
    // FALSE also keeps the sheet open in OnOK.
    if (!m_pCurve || !UpdateData(TRUE))
        return FALSE;
    m_pCurve->SetType(m_nType);
    m_pCurve->SetLineSize(static_cast<int>(m_nLineSize));
    m_pCurve->SetColor(m_Color.GetColour());
    m_pCurve->SetLineStyle(m_nLineStyle);
    m_pCurve->SetVisible(m_bVisible);
    m_pCurve->SetShowMarker(m_bShowMarker);
    m_pCurve->SetFillBeneath(m_bFillBeneath);
    m_pCurve->SetFillStyle(m_nFillStyle);
    m_pCurve->SetFillTransparent(m_bFillTransparent);
    m_pCurve->SetLabel(m_cLabel);
    m_pCurve->SetMarkerType(m_nMarkerType);
    m_pCurve->SetMarkerSize(static_cast<int>(m_nMarkerSize));
    m_pCurve->SetMarker(m_nMarker);
    // A graph without a window has nothing to redraw, but the curve keeps the new settings.
    if (CXGraph* pGraph = m_pCurve->GetGraph(); pGraph && pGraph->GetSafeHwnd())
        pGraph->Invalidate(TRUE);
    GetDlgItem(kApplyId)->EnableWindow(FALSE);
    return TRUE;
}

void CCurveDlg::OnChange()
{
    // Filling an edit field also sends EN_CHANGE. While the page is not visible, such a message
    // must not turn on the Apply button.
    if (!GetSafeHwnd() || !IsWindowVisible())
        return;
    UpdateData(TRUE);
    GetDlgItem(kApplyId)->EnableWindow(TRUE);
    ApplyEnablingRules();
}

void CCurveDlg::OnControlChange(UINT)
{
    OnChange();
}

// The colour is not part of the data exchange: ApplyPage asks m_Color for it, so only the Apply
// button needs a change here.
LRESULT CCurveDlg::OnColourChanged(WPARAM, LPARAM)
{
    GetDlgItem(kApplyId)->EnableWindow(TRUE);
    return 0;
}

// ---- Actions ----------------------------------------------------------------------------------------

CXGraphDataSerie* CCurveDlg::AppendCurve(TDataPoint* pPoints, long nCount, const CString& strName)
{
    // The new curve goes behind the last one and shares both axes with the edited curve. Without a
    // graph the result is null, which callers take as a failure.
    CXGraph* pGraph = m_pCurve->GetGraph();
    CXGraphDataSerie* pNew = pGraph ? pGraph->SetData(pPoints, nCount, pGraph->GetCurveCount(),
                                                      m_pCurve->GetXAxis(), m_pCurve->GetYAxis(), TRUE)
                                    : nullptr;
    // The points are released here whether or not a curve was made, so callers hand the array over
    // and must not use it again. It has to come from malloc or a relative of it.
    std::free(pPoints);
    if (!pNew)
        return nullptr;
    // Appending may move the curves: the edited one is taken again by its own index.
    m_pCurve = pGraph->GetCurve(m_pCurve->GetIndex());
    pNew->SetLabel(strName);
    return pNew;
}

void CCurveDlg::OnMovingAverage()
{
    if (!m_pCurve)
        return;
    CMovingAvgDlg dialog(this);
    // The window may cover at most half of the points: 50 for a curve of 100.
    dialog.m_nMaxWindowSize = static_cast<UINT>(m_pCurve->GetCount() / 2);
    if (dialog.DoModal() != IDOK)
        return;
    // The kinds in the order of the dialog's list, with the word the new curve's name takes.
    using Average = TDataPoint* (CXGraphDataSerie::*)(int);
    static const struct
    {
        Average pfnAverage;
        const char* pszWord;
    } kinds[] = {{&CXGraphDataSerie::SimpleMovingAverage, "simple"},
                 {&CXGraphDataSerie::LinearWeightedMovingAverage, "linear"},
                 {&CXGraphDataSerie::ExponentialMovingAverage, "exponential"},
                 {&CXGraphDataSerie::TriangularMovingAverage, "triangular"},
                 {&CXGraphDataSerie::SineWeightedMovingAverage, "sine weighted"}};
    // Keeps the index inside the table; a list without a selection gives -1.
    if (dialog.m_nType < 0 || dialog.m_nType >= static_cast<int>(std::size(kinds)))
        return;
    const auto& kind = kinds[dialog.m_nType];
    // Calls the chosen member function on the curve through its pointer. A null result means that
    // there is nothing to add.
    TDataPoint* pPoints = (m_pCurve->*kind.pfnAverage)(static_cast<int>(dialog.m_nWindowSize));
    if (!pPoints)
        return;
    AppendCurve(pPoints, m_pCurve->GetCount(), m_pCurve->GetLabel() + " AVG, " + kind.pszWord);
}

void CCurveDlg::AddTrend(bool bCubic)
{
    if (!m_pCurve)
        return;
    CTrendDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    const int nExtra = static_cast<int>(dialog.m_nExtra);
    TDataPoint* pPoints = bCubic ? m_pCurve->CubicTrend(nExtra) : m_pCurve->LinearTrend(nExtra);
    if (!pPoints)
        return;
    // The trend runs nExtra points past the curve, so 100 points and 10 extra ones make a new
    // curve of 110.
    AppendCurve(pPoints, m_pCurve->GetCount() + nExtra,
                m_pCurve->GetLabel() + (bCubic ? " Trend (cub.)" : " Trend (lin.)"));
}

void CCurveDlg::OnLinearTrend()
{
    AddTrend(false);
}

void CCurveDlg::OnCubicTrend()
{
    AddTrend(true);
}

// Writes the terms from the lowest power up, one to a line, and leaves out those with a zero
// coefficient. The coefficients 1, 0 and 2 give "f(x)=1.0000e+00*X^0+", then "2.0000e+00*X^2" on
// the next line.
CString CCurveDlg::PolynomialText(const std::vector<double>& coefficients)
{
    CString strText = "f(x)=";
    const int nLast = static_cast<int>(coefficients.size()) - 1;
    for (int i = 0; i <= nLast; ++i)
    {
        const double fCoefficient = coefficients[static_cast<size_t>(i)];
        if (fCoefficient == 0)
            continue;
        CString strTerm;
        strTerm.Format("%5.4e*X^%d", fCoefficient, i);
        strText += strTerm;
        if (i != nLast)
            strText += "+\n";
    }
    return strText;
}

void CCurveDlg::OnPolynomialTrend()
{
    if (!m_pCurve)
        return;
    CTrendDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    const int nExtra = static_cast<int>(dialog.m_nExtra);
    TDataPoint* pPoints = m_pCurve->PolynomialTrend(static_cast<int>(dialog.m_nDegree), nExtra);
    if (!pPoints)
    {
        AfxMessageBox(kNoPolynomial, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The coefficients are read after PolynomialTrend has run and turned into text before
    // AppendCurve, because appending may move the curves and this reference points into one.
    const CPolynomial& polynomial = m_pCurve->GetPolynomial();
    std::vector<double> coefficients;
    for (int i = 0; i < polynomial.GetCoefficientCount(); ++i)
        coefficients.push_back(polynomial.GetCoefficient(i));
    const CString strFormula = PolynomialText(coefficients);
    CXGraph* pGraph = m_pCurve->GetGraph();
    // A null graph ends here too, since AppendCurve then returns null; below this line pGraph can
    // be used.
    if (!AppendCurve(pPoints, m_pCurve->GetCount() + nExtra, m_pCurve->GetLabel() + " Trend (poly.) "))
        return;
    // DT_CALCRECT draws nothing but stretches the rectangle to the size of the formula, with its
    // corner staying at (200, 200). Without a window the label keeps the small 10 by 10 rectangle.
    CRect rect(200, 200, 210, 210);
    if (pGraph->GetSafeHwnd())
    {
        CClientDC dc(pGraph);
        dc.DrawText(strFormula, &rect, DT_CALCRECT);
    }
    pGraph->InsertLabel(rect, strFormula);
}

// ---- Owner-drawn lists and the fill pictures -----------------------------------------------------------

void CCurveDlg::DrawSymbolItem(const DRAWITEMSTRUCT* pItem)
{
    // A combo box with no selection asks for item -1, which as an unsigned number is far above 7.
    // Returning here keeps it out of the marker table.
    if (pItem->itemID > 7)
        return;
    CXGraphDC surface;
    BeginListItem(surface, pItem);
    const int nSymbol = static_cast<int>(pItem->itemID);
    CXGraph* pGraph = m_pCurve ? m_pCurve->GetGraph() : nullptr;
    // The graph's own marker procedures are used when there is a graph, so the list shows what the
    // chart draws; otherwise the common table serves.
    const XGRAPH_MARKER_PROC pfnMarker = pGraph ? pGraph->GetMarkerProc(nSymbol) : g_XGraphMarkers[nSymbol];
    const COLORREF crColor =
        (pItem->itemState & ODS_DISABLED) ? ::GetSysColor(COLOR_INACTIVEBORDER) : RGB(0, 0, 0);
    pfnMarker(pItem->rcItem.left + 2, pItem->rcItem.top + 2, 10, crColor, 0, &surface);
    // The device context is only lent for this message, so the surface lets go of it before it is
    // destroyed.
    surface.Detach();
}

void CCurveDlg::DrawFillPicture(const DRAWITEMSTRUCT* pItem)
{
    CDC* pDC = CDC::FromHandle(pItem->hDC);
    // The distance from the first picture's id is the style: 0 to 5 are the Windows hatch styles
    // from HS_HORIZONTAL to HS_DIAGCROSS, and 6 is solid black.
    const int nStyle = static_cast<int>(pItem->CtlID - kFirstFillPictureId);
    CRect rect = pItem->rcItem;
    pDC->FillSolidRect(&rect, RGB(255, 255, 255));
    if (nStyle == kFillStyles - 1)
        pDC->FillSolidRect(&rect, RGB(0, 0, 0));
    else
    {
        CBrush hatch(nStyle, RGB(0, 0, 0));
        pDC->FillRect(&rect, &hatch);
    }
    CBrush frame(RGB(0, 0, 0));
    pDC->FrameRect(&rect, &frame);
}

void CCurveDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const UINT nId = static_cast<UINT>(nIDCtl);
    if (nId == kLineStyleId)
        DrawPenStyleItem(lpDrawItemStruct);
    else if (nId == kMarkerId)
        DrawSymbolItem(lpDrawItemStruct);
    else if (nId >= kFirstFillPictureId && nId < kFirstFillPictureId + kFillStyles)
        DrawFillPicture(lpDrawItemStruct);
    else
        ADialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CCurveDlg::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const UINT nId = static_cast<UINT>(nIDCtl);
    // Windows can ask for these sizes before OnInitDialog has run, so the answer uses constants
    // and no control members.
    if (nId != kLineStyleId && nId != kMarkerId)
    {
        ADialog::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
        return;
    }
    lpMeasureItemStruct->itemWidth = nId == kLineStyleId ? 100 : 16;
    lpMeasureItemStruct->itemHeight = 16;
}

void CCurveDlg::OnOK()
{
    // Ends the whole sheet, not just this page, and only when the input was accepted.
    if (ApplyPage())
        CChartPage::EndSheet(m_pSheet, IDOK);
}

// Settings already written by the Apply button stay; nothing is taken back here.
void CCurveDlg::OnCancel()
{
    CChartPage::EndSheet(m_pSheet, IDCANCEL);
}

BOOL CCurveDlg::PreTranslateMessage(MSG* pMsg)
{
    // The swallowed keys are tested first, so the dialog's own key handling never gets to see
    // them.
    return CChartPage::IsSwallowedKey(pMsg) || ADialog::PreTranslateMessage(pMsg);
}
