// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilKinds, the kinds table of the helpers: one row per server kind with what
// AUtil's cursor factory, its browse SELECT, the result grid's edit statements (AGridEditSql, whose
// name rule the browse SELECT borrows through EditName), the controls' lookups, the editor's
// describe worker and Explain Plan do differently by kind, and the kinds' small steps the rows
// name (AUtilKinds.cpp). Those callers ask the row, never the kind: a new kind is one new row.
// What is the connection's own (its cancel, its database switch) is a member of AConnection
// instead. Plain data and functions without a window; any thread.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <functional>

class AChildFrm;
class AConnection;
class ACursor;
class AExecuteThread;
class ATreeElement;
class CSampleView;

class AUtilKinds
{
public:
    // Which names a kind writes without quotes in the edit statements: an ordinary name (a letter
    // or "_", then letters, digits and "_") of any case, of lower case only, or of upper case only.
    enum OrdinaryName
    {
        kAnyCase,
        kLowerCase,
        kUpperCase,
    };

    struct Kind;
    // The names of one browse SELECT as the kind's steps write them. The star step may note what
    // the reference and the column steps need after it (SQL Server: the owner, the quoted mode).
    struct BrowseNames
    {
        AConnection* pConnection = nullptr;
        const Kind* pKind = nullptr;
        CString schema;
        CString table;
        BOOL bList = FALSE;   // an explicit column list follows the star statement
        CString owner;        // the table's owner, where the kind asks the server for it
        BOOL bQuoted = FALSE; // the names go in double quotes under the quoted-identifier mode
    };

    struct Kind
    {
        int nKind = 0; // ADatabaseKind

        // ---- Cursors (AUtil::CreateCursor, AUtil::ExecuteSql) ----
        // A new cursor of the kind, owned by the caller: opened on pStatement, or bound to none
        // yet when pStatement is null.
        ACursor* (*pNewCursor)(AConnection* pConnection, CString* pStatement, int bShowErrors);
        BOOL bExecutesStatements; // AUtil::ExecuteSql runs a statement without rows on the kind

        // ---- Names and literals of the edit statements (AGridEditSql) ----
        // The quotes around a name that is not ordinary (null: every name as it stands).
        const char* pszOpenQuote;
        const char* pszCloseQuote;
        OrdinaryName eOrdinaryName;
        BOOL bConnectionQuotes;  // on a connection of the kind, names follow QuoteIdentifier
        BOOL bBackslashLiterals; // a text literal doubles its backslashes as well
        BOOL bEscapeLiterals;    // a text holding a backslash becomes an E'' literal, doubled
        BOOL bDecimalComma;      // a number's "," is its decimal point

        // ---- The browse SELECT (AUtil::BuildSelect) ----
        int nColumnType; // the element type of the kind's column nodes in the work tree (0: none)
        int nEditorType; // the editor language type the next view of the kind takes over
        // A name as the browse statement writes it (null: as it stands).
        CString (*pQuoteName)(AConnection* pConnection, int nKind, const CString& name);
        // The kind builds its statement on its own (bListAsked: the preference, the selection or
        // the active node asks for an explicit list); null: the steps below.
        CString (*pOwnSelect)(AConnection* pConnection, const CString& schema, const CString& table,
                              BOOL bListAsked);
        BOOL bListsSelection; // selected column nodes or several selected items give a list
        // "SELECT * FROM ...", the reference after FROM of the list (the object: the table, or
        // the parent of the selected column nodes in column mode), and one column of the list.
        CString (*pStar)(BrowseNames& names);
        CString (*pReference)(const BrowseNames& names, const CString& object, BOOL bColumnMode);
        CString (*pColumn)(const BrowseNames& names, const CString& name);
        // The describe of the star statement that gives the list's columns: before the statement
        // runs (else it runs first), from which field on (Oracle counts from 1), with the cursor
        // set first (null: as made), and a failed run's text to the output bar (else the
        // cursor's box).
        BOOL bDescribesUnrun;
        int nFirstField;
        void (*pPrepareDescribe)(ACursor* pCursor);
        BOOL bDescribeErrorToOutput;
        // Runs the describe on a session of its own, which it makes with the connection's login
        // and ends afterwards: FALSE when none can be had (null: on the connection itself).
        BOOL (*pOnDescribeSession)(AConnection* pConnection, const std::function<BOOL(AConnection*)>& work);
        // The browse statement of a table dropped into an editor (AUtil::BuildBrowseSelect) where the
        // kind writes it its own way; null: "SELECT * FROM schema.name", the names through
        // QuoteIdentifier.
        CString (*pDropSelect)(AConnection* pConnection, const CString& schema, const CString& name);

        // ---- The SQL editor ----
        BOOL bDescribesObjects; // the editor's describe worker opens an object's description window
        // Explain Plan: the kind's window opens (on a node with a connection of the kind), or
        // the message that the kind has none (0: the general message to pick a node).
        BOOL bExplainsPlans;
        UINT nNoExplainPlan;
        // The editor's quoted-identifier switch: sets the session's mode, 1 when the server took
        // it (the statement shows its own failure); null: the kind has no such switch.
        int (*pSetQuotedIdentifier)(AConnection* pConnection, int bOn);

        // ---- Stored code (the editor's Save object, the compile commands) ----
        // Saves the editor's text as its stored unit: starts the save worker that compiles it on
        // the server (the worker, or null when it cannot be started); null: the kind stores no
        // units from the editor.
        AExecuteThread* (*pSaveStoredUnit)(AConnection* pConnection, const CString& text,
                                           ATreeElement* pElement, CSampleView* pView, AChildFrm* pFrame,
                                           const CString* pSchema, const CString* pName, int nElementType);
        // Compiles one stored object of the compile commands' object kind with a report line:
        // FALSE when it did not compile; null: the kind compiles no stored objects.
        BOOL (*pCompileStoredUnit)(AConnection* pOn, const CString& owner, const CString& name, int nKind);
        // Reads a stored unit's compile errors: onRow gets each row's columns (in the order of
        // AOracleUtil's kError... columns), onFailure the cursor of a failed read; the number of
        // rows, -1 when the read failed. Null: the kind lists no compile errors.
        int (*pReadCompileErrors)(AConnection* pConnection, const CString& owner, const CString& name,
                                  int nElementType, const std::function<void(const CString* pColumns)>& onRow,
                                  const std::function<void(ACursor& cursor)>& onFailure);
    };

    // The row of the server kind; null for a kind without one.
    static const Kind* Find(int nKind);

    // A name as the edit statements write it on the kind (AGridEditSql::QuoteName, by the row's
    // quotes and ordinary names), for the rows whose browse SELECT writes names so: the result
    // grid's edit code installs its rule when the program is loaded; without one the name stays
    // as it is.
    using NameRule = CString (*)(AConnection* pConnection, int nKind, const CString& name);
    static void SetEditNameRule(NameRule pfnRule);
    static CString EditName(AConnection* pConnection, int nKind, const CString& name);
};
