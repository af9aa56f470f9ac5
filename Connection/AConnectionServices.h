// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: what the connection and cursor classes ask of the program above them (message
// boxes, hints, the trace log, the output bar, the data folder, the settings they read, the
// workers they start and stop, the debugging mark), behind one table of handlers that the program
// installs at start-up. Shared with the driver libraries, so it includes no window header.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;
class CWnd;

// String resources of the connection layer. The texts below are what LoadText gives when the
// string table does not have them (the driver libraries and tests run without the program's
// resources).
enum AConnectionStringId : UINT
{
    IDS_CONNECTION_DEFAULT = 463, // "(default)"
    IDS_ORACLE_BUSY = 316,
    IDS_INTERBASE_BUSY = 323,
    IDS_POSTGRESQL_BUSY = 946,
    IDS_CONNECTION_BUSY = 968,
    IDS_MSSQL_BUSY = 1064,
    IDS_INGRES_BUSY = 1798,
    IDS_MYSQL_BUSY = 61310,
    IDS_TARVIK_ERROR = 5001,       // title of error boxes
    IDS_TARVIK_INFORMATION = 5005, // title of information boxes
};

class AConnectionServices
{
public:
    // The program's implementations. Any member may be null: the default below is used then.
    struct Handlers
    {
        // A modal message box owned by the main window (MB_ICONERROR, MB_ICONINFORMATION ...);
        // returns when the user closed it. Default: the text goes to standard error.
        void (*showMessage)(LPCTSTR text, LPCTSTR title, UINT type) = nullptr;
        // Whether trace lines are written. Default: no.
        BOOL (*isTraceActive)() = nullptr;
        // Writes one line to the trace log. Default: dropped.
        void (*traceLog)(LPCTSTR text) = nullptr;
        // Appends one line to the message pane of the output bar. Default: standard error.
        void (*writeOutputText)(LPCTSTR text) = nullptr;
        // The program's data folder without a trailing '/'. Default: the settings folder.
        CString (*getXMLPath)() = nullptr;
        // An information box the user may turn off, known by its hint id. Default: an
        // information box.
        void (*showHint)(LPCTSTR text, UINT nHintId) = nullptr;
        // The Oracle call interface setting ("OCI8" of the preferences). Default: 1.
        int (*getOciMode)() = nullptr;
        // Marks whether a debug session runs (the program's debugger commands read it).
        // Default: nothing.
        void (*setDebugging)(int bDebugging) = nullptr;
        // Starts the worker that shows an object's description beside the editor at x, y and
        // returns it (it deletes itself when done; callers only remember it). Default: nothing
        // starts, null.
        void* (*showObjectDescription)(AConnection* pConnection, const CString& schema, const CString& object,
                                       int x, int y, CWnd* pParent) = nullptr;
        // Asks the workers started for pOwner to stop and waits for them. Default: nothing.
        void (*stopWorkers)(const void* pOwner) = nullptr;
    };

    // Installs the handlers and returns the ones installed before. Called once at start-up by the
    // program (and around a test by the tests), before any worker thread uses a connection.
    static Handlers Install(const Handlers& handlers);
    static Handlers Installed();

    // An error box titled string 5001 "TarvikSQL Error" with the error icon.
    static void ShowError(LPCTSTR text);
    // An information box titled string 5005 "TarvikSQL Information" with the information icon.
    static void ShowInformation(LPCTSTR text);
    // A box with a title of the caller's own ("Tarvik Error", "Error Found" ...).
    static void ShowMessage(LPCTSTR text, LPCTSTR title, UINT type);
    // How many boxes the three above have shown for calls made on the calling thread so far. A
    // caller that shows a failure of a cursor call itself compares it with the count from before
    // the call, so that a failure the cursor has shown already is not shown a second time.
    static unsigned GetShownCount();

    static BOOL IsTraceActive();
    // Writes the line to the trace log when tracing is on; callers need not check first.
    static void Trace(LPCTSTR text);
    static void WriteOutputText(LPCTSTR text);
    static CString GetXMLPath();
    static void ShowHint(LPCTSTR text, UINT nHintId);
    static int GetOciMode();
    static void SetDebugging(int bDebugging);
    static void* ShowObjectDescription(AConnection* pConnection, const CString& schema, const CString& object,
                                       int x, int y, CWnd* pParent);
    static void StopWorkers(const void* pOwner);

    // The text of a string resource of the connection layer: the string table's when it has the
    // id, else the built-in English text; empty for an id that neither knows.
    static CString LoadText(UINT nID);
};
