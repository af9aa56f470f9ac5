// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the common dialogs' shared run — test answers, records, the thread rule, the
// owner widget and CommDlgExtendedError.
#include "ui/dialog/CommonDialogSupport_p.h"

#include "core/Diagnostics.h"
#include "ui/CommDlg.h"
#include "ui/app/QtEnvironment_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QWidget>

#include <deque>
#include <filesystem>
#include <mutex>
#include <utility>

namespace
{
// Bounds the asking when a hook gives the same refused answer each time, which would otherwise
// loop without end.
constexpr int kMaxAttempts = 16;

struct QueuedAnswer
{
    int nKind;
    AFX_COMMONDIALOG_ANSWER answer;
};

struct CommonDialogState
{
    // Guards the hook, the queue and the records. It is not recursive, so no function may call
    // another one that locks while holding it.
    std::mutex lock;
    AFX_COMMONDIALOG_HOOK hook;
    std::deque<QueuedAnswer> queue;
    std::vector<AFX_COMMONDIALOG_RECORD> records;
};

CommonDialogState& State()
{
    // Allocated once and not deleted, so code that runs during static destruction can still use
    // it.
    static CommonDialogState* s_pState = new CommonDialogState; // lives to the end of the process
    return *s_pState;
}

// One value for each thread, as CommDlgExtendedError reports the error of the thread that asks.
thread_local DWORD t_dwLastError = 0;

// Queued answers go before the hook. The oldest one of the same kind is used up, and answers for
// other kinds keep their place, so a test may queue for several dialogs in advance.
AFX_COMMONDIALOG_ANSWER Ask(const AFX_COMMONDIALOG_REQUEST& request)
{
    CommonDialogState& state = State();
    AFX_COMMONDIALOG_HOOK hook;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        for (auto it = state.queue.begin(); it != state.queue.end(); ++it)
        {
            if (it->nKind == request.nKind)
            {
                // The answer is moved out first, because erase destroys the element and makes the
                // iterator invalid.
                AFX_COMMONDIALOG_ANSWER answer = std::move(it->answer);
                state.queue.erase(it);
                return answer;
            }
        }
        // The hook is copied and then called without the lock, so that it may itself queue answers
        // or read the records without a deadlock.
        hook = state.hook;
    }
    return hook ? hook(request) : AFX_COMMONDIALOG_ANSWER();
}

void Record(const AFX_COMMONDIALOG_REQUEST& request, int nResult, bool bShown)
{
    CommonDialogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.records.push_back(AFX_COMMONDIALOG_RECORD{request, nResult, bShown ? TRUE : FALSE});
}
} // namespace

namespace tarvik::ui
{
bool EnterDialogThread()
{
    // Ensure is tried only while no thread is the user-interface thread yet; once there is one,
    // other threads get false.
    return UiThread::IsUiThread() || (UiThread::ThreadId() == 0 && UiThread::Ensure());
}

int RunCommonDialog(AFX_COMMONDIALOG_REQUEST request,
                    const std::function<int(const AFX_COMMONDIALOG_ANSWER&)>& apply,
                    const std::function<int()>& showReal)
{
    for (int nAttempt = 0; nAttempt < kMaxAttempts; ++nAttempt)
    {
        // Lets a hook see how often this dialog has refused, and answer differently the next time.
        request.nAttempt = nAttempt;
        const AFX_COMMONDIALOG_ANSWER answer = Ask(request);
        // 0 stands for "no answer". It can also come up on a later pass, when a refused answer was
        // the last one queued; the real dialog then takes over if it can be seen.
        if (answer.nResult == 0)
        {
            if (!IsHeadlessPlatform())
            {
                const int nResult = showReal();
                Record(request, nResult, true);
                return nResult;
            }
            TRACE("common dialog \"%s\" cancelled: nobody can see it\n", request.strTitle);
            Record(request, IDCANCEL, false);
            return IDCANCEL;
        }
        if (answer.nResult != IDOK)
        {
            // Only OK and Cancel end a common dialog; anything else is a mistake in the test.
            ASSERT(answer.nResult == IDCANCEL);
            Record(request, IDCANCEL, false);
            return IDCANCEL;
        }
        // A result other than IDOK is recorded as it is and leads to the next ask. After 16
        // refusals the dialog ends as cancelled, with 16 records and no extra one for the cancel.
        const int nResult = apply(answer);
        Record(request, nResult, false);
        if (nResult == IDOK)
            return IDOK;
    }
    return IDCANCEL;
}

// Works on the text alone: the path need not exist and symbolic links are not resolved. "../x/"
// against "/home/data" is joined to "/home/data/../x/", normalised to "/home/x/" and returned as
// "/home/x". An empty path gives base itself.
CString MakeAbsolutePath(const CString& path, const CString& base)
{
    std::filesystem::path p(path.GetString());
    if (p.is_relative())
        p = std::filesystem::path(base.GetString()) / p;
    CString result(p.lexically_normal().string());
    // The length test keeps the root "/" from becoming an empty path.
    if (result.GetLength() > 1 && result[result.GetLength() - 1] == '/')
        result = result.Left(result.GetLength() - 1);
    return result;
}

CString CurrentFolder()
{
    // The overload with an error code is used because the other one throws, for instance when the
    // folder has been removed.
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    return error ? CString("/") : CString(current.string());
}

void SetCommonDialogError(DWORD dwError)
{
    t_dwLastError = dwError;
}
} // namespace tarvik::ui

DWORD CommDlgExtendedError()
{
    // Reading does not clear the value; it stays until the thread's next SetCommonDialogError.
    return t_dwLastError;
}

// ---- Test hooks -------------------------------------------------------------------------------------
AFX_COMMONDIALOG_HOOK AfxSetCommonDialogHook(AFX_COMMONDIALOG_HOOK hook)
{
    CommonDialogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    // After the swap the parameter holds the former hook, which is returned so that a test can put
    // it back. An empty function removes the hook.
    std::swap(state.hook, hook);
    return hook;
}

void AfxQueueCommonDialogAnswer(int nKind, const AFX_COMMONDIALOG_ANSWER& answer)
{
    CommonDialogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.queue.push_back(QueuedAnswer{nKind, answer});
}

void AfxQueueCommonDialogOk(int nKind, const std::vector<CString>& paths)
{
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    answer.paths = paths;
    // The lock is taken inside this call and must not be held here.
    AfxQueueCommonDialogAnswer(nKind, answer);
}

void AfxQueueCommonDialogCancel(int nKind)
{
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDCANCEL;
    AfxQueueCommonDialogAnswer(nKind, answer);
}

void AfxClearCommonDialogAnswers()
{
    CommonDialogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    // Drops only the queued answers; the hook and the records stay.
    state.queue.clear();
}

std::vector<AFX_COMMONDIALOG_RECORD> AfxGetCommonDialogRecords()
{
    CommonDialogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    // The copy is made before the guard lets go of the lock, so later dialogs do not change what
    // the caller holds.
    return state.records;
}

void AfxClearCommonDialogRecords()
{
    CommonDialogState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.records.clear();
}
