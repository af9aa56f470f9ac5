// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLElement, the base of every node of the SQL Server tree (the
// connection root, the databases folder, a database's folders, a table's folders and the object
// nodes), each class a row of the node kit. Its menu adds Refresh, DBA ToolBox and Sessionmanager
// (the last two grayed without a connection) before the row's entries; its focus enables Refresh,
// and the DBA toolbox and Sessions with a connection. One connection per root means one current
// database: every list, count, lookup and extract of a node runs through the statement runner with
// the connection held (BUSY_HELD) and makes the node's database current first, on the worker
// (AMSSQLConnection::UseDatabase); a switch the server refuses fails the read with the server's
// text, so nothing of another database is listed. A listing the server refuses shows its text in
// the error box; a count it refuses shows nothing. A node keeps its owner (the table's schema, dbo
// when a project file names none) where its class has one. No data but the class's owner
// parameter, no runtime class. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class ATreeMSSQLElement : public ATreeElement
{
public:
    // nOwnerParameter: the stored parameter that is the owner of the node's table (kNone: none).
    explicit ATreeMSSQLElement(int nOwnerParameter = ATreeNodeRow::kNone);
    ~ATreeMSSQLElement() override = default;

    // The base's entries, a separator, Refresh (32848), DBA ToolBox (8773) and Sessionmanager
    // (32934), the last two grayed without a connection; then the row's entries.
    void OnRClick() override;
    // The base's flags, Refresh (32848) on, DBA toolbox (8773) and Sessions (32934) set to whether
    // the node has a connection; then the row's.
    void OnSetFocus() override;
    // A listing node reads its rows through Reader (its database made current first), the
    // server's text in the error box when that fails; others as the kit's.
    void OnExpanding() override;
    // A listing folder counts through Reader; a listing node that is no folder (a key) announces
    // its children uncounted (1), -1 while counting is off; others as the kit's.
    int checkChild() override;
    // The family's nodes go into the tree as the kit puts them there: in blocks.
    BOOL InsertsInBlocks() const override { return TRUE; }
    // The base's refresh, the node's count in its label read anew, then the node expands once
    // more, which with its children loaded only sorts them.
    void RefreshNode() override;
    // The base's (project marked modified), then the parent's count read anew; TRUE. Nothing is
    // sent.
    BOOL OnDropObject() override;
    // A row with extract-all reads its SELECT through Reader; others as the kit's.
    BOOL OnExtractObject() override;
    // The kit's, then the owner parameter (when the class has one) "dbo" if it is empty.
    void InitializeClass(CStringArray* pParameters) override;

    // The owner of the node's table ("" for a class without one).
    CString GetOwner() const;

    // A new stored procedure (the procedure folder's and a procedure's Add object): the
    // new-procedure dialog (AMSSQLSourceDlg) asks for the name; on OK its text becomes the node's
    // source text and the procedure editor (template 54) opens on it in create mode with the SQL
    // Server syntax. Cancel changes nothing.
    void OpenNewProcedure();

    // The statement's "%s" kept for the table id a ReaderByTableId fills in (a row's pfnFill).
    static CString KeepPlaceholder(AConnection* pConnection, const CString& value);

    // database, owner and table as "[database].[owner].[table]" (AMSSqlUtil::QuoteName each).
    static CString QualifiedTable(const CString& database, const CString& owner, const CString& table);

    // Reads a statement through the statement runner (the kit's reader signature) on the SQL
    // Server connection held for the run (unless a run around it holds it already): the database
    // made current on the worker first when one is given (a refused switch fails the read with the
    // server's text and sends nothing more), then the statement; an Escape confirmed breaks it
    // off through DB-Library's cancel. Reading ahead, the worker fetches on while the sink takes
    // the rows (AStatementRunner::SetReadAhead): DB-Library takes no other statement while a
    // result is pending, so no sink of a listing runs one.
    static int ReadInDatabase(const CString& database, AConnection* pConnection, const CString& statement,
                              int nColumns, const CatalogueCancelCheck& cancelRequested,
                              const CatalogueRowSink& sink, CString& error, BOOL bReadAhead = FALSE);
    // Runs a statement without rows the same way, without a database switch. TRUE when it ran,
    // else error holds the server's text.
    static BOOL ExecuteHeld(AConnection* pConnection, const CString& statement, CString& error);
    // ExecuteHeld with the database made current on the worker first (none given: no switch); a
    // switch the server refuses sends nothing more and fails with the server's text.
    static BOOL ExecuteInDatabase(const CString& database, AConnection* pConnection, const CString& statement,
                                  CString& error);

protected:
    // The database the node's statements work in: its schema (the databases folder: master).
    virtual CString WorkingDatabase() { return GetSchema(); }
    // The kit's reader of this node: ReadInDatabase with its working database, reading ahead.
    virtual CatalogueReader Reader();
    // A reader for a folder whose statements take a table's object id: once the node's database
    // is current the id of the owner's table is looked up there (of any owner for an empty one),
    // then the statement runs with the id in place of its "%s" (the row fills it with "%s",
    // KeepPlaceholder); a table the database does not hold lists nothing and sends no statement
    // with an empty id.
    CatalogueReader ReaderByTableId(const CString& table, const CString& owner);
    // The reader of a node whose list names its table (stored parameter nTableParameter): Reader
    // while the table is known; otherwise one that runs pszUnrestricted (filled as the row's
    // statements are) in place of the row's list, for a node read from a project file written
    // before nodes kept their table, which lists as that statement does.
    CatalogueReader ReaderForTable(int nTableParameter, const char* pszUnrestricted);
    // A key's listing: its columns (the row's list, through Reader), then the statement references
    // (in the key's database again with bSwitch, else in the one current), whose rows of two
    // columns follow the columns' rows (bFirstOnly: its first row alone). A failure of either fails
    // the listing.
    CatalogueReader KeyReferenceReader(const CString& references, BOOL bSwitch, BOOL bFirstOnly);
    // A key's listing row (KeyReferenceReader): a row of two columns (table, constraint) becomes
    // the reference node pfnNewReference makes with the key's database, the constraint and the
    // table, labelled pszLabel with table and constraint; a row of its columns the kit's child.
    void MakeKeyChildren(const CatalogueRow* pRow, int nRow, std::vector<ATreeElement*>& children,
                         ATreeElement* (*pfnNewReference)(const CString& database, const CString& constraint,
                                                          const CString& table),
                         const char* pszLabel);
    // The family's expansion checks: connected (AUtil::IsConnected), a connection that is not busy.
    BOOL CanExpand() const;
    // The answer of a node with children it makes itself, uncounted: 1, or -1 while counting is off
    // (CheckChild not "1", a project read, a tree filter in force).
    int AnnouncedChildren();

private:
    int m_nOwnerParameter;
};

// The expansion of the four key rows (stored parameters 0 the database, 1 the constraint, 2 its
// table, 3 the table's owner): one ATreeMSSQLTableColumn per column of the key, named with the
// bare column name, in the server's order; only the columns of the key's own table.
inline constexpr ATreeNodeRow::Expansion kMSSQLKeyColumns = {
    .pszList =
        "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  constraint_name = "
        "'%s' AND    table_name = '%s' AND    table_schema = '%s'",
    .fill = {1, 2, 3},
    .pszChildClass = "ATreeMSSQLTableColumn",
    .childParameters = {ATreeNodeRow::Own(0), ATreeNodeRow::Column(0)}};

// A reference node's columns: those of its constraint of its table (stored parameters 0 the
// database, 1 the constraint, 2 the table).
inline constexpr ATreeNodeRow::Expansion kMSSQLReferenceColumns = {
    .pszList =
        "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  constraint_name = "
        "'%s' AND    table_name = '%s'",
    .fill = {1, 2},
    .pszChildClass = "ATreeMSSQLTableColumn",
    .childParameters = {ATreeNodeRow::Own(0), ATreeNodeRow::Column(0)}};
// ... and of a constraint of any table, for a reference node that does not know its table.
inline constexpr const char* kMSSQLAnyTablesColumns =
    "SELECT column_name FROM   INFORMATION_SCHEMA.CONSTRAINT_COLUMN_USAGE WHERE  constraint_name = '%s'";
