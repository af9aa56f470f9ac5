// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CAxisDlg, the "Axis" page of the XGraph property sheet (template 29103): one
// axis's title, visibility, automatic scaling, title and scale fonts (set at once from the font
// dialog), markers, grid and its style, the time-axis switch with its date format, the decimals
// of a value axis's labels, arrow, tick and marker sizes, placement, colours, and the range: three
// value edits on a value axis, date and time pickers with a step count and unit on a time axis.
// Apply (and OK) write the page into the axis; every change enables Apply. A child page of
// CChartPage; user-interface thread only.
#pragma once

#include "XGraph/CColorButton.h"

#include "Dialogs/ADialog.h"
#include "core/COleDateTime.h"
#include "ui/CComboBox.h"
#include "ui/CDateTimeCtrl.h"
#include "ui/CSpinButtonCtrl.h"

class CChartPage;
class CXGraphAxis;

class CAxisDlg : public ADialog
{
    DECLARE_DYNAMIC(CAxisDlg)
public:
    enum : UINT
    {
        IDD = 29103,
        kLabelId = 1001,
        kVisibleId = 1002,
        kAutoScaleId = 1003,
        kTitleFontId = 1004,
        kScaleFontId = 1005,
        kShowMarkerId = 1006,
        kShowGridId = 1007,
        kDateTimeId = 1008,
        kTimeFormatId = 1009,
        kDecimalsId = 1010,
        kDecimalsSpinId = 1011,
        kArrowSizeId = 1012,
        kArrowSizeSpinId = 1013,
        kTickSizeId = 1014,
        kTickSizeSpinId = 1015,
        kMarkerSizeId = 1016,
        kMarkerSizeSpinId = 1017,
        kGridStyleId = 1018,
        kPlacementId = 1019,
        kColorId = 1020,
        kGridColorId = 1021,
        kMinId = 1022,
        kMaxId = 1023,
        kStepId = 1024,
        kMinDateId = 1025,
        kMinTimeId = 1026,
        kMaxDateId = 1027,
        kMaxTimeId = 1028,
        kTimeStepId = 1029,
        kTimeUnitId = 1030,
        kApplyId = 1100,
    };
    // The units of a time axis's step, in the order of the unit list.
    enum ETimeUnit
    {
        tuSeconds = 0,
        tuMinutes = 1,
        tuHours = 2,
        tuDays = 3,
    };

    explicit CAxisDlg(CWnd* pParent = nullptr);
    ~CAxisDlg() override;

    // Set by the sheet; LoadAxis then shows it.
    void SetAxis(CXGraphAxis* pAxis) { m_pAxis = pAxis; }
    CXGraphAxis* GetAxis() const { return m_pAxis; }
    // The sheet that holds the page, set before the page is made: OK and Cancel end it.
    void SetSheet(CChartPage* pSheet) { m_pSheet = pSheet; }
    // Fills the page from the axis (nothing without one); pending edits are dropped.
    void LoadAxis();
    // Takes the values from the controls (nothing is written when a range check fails), writes
    // them into the axis, redraws the chart and disables Apply.
    afx_msg void OnApply();

    // A time axis's step in days as the page shows it: the largest unit that divides the whole
    // seconds (days and hours only above one unit), and the count of it.
    static void SplitTimeStep(double fStepDays, UINT& nCount, int& nUnit);
    // The display format of a value axis with nDecimals places for its range: exponent form
    // ("%5.2e") when an end lies above 1000000 or is non-zero below 0.000001 in size, else "%5.2f".
    static CString ValueFormat(double fMin, double fMax, UINT nDecimals);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CString m_cLabel;
    BOOL m_bVisible = TRUE;
    BOOL m_bAutoScale = FALSE;
    BOOL m_bShowMarker = FALSE;
    BOOL m_bShowGrid = FALSE;
    BOOL m_bDateTime = FALSE;
    CString m_cTimeFormat; // a line break shows as the two characters backslash and n
    UINT m_nDecimals = 0;
    UINT m_nArrowSize = 0;
    UINT m_nTickSize = 0;
    UINT m_nMarkerSize = 0;
    int m_nGridStyle = -1; // pen style 0..4
    int m_nPlacement = -1; // 0 left, 1 right, 2 alternate
    double m_fMin = 0;
    double m_fMax = 0;
    double m_fStep = 0;
    COleDateTime m_MinDate; // the date of the first picker under "Minimum" ...
    COleDateTime m_MinTime; // ... and the time of day of the second
    COleDateTime m_MaxDate;
    COleDateTime m_MaxTime;
    UINT m_nTimeStep = 0; // a time axis's step as a count of m_nTimeUnit
    int m_nTimeUnit = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void UpdateControls();
    afx_msg void OnControlChange(UINT nId);
    afx_msg void OnDateTimeChange(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnColourChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTitleFont();
    afx_msg void OnScaleFont();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    // OnApply's work; FALSE when a range check failed (or there is no axis) and nothing was written.
    BOOL ApplyPage();
    void ApplyEnablingRules();
    // The font dialog for a font of the axis; TRUE with the chosen font in lf.
    BOOL ChooseFont(LOGFONT& lf);

    CXGraphAxis* m_pAxis = nullptr;
    CChartPage* m_pSheet = nullptr; // not owned
    CColorButton m_Color;
    CColorButton m_GridColor;
    CSpinButtonCtrl m_DecimalsSpin;
    CSpinButtonCtrl m_ArrowSizeSpin;
    CSpinButtonCtrl m_TickSizeSpin;
    CSpinButtonCtrl m_MarkerSizeSpin;
    CDateTimeCtrl m_MinDatePicker;
    CDateTimeCtrl m_MinTimePicker;
    CDateTimeCtrl m_MaxDatePicker;
    CDateTimeCtrl m_MaxTimePicker;
};
