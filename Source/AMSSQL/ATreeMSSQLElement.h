// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the SQL Server tree's family. Its descriptor (kMSSQLFamily) puts Refresh,
// DBA ToolBox and Sessionmanager (the last two grayed without a connection) into every node's
// context menu before the row's entries; its focus enables Refresh, and the DBA toolbox and
// Sessions with a connection. One connection per root means one current database: every list,
// count, lookup and extract of a node runs through the kit's reader with the connection held
// (BUSY_HELD) and makes the node's database (its schema) current first, on the worker
// (AConnection::MakeDatabaseCurrent); a switch the server refuses fails the read with the
// server's text, so nothing of another database is listed. Listings read ahead; a listing the
// server refuses shows its text in the error box, a count it refuses shows nothing. A listing node
// that is no folder (a key, an index) announces its children uncounted; the nodes go into the tree
// in blocks; a refresh reads the node's count anew and expands it once more. ATreeMSSQLElement is
// the family's base, which hands the kit the descriptor and keeps what is SQL Server's beside the
// rows: the owner of a table's nodes (dbo when a project file names none), the drop's recount of
// the parent and the new procedure (its statements run through the kit's ExecuteInDatabase); the
// hooks of the rows that read otherwise (a table's id looked up first, a key's references, a node that does
// not know its table) stand beside the rows in ATreeMSSQLRows. The rows are in ATreeMSSQLRoot (the root and
// its databases), ATreeMSSQLDatabaseFolders (a database's folders and what each lists), ATreeMSSQLProcedure
// (a procedure and its arguments) and ATreeMSSQLTableFolders (a table's folders and what each lists), built
// of the patterns and labels of ATreeMSSQLRows. User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

extern const ATreeFamily kMSSQLFamily;

class ATreeMSSQLElement : public ATreeElement
{
public:
    // nOwnerParameter: the stored parameter that is the owner of the node's table (kNone: none).
    explicit ATreeMSSQLElement(int nOwnerParameter = ATreeNodeRow::kNone);
    ~ATreeMSSQLElement() override = default;

    // The base's (project marked modified), then the parent's count read anew; TRUE. Nothing is
    // sent.
    BOOL OnDropObject() override;
    // The kit's, then the owner parameter (when the class has one) "dbo" if it is empty.
    void InitializeClass(CStringArray* pParameters) override;

    // The owner of the node's table ("" for a class without one).
    CString GetOwner() const;

    // A new stored procedure (the procedure folder's and a procedure's Add object): the
    // new-procedure dialog (AMSSQLSourceDlg) asks for the name; on OK its text becomes the node's
    // source text and the procedure editor (template 54) opens on it in create mode with the SQL
    // Server syntax. Cancel changes nothing.
    void OpenNewProcedure();

    // The statement's "%s" kept for the table id a read by table id fills in (a row's pfnFill).
    static CString KeepPlaceholder(AConnection* pConnection, const CString& value);

    // database, owner and table as "[database].[owner].[table]" (AMSSqlUtil::QuoteName each).
    static CString QualifiedTable(const CString& database, const CString& owner, const CString& table);

    // ---- The database of a read: the descriptor's step and the databases folder's ----
    // The family's worker step of every read (ATreeFamily::Reading::pfnPrepare): the node's
    // database, its schema, made current first (none for an empty schema).
    static void ReadInNodeDatabase(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);
    // The databases folder's reads (a row's pfnPrepareRead): in master, whatever database the
    // connection was in.
    static void ReadInMaster(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner);

private:
    int m_nOwnerParameter;
};

// The base of a table and of its folders: stored parameter 2 is the table's owner.
class ATreeMSSQLTablePart : public ATreeMSSQLElement
{
public:
    ATreeMSSQLTablePart() : ATreeMSSQLElement(2) {}
};

// The base of a key of a table: stored parameter 3 is the table's owner.
class ATreeMSSQLKeyPart : public ATreeMSSQLElement
{
public:
    ATreeMSSQLKeyPart() : ATreeMSSQLElement(3) {}
};
