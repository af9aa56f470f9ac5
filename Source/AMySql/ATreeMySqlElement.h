// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlElement, the base of every node of the MySQL tree, which hands the
// node kit the family's descriptor (kMySqlFamily): its menu adds Refresh, DBA ToolBox,
// Processmanagement and Usermanagement (the last three grayed without a connection) before the
// row's entries; its focus enables Sessions, the user manager and the DBA toolbox with a
// connection and disables the Object finder; a leaf only loses its placeholder when it expands; a
// folder other than the root expands once more after Refresh. Every statement of the family runs
// through the statement runner with the connection held for the run, as AMySqlConnection holds
// itself; a node that works in its database makes it the connection's current one first, on the
// worker (AConnection::MakeDatabaseCurrent). The base keeps what the family's forms and rows call:
// the held statement and read, the database selection, the quoted names, the drop and the table
// maintenance commands. The rows are in ATreeMySqlRoot (the connection root), ATreeMySqlFolders
// (the root's folders), ATreeMySqlDatabaseFolders (a database's folders) and
// ATreeMySqlTableFolders (a table's folders), built of the patterns and hooks of ATreeMySqlRows.
// No data of its own, no runtime class. User-interface thread only.
#pragma once

#include "Tree/ATreeNodeClass.h"

#include <functional>
#include <vector>

extern const ATreeFamily kMySqlFamily;

class ATreeMySqlElement : public ATreeElement
{
public:
    ATreeMySqlElement() : ATreeElement(kMySqlFamily) {}

    // The table maintenance commands of the main frame; only the table node carries them out.
    // mode: 1 Quick, 2 Fast, 3 Changed, 4 Extended.
    virtual void OnOptimizeTable() {}
    virtual void OnAnalyzeTable() {}
    virtual void OnCheckTable(int nMode) { (void)nMode; }
    virtual void OnRepairTable(int nMode) { (void)nMode; }

    // Makes the database the connection's current one (on a worker, AUtil::RunInWorker, the
    // connection held). TRUE when the server took it; else error holds its text (empty when
    // another run holds the connection: nothing is sent then).
    static BOOL SelectDatabase(AConnection* pConnection, const CString& database, CString& error);
    // Runs a statement without rows through the statement runner, the connection held; TRUE
    // when it ran, else error holds the server's text. While another run holds the connection:
    // its busy box, FALSE, nothing sent.
    static BOOL ExecuteHeld(AConnection* pConnection, const CString& statement, CString& error);
    // What the MySQL forms do with a statement and a catalogue read: ExecuteHeld with the server's
    // text on the output bar when it fails (an empty statement runs nothing and counts as done);
    // the kit's held read (ReadInDatabase) by column names without a database of its own, Escape
    // breaking the run off.
    static BOOL ExecuteReported(AConnection* pConnection, const CString& statement);
    static BOOL ReadByNames(AConnection* pConnection, const CString& statement,
                            const std::vector<CString>& names, const CatalogueRowSink& sink, CString& error);
    // The name as a quoted identifier, and two joined by a point.
    static CString Quoted(const CString& name);
    static CString Qualified(const CString& database, const CString& name);

    // The menu hook of the table rows: after the row's entries Check table (Quick, Fast,
    // Changed, Extended), Analyze table and Repair table (Quick, Extended), plain items without
    // images.
    static void AppendMaintenanceMenus(ATreeElement& node);

protected:
    // A drop statement through ExecuteHeld: the success text or the server's text to the output
    // bar; the project marked modified on success.
    BOOL DropWith(const CString& statement, const CString& success);
};
