// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle server monitoring: AOracleSessionInfo, one page of the modal "Session Info" sheet about
// one session of an Oracle server. One class serves the three pages; the dialog template decides
// which: 346 "General info" (the session's row of v$session, 44 read-only rows), 347 "Statistics"
// (the session's statistics of one class, at most 1000 rows, and "Custom", the statistics
// chooser) and 348 "Cursor" (the SQL text of the session's current cursor or of all its open
// cursors, and "Show Sql in editor"). A page fills itself when it is first shown and the last two
// again on every choice of their combo box. The pages only read; every statement runs through
// the statement runner with errors going to the trace, so a refused view leaves its page empty.
// Only numbers enter the statements: the session id, the fixed class numbers and category names,
// and hash values read from the server once they are checked to be numbers. The sheet is opened
// by the session monitor and the lock monitor through ShowSessionSheet. User-interface thread only.
#pragma once

#include "Windows/PropertyItem.h"
#include "Windows/PropertyList.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/AListBox.h"

#include "core/CString.h"
#include "ui/CPropertyPage.h"

#include <array>

class AConnection;

class AOracleSessionInfo : public CPropertyPage
{
    DECLARE_DYNCREATE(AOracleSessionInfo)
public:
    enum : UINT
    {
        kGeneralPage = 346,
        kStatisticsPage = 347,
        kCursorPage = 348,
    };
    enum : UINT
    {
        IDC_GENERAL_LIST = 1252,
        IDC_CATEGORY = 1253,
        IDC_CUSTOM = 1254,
        IDC_STATISTICS_LIST = 1255,
        IDC_CURSOR_LIST = 1256,
        IDC_CURSOR_KIND = 1257,
        IDC_EXPLAIN_PLAN = 1258,
        IDC_SHOW_SQL = 1259,
    };
    static constexpr int kGeneralRows = 44;
    static constexpr int kMaxStatisticRows = 1000;

    // ---- Without a window ----
    // The labels of the general page's rows, in column order.
    static const char* GeneralLabel(int nRow);
    // The class number a statistics category puts into its statement (256 for "Other" and
    // "All"); -1 for a text that is no category.
    static int ClassNumberOf(const CString& category);
    // The statements of the pages, filled in.
    static CString GeneralStatement(const CString& sid);
    static CString StatisticsStatement(const CString& sid, const CString& category);
    static CString CurrentCursorStatement(const CString& sid);
    static CString OpenCursorsStatement(const CString& sid);
    // The SQL text of a hash value; empty for a value that is not a whole number.
    static CString SqlAreaStatement(const CString& hashValue);

    // The "Session Info" sheet for one session: the three pages, each given the session; when the
    // first page may read v$session the sheet runs modally, else error box 32902.
    static void ShowSessionSheet(int nSid, AConnection* pConnection);

    // The page on template 346 (the default construction) or the one given; nCaption 0: the
    // template's caption.
    AOracleSessionInfo();
    AOracleSessionInfo(UINT nTemplate, UINT nCaption);
    // Frees every row record.
    ~AOracleSessionInfo() override;

    // Called on every page before the sheet is shown.
    void SetSession(int nSid, AConnection* pConnection);
    // Whether the connection's user may read sys.v_$session: the access statement is described on
    // the server (not run).
    BOOL CanReadSessionView();

    // ---- The fills (also called by the combo boxes) ----
    void FillGeneralInfo();
    void InitStatistics();
    void FillStatistics(const CString& category);
    void InitCursors();
    void FillCursors(const CString& kind);
    // Button 1254: the statistics chooser for the session; its result is not used.
    afx_msg void OnCustomStatistics();
    // Button 1259: the selected cursor's text in the "Display Sql statement" dialog.
    afx_msg void OnShowSql();

    UINT GetTemplateId() const { return m_nTemplate; }
    const CString& GetSid() const { return m_sid; }
    AConnection* GetConnection() const { return m_pConnection; }
    // The rows shown (null past the last).
    PropertyItem* GetGeneralRow(int nRow) const;
    PropertyItem* GetStatisticRow(int nRow) const;
    int GetStatisticRowCount() const;
    PropertyList& GetGeneralList() { return m_generalList; }
    PropertyList& GetStatisticsList() { return m_statisticsList; }
    AComboBox& GetCategoryCombo() { return m_categoryCombo; }
    AComboBox& GetCursorKindCombo() { return m_cursorKindCombo; }
    AListBox& GetCursorList() { return m_cursorList; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCategoryChanged();
    afx_msg void OnCursorKindChanged();
    DECLARE_MESSAGE_MAP()

private:
    void clearStatistics();
    // The sql_text of a hash value appended to the cursor list; FALSE when nothing came.
    BOOL appendSqlText(const CString& hashValue);

    UINT m_nTemplate;
    CString m_sid;                        // the session id as decimal text
    AConnection* m_pConnection = nullptr; // not owned
    std::array<PropertyItem*, kGeneralRows> m_generalRows{};
    std::array<PropertyItem*, kMaxStatisticRows> m_statisticRows{};
    PropertyList m_generalList;
    AComboBox m_categoryCombo;
    PropertyList m_statisticsList;
    AComboBox m_cursorKindCombo;
    AListBox m_cursorList;
};
