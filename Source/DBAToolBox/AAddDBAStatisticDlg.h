// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAddDBAStatisticDlg (template 5280), the modeless "Create new DBA statistic" of a
// DBA toolbox window, on the window's connection: a title, a main statement that "Validate SQL
// statement" runs once, the key columns and tab pages (AAddDBAPageDlg, one per tab). OK stores
// the connection's kind, the title and the main statement as one row of the table `dba` of the
// local SQLite database "dba" (the file and the table made when missing) and hides the dialog;
// Cancel hides it. It keeps its contents for the next showing; the toolbox window destroys it, and
// it deletes itself then. The tab pages and the key columns are not stored.
// User-interface thread; the validation runs through the statement runner's worker.
//
// The row of a statistic: dbtype the connection's database kind as decimal text ("%i", -1 without
// a connection), name the title, sql the main statement. A second save of a title replaces its
// row: DELETE and INSERT run in one transaction with the values bound, so a failure keeps the
// previous row.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/CTabCtrlSSL.h"

#include <memory>
#include <vector>

class AAddDBAPageDlg;
class AConnection;

class AAddDBAStatisticDlg : public ADialog
{
    DECLARE_DYNAMIC(AAddDBAStatisticDlg)
public:
    enum : UINT
    {
        IDD = 5280,
        kTitleId = 280,
        kStatementId = 1489,
        kKeyColumnsId = 1012,
        kValidateId = 3,
        kTabsId = 1006,
        kAddTabId = 1631,
        kDeleteTabId = 1632,
        kInvalidKind = 1606,    // "Invalid DB type."
        kParsed = 1607,         // "The parser reports no error for this SQL statement."
        kEmptyStatement = 1608, // "The SQL statement is empty.\nPlease enter ..."
        kNewTabCaption = 1609,  // "New Tabulator"
        kEmptyTitle = 1616,     // "Please enter a title for the statistic."
        kTitleTaken = 1617,     // "The title you have entered is already reserved ..."
        kNoDatabase = 1968,     // "Can not connect to database dba. Statistic can not be saved."
    };
    static constexpr const char* kDatabaseName = "dba";
    // The table of the statistics, made when the database lacks it; a table of that name that is
    // there already stays as it is.
    static constexpr const char* kCreateTable =
        "CREATE TABLE IF NOT EXISTS dba (dbtype TEXT, name TEXT, sql TEXT)";

    // Made with new by the toolbox window, which is the parent.
    explicit AAddDBAStatisticDlg(CWnd* pParent);
    ~AAddDBAStatisticDlg() override;
    // Before Create: the connection the statement is validated on (not owned).
    void SetConnection(AConnection* pConnection) { m_pConnection = pConnection; }
    BOOL Create(CWnd* pParent);
    using ADialog::Create;

    // Runs the main statement once: message 1608 for an empty one, 1606 for a connection of no
    // known kind, the server's error when it fails, message 1607 when it ran. TRUE when it ran.
    BOOL ValidateStatement();
    // What OK does before it hides the dialog; TRUE when the statistic was stored.
    BOOL SaveStatistic();

    CTabCtrlSSL& GetTabCtrl() { return m_tabs; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // The page of tab nIndex; null out of range.
    AAddDBAPageDlg* GetPage(int nIndex) const;
    // The page made by the latest "Add new tab"; null before.
    AAddDBAPageDlg* GetLastPage() const { return m_pLastPage; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnValidate();
    afx_msg void OnAddTab();
    afx_msg void OnDeleteTab();
    DECLARE_MESSAGE_MAP()

private:
    // TRUE when no statistic pane of the parent toolbox window has the name.
    BOOL isTitleFree(const CString& title) const;
    // The DELETE, INSERT and COMMIT of the row; FALSE (rolled back) when one of them failed.
    BOOL storeRow(const CString& kind, const CString& title, const CString& statement);

    CWnd* m_pParentWnd;                   // the toolbox window; not owned
    AConnection* m_pConnection = nullptr; // not owned
    CTabCtrlSSL m_tabs;
    std::vector<std::unique_ptr<AAddDBAPageDlg>> m_pages; // in tab order
    AAddDBAPageDlg* m_pLastPage = nullptr;
};
