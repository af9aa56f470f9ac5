// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: AListGridView, the list view of a report (a pane data record, usually an
// ADBAReport) on the result grid. It serves as a window of its own (template 56, the table
// maintenance reports), as the right column of a DBA toolbox window, as the upper list of a pane
// controller and as a detail list in a controller's tab. The view takes the application's pane
// data when it is made; it owns the report only when the report says so (IsOwnedByView) and its
// first update ran.
//
// Running a report: the view opens a connection of its own like the report's, probes the
// report's required objects once (message 1541 lists every one that failed; a view whose probe
// failed runs nothing), and hands the statement, with the master's key bound to ":1" for a
// detail list, to the grid's browse worker, which runs it once and fetches the rows; at most
// 1023 result columns are shown (message 1454). A detail list runs nothing before a row of its
// master was focused. The upper list of a pane controller hands the focused row's key to the
// report and refreshes the tab shown below. User-interface thread only.
#pragma once

#include "ResultView/CMyGridView.h"

class APaneController;
class APaneData;

class AListGridView : public CMyGridView
{
    DECLARE_DYNCREATE(AListGridView)
public:
    static constexpr int kMaxListColumns = 1023;

    // The owned report, when the view owns it, is deleted (its cursor with it).
    ~AListGridView() override;

    // The report shown (also named GetPaneData, as the tab window asks for it); not owned unless
    // the report says so.
    APaneData* GetReport() const { return m_pReport; }
    APaneData* GetPaneData() const { return m_pReport; }
    // Another report before the first update (the view takes the application's when it is made).
    void SetPaneData(APaneData* pReport) { m_pReport = pReport; }
    // Set when the report failed to run: required objects missing or a failed statement.
    BOOL HasFailed() const { return m_bFailed; }
    // The number of result columns of the last run (at most 1023).
    int GetListColumnCount() const { return m_nListColumns; }

    // Runs the report, the first time only: later first updates (the frame's, a controller's)
    // change nothing; a new run comes through Refresh.
    void OnInitialUpdate() override;
    // Runs the report anew (command 32848 too). A run still going on is broken off for a detail
    // list (its master's key changed); any other view lets it finish and ignores the request.
    void Refresh();
    // Probes the report's required objects ("SELECT 1 FROM name" on the report's connection,
    // through the statement runner) the first time; TRUE when the report may run. The probe's
    // answer stays for the view's life.
    BOOL CheckRequiredObjects();
    // The pane controller this view is the upper list of; null for a list window of its own or a
    // detail list.
    APaneController* GetPaneController() const;

    int ShownColumnCount(int nColumns) override;
    void OnRunEnded(BOOL bFailed) override;

protected:
    AListGridView();

    // The grid's notice of a changed focus cell (and the tab window's of a click on its strip):
    // master and detail. FALSE for every notification.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnDraw(CDC* pDC) override;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnRefresh();
    // Posted by OnRunEnded of a controller's list: the charts that waited for the run draw now.
    static constexpr UINT kPanesAfterRunMessage = WM_APP + 0x2FB;
    afx_msg LRESULT OnPanesAfterRun(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Hands the statement and its bound key to the next run: empty (nothing runs) for a detail
    // list without its master's key and for a report whose required objects are missing. FALSE
    // when nothing will run.
    BOOL PrepareRun();
    // The tab name, the document's title, the window's icon, the report's hook and the F1 topic.
    void ShowReportTitles();
    // Master and detail: the focused row's key to the report, the shown tab refreshed.
    void SelectMasterRow();

    APaneData* m_pReport = nullptr;
    int m_nListColumns = 0;
    BOOL m_bFailed = FALSE;
    BOOL m_bOwnsReport = FALSE; // the report is deleted with the view
    BOOL m_bUpdated = FALSE;    // the first update ran
    int m_nProbe = 0;           // required objects: 0 not probed yet, 1 present, 2 missing
};
