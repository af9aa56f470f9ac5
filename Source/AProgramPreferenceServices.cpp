// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the program's handlers for APreferenceServices.
#include "AProgramPreferenceServices.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceServices.h"

namespace
{
void showError(const CString& text)
{
    AUtil().ShowError(text);
}

void showInformation(const CString& text)
{
    AUtil().ShowInformation(text);
}

void applyOutputFont()
{
    CTarvikApp* pApp = TarvikGetApp();
    CMainFrame* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame && pFrame->GetOutputBar()->GetSafeHwnd())
        pFrame->GetOutputBar()->UpdateFont();
}

// The store is read before the application object starts (and by tests without one), so the
// handlers are in place as soon as the program is loaded.
const bool g_installed = (AProgramPreferenceServices::Install(), true);
} // namespace

void AProgramPreferenceServices::Install()
{
    APreferenceServices::Handlers handlers;
    handlers.showError = showError;
    handlers.showInformation = showInformation;
    handlers.applyOutputFont = applyOutputFont;
    APreferenceServices::Install(handlers);
}
