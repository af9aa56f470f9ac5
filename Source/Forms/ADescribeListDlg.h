// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: ADescribeListDlg, the base of the SQL editor's column choosers (AMySQLSourceHelp,
// AMSSQLSourceHelp): the popup without caption of template 355 whose list (1087, with icons) shows
// the columns of the table or view named before a typed "." and hands the one double-clicked back
// to the editor. It is the describe dialog the describe worker (CUIThreadShowHelper) makes for a
// server kind: Prepare, on the worker and on the clone the worker gives, resolves the name (a table
// of the kind, else an alias of the SELECT around the caret, the editor read on the user-interface
// thread) and reads the columns; the popup then runs modally on the user-interface thread and only
// fills its list. Names keep the spelling they were typed in. The statements fail silently: a name
// that is neither a table nor an alias shows nothing, a failed column list an empty popup where the
// template puts it.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AListBoxWithIcon.h"
#include "Forms/CUIThreadShowHelper.h"

#include <vector>

class AConnection;
class CCrystalTextView;

class ADescribeListDlg : public ADialog, public CUIThreadShowHelper::DescribeDialog
{
public:
    enum : UINT
    {
        IDD = 355,
        IDC_LIST = 1087,
    };

    // The connection the statements run on (not owned), the two texts before the dot (schema or
    // qualifier, object), the popup's top-left corner in screen coordinates, the editor that
    // asked (also the parent) and the image of each column's line.
    ADescribeListDlg(AConnection* pConnection, const CString& schema, const CString& object, int x, int y,
                     CWnd* pEditor, int nColumnImage);
    ~ADescribeListDlg() override;

    // ---- The describe dialog (CUIThreadShowHelper) ----
    // The statement around the caret the worker read (CUIThreadShowHelper::ReadStatement).
    void SetStatement(const CString& statement) override
    {
        m_strStatement = statement;
        m_bHasStatement = TRUE;
    }
    // Resolve, then the columns of what it found; TRUE when it found a table (or view).
    BOOL Prepare(const CString& schema, const CString& object) override;
    INT_PTR DoModal() override;
    CString GetChosenText() const override { return m_strChosen; }

    // What the chooser found: the kind (0 none), the schema and the table as the server spells
    // them, the columns in the server's order.
    int GetFoundKind() const { return m_nFoundKind; }
    const CString& GetSchema() const { return m_strSchema; }
    const CString& GetTable() const { return m_strTable; }
    const std::vector<CString>& GetColumns() const { return m_columns; }
    // The text of the list line chosen last.
    const CString& GetSelectedColumn() const { return m_strChosen; }

    // ---- Helpers (no server) ----
    // The table the alias names in the SELECT text (aliases compared in AUtil::NormalizeStatement
    // form): qualifier and name as written, quotes (`name`, [name], "name") taken off; FALSE when
    // no alias of the text is that name.
    static BOOL FindAliasedTable(const CString& text, const CString& alias, CString& qualifier,
                                 CString& table);
    // A name without the delimiters around it.
    static CString Unquoted(const CString& name);

protected:
    // The kind's lookups: the found kind (0 none), with m_strSchema and m_strTable set to what
    // was found.
    virtual int Resolve(const CString& schema, const CString& object) = 0;
    // The statement that lists the columns of m_strSchema and m_strTable (their names in its
    // first column) and the columns it gives.
    virtual CString ColumnsStatement() const = 0;
    virtual int ColumnsStatementColumns() const { return 1; }

    // The statement aliases are looked up in: the one given, else the editor's
    // (CUIThreadShowHelper::ReadStatement), read on the user-interface thread.
    CString Statement() const;
    // The first row of a statement on the chooser's connection (FALSE: it failed or gave none).
    BOOL ReadFirstRow(const CString& statement, int nColumns, std::vector<CString>& row) const;
    // The editor's current database (CSampleView::GetDatabase) and, for an editor of a tree node,
    // the node's schema; read on the user-interface thread.
    void ReadEditorNames(CString& database, CString& schema) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSelChange();
    afx_msg void OnDblClk();
    DECLARE_MESSAGE_MAP()

    AConnection* m_pConnection = nullptr; // not owned: the describe worker's clone
    CString m_strSchema;
    CString m_strTable;
    int m_x = 0;
    int m_y = 0;
    CWnd* m_pEditor = nullptr; // not owned
    int m_nFoundKind = 0;

private:
    // Lists the columns of what Resolve found; FALSE when the statement failed.
    BOOL readColumns();
    // The columns into the list, and the popup to its place (FillColumns of the choosers).
    void fillColumns();

    int m_nColumnImage = 0;
    std::vector<CString> m_columns;
    BOOL m_bColumnsRead = FALSE;
    CString m_strChosen;
    CString m_strStatement;
    BOOL m_bHasStatement = FALSE;
    AListBoxWithIcon m_list;
};
