// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WinHelp and HtmlHelp — finding the page of a help context in the help folder
// and handing it to the desktop's opener (see HtmlHelp.h).
#include "ui/HtmlHelp.h"

#include "core/CString.h"
#include "ui/shell/ShellExecute_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/WindowFunctions.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

// HELP_WM_HELP: dwData points to a help table of DWORD pairs (control id, context id) ending with
// a zero control id; hWndMain is the control asked about, and the page of its context id opens
// (context 0 when the table has none for it).
#ifndef HELP_WM_HELP
#define HELP_WM_HELP 0x000CL
#endif

namespace
{
// A page name from a topic or the contexts file stays inside the manual's folder.
bool isInsideFolder(const QString& page)
{
    return !page.isEmpty() && !page.contains("..") && !page.startsWith('/');
}

// The page that the manual's "contexts" file gives the context id; empty when no range holds it.
QString pageOfContext(LPCTSTR lpszHelpFile, ULONG_PTR context)
{
    QFile file(QFileInfo(QString::fromUtf8(lpszHelpFile)).absolutePath() + "/contexts");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    static const QRegularExpression blanks("\\s+");
    while (!file.atEnd())
    {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList fields = line.split(blanks);
        if (fields.size() != 3)
            continue;
        bool firstOk = false;
        bool lastOk = false;
        const qulonglong first = fields[0].toULongLong(&firstOk);
        const qulonglong last = fields[1].toULongLong(&lastOk);
        if (firstOk && lastOk && first <= context && context <= last)
            return fields[2];
    }
    return QString();
}

// The page to show: the named page, or the contents page, of the manual beside the help file;
// the help file itself when there is no manual.
QUrl helpPage(const QString& helpFile, const QString& page)
{
    const QFileInfo file(helpFile);
    const QString folder = file.absolutePath();
    if (!QFileInfo(folder + "/index.html").isFile())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    if (isInsideFolder(page) && QFileInfo(folder + '/' + page).isFile())
        return QUrl::fromLocalFile(folder + '/' + page);
    return QUrl::fromLocalFile(folder + "/index.html");
}

bool showHelp(LPCTSTR lpszSource, LPCTSTR lpszFile, UINT uCommand, ULONG_PTR dwData, const QString& page)
{
    AFX_SHELL_REQUEST request;
    request.strSource = lpszSource;
    request.strFile = lpszFile;
    request.nCommand = uCommand;
    request.dwData = dwData;
    request.strUrl =
        helpPage(QString::fromUtf8(lpszFile), page).toString(QUrl::FullyEncoded).toUtf8().constData();
    return tarvik::ui::OpenShellRequest(request, true);
}
} // namespace

BOOL WinHelp(HWND hWndMain, LPCTSTR lpszHelp, UINT uCommand, ULONG_PTR dwData)
{
    TARVIK_ON_UI_THREAD(WinHelp(hWndMain, lpszHelp, uCommand, dwData));
    if (!lpszHelp || !*lpszHelp)
        return FALSE;
    switch (uCommand)
    {
    case HELP_QUIT:
        return TRUE;
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP:
        return showHelp("WinHelp", lpszHelp, uCommand, dwData, pageOfContext(lpszHelp, dwData));
    case HELP_WM_HELP:
    {
        // The control's context id from the dialog's table of (control id, context id) pairs.
        DWORD context = 0;
        const int id = hWndMain ? ::GetDlgCtrlID(hWndMain) : 0;
        if (const auto* table = reinterpret_cast<const DWORD*>(dwData))
        {
            for (; table[0] != 0; table += 2)
            {
                if (static_cast<int>(table[0]) == id)
                {
                    context = table[1];
                    break;
                }
            }
        }
        return showHelp("WinHelp", lpszHelp, uCommand, context, pageOfContext(lpszHelp, context));
    }
    case HELP_CONTENTS:
    case HELP_FINDER:
    case HELP_HELPONHELP:
        return showHelp("WinHelp", lpszHelp, uCommand, dwData, QString());
    default:
        return FALSE;
    }
}

HWND HtmlHelp(HWND hwndCaller, LPCTSTR pszFile, UINT uCommand, DWORD_PTR dwData)
{
    TARVIK_ON_UI_THREAD(HtmlHelp(hwndCaller, pszFile, uCommand, dwData));
    if (uCommand == HH_CLOSE_ALL)
        return hwndCaller ? hwndCaller : ::GetDesktopWindow();
    if (!pszFile || !*pszFile)
        return nullptr;
    QString page;
    switch (uCommand)
    {
    case HH_HELP_CONTEXT:
        page = pageOfContext(pszFile, dwData);
        break;
    case HH_DISPLAY_TOPIC:
        if (dwData)
            page = QString::fromUtf8(reinterpret_cast<LPCTSTR>(dwData));
        break;
    case HH_DISPLAY_TOC:
    case HH_DISPLAY_INDEX:
    case HH_DISPLAY_SEARCH:
        break;
    default:
        return nullptr;
    }
    const ULONG_PTR data = uCommand == HH_HELP_CONTEXT ? dwData : 0;
    if (!showHelp("HtmlHelp", pszFile, uCommand, data, page))
        return nullptr;
    return hwndCaller ? hwndCaller : ::GetDesktopWindow();
}
