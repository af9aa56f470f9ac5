// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlElement, the base of every node of the MySQL tree (the connection root,
// the database, table, column, index, function and user folders and their nodes), each class a
// row of the node kit. Its menu adds Refresh, DBA ToolBox, Processmanagement and Usermanagement
// (the last three grayed without a connection) before the row's entries; its focus enables
// Sessions, the user manager and the DBA toolbox with a connection and disables the Object
// finder. Every statement of the family runs through the statement runner with the connection
// held (BUSY_HELD) for the run; a node whose class works in its database makes that database the
// connection's current one first, on the worker (mysql_select_db), on expansion and on focus.
// Names go into statements as quoted identifiers and keep the server's spelling. No data of its
// own, no runtime class. User-interface thread only.
#pragma once

#include "ATreeElement.h"

#include <functional>

class AMySqlConnection;

class ATreeMySqlElement : public ATreeElement
{
public:
    ATreeMySqlElement() = default;
    ~ATreeMySqlElement() override = default;

    // The base's entries, a separator, Refresh (32848), DBA ToolBox (8773), Processmanagement
    // (32934) and Usermanagement (32953); then the row's entries.
    void OnRClick() override;
    // The base's flags; Sessions, user manager and DBA toolbox set to whether the node has a
    // connection, Object finder off; a node that selects its database does so now (a refusal:
    // the server's text in a box, unless the class keeps quiet) and enables its row's commands
    // only when that worked.
    void OnSetFocus() override;
    // A listing folder reads its rows through ReadMySql (its database selected first when the
    // class asks for it); fixed folders as the kit's; a leaf only loses its placeholder.
    void OnExpanding() override;
    // A listing folder counts through ReadMySql. An object node announces its children
    // uncounted (1) or none (0), -1 while counting is off.
    int checkChild() override;
    // The base's refresh; a folder other than the root expands once more, which with its
    // children loaded only sorts them.
    void RefreshNode() override;

    // The table maintenance commands of the main frame; only the table node carries them out.
    // mode: 1 Quick, 2 Fast, 3 Changed, 4 Extended.
    virtual void OnOptimizeTable() {}
    virtual void OnAnalyzeTable() {}
    virtual void OnCheckTable(int nMode) { (void)nMode; }
    virtual void OnRepairTable(int nMode) { (void)nMode; }

    // Makes the database the connection's current one (mysql_select_db on a worker,
    // AUtil::RunInWorker, the connection held). TRUE when the server took it; else error holds its
    // text (empty when another run holds the connection: nothing is sent then).
    static BOOL SelectDatabase(AConnection* pConnection, const CString& database, CString& error);
    // Runs a statement without rows through the statement runner, the connection held; TRUE
    // when it ran, else error holds the server's text. While another run holds the connection:
    // its busy box, FALSE, nothing sent.
    static BOOL ExecuteHeld(AConnection* pConnection, const CString& statement, CString& error);
    // Reads a statement through the statement runner (the kit's reader signature): the MySQL
    // connection held for the run unless a run around it holds it already, the database
    // selected first when one is given (a refusal fails the read with the server's text), each
    // row given to fnEachRow on the worker. With names, the rows hold those result columns.
    static int ReadMySql(const CString& database, const std::function<void(CatalogueRow& row)>& fnEachRow,
                         const std::vector<CString>& names, AConnection* pConnection,
                         const CString& statement, int nColumns, const CatalogueCancelCheck& cancelRequested,
                         const CatalogueRowSink& sink, CString& error);
    // What the MySQL forms do with a statement and a catalogue read: ExecuteHeld with the server's
    // text on the output bar when it fails (an empty statement runs nothing and counts as done);
    // ReadMySql by column names without a database of its own, Escape breaking the run off.
    static BOOL ExecuteReported(AConnection* pConnection, const CString& statement);
    static BOOL ReadByNames(AConnection* pConnection, const CString& statement,
                            const std::vector<CString>& names, const CatalogueRowSink& sink, CString& error);
    // The name as a quoted identifier, and two joined by a point.
    static CString Quoted(const CString& name);
    static CString Qualified(const CString& database, const CString& name);

protected:
    // The database the node's statements work in, selected before its listing and count and on
    // focus: empty (the default) for none.
    virtual CString WorkingDatabase() const { return CString(); }
    // Whether focus makes the node's schema the connection's current database (FALSE by default).
    virtual BOOL SelectsOnFocus() const { return FALSE; }
    // A failed selection on focus shows the server's text (TRUE, the default) or nothing.
    virtual BOOL ShowsSelectionError() const { return TRUE; }
    // What a listing does on the worker with each fetched row before it is handed over (a label
    // built from the columns); none by default. Made on the user-interface thread before the run.
    virtual std::function<void(CatalogueRow& row)> RowWork() const { return {}; }

    // The kit's reader of this node: ReadMySql with its working database and row work.
    CatalogueReader Reader() const;
    // The table maintenance entries after the row's: Check table (Quick, Fast, Changed,
    // Extended), Analyze table and Repair table (Quick, Extended), plain items without images.
    void AppendMaintenanceMenus();
    // A drop statement through ExecuteHeld: the success text or the server's text to the output
    // bar; the project marked modified on success.
    BOOL DropWith(const CString& statement, const CString& success);
};
