// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: ADBAToolBoxEditView, the edit pane in a tab of a pane controller: a read-only SQL
// view (Oracle syntax) that shows the text of its report's edit data (an AEditPaneData sub-pane):
// the rows of the edit data's statement, run on the report's connection through the statement
// runner with ":1" bound to the key of the row selected in the report's list, joined in row order
// and, with the edit data's format flag, laid out before FROM, WHERE, each AND, ORDER and GROUP.
// Nothing runs before a row of the list was selected. The view takes the application's pane data
// (the report of the controller being built) when it is made. User-interface thread only.
#pragma once

#include "SqlEditor/AShowView.h"

class APaneData;

class ADBAToolBoxEditView : public AShowView
{
    DECLARE_DYNCREATE(ADBAToolBoxEditView)
public:
    // The report whose sub-pane the view shows (not owned).
    APaneData* GetReport() const { return m_pReport; }
    // The index of the edit data in the report's sub-pane list (-1 until the controller sets it).
    void SetSubPaneIndex(int nIndex) { m_nSubPaneIndex = nIndex; }
    int GetSubPaneIndex() const { return m_nSubPaneIndex; }

    // The editor's first update, then read-only with Oracle syntax; with a sub-pane index the pane
    // is filled (Refresh). Only the first call does anything (the frame's and the controller's
    // first updates both reach the view).
    void OnInitialUpdate() override;
    // Fills the pane from the edit data; a failing statement (or a key not yet selected) leaves it
    // as it is.
    void Refresh();
    // Replaces the whole text (pairs of blanks halved, as AddText does) and keeps it read-only.
    void SetText(CString text);
    // Inserts a line feed before the first FROM, the first WHERE, every AND, the first ORDER and
    // the first GROUP, found in capitals anywhere in the text (also inside words and quotes).
    static void FormatStatement(CString& text);

protected:
    ADBAToolBoxEditView();

private:
    APaneData* m_pReport = nullptr; // not owned
    int m_nSubPaneIndex = -1;
    BOOL m_bUpdated = FALSE; // the first update ran
};
