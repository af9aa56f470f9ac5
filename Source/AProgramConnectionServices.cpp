// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the program's handlers for AConnectionServices.
#include "AProgramConnectionServices.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/MSSQLDialogs/AMSSQLSourceHelp.h"
#include "Dialogs/MySqlDialogs/AMySQLSourceHelp.h"
#include "Dialogs/OracleDialogs/AOracleSourceHelp.h"
#include "Connection/AConnection.h"
#include "Connection/AConnectionServices.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Registry/ARegistry.h"
#include "Registry/ATraceFile.h"
#include "Registry/TraceLog.h"
#include "DBUtilities/AWorkerThreads.h"
#include "Forms/CUIThreadShowHelper.h"

#include "core/SettingsFolder.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/MessageBox.h"

#include <cstdio>
#include <cstdlib>

namespace
{
void showMessage(LPCTSTR text, LPCTSTR title, UINT type)
{
    AUtil().SetCursor(IDC_ARROW);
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
    while (path.GetLength() > 1 && path.Right(1) == "/")
        path = path.Left(path.GetLength() - 1);
    return path.IsEmpty() ? AfxGetSettingsFolder() : path;
}

void showHint(LPCTSTR text, UINT nHintId)
{
    AUtil().ShowInformation(text, nHintId, TRUE);
}

// The preference OCI8 as a number; 1 (the shipped setting) while the program has no store.
int ociMode()
{
    CTarvikApp* pApp = TarvikGetApp();
    APreferenceStore* pStore = pApp != nullptr ? pApp->GetPreferenceStore() : nullptr;
    return pStore != nullptr ? std::atoi(pStore->GetSettings().m_sOCI8) : 1;
}

void setDebugging(int bDebugging)
{
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->SetDebugging(bDebugging);
}

void* showObjectDescription(AConnection* pConnection, const CString& schema, const CString& object, int x,
                            int y, CWnd* pParent)
{
    return CUIThreadShowHelper::Start(pConnection, schema, object, x, y, pParent);
}

void stopWorkers(const void* pOwner)
{
    AWorkerThreads::StopAll(pOwner);
}

// The program's workers, settings and hints, which a connection needs whoever shows its boxes.
void addProgramParts(AConnectionServices::Handlers& handlers)
{
    handlers.showHint = showHint;
    handlers.getOciMode = ociMode;
    handlers.setDebugging = setDebugging;
    handlers.showObjectDescription = showObjectDescription;
    handlers.stopWorkers = stopWorkers;
}

// The column choosers of the SQL editor, the describe dialogs of MySQL and SQL Server.
template <class TChooser> CUIThreadShowHelper::DescribeDialogFactory chooserOf()
{
    return [](AConnection* pConnection, const CString& schema, const CString& object, int x, int y,
              CWnd* pEditor) -> CUIThreadShowHelper::DescribeDialog*
    { return new TChooser(pConnection, schema, object, x, y, pEditor); };
}

// Connections are made before the program starts its application object (and by tests without
// one), so those parts are in place as soon as the program is loaded; the boxes, trace and output
// lines follow with Install.
const bool g_programPartsInstalled = []
{
    AConnectionServices::Handlers handlers = AConnectionServices::Installed();
    addProgramParts(handlers);
    AConnectionServices::Install(handlers);
    // The popups an editor shows for a name before a typed ".".
    AOracleSourceHelp::InstallDescribeDialog();
    CUIThreadShowHelper::SetDescribeDialogFactory(DBKIND_MYSQL, chooserOf<AMySQLSourceHelp>());
    CUIThreadShowHelper::SetDescribeDialogFactory(DBKIND_MSSQL, chooserOf<AMSSQLSourceHelp>());
    return true;
}();
} // namespace

void AProgramConnectionServices::Install()
{
    AConnectionServices::Handlers handlers;
    handlers.showMessage = showMessage;
    handlers.isTraceActive = isTraceActive;
    handlers.traceLog = traceLog;
    handlers.writeOutputText = writeOutputText;
    handlers.getXMLPath = xmlPath;
    addProgramParts(handlers);
    AConnectionServices::Install(handlers);
}
