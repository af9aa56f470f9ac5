// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's SQL history, the statements run in this program run, newest first. The
// SQL editor and the explain-plan window add to it; the SQL history window shows it.
#include "DBUtilities/Base/AUtilBase.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"

#include "core/CStringArray.h"
#include "ui/WindowFunctions.h"

#include <functional>

namespace
{
constexpr INT_PTR kMaxHistory = 100;

AUtilBase::SQL_HISTORY_LISTENER g_historyListener = nullptr;

// The form two statements are compared in: line feeds as blanks, blanks trimmed at both ends.
CString comparableStatement(CString text)
{
    text.Replace('\n', ' ');
    text.Trim(' ');
    return text;
}
} // namespace

CStringArray& AUtilBase::GetSqlHistory()
{
    static CStringArray history;
    return history;
}

AUtilBase::SQL_HISTORY_LISTENER AUtilBase::SetSqlHistoryListener(SQL_HISTORY_LISTENER listener)
{
    const SQL_HISTORY_LISTENER previous = g_historyListener;
    g_historyListener = listener;
    return previous;
}

void AUtilBase::AddToSqlHistory(const CString& statement, int nImage)
{
    // The history and the window showing it belong to the user-interface thread: another
    // thread's entry is carried there through the main frame and waits until it is in.
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    const HWND hFrame = pFrame ? pFrame->GetSafeHwnd() : nullptr;
    if (hFrame && ::GetWindowThreadProcessId(hFrame, nullptr) != ::GetCurrentThreadId())
    {
        const std::function<void()> step = [&] { AddToSqlHistory(statement, nImage); };
        ::SendMessage(hFrame, AMainFrameServices::kRunOnFrameThread, 0, reinterpret_cast<LPARAM>(&step));
        return;
    }

    CString text = statement;
    text.Remove('\x0e');
    text.Remove('\r');
    text.Replace("  ", " ");

    CStringArray& history = GetSqlHistory();
    const CString comparable = comparableStatement(text);
    for (INT_PTR i = 0; i < history.GetSize(); ++i)
    {
        // An entry is "number-statement"; the statement may hold minus signs of its own.
        const CString older = history[i].Mid(history[i].Find('-') + 1);
        if (comparableStatement(older) == comparable)
        {
            history.RemoveAt(i);
            break;
        }
    }

    text.Trim(' ');
    CString entry;
    entry.Format("%i-%s", nImage, text.GetString());
    history.InsertAt(0, entry);
    while (history.GetSize() > kMaxHistory)
        history.RemoveAt(history.GetSize() - 1);

    if (g_historyListener)
        g_historyListener();
}
