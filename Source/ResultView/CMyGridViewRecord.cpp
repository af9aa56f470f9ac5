// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: the edit-record commands of CMyGridView (see CMyGridView.h): New entry (8769)
// opens the edit-record dialog in insert mode, its OK inserting through InsertRecord; Ctrl+E
// (8739) opens it for the row of the selected cell, its OK writing each changed field as a cell
// edit of the grid.
#include "ResultView/CMyGridView.h"

#include "ResultView/AEditRecordsDlg.h"

void CMyGridView::OnNewRecord()
{
    // The session belongs to the run until it ends.
    if (m_pBrowseThread)
        return;
    AEditRecordsDlg dlg(this);
    dlg.SetGridView(this);
    dlg.SetInsertMode(TRUE);
    dlg.DoModal();
}

void CMyGridView::OnEditRecord()
{
    if (m_pBrowseThread)
        return;
    AEditRecordsDlg dlg(this);
    dlg.SetGridView(this);
    dlg.DoModal();
}
