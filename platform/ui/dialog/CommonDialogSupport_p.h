// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: what every common dialog shares — the test answers (queue and hook) and
// the record of each ask, the run of one dialog from answer or real dialog to its result, the
// thread rule and the error CommDlgExtendedError reports (the owner widget and the modal run are
// every modal box's, ModalBox_p.h). Used by the file,
// folder, colour, font and print dialogs.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/dialog/ModalBox_p.h" // DialogParent, ExecModalBox

#include <QString>

#include <functional>

class QWidget;

namespace tarvik::ui
{
// True when the calling thread may run a dialog: it is the user-interface thread, or becomes it
// as the first thread of the process to show anything.
bool EnterDialogThread();

// Runs one dialog. For each ask the queued answer or the hook is tried: Cancel ends it; OK goes
// to apply, which takes the answer into the dialog's record and returns IDOK, or 0 when the
// dialog refuses it (and asks again, at most 16 times). Without an answer, showReal runs the
// real dialog (returning IDOK or IDCANCEL) when a user can see it; otherwise the result is
// IDCANCEL. Every ask is recorded. User-interface thread.
int RunCommonDialog(AFX_COMMONDIALOG_REQUEST request,
                    const std::function<int(const AFX_COMMONDIALOG_ANSWER&)>& apply,
                    const std::function<int()>& showReal);

// The path made absolute against base (a relative one) and normalised, without a trailing '/'.
CString MakeAbsolutePath(const CString& path, const CString& base);
// The process's current folder ("/" when it cannot be read).
CString CurrentFolder();

// The calling thread's CommDlgExtendedError value.
void SetCommonDialogError(DWORD dwError);

inline QString ToQt(const CString& text)
{
    return QString::fromUtf8(text.GetString(), text.GetLength());
}
inline CString FromQt(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CString(bytes.constData(), bytes.size());
}
} // namespace tarvik::ui
