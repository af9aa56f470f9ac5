// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: AdaptorEngine, the host procedures through which scripts act on the
// workbench, each of the engine's BasicExtensionProc form. CTarvikApp::RegisterScriptExtensions
// registers them at start-up. They run on the interpreter's thread: everything they do with an
// object of the user-interface thread (the output pane, the view registry, the status bar, the
// Excel object, the auto filter's answer) is carried to that thread and waited for
// (RunOnUiThread), and a call not yet started there when the script is told to stop does not
// run. Database work runs on the interpreter thread (AScriptCursors); Exec starts its program
// without a shell.
#pragma once

#include "basic/BasicVariant.h"

#include "core/CString.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CView;

class AdaptorEngine
{
public:
    // Main-frame commands the procedures send. The status-bar commands carry their argument in
    // the high word of the command parameter.
    enum : UINT
    {
        kIdRememberActiveView = 1174,
        kIdPrepareStatusBar = 1178,
        kIdRefreshStatusBar = 1179,
        kIdCloseStatusBar = 1180,
    };

    // ---- Views ----
    static int32_t GetViewCount(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // The view-registry index of the main frame's active view, 0 when it has none or no entry
    // holds it.
    static int32_t GetActualViewIndex(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // Opens a new editor window (File New) and remembers it as the active view; 1 when a view was
    // remembered, else 0.
    static int32_t CreateView(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);

    // ---- Output and status-bar progress ----
    static int32_t Output(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // Starts the progress display with the range 1 to max(steps, 1); the result stays 0.
    static int32_t PrepareStatusBar(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // Ends the progress display; the result stays 0.
    static int32_t CloseStatusBar(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // Moves the progress display to the position (its low 16 bits); the result stays 0.
    static int32_t RefreshStatusBar(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);

    // ---- Commands and the result grid's auto filter ----
    static int32_t Exec(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t PrepareAutofilterReturn(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);

    // ---- Excel ----
    static int32_t CheckExcel(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t StartExcel(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t StopExcel(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t OpenSheet(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t CloseSheet(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t CreateSheet(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t PutCell(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t SaveSheet(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);

    // ---- Database cursors ----
    static int32_t GetConnectionFromTree(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t OpenCursor(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t CloseCursor(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t FetchCursor(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t GetVarByPositionCursor(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    static int32_t GetFieldCountCursor(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);

    // ---- Helpers the View object shares ----
    // Runs fn on the user-interface thread and waits for it (at once on that thread). From
    // another thread nothing runs once the script was told to stop, also when the stop comes
    // while the call waits to start; FALSE then.
    static BOOL RunOnUiThread(const std::function<void()>& fn);
    // TRUE when the calling thread is not the user-interface thread and the script was told to
    // stop.
    static BOOL IsStopRequested();
    // Exec's command text as a program and its arguments: blanks separate words, double quotes
    // keep blanks inside one word, "" inside quotes stands for one quote; nothing else is special.
    static std::vector<std::string> SplitCommand(const CString& command);
    // The program's path: a name with a "/" as it stands, else the first executable file of that
    // name in the folders of PATH; "" when there is none.
    static std::string FindProgram(const std::string& name);
    // How long a stopped script's child has after SIGTERM before SIGKILL.
    static constexpr unsigned kTerminateWait = 2000;

private:
    // Clears the Excel object's argument list, adds the arguments, runs the sheet operation on
    // the user-interface thread; 1 when the outcome is "1".
    static int32_t RunSheetOperation(int nOperation, int32_t nArgs, BasicVariant* pArgs);
    // Sends command 1174, so the main frame remembers its active view, and returns that view;
    // null without main frame or active view.
    static CView* RememberActiveView();
};
