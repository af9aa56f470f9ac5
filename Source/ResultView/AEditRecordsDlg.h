// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AEditRecordsDlg (template 1020 "Edit record"), the modal dialog of a result view
// (CMyGridView) that shows one record as a property list, one row per user column (name and
// value). In insert mode (command 8769) the values start empty and OK inserts them through
// CMyGridView::InsertRecord, staying open when that fails; in edit mode (8739, Ctrl+E) the values
// are those of the row of the grid's selected cell and OK writes each changed one through the
// grid as a cell edit would. Tab and Shift+Tab walk the rows, then OK and Cancel, in a ring.
// The view is handed over before DoModal. User-interface thread.
#pragma once

#include "Dialogs/ADialog.h"
#include "Windows/PropertyItem.h"
#include "Windows/PropertyList.h"

class ABrowseGridCtrl;
class CMyGridView;

class AEditRecordsDlg : public ADialog
{
    DECLARE_DYNAMIC(AEditRecordsDlg)
public:
    enum : UINT
    {
        IDD = 1020,
        kListId = 1087,
        kHelpId = 29000,
        kInsertCaption = 1086, // "Insert new record"
    };
    // Slots for row records; the rows built stop one short of it.
    static constexpr int kMaxRecords = 1024;
    static constexpr int kMaxRows = kMaxRecords - 1;

    explicit AEditRecordsDlg(CWnd* pParent = nullptr);
    // Deletes the row records.
    ~AEditRecordsDlg() override;

    // Before DoModal: the view whose grid the record comes from (not owned), and insert mode.
    void SetGridView(CMyGridView* pView) { m_pGridView = pView; }
    CMyGridView* GetGridView() const { return m_pGridView; }
    void SetInsertMode(BOOL bInsert) { m_bInsertMode = bInsert; }
    BOOL IsInsertMode() const { return m_bInsertMode; }

    // The rows built at set-up, the grid row they show (0 in insert mode) and their records.
    int GetRowCount() const { return m_nRowCount; }
    int GetRecordRow() const { return m_nRecordRow; }
    PropertyItem* GetRowRecord(int nRow) const
    {
        return nRow >= 0 && nRow < m_nRowCount ? m_pRowRecords[nRow] : nullptr;
    }
    PropertyList& GetPropertyList() { return m_wndList; }

    // Tab and Shift+Tab move through the rows, OK and Cancel (consumed here); every other
    // message goes to the base.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    const DWORD* GetHelpIDs() override;

protected:
    BOOL OnInitDialog() override;
    // Insert mode: the insert of the view, the dialog stays open when it fails. Edit mode: every
    // value that differs from its cell is written as an edit of that cell. Then the dialog closes.
    void OnOK() override;

private:
    // Fills the list from the view's grid; nothing without a view, or in edit mode without a
    // selected cell.
    void FillRows();
    void WriteChangedFields();
    // The grid's value of the cell was cut to the grid's length (the grid keeps such cells
    // read-only).
    static BOOL IsCutValue(ABrowseGridCtrl* pGrid, int nRow, int nCol);
    // One Tab (bBackward: Shift+Tab) step of the ring.
    void MoveWithTab(BOOL bBackward);
    // Selects the row and opens its in-place editor.
    void EditRow(int nRow);

    CMyGridView* m_pGridView = nullptr;
    int m_nRowCount = 0;
    int m_nRecordRow = 0;
    BOOL m_bInsertMode = FALSE;
    PropertyItem* m_pRowRecords[kMaxRecords] = {}; // owned, m_nRowCount of them
    PropertyList m_wndList;
};
