// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleViewCommentDlg, the "Comments" page of the view window
// (dialog template 30025, page 2 of AOracleViewDlgFrame): the view's comment from
// sys.all_tab_comments and one row per column with its comment from sys.all_col_comments (or,
// without stored comments, the columns of the main page's query, described, never run; with
// "Object view" the object type's attributes). It runs no statement of its own: the main page
// reads GetViewComment and the rows for its COMMENT statements, and a save here saves there.
// User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/OracleDialogs/AOracleViewCommentDataClass.h"

#include <memory>
#include <vector>

class AOracleViewDlg;

class AOracleViewCommentDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleViewCommentDlg)
public:
    enum ControlId
    {
        IDC_VIEW_COMMENT = 1489,
        IDC_COMMENTS = 1672,
        IDC_CLEAR = 1674,
        IDC_EDIT = 1675,
        IDC_AUTO_ADD = 1676,
    };
    enum CommentColumn
    {
        kIconColumn = 0,
        kFieldColumn = 1,
        kCommentColumn = 2,
    };
    static constexpr int kMaxRows = 1024;

    // The text of the view comment edit.
    CString GetViewComment();
    int GetCommentRowCount() const { return static_cast<int>(m_rows.size()); }
    // Row nRow from 0; null past the last.
    const AOracleViewCommentDataClass* GetCommentRow(int nRow) const;
    AListCtrl& GetCommentList() { return m_commentList; }
    // The list shows the comment rows again.
    void FillCommentList();

    // The names upper-cased become the page's own, then the base (the page's row, its SELECT
    // AOracleViewSql::BuildCommentSelectSQL).
    void InitializeController(CString* pSchema, CString* pName) override;
    void ReloadObject(CString* pSchema, CString* pName) override;
    // The rows: the type's attributes with the main page's "Object view"; else the stored column
    // comments, or the query's columns without comments when there are none or Auto add asks.
    // 1 when filled, 0 when a query failed or the query could not be described.
    int FillCustomControl(BOOL bAlterMode, AControlBinding* pBinding) override;
    void OnControlContextMenu(int nControlId, int x, int y) override;
    // The main page's save, when there is one.
    void SaveObject() override;
    void OnInitialUpdate() override;

    afx_msg void OnAutoAdd();
    afx_msg void OnEditComment();
    // Clear empties every comment of the list; "Refresh list" fills the list again as a load
    // does.
    afx_msg void OnClear();
    afx_msg void OnRefreshList();

protected:
    AOracleViewCommentDlg();
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    AOracleViewDlg* mainPage() const;
    AControlBinding* listBinding() const;
    void addRow(const CString& fieldName, const CString& comment);
    BOOL fillFromTypeAttributes(AOracleViewDlg* pMain);
    BOOL fillFromColumns(AOracleViewDlg* pMain);

    AEdit m_viewCommentEdit;
    AListCtrl m_commentList;
    CMacButton m_autoAddButton, m_clearButton, m_editButton;
    std::vector<std::unique_ptr<AOracleViewCommentDataClass>> m_rows; // at most kMaxRows
    BOOL m_bAutoAdd = FALSE;                                          // only while Auto add refills the list
};
