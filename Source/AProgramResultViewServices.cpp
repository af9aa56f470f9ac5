// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the program's handlers for AResultViewServices.
#include "AProgramResultViewServices.h"

#include "AResultViewServices.h"
#include "ATreeElement.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "core/CStringArray.h"

namespace
{
// Connects the result view to the application object and its main frame, both looked up anew on
// each call because either may be missing. Output, status and history requests go through this
// function to the main frame; run switches, pending SQL and preferences come from the application
// object. The take handlers hand over one-shot state, so a caller should keep the answer instead
// of asking again. Once these handlers are installed, the answers given here without an
// application replace the fallbacks in AResultViewServices, so the two sets must agree.
CMainFrame* mainFrame()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

void writeOutputText(LPCTSTR text)
{
    if (CMainFrame* pMain = mainFrame())
        pMain->WriteOutputText(text);
}

void showOutputText(LPCTSTR text)
{
    if (CMainFrame* pMain = mainFrame())
        pMain->ShowOutputText(text);
}

void setCompileErrorsPending(BOOL bPending)
{
    if (CMainFrame* pMain = mainFrame())
        pMain->SetCompileErrorsPending(bPending);
}

void showKeptOutput()
{
    CMainFrame* pMain = mainFrame();
    // Stops here when nothing is being collected, so calling this after an ordinary run is
    // harmless.
    if (!pMain || !pMain->AreCompileErrorsPending())
        return;
    // The messages kept while the output bar was hidden, in order; their details stay unshown.
    CStringArray kept;
    // The kept lines move into the local array first and are then shown from index 0 upwards,
    // which preserves the order in which they were written.
    if (pMain->TakePendingCompileErrors(kept))
        for (int i = 0; i < kept.GetSize(); ++i)
            pMain->ShowOutput(&kept[i]);
    // Runs even when no lines were taken, so collecting ends either way.
    pMain->SetCompileErrorsPending(FALSE);
}

void setStatusText(LPCTSTR text)
{
    if (CMainFrame* pMain = mainFrame())
        pMain->SetStatusText(text);
}

void setCancelSqlEnabled(BOOL bEnabled)
{
    if (CMainFrame* pMain = mainFrame())
        pMain->SetCancelSqlEnabled(bEnabled);
}

void showSqlHistory()
{
    if (CMainFrame* pMain = mainFrame())
        pMain->ShowSqlHistory();
}

BOOL isCancelRequested()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp && pApp->IsCancelRequested();
}

int getNewViewServerKind()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetNewViewServerKind() : 0;
}

// Follows application, work bar, active element and connection in turn; the first missing link
// makes the result null, so callers must expect null when no node is active.
AConnection* getActiveConnection()
{
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp ? pApp->GetWorkBarDlg() : nullptr;
    ATreeElement* pActive = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    return pActive ? pActive->GetConnection() : nullptr;
}

CString takePendingSql()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetPendingSql(TRUE) : CString();
}

BOOL takeSkipNextRun()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp && pApp->TakeSkipNextRun();
}

// The missing-application answer is TRUE here but FALSE in takeSkipNextRun. Together they mean a
// normal run: do not skip, do execute.
BOOL takeRunNextResult()
{
    CTarvikApp* pApp = TarvikGetApp();
    return !pApp || pApp->TakeRunNextResult();
}

void showMessage(LPCTSTR text)
{
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->ShowMessage(text);
}

AExcel* getExcel()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetExcel() : nullptr;
}

CString getOracleDateFormat()
{
    CTarvikApp* pApp = TarvikGetApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    // The explicit CString gives both branches of the conditional one type and returns a copy,
    // which later preference changes do not affect.
    return pStore ? CString(pStore->GetSettings().m_sOracleDateFormat) : CString();
}

// A result window can be made before the application object starts (and by tests without one),
// so the handlers are in place as soon as the program is loaded.
const bool g_installed = (AProgramResultViewServices::Install(), true);
} // namespace

void AProgramResultViewServices::Install()
{
    // All members of Handlers are assigned below. One that is left out stays null, and
    // AResultViewServices then uses its own default without any error.
    AResultViewServices::Handlers handlers;
    handlers.writeOutputText = writeOutputText;
    handlers.showOutputText = showOutputText;
    handlers.setCompileErrorsPending = setCompileErrorsPending;
    handlers.showKeptOutput = showKeptOutput;
    handlers.setStatusText = setStatusText;
    handlers.setCancelSqlEnabled = setCancelSqlEnabled;
    handlers.showSqlHistory = showSqlHistory;
    handlers.isCancelRequested = isCancelRequested;
    handlers.getNewViewServerKind = getNewViewServerKind;
    handlers.getActiveConnection = getActiveConnection;
    handlers.takePendingSql = takePendingSql;
    handlers.takeSkipNextRun = takeSkipNextRun;
    handlers.takeRunNextResult = takeRunNextResult;
    handlers.showMessage = showMessage;
    handlers.getExcel = getExcel;
    handlers.getOracleDateFormat = getOracleDateFormat;
    AResultViewServices::Install(handlers);
}
