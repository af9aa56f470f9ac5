// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: the handler table through which the node and login kit reaches the
// shell, with headless defaults.
#include "Dialogs/AKitServices.h"

#include "Registry/TraceLog.h"

#include "core/CHandlerTable.h"

namespace
{
CHandlerTable<AKitServices::Handlers> g_handlers;

AKitServices::Handlers Current()
{
    return g_handlers.Get();
}
} // namespace

AKitServices::Handlers AKitServices::Install(const Handlers& handlers)
{
    return g_handlers.Install(handlers);
}

BOOL AKitServices::IsTraceActive()
{
    const Handlers h = Current();
    return h.isTraceActive ? h.isTraceActive() : FALSE;
}

void AKitServices::Trace(const CString& text)
{
    if (IsTraceActive())
        TraceLog(text);
}

APreferenceStore* AKitServices::PreferenceStore()
{
    const Handlers h = Current();
    return h.preferenceStore ? h.preferenceStore() : nullptr;
}

CWnd* AKitServices::MainWindow()
{
    const Handlers h = Current();
    return h.mainWindow ? h.mainWindow() : nullptr;
}

AWorkBarDlg* AKitServices::WorkBar()
{
    const Handlers h = Current();
    return h.workBar ? h.workBar() : nullptr;
}

void AKitServices::ShowOutputText(const CString& text)
{
    const Handlers h = Current();
    if (h.showOutputText)
        h.showOutputText(text);
}

void AKitServices::ConnectionFolderChoice(int& nPage, int& nProfile, BOOL bReset)
{
    nPage = -1;
    nProfile = -1;
    const Handlers h = Current();
    if (h.connectionFolderChoice)
        h.connectionFolderChoice(nPage, nProfile, bReset);
}

ATreeElement* AKitServices::FormElement()
{
    const Handlers h = Current();
    return h.formElement ? h.formElement() : nullptr;
}

void AKitServices::SetFormElement(ATreeElement* pElement)
{
    const Handlers h = Current();
    if (h.setFormElement)
        h.setFormElement(pElement);
}

void AKitServices::SetAlterMode(BOOL bAlter)
{
    const Handlers h = Current();
    if (h.setAlterMode)
        h.setAlterMode(bAlter);
}

void AKitServices::SetWaitCursor(BOOL bWait)
{
    const Handlers h = Current();
    if (h.setWaitCursor)
        h.setWaitCursor(bWait);
}

BOOL AKitServices::OpenForm(int nTemplate)
{
    const Handlers h = Current();
    return h.openForm ? h.openForm(nTemplate) : FALSE;
}

void AKitServices::SetNewViewSyntax(int nSyntax)
{
    const Handlers h = Current();
    if (h.setNewViewSyntax)
        h.setNewViewSyntax(nSyntax);
}
