// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: ADBAReport, the base of every report document of the DBA toolbox. A report only
// fills the fields of its pane data record: the statement, the title and caption, the icon of its
// window, the layout of its window, the server objects its statement reads and the sub-panes
// shown in tabs below its list; the list windows and pane controllers (Source/Lists) run it. A
// report owns its cursor and its sub-panes (each with its own cursor) and deletes them with
// itself. The table maintenance reports open a list window of their own when they are made
// (OpenInListWindow). User-interface thread only.
#pragma once

#include "EditController/APaneData.h"

class ACursor;
class AConnection;
class AListGridView;
class AMenu;

class ADBAReport : public APaneData
{
public:
    // The defaults: view kind 1 (a list when shown as a tab), icon 5268, owned by its list
    // window, layout 1 (the list alone); no statement, texts, connection, cursor or sub-panes.
    ADBAReport();
    // Deletes the cursor and every sub-pane added with AddSubPane.
    ~ADBAReport() override;

    // The cursor that runs the statement; the report owns it (a new one replaces the old).
    void SetCursor(ACursor* pCursor);
    ACursor* GetCursor() const { return m_pCursor; }
    // Appends the name to the report's own list of required objects, also for a detail report
    // (unlike AddObjectName, which hands a sub-pane's names to its owner).
    void AddRequiredObject(const char* pszName);
    // Appends a sub-pane (a tab below the report's list), which the report then owns.
    void AddSubPane(APaneData* pSubPane);

    // What every toolbox report sets in its constructor: the statement, the name (string nName)
    // as title and caption, icon 5269, owned by the toolbox frame rather than a list window, and
    // the cursor of its server kind (owned).
    void SetUpToolboxReport(const char* pszStatement, UINT nName, ACursor* pCursor);

    // Called by the list window once, after its grid and titles are set up; nothing here.
    virtual void OnListCreated(AListGridView* pListWindow) { (void)pListWindow; }
    // A hook for context-menu items; nothing here, and no window calls it.
    virtual void AddListMenuItems(AMenu* pMenu) { (void)pMenu; }

    // Whether OpenInListWindow made the window, which then owns the report. A creator whose
    // report got no window deletes it.
    BOOL HasListWindow() const { return m_bListWindow; }

    ADBAReport(const ADBAReport&) = delete;
    ADBAReport& operator=(const ADBAReport&) = delete;

protected:
    // What a table maintenance report's constructor does: the statement; from the work bar's
    // active node the title "schema.object" and the caption string nCaption filled with schema,
    // object and the node's first connection text (both empty without a node); the icon; the
    // cursor (owned) and the connection; then the report opens its own list window
    // (OpenInListWindow). The layout stays 1 and the report stays owned by its window.
    void SetUpMaintenanceReport(AConnection* pConnection, const CString& statement, UINT nCaption, int nIcon,
                                ACursor* pCursor);
    // The report hands itself to the application and asks for a list window of its own
    // (CTarvikApp::OpenListWindow: message 5021 and no window when too few resources are free).
    void OpenInListWindow();

private:
    ACursor* m_pCursor = nullptr; // owned
    BOOL m_bListWindow = FALSE;
};
