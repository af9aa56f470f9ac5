// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: AGridCursorSupport, the steps the result helpers of the driver-library
// kinds (ADB2Util, ANORQUtil) share: counting a SELECT's columns, binding a result cursor to the
// SQL editor's column buffers and running it, and their output-bar messages. Without state.
// User-interface thread. The steps on the result view and the editor (EditorOf,
// CountSelectColumns, BindAndExecute) are the result view's and defined with its DB2 and NORQ
// members (CMyGridViewGates.cpp); ShowOutput is here.
#pragma once

#include "core/CString.h"

#include <functional>
#include <memory>

class AConnection;
class ACursor;
class CSampleView;
class CView;

class AGridCursorSupport
{
public:
    using CursorFactory = std::function<std::unique_ptr<ACursor>(AConnection*, CString*)>;

    // The SQL editor of the view's document (its first view), null when there is none.
    static CSampleView* EditorOf(CView* pView);
    // Result columns of a SELECT: 0 for an empty text or another statement. With a cursor it is
    // executed and counted; otherwise a temporary cursor (showing errors) is made on a copy of
    // the text. The caller's text is never changed. While the statement runs, a stop of the
    // result view's run (when pResultView is one) breaks it off.
    static int CountSelectColumns(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                                  const CString* pText, const CursorFactory& makeCursor);
    // Binds the first nColumns + *pAddedCount columns to the editor's buffers (names, categories
    // 99, buffers of 4000 blanks), sets the editor's updateable state and executes. Success: the
    // text nDoneText to the output bar, the cursor returned. Failure: the error text to the
    // output bar and the editor's result status, cancel (when given), the cursor closed and
    // freed, null returned.
    static ACursor* BindAndExecute(CView* pResultView, AConnection* pConnection, ACursor* pCursor,
                                   CString* pStatement, int nColumns, int* pAddedCount, UINT nDoneText,
                                   const std::function<void()>& cancel);
    // The string resource to the output bar, the bar shown.
    static void ShowOutput(UINT nText);
};
