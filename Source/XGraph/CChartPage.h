// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CChartPage, the XGraph chart's modal property sheet "XGraph-Properties"
// (template 29101): a tab control with the pages Chart (CChartDlg), Axis (CAxisDlg) and Curve
// (CCurveDlg), each tab item carrying its page. The opener sets the chart and, when the mouse was
// over one, the axis or curve; the sheet opens on the tab of what it was given (a curve wins over
// an axis) and hands the first y axis and the first curve to the pages that got nothing. A chart
// without a y axis or a curve opens with that tab refused. The pages write into the live chart on
// Apply and OK; the sheet itself keeps no copy. It also holds the behaviour the three pages share:
// Enter and Escape are swallowed, OK applies and closes the sheet, Cancel closes it. Modal;
// user-interface thread.
#pragma once

#include "Dialogs/ADialog.h"

#include "ui/CTabCtrl.h"

class CAxisDlg;
class CChartDlg;
class CCurveDlg;
class CXGraph;
class CXGraphAxis;
class CXGraphDataSerie;

class CChartPage : public ADialog
{
    DECLARE_DYNAMIC(CChartPage)
public:
    enum : UINT
    {
        IDD = 29101,
        kTabId = 1000,
        kApplyId = 1100, // "Apply" on every page
    };
    // The page's position inside the tab control, in pixels.
    static constexpr int kPageLeft = 8;
    static constexpr int kPageTop = 25;

    explicit CChartPage(CWnd* pParent = nullptr);
    // Deletes the three pages.
    ~CChartPage() override;

    void SetGraph(CXGraph* pGraph) { m_pGraph = pGraph; }
    CXGraph* GetGraph() const { return m_pGraph; }
    void SetAxis(CXGraphAxis* pAxis) { m_pAxis = pAxis; }
    CXGraphAxis* GetAxis() const { return m_pAxis; }
    void SetCurve(CXGraphDataSerie* pCurve) { m_pCurve = pCurve; }
    CXGraphDataSerie* GetCurve() const { return m_pCurve; }

    // The axis page edits the chart's x (y) axis of that index from now on and shows it; the curve
    // page likewise the curve. An index outside the chart's counts changes nothing.
    void SelectXAxis(int nIndex);
    void SelectYAxis(int nIndex);
    void SelectCurve(int nIndex);

    // Shows the page of tab nTab (XGRAPH_TAB_CHART, _AXIS, _CURVE) as a click on it would; FALSE
    // for a tab that is refused (nothing to edit) or does not exist.
    BOOL ShowTab(int nTab);
    int GetCurrentTab() const;
    CTabCtrl& GetTabCtrl() { return m_Tab; }
    CChartDlg* GetChartDlg() const { return m_pChartDlg; }
    CAxisDlg* GetAxisDlg() const { return m_pAxisDlg; }
    CCurveDlg* GetCurveDlg() const { return m_pCurveDlg; }

    // ---- What the three pages share ----
    // TRUE for the key-down and key-up of Enter and Escape, which a page swallows.
    static BOOL IsSwallowedKey(const MSG* pMsg);
    // Ends the page's sheet with nResult (OK or Cancel of a page); nothing without a sheet. The
    // sheet tells each page who it is before the page is made: the page's window chain leads past
    // the sheet to its owner, the main window.
    static void EndSheet(CChartPage* pSheet, int nResult);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The page behind a tab, null for none.
    CWnd* PageOf(int nTab) const;
    // Hides the others, then puts this tab's page on top at (kPageLeft, kPageTop) and shows it.
    void ShowPage(int nTab);
    // The axis page edits pAxis from now on and shows it.
    void EditAxis(CXGraphAxis* pAxis);
    // A tab is refused when its page has nothing to edit.
    BOOL IsTabRefused(int nTab) const;

    CTabCtrl m_Tab;
    CChartDlg* m_pChartDlg = nullptr;
    CCurveDlg* m_pCurveDlg = nullptr;
    CAxisDlg* m_pAxisDlg = nullptr;
    CXGraph* m_pGraph = nullptr;
    CXGraphAxis* m_pAxis = nullptr;
    CXGraphDataSerie* m_pCurve = nullptr;
    int m_nShownTab = 0; // the tab whose page is shown (a refused tab gives its place back)
};
