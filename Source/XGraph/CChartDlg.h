// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartDlg, the "Chart" page of the XGraph property sheet (template 29102): the
// chart's background, exterior and interior colours, the legend and its side, the measuring
// cursor's snapping with its tolerance, double buffering, and the three lists that choose the x
// axis, y axis and curve the sheet's other pages edit. Apply (and OK) write the page into the
// chart; every change enables Apply. A child page of CChartPage; user-interface thread only.
#pragma once

#include "XGraph/CColorButton.h"

#include "Dialogs/ADialog.h"
#include "ui/CComboBox.h"
#include "ui/CSpinButtonCtrl.h"

class CChartPage;
class CXGraph;

class CChartDlg : public ADialog
{
    DECLARE_DYNAMIC(CChartDlg)
public:
    enum : UINT
    {
        IDD = 29102,
        kBackColorId = 1001,
        kGraphColorId = 1002,
        kInnerColorId = 1003,
        kShowLegendId = 1004,
        kLegendAlignmentId = 1005,
        kSnapCursorId = 1006,
        kSnapRangeId = 1007,
        kSnapRangeSpinId = 1008,
        kXAxisListId = 1009,
        kYAxisListId = 1010,
        kCurveListId = 1011,
        kDoubleBufferId = 1012,
        kApplyId = 1100,
    };

    explicit CChartDlg(CWnd* pParent = nullptr);
    ~CChartDlg() override;

    // Set by the sheet before the page is made.
    void SetGraph(CXGraph* pGraph) { m_pGraph = pGraph; }
    CXGraph* GetGraph() const { return m_pGraph; }
    // The sheet that holds the page, set before the page is made: its lists hand their choices
    // to the sheet, and OK and Cancel end it.
    void SetSheet(CChartPage* pSheet) { m_pSheet = pSheet; }

    // Takes the values from the controls (nothing is written when a range check fails), writes
    // them into the chart, redraws it and disables Apply.
    afx_msg void OnApply();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL m_bShowLegend = FALSE;
    BOOL m_bSnapCursor = FALSE;
    UINT m_nSnapRange = 0; // pixels, 0 to 100
    int m_nXAxis = -1;     // the index of the axis or curve the other pages edit; -1 none
    int m_nYAxis = -1;
    int m_nCurve = -1;
    BOOL m_bDoubleBuffer = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnChange();
    afx_msg LRESULT OnColourChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelectXAxis();
    afx_msg void OnSelectYAxis();
    afx_msg void OnSelectCurve();
    DECLARE_MESSAGE_MAP()

private:
    // OnApply's work; FALSE when a range check failed (or there is no chart) and nothing was written.
    BOOL ApplyPage();
    // The legend side follows "Show legend".
    void EnableLegendAlignment();

    CXGraph* m_pGraph = nullptr;
    CChartPage* m_pSheet = nullptr; // not owned
    CColorButton m_BackColor;
    CColorButton m_GraphColor;
    CColorButton m_InnerColor;
    CComboBox m_LegendAlignment;
    CSpinButtonCtrl m_SnapRangeSpin;
};
