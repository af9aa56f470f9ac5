// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: AdaptorEngine, the host procedures through which scripts act on the
// workbench, each of the engine's BasicExtensionProc form. CTarvikApp::RegisterScriptExtensions
// registers them at start-up. They run on the interpreter's thread and reach the main frame by
// sent messages.
//
// Built so far: GetActualViewIndex (also registered as GetCurrentViewIndex), CreateView and the
// three status-bar procedures. The others are stand-ins until their subsystems come: they leave
// the engine's fresh result (the integer 0, "no value") as it is and do nothing.
#pragma once

#include "basic/BasicVariant.h"

#include <cstdint>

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

private:
    // Sends command 1174, so the main frame remembers its active view, and returns that view;
    // null without main frame or active view.
    static CView* RememberActiveView();
};
