// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAddDBAPageDlg (template 30030), one tab page of the "Create new DBA statistic"
// dialog: the tab's title (its edits rename the current tab), its view type, chart type and
// refresh flag, and the list of its dependent statements, entered, modified and deleted from the
// list's context menu (1156-1158, through ADBAManageSQL) and moved with the up and down buttons.
// A child dialog on the tab-page base; Enter and Esc close nothing. What a page holds lives as
// long as its tab. User-interface thread only.
#pragma once

#include "Dialogs/Controls/CTabPageSSL.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/ToolTipRessourceButton.h"

#include <functional>

class CTabCtrlSSL;

class AAddDBAPageDlg : public CTabPageSSL
{
    DECLARE_DYNAMIC(AAddDBAPageDlg)
public:
    enum : UINT
    {
        IDD = 30030,
        kTitleId = 1489,
        kEditorId = 1090,
        kListReportId = 1091,
        kGraficId = 1092,
        kPieChartId = 1681,
        kBarChartId = 1682,
        kRefreshId = 1679,
        kListId = 1680,
        kUpId = 1683,
        kDownId = 1684,
        kUpBitmap = 31004,
        kDownBitmap = 31005,
        kRefreshCommand = 1155, // "Refresh list": no action
        kNewCommand = 1156,
        kModifyCommand = 1157,
        kDeleteCommand = 1158,
        kRefreshCaption = 1249,
        kNewCaption = 1613,
        kModifyCaption = 1614,
        kDeleteCaption = 1615,
        kDeleteQuestion = 1618,
    };

    AAddDBAPageDlg();
    // The child window of template 30030 with pParent as its parent (the tab control takes it).
    BOOL Create(CWnd* pParent);
    using CTabPageSSL::Create;
    // The tab control whose current tab the title edit renames.
    void SetTabCtrl(CTabCtrlSSL* pTabCtrl) { m_pTabCtrl = pTabCtrl; }
    CTabCtrlSSL* GetTabCtrl() const { return m_pTabCtrl; }

    AListCtrl& GetList() { return m_list; }
    // The statements of the list, in list order.
    int GetStatementCount() const;
    CString GetStatement(int nRow) const;
    // Selects the row (and only it); -1 selects none.
    void SelectStatement(int nRow);
    int GetSelectedStatement() const;

    // How the statement editor is run: by default ADBAManageSQL's DoModal; tests answer it.
    // Receives the editor set up with the text; returns the dialog result.
    using EditorRunner = std::function<INT_PTR(class ADBAManageSQL& editor)>;
    static EditorRunner SetEditorRunnerForTest(EditorRunner runner);

    // The list's context menu at the screen point (nControlId 1680).
    void OnControlContextMenu(int nControlId, int x, int y) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnTitleChange();
    afx_msg void OnRefreshList() {}
    afx_msg void OnNewStatement();
    afx_msg void OnModifyStatement();
    afx_msg void OnDeleteStatement();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    DECLARE_MESSAGE_MAP()

private:
    // Runs the editor on text; TRUE with a non-empty text after OK, which is then in text.
    BOOL editStatement(CString& text);
    // The rows change places; the moved one stays selected.
    void swapRows(int nRow, int nOther);

    CTabCtrlSSL* m_pTabCtrl = nullptr; // not owned
    AListCtrl m_list;
    ToolTipRessourceButton m_btnUp;
    ToolTipRessourceButton m_btnDown;
};
