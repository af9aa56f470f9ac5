// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the program's handlers for AConnectionServices.
#include "Kernel/AProgramConnectionServices.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AConnectionServices.h"
#include "Registry/ARegistry.h"
#include "Registry/ATraceFile.h"
#include "Registry/TraceLog.h"

#include "core/SettingsFolder.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/MessageBox.h"

#include <cstdio>

namespace
{
void showMessage(LPCTSTR text, LPCTSTR title, UINT type)
{
    // The box returns only once the user has answered it, so the pointer has to be made an arrow
    // before that call, not after.
    AUtil().SetCursor(IDC_ARROW);
    // Before a main window exists the box gets a null owner and can still be shown.
    CWnd* main = AfxGetMainWnd();
    ::MessageBox(main ? main->GetSafeHwnd() : nullptr, text, title, type);
}

BOOL isTraceActive()
{
    return ATraceFile::GetCurrent() != nullptr;
}

void traceLog(LPCTSTR text)
{
    TraceLog(text);
}

// The output bar's message pane once the main frame is there; standard error before.
void writeOutputText(LPCTSTR text)
{
    CTarvikApp* pApp = TarvikGetApp();
    CMainFrame* pMain = pApp ? pApp->GetMainFrame() : nullptr;
    // The frame object can exist before its window does, so both are tested; null text becomes an
    // empty line, as "%s" must not get a null pointer.
    if (pMain && pMain->GetSafeHwnd())
        pMain->WriteOutputText(text);
    else
        std::fprintf(stderr, "%s\n", text ? text : "");
}

CString xmlPath()
{
    CString path;
    ARegistry registry;
    registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ); // tarvik.ini answers even without it
    registry.ReadString("XMLPath", path);
    // Callers append "/" and a subfolder, so "/data/xml//" is cut to "/data/xml"; the length test
    // keeps a lone "/" from becoming empty, which would select the settings folder below.
    while (path.GetLength() > 1 && path.Right(1) == "/")
        path = path.Left(path.GetLength() - 1);
    return path.IsEmpty() ? AfxGetSettingsFolder() : path;
}
} // namespace

void AProgramConnectionServices::Install()
{
    AConnectionServices::Handlers handlers;
    handlers.showMessage = showMessage;
    handlers.isTraceActive = isTraceActive;
    handlers.traceLog = traceLog;
    handlers.writeOutputText = writeOutputText;
    handlers.getXMLPath = xmlPath;
    AConnectionServices::Install(handlers);
}
