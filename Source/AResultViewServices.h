// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: what the result view (CMyGridView), its browse thread, its grid and the export
// writers ask of the program's shell (the main frame's output bar, status pane and Cancel SQL,
// the application's pending statement, run switches and cancel request, the work bar's active
// node, the Excel object, the date format), behind one table of handlers that the shell installs
// when the program is loaded (AProgramResultViewServices). The result path sits below the shell,
// so the shell's side is wired there. Any thread may read the table; the handlers themselves
// touch windows, so they are called on the user-interface thread.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AConnection;
class AExcel;

class AResultViewServices
{
public:
    // The shell's implementations. Any member may be null: the default said is used then.
    struct Handlers
    {
        // Appends one line to the output bar's messages (kept while they are collected as
        // compile errors). Default: nothing.
        void (*writeOutputText)(LPCTSTR text) = nullptr;
        // Shows the output bar with one line. Default: nothing.
        void (*showOutputText)(LPCTSTR text) = nullptr;
        // Collects the output lines from now on (TRUE) for the kept-output list. Default: nothing.
        void (*setCompileErrorsPending)(BOOL bPending) = nullptr;
        // Shows the lines kept while they were collected, in order, and stops collecting; nothing
        // while none are collected. Default: nothing.
        void (*showKeptOutput)() = nullptr;
        // Status pane 0 of the main frame. Default: nothing.
        void (*setStatusText)(LPCTSTR text) = nullptr;
        // Enables or disables the main frame's Cancel SQL. Default: nothing.
        void (*setCancelSqlEnabled)(BOOL bEnabled) = nullptr;
        // The main frame's SQL history window. Default: nothing.
        void (*showSqlHistory)() = nullptr;
        // Whether the user asked to cancel (Escape, a progress window's Cancel); pumps the
        // message queue. Default: no.
        BOOL (*isCancelRequested)() = nullptr;
        // The server kind the application gives a new result window (0: none). Default: 0.
        int (*getNewViewServerKind)() = nullptr;
        // The connection of the work bar's active tree node. Default: null.
        AConnection* (*getActiveConnection)() = nullptr;
        // The statement the application holds for the next run, taken (cleared). Default: empty.
        CString (*takePendingSql)() = nullptr;
        // One-shot switches of the next run: it shows its text without running it
        // (takeSkipNextRun, default no; takeRunNextResult FALSE, default TRUE).
        BOOL (*takeSkipNextRun)() = nullptr;
        BOOL (*takeRunNextResult)() = nullptr;
        // The application's message box. Default: nothing.
        void (*showMessage)(LPCTSTR text) = nullptr;
        // The application's Excel automation object. Default: null.
        AExcel* (*getExcel)() = nullptr;
        // The Oracle date format of the preferences. Default: empty.
        CString (*getOracleDateFormat)() = nullptr;
    };

    // Installs the handlers and returns the ones installed before.
    static Handlers Install(const Handlers& handlers);

    static void WriteOutputText(LPCTSTR text);
    static void ShowOutputText(LPCTSTR text);
    static void SetCompileErrorsPending(BOOL bPending);
    static void ShowKeptOutput();
    static void SetStatusText(LPCTSTR text);
    static void SetCancelSqlEnabled(BOOL bEnabled);
    static void ShowSqlHistory();
    static BOOL IsCancelRequested();
    static int GetNewViewServerKind();
    static AConnection* GetActiveConnection();
    static CString TakePendingSql();
    static BOOL TakeSkipNextRun();
    static BOOL TakeRunNextResult();
    static void ShowMessage(LPCTSTR text);
    static AExcel* GetExcel();
    static CString GetOracleDateFormat();
};
