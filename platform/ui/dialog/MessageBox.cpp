// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: message boxes — who answers (hook, user, or the default on a headless platform),
// the record of every box, and the MFC entry points.
#include "ui/MessageBox.h"

#include "core/Diagnostics.h"
#include "core/WinError.h"
#include "ui/dialog/MessageBoxDialog_p.h"
#include "ui/dialog/ModalBox_p.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/app/QtEnvironment_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowWidget_p.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace
{
// Turns a message-box call into an answer id. The entry points end in RunMessageBox, which moves
// to the user-interface thread, asks the answer hook, then shows a MessageBoxDialog or takes the
// default button, and appends a record. Hooks, records, beeps and the title share one state behind
// a mutex, which is not held while a hook or a box runs.
constexpr int kMaxKeys = 16;

struct MessageBoxState
{
    std::mutex lock;
    AFX_MESSAGEBOX_HOOK hook;
    AFX_MESSAGEBOX_KEY_HOOK keyHook;
    std::vector<AFX_MESSAGEBOX_RECORD> records;
    std::vector<UINT> beeps;
    CString strTitle;
    // Tells a title that was set to an empty string from no title, which falls back to the
    // application name.
    bool bTitleSet = false;
};

// Never deleted, so a call during static destruction still finds a live mutex.
MessageBoxState& State()
{
    static MessageBoxState* s_pState = new MessageBoxState; // lives to the end of the process
    return *s_pState;
}

// Asks the key hook for the next key while the box is up; see AfxSetMessageBoxKeyHook.
void DriveWithKeys(QPointer<MessageBoxDialog> pBox, AFX_MESSAGEBOX_KEY_HOOK keyHook, int nAttempt)
{
    if (pBox.isNull() || !pBox->isVisible())
        return;
    // Attempts 0 to 15 ask the hook; attempt 16 counts as key 0, so a hook whose keys never close
    // the box still ends with the default button.
    UINT nKey = nAttempt < kMaxKeys ? keyHook(pBox->Describe(), nAttempt) : 0;
    if (nKey == 0)
    {
        pBox->Press(MessageBoxDialog::DefaultOf(static_cast<UINT>(pBox->property("tarvikType").toUInt())));
        return;
    }
    pBox->PressKey(nKey);
    // The key may have closed the box, hence the second check. The next key is queued, not sent in
    // a loop, so that the event loop can run in between.
    if (!pBox.isNull() && pBox->isVisible())
        QTimer::singleShot(0, pBox,
                           [pBox, keyHook, nAttempt]() { DriveWithKeys(pBox, keyHook, nAttempt + 1); });
}

int ShowDialog(HWND hWnd, const CString& text, const CString& title, UINT nType,
               const AFX_MESSAGEBOX_KEY_HOOK& keyHook)
{
    // Over the owner's window, or over whichever window is active.
    MessageBoxDialog box(tarvik::ui::DialogParent(hWnd), QString::fromUtf8(text.GetString()),
                         QString::fromUtf8(title.GetString()), nType);
    box.setProperty("tarvikType", nType);
    if (keyHook)
    {
        QPointer<MessageBoxDialog> pBox(&box);
        // Queued before ExecModalBox blocks: the first key is asked for from the event loop, with
        // the box already shown.
        QTimer::singleShot(0, &box, [pBox, keyHook]() { DriveWithKeys(pBox, keyHook, 0); });
    }
    // The loop's result is dropped because Qt's codes are not Windows ids; Answer looks up the
    // clicked button instead.
    tarvik::ui::ExecModalBox(box);
    return box.Answer();
}

// True when the calling thread may run the box: it is the user-interface thread, or becomes it as
// the first thread of the process to show anything.
bool OnUiThread()
{
    using tarvik::ui::UiThread;
    return UiThread::IsUiThread() || (UiThread::ThreadId() == 0 && UiThread::Ensure());
}

int RunMessageBox(HWND hWnd, const CString& text, const CString& title, UINT nType)
{
    std::vector<int> buttons = MessageBoxDialog::ButtonsOf(nType);
    // An unknown set, such as 7 in the MB_TYPEMASK bits, fails here before a hook is asked and
    // leaves no record.
    if (buttons.empty())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The whole box, hooks included, runs on the user-interface thread; a worker waits for it.
    if (!OnUiThread())
        return tarvik::ui::CallOnUiThread([&] { return RunMessageBox(hWnd, text, title, nType); });

    MessageBoxState& state = State();
    // Copied under the lock and called after its release: a hook may read the records, set hooks
    // or open another box, and each of these locks the same non-recursive mutex.
    AFX_MESSAGEBOX_HOOK hook;
    AFX_MESSAGEBOX_KEY_HOOK keyHook;
    {
        std::lock_guard<std::mutex> guard(state.lock);
        hook = state.hook;
        keyHook = state.keyHook;
    }
    // Answer 0 means undecided: a hook that returns 0 passes the question on to the dialog or the
    // default button.
    AFX_MESSAGEBOX_RECORD record{text, title, nType, 0, FALSE};
    if (hook)
    {
        record.nAnswer = hook(text, title, nType);
        // An answer the box cannot give is a mistake in the test, not a user's choice.
        ASSERT(record.nAnswer == 0 ||
               std::find(buttons.begin(), buttons.end(), record.nAnswer) != buttons.end());
    }
    if (record.nAnswer == 0)
    {
        // A key hook needs a real dialog even on a headless platform, since its keys go through
        // the widgets.
        if (keyHook || !tarvik::ui::IsHeadlessPlatform())
        {
            record.nAnswer = ShowDialog(hWnd, text, title, nType, keyHook);
            record.bShown = TRUE;
        }
        else
        {
            TRACE("message box \"%s\" answered with its default button: nobody can see it\n", text);
            record.nAnswer = MessageBoxDialog::DefaultOf(nType);
        }
    }
    // Recorded once answered, so a box opened and answered while this one is up comes before it in
    // the list.
    std::lock_guard<std::mutex> guard(state.lock);
    state.records.push_back(record);
    return record.nAnswer;
}
} // namespace

// ---- Boxes ----------------------------------------------------------------------------------------------
int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType)
{
    return RunMessageBox(hWnd, CString(lpText), CString(lpCaption != nullptr ? lpCaption : "Error"), uType);
}

// A type without an icon gets one from its button set: MB_YESNO gains the question mark, MB_OK the
// exclamation mark, MB_RETRYCANCEL nothing. The record shows the type with the icon added.
int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    if ((nType & MB_ICONMASK) == 0)
    {
        switch (nType & MB_TYPEMASK)
        {
        case MB_OK:
        case MB_OKCANCEL:
            nType |= MB_ICONEXCLAMATION;
            break;
        case MB_YESNO:
        case MB_YESNOCANCEL:
            nType |= MB_ICONQUESTION;
            break;
        default:
            break;
        }
    }
    return RunMessageBox(nullptr, CString(lpszText), AfxGetMessageBoxTitle(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    if (!text.LoadString(nIDPrompt))
        AfxAssertFailedLine(__FILE__, __LINE__, "AfxMessageBox: no string resource for the prompt id");
    // A help id of -1 stands for none given; the prompt's own id takes its place.
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

void AfxSetMessageBoxTitle(LPCTSTR lpszTitle)
{
    MessageBoxState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.strTitle = lpszTitle;
    state.bTitleSet = true;
}

CString AfxGetMessageBoxTitle()
{
    {
        MessageBoxState& state = State();
        std::lock_guard<std::mutex> guard(state.lock);
        if (state.bTitleSet)
            return state.strTitle;
    }
    if (QCoreApplication::instance() == nullptr)
        return CString();
    return CString(QCoreApplication::applicationName().toUtf8().toStdString());
}

BOOL MessageBeep(UINT uType)
{
    {
        MessageBoxState& state = State();
        std::lock_guard<std::mutex> guard(state.lock);
        // Recorded on whichever thread calls; the sound itself needs the user-interface thread and
        // a platform that is not headless.
        state.beeps.push_back(uType);
    }
    if (QCoreApplication::instance() != nullptr && tarvik::ui::UiThread::IsUiThread() &&
        !tarvik::ui::IsHeadlessPlatform())
        QApplication::beep();
    return TRUE;
}

// ---- Test hooks -------------------------------------------------------------------------------------------
std::vector<UINT> AfxGetMessageBeeps()
{
    MessageBoxState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.beeps;
}

void AfxClearMessageBeeps()
{
    MessageBoxState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.beeps.clear();
}

AFX_MESSAGEBOX_HOOK AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK hook)
{
    MessageBoxState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    // The swap leaves the previous hook in the parameter, so the caller can restore it later. A
    // box already running keeps the copy it took.
    std::swap(state.hook, hook);
    return hook;
}

AFX_MESSAGEBOX_KEY_HOOK AfxSetMessageBoxKeyHook(AFX_MESSAGEBOX_KEY_HOOK hook)
{
    MessageBoxState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    std::swap(state.keyHook, hook);
    return hook;
}

std::vector<AFX_MESSAGEBOX_RECORD> AfxGetMessageBoxRecords()
{
    MessageBoxState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.records;
}

void AfxClearMessageBoxRecords()
{
    MessageBoxState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.records.clear();
}

AFX_MESSAGEBOX_LAYOUT AfxDescribeMessageBox(LPCTSTR lpszText, LPCTSTR lpszTitle, UINT nType)
{
    // The box is built but not shown, so no hook is asked and no record is made.
    if (MessageBoxDialog::ButtonsOf(nType).empty())
        return AFX_MESSAGEBOX_LAYOUT();
    if (!OnUiThread())
        return tarvik::ui::CallOnUiThread([&] { return AfxDescribeMessageBox(lpszText, lpszTitle, nType); });
    MessageBoxDialog box(nullptr, QString::fromUtf8(lpszText != nullptr ? lpszText : ""),
                         QString::fromUtf8(lpszTitle != nullptr ? lpszTitle : ""), nType);
    return box.Describe();
}
