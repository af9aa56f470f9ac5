// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: APaneController, the view that fills the right column of a DBA toolbox window for
// a report of layout 2, 3 or 5: a splitter of two rows with the report's list (AListGridView) on
// top and a tab window (TTabWnd) below with one tab per sub-pane of the report. The subclasses
// differ in the view kind of the first tab: APaneControllerListList a detail list,
// APaneControllerListGrafic a chart, APaneControllerListEdit an edit pane. The controller takes
// the application's pane data (the report, not owned) while it is built and empties that slot
// afterwards; it owns the tab window. User-interface thread only.
#pragma once

#include "Services/APaneControllerServices.h"
#include "Dialogs/Controls/ASplitterWnd.h"

class AListGridView;
class APaneData;
class TTabWnd;

class APaneController : public APaneControllerServices
{
    DECLARE_DYNCREATE(APaneController)
public:
    // Deletes the tab window.
    ~APaneController() override;

    // The report whose list and sub-panes the controller shows (not owned).
    APaneData* GetReport() const override { return m_pReport; }
    // The list in the upper row; null when it could not be made.
    AListGridView* GetListView() const;
    // The tab window in the lower row (without tabs for a report that failed before they were
    // built); null when it could not be made.
    TTabWnd* GetTabWnd() const { return m_pTabWnd; }
    ASplitterWnd& GetSplitter() { return m_wndSplitter; }
    // The tab of the tab window that shows pView; -1 without one.
    int GetTabIndexOf(const CWnd* pView) const override;
    // TRUE while the upper list has a browse run going.
    BOOL IsListRunning() const override;

    // The view base's first update, then the upper list's (which runs the report) and the one of
    // every view in the tabs that is not a list (the lists ran theirs when they were made).
    void OnInitialUpdate() override;

protected:
    APaneController();

    // The view kind of the first tab (1 list, 2 chart, 4 edit); the base builds no tabs (0).
    virtual int FirstTabKind() const { return 0; }
    // Before the tabs are built, after the upper list was made; nothing in the base.
    virtual void BeforeTabs() {}
    // Once the tabs are built: readies the view of tab 0; nothing in the base.
    virtual void PrepareFirstTab() {}

    // Builds the panes: the splitter (id 0xE900), the list in row 0 with the creation context,
    // the tab window in row 1 and, unless the list failed, the report's tabs with the first-tab
    // kind, strip at the top, tab 0 shown. -1 only when the view itself or its list cannot be made.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    ASplitterWnd m_wndSplitter;
    TTabWnd* m_pTabWnd = nullptr;   // owned
    APaneData* m_pReport = nullptr; // not owned
};
