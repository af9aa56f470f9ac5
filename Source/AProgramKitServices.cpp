// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the program's handlers for AKitServices.
#include "AProgramKitServices.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AKitServices.h"

namespace
{
// Answers the node and login kit by looking up the application object, and through it the main
// frame, on each request instead of keeping pointers. That lets g_installed register the handlers
// while the program is still loading, before either object exists. Getters then return null or
// FALSE, and setters drop the request. Control comes in through the function pointers that Install
// places in the table.
CMainFrame* MainFrame()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

BOOL isTraceActive()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp && pApp->IsTraceActive();
}

APreferenceStore* preferenceStore()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetPreferenceStore() : nullptr;
}

CWnd* mainWindow()
{
    return MainFrame();
}

AWorkBarDlg* workBar()
{
    CMainFrame* pFrame = MainFrame();
    return pFrame ? pFrame->GetWorkBarDlg() : nullptr;
}

void showOutputText(LPCTSTR text)
{
    if (CMainFrame* pFrame = MainFrame())
        pFrame->ShowOutputText(text);
}

// Without a main frame nPage and nProfile keep the caller's values, so the caller must set them
// beforehand.
void connectionFolderChoice(int& nPage, int& nProfile, BOOL bReset)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr)
        return;
    nPage = pFrame->GetSelectedConnectionFolder();
    nProfile = pFrame->GetSelectedConnectionProfile();
    if (!bReset)
        return;
    // Both values are read before this reset, so a choice is handed out once: with 2 and 5 stored,
    // the caller gets 2 and 5, and the next call gives -1 and -1 unless a new choice was stored in
    // between.
    pFrame->SetSelectedConnectionFolder(-1);
    pFrame->SetSelectedConnectionProfile(-1);
}

ATreeElement* formElement()
{
    CTarvikApp* pApp = TarvikGetApp();
    return pApp ? pApp->GetFormElement() : nullptr;
}

void setFormElement(ATreeElement* pElement)
{
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->SetFormElement(pElement, FALSE);
}

void setAlterMode(BOOL bAlter)
{
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->SetAlterMode(bAlter);
}

void setNewViewSyntax(int nSyntax)
{
    if (CTarvikApp* pApp = TarvikGetApp())
        pApp->SetNewViewSyntax(nSyntax);
}

void setWaitCursor(BOOL bWait)
{
    // This needs no application object, hence no check. FALSE sets the arrow outright; it does not
    // restore whichever cursor was shown before.
    AUtil().SetCursor(bWait ? IDC_WAIT : IDC_ARROW);
}

// The object forms the nodes open, by their document template, each through its opener.
struct FormOpener
{
    int nTemplate;
    BOOL (CTarvikApp::*pfnOpen)();
};
// A new form needs just a row here, provided its opener is a CTarvikApp method without parameters
// that returns BOOL. Template numbers must stay unique, because the search stops at the first
// match.
constexpr FormOpener kFormOpeners[] = {
    {11, &CTarvikApp::OpenOracleSequenceTemplate}, {23, &CTarvikApp::OpenOracleTriggerTemplate},
    {24, &CTarvikApp::OpenOracleTableTemplate},    {28, &CTarvikApp::OpenOracleProfileTemplate},
    {34, &CTarvikApp::OpenOracleUserTemplate},     {43, &CTarvikApp::OpenOracleTablespaceTemplate},
    {45, &CTarvikApp::OpenOracleRollbackTemplate}, {47, &CTarvikApp::OpenOracleJobTemplate},
};

// Template 24 matches the third row and runs OpenOracleTableTemplate, whose result is returned as
// it is. A number without a row, such as 12, gives FALSE, the same answer as having no application
// object.
BOOL openForm(int nTemplate)
{
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp == nullptr)
        return FALSE;
    for (const FormOpener& opener : kFormOpeners)
        if (opener.nTemplate == nTemplate)
            return (pApp->*opener.pfnOpen)();
    return FALSE;
}

// Nodes and logins are made by tests without the program's entry, so the handlers are in place
// as soon as the program is loaded.
const bool g_installed = (AProgramKitServices::Install(), true);
} // namespace

void AProgramKitServices::Install()
{
    // Runs during program loading too, so it may only store function addresses and must not touch
    // the application object. A handler added to the table takes effect once it is assigned here.
    AKitServices::Handlers handlers;
    handlers.isTraceActive = isTraceActive;
    handlers.preferenceStore = preferenceStore;
    handlers.mainWindow = mainWindow;
    handlers.workBar = workBar;
    handlers.showOutputText = showOutputText;
    handlers.connectionFolderChoice = connectionFolderChoice;
    handlers.formElement = formElement;
    handlers.setFormElement = setFormElement;
    handlers.setAlterMode = setAlterMode;
    handlers.setWaitCursor = setWaitCursor;
    handlers.openForm = openForm;
    handlers.setNewViewSyntax = setNewViewSyntax;
    AKitServices::Install(handlers);
}
