// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ShellExecute and the help pages over the desktop's opener (xdg-open, run with the
// URL as its one argument, never through a shell), and the record of shell requests for tests
// (see ShellApi.h, ShellTestHooks.h).
#include "ui/ShellApi.h"

#include "core/CString.h"
#include "ui/MessageBox.h"
#include "ui/app/QtEnvironment_p.h"
#include "ui/shell/ShellExecute_p.h"
#include "ui/window/UiThread_p.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace
{
std::mutex g_lock;
AFX_SHELL_HOOK g_hook;
std::vector<AFX_SHELL_REQUEST> g_requests;
CString g_opener; // a test's stand-in for xdg-open; empty for xdg-open itself

// "scheme:" of two or more letters: a URL (a one-letter scheme would be a drive).
bool hasScheme(const QString& text)
{
    const int colon = text.indexOf(':');
    if (colon < 2)
        return false;
    for (int i = 0; i < colon; ++i)
    {
        const QChar c = text.at(i);
        if (!(c.isLetterOrNumber() || c == '+' || c == '-' || c == '.'))
            return false;
    }
    return text.at(0).isLetter();
}

// Starts program (xdg-open or a test's stand-in) detached with url as its only argument, without
// a shell. FALSE when it could not be started or the URL is empty or starts with "-".
bool openWithDesktop(const CString& program, const CString& url)
{
    // A URL that looked like an option would be read as one.
    if (url.IsEmpty() || url[0] == '-')
        return false;
    // The opener runs detached (it may wait for the browser it starts), with the URL as its
    // one argument: no shell ever sees the text.
    return QProcess::startDetached(QString::fromUtf8(program.GetString()),
                                   {QString::fromUtf8(url.GetString())});
}

// Tells the user that the page of a help request could not be shown, naming its file. code: the
// opener's exit code, -1 when it could not be started.
void reportHelpFailure(const CString& program, const CString& url, int code)
{
    const QUrl page(QString::fromUtf8(url.GetString()));
    const CString file = page.isLocalFile() ? CString(page.toLocalFile().toUtf8().constData()) : url;
    // xdg-open ends with 3 when the desktop has no program for the page.
    constexpr int kNoProgram = 3;
    CString why;
    if (code < 0)
        why.Format("%s could not be started", program.GetString());
    else if (code == kNoProgram)
        why.Format("%s found no program for HTML pages", program.GetString());
    else
        why.Format("%s failed with code %d", program.GetString(), code);
    CString text;
    text.Format("The help page could not be shown in the desktop's web browser (%s).\n\n"
                "Open this file in a web browser:\n%s",
                why.GetString(), file.GetString());
    ::AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// As openWithDesktop, but the opener is watched: when it cannot be started or ends with a failure
// (xdg-open does when the desktop has no program for the page) the user is told, on the
// user-interface thread. The opener is not a child that this program ends: it may go on (with a
// browser it waits for) after the program has gone.
bool openHelpWithDesktop(const CString& program, const CString& url)
{
    if (url.IsEmpty() || url[0] == '-')
        return false;
    std::vector<char*> argv = {const_cast<char*>(program.GetString()), const_cast<char*>(url.GetString()),
                               nullptr};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, program.GetString(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
    {
        reportHelpFailure(program, url, -1);
        return false;
    }
    std::thread(
        [pid, program, url]
        {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            if (code != 0)
                tarvik::ui::UiThread::PostToUiThread([program, url, code]
                                                     { reportHelpFailure(program, url, code); });
        })
        .detach();
    return true;
}
} // namespace

AFX_SHELL_HOOK AfxSetShellHook(AFX_SHELL_HOOK hook)
{
    std::lock_guard<std::mutex> guard(g_lock);
    AFX_SHELL_HOOK previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}

std::vector<AFX_SHELL_REQUEST> AfxGetShellRequests()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_requests;
}

void AfxClearShellRequests()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_requests.clear();
}

CString AfxSetDesktopOpener(LPCTSTR lpszProgram)
{
    std::lock_guard<std::mutex> guard(g_lock);
    CString previous = g_opener;
    g_opener = lpszProgram ? lpszProgram : "";
    return previous;
}

namespace tarvik::ui
{
bool OpenShellRequest(const AFX_SHELL_REQUEST& request, bool bHelp)
{
    AFX_SHELL_HOOK hook;
    CString opener;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_requests.push_back(request);
        hook = g_hook;
        opener = g_opener;
    }
    const CString program = opener.IsEmpty() ? CString("xdg-open") : opener;
    if (hook)
    {
        const bool bOpened = hook(request) != FALSE;
        if (!bOpened && bHelp)
            reportHelpFailure(program, request.strUrl, -1);
        return bOpened;
    }
    if (opener.IsEmpty() && IsHeadlessPlatform())
        return true; // no one could see it: recorded only
    return bHelp ? openHelpWithDesktop(program, request.strUrl) : openWithDesktop(program, request.strUrl);
}
} // namespace tarvik::ui

HINSTANCE ShellExecute(HWND hwnd, LPCTSTR lpOperation, LPCTSTR lpFile, LPCTSTR lpParameters,
                       LPCTSTR lpDirectory, INT nShowCmd)
{
    TARVIK_ON_UI_THREAD(ShellExecute(hwnd, lpOperation, lpFile, lpParameters, lpDirectory, nShowCmd));
    const auto result = [](int code) { return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(code)); };
    AFX_SHELL_REQUEST request;
    request.strSource = "ShellExecute";
    request.strOperation = lpOperation ? lpOperation : "";
    request.strFile = lpFile ? lpFile : "";
    request.strParameters = lpParameters ? lpParameters : "";
    request.strDirectory = lpDirectory ? lpDirectory : "";
    const CString operation = request.strOperation;
    if (!operation.IsEmpty() && operation.CompareNoCase("open") != 0 &&
        operation.CompareNoCase("explore") != 0)
        return result(SE_ERR_NOASSOC);
    const QString file = QString::fromUtf8(request.strFile.GetString()).trimmed();
    if (file.isEmpty())
        return result(SE_ERR_FNF);
    QUrl url;
    if (hasScheme(file))
        url = QUrl(file, QUrl::StrictMode);
    else
    {
        QString path = file;
        if (QDir::isRelativePath(path) && !request.strDirectory.IsEmpty())
            path = QDir(QString::fromUtf8(request.strDirectory.GetString())).filePath(path);
        const QFileInfo info(path);
        if (!info.exists())
            return result(info.dir().exists() ? SE_ERR_FNF : SE_ERR_PNF);
        url = QUrl::fromLocalFile(info.absoluteFilePath());
    }
    if (!url.isValid())
        return result(SE_ERR_FNF);
    request.strUrl = url.toString(QUrl::FullyEncoded).toUtf8().constData();
    return result(tarvik::ui::OpenShellRequest(request, false) ? 42 : SE_ERR_NOASSOC);
}
