// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CCurveDlg, the "Curve" page of the XGraph property sheet (template 29104): one
// curve's name, type, line style, width and colour, visibility, markers (numbered or one of eight
// symbols) and the fill beneath it with its pattern. Apply (and OK) write the page into the curve;
// every change enables Apply. Its four action buttons append curves computed from the edited one
// as it is in the chart: a moving average (CMovingAvgDlg asks its kind and window), and a linear,
// cubic or polynomial trend (CTrendDlg asks the extra values and the degree; a polynomial adds a
// label with its formula). A child page of CChartPage; user-interface thread only.
#pragma once

#include "XGraph/CColorButton.h"
#include "XGraph/TDataPoint.h"

#include "Dialogs/ADialog.h"
#include "ui/CComboBox.h"
#include "ui/CSpinButtonCtrl.h"

#include <vector>

class CChartPage;
class CXGraphDataSerie;

class CCurveDlg : public ADialog
{
    DECLARE_DYNAMIC(CCurveDlg)
public:
    enum : UINT
    {
        IDD = 29104,
        kLabelId = 1001,
        kMarkerSizeId = 1002,
        kMarkerSizeSpinId = 1003,
        kLineStyleId = 1004,
        kLineSizeId = 1005,
        kLineSizeSpinId = 1006,
        kTypeId = 1007,
        kColorId = 1008,
        kVisibleId = 1009,
        kShowMarkerId = 1010,
        kNumberedId = 1011, // the marker kind radios: "Numbered", "Symbol :"
        kSymbolId = 1012,
        kMarkerId = 1013, // the symbol list
        kFillBeneathId = 1014,
        kFillTransparentId = 1015,
        kFirstFillStyleId = 1016,   // the seven fill-style radios, 1016 to 1022
        kFirstFillPictureId = 1023, // and their pictures, 1023 to 1029
        kLinearTrendId = 1030,
        kCubicTrendId = 1031,
        kMovingAverageId = 1032,
        kPolynomialTrendId = 1033,
        kApplyId = 1100,
    };

    explicit CCurveDlg(CWnd* pParent = nullptr);
    ~CCurveDlg() override;

    // Set by the sheet; LoadCurve then shows it.
    void SetCurve(CXGraphDataSerie* pCurve) { m_pCurve = pCurve; }
    CXGraphDataSerie* GetCurve() const { return m_pCurve; }
    // The sheet that holds the page, set before the page is made: OK and Cancel end it.
    void SetSheet(CChartPage* pSheet) { m_pSheet = pSheet; }
    // Fills the page from the curve (nothing without one); pending edits are dropped.
    void LoadCurve();
    // Takes the values from the controls (nothing is written when a range check fails), writes
    // them into the curve, redraws the chart and disables Apply.
    afx_msg void OnApply();

    // The text of a polynomial fit's coefficients (by increasing power): "f(x)=" and, for every
    // non-zero coefficient, "%5.4e*X^%d" followed by "+\n" unless it is the last coefficient.
    static CString PolynomialText(const std::vector<double>& coefficients);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CString m_cLabel;
    UINT m_nMarkerSize = 1;
    int m_nLineStyle = -1; // pen style 0..4
    UINT m_nLineSize = 0;
    int m_nType = -1; // 0 line, 1 dots
    BOOL m_bVisible = FALSE;
    BOOL m_bShowMarker = FALSE;
    int m_nMarkerType = 0; // 0 numbered, 1 symbol
    int m_nMarker = 0;     // symbol 0..7
    BOOL m_bFillBeneath = FALSE;
    BOOL m_bFillTransparent = FALSE;
    int m_nFillStyle = -1; // 0..5 hatches, 6 solid

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnChange();
    afx_msg void OnControlChange(UINT nId);
    afx_msg LRESULT OnColourChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMovingAverage();
    afx_msg void OnLinearTrend();
    afx_msg void OnCubicTrend();
    afx_msg void OnPolynomialTrend();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    // OnApply's work; FALSE when a range check failed (or there is no curve) and nothing was written.
    BOOL ApplyPage();
    void ApplyEnablingRules();
    // Appends the points (made with malloc, freed here) as a new curve on the edited curve's axes,
    // takes the edited curve again from the chart and names the new one; the new curve or null.
    CXGraphDataSerie* AppendCurve(TDataPoint* pPoints, long nCount, const CString& strName);
    // The linear or cubic trend through the trend dialog.
    void AddTrend(bool bCubic);
    void DrawSymbolItem(const DRAWITEMSTRUCT* pItem);
    void DrawFillPicture(const DRAWITEMSTRUCT* pItem);

    CXGraphDataSerie* m_pCurve = nullptr;
    CChartPage* m_pSheet = nullptr; // not owned
    CColorButton m_Color;
    CSpinButtonCtrl m_MarkerSizeSpin;
    CSpinButtonCtrl m_LineSizeSpin;
    CComboBox m_MarkerList;
};
