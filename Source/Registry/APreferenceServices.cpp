// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the preference store's messages, texts, stored passwords and trace: boxes
// through the program's handlers (the platform's message box owned by the main window before it
// installs them), stored passwords through ASecretBox, trace lines through TraceLog. Texts the
// string table lacks come from the store's own list.
#include "Registry/APreferenceServices.h"

#include "Registry/ASecretBox.h"
#include "Registry/TraceLog.h"

#include "core/CHandlerTable.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"
#include "ui/MessageBox.h"

namespace
{
// The store's texts, used when the string table has none of its own for the id.
struct KnownText
{
    UINT id;
    const char* text;
};
const KnownText kTexts[] = {
    {463, "(default)"},
    {5001, "TarvikSQL Error"},
    {5005, "TarvikSQL Information"},
    {708, "An error occurred during creation of output transcoder"},
    {709, "Preferencefile could not be save. Perhaps it is marked as read-only."},
    {5000, "TarvikSQL has not be installed correctly.\n\nCould not load preference file. Please reinstall "
           "TarvikSQL."},
    {5006, "Maximal stored connections reached."},
    {5016, "Tag %s not found. The Preference might be corrupted."},
    {5020, "The status of the file could not be read, or the file itself could not be read. It may have "
           "been moved or deleted."},
    {5040, "The preference file is not well formed. Could not load preference file."},
};

CHandlerTable<APreferenceServices::Handlers> g_handlers;

APreferenceServices::Handlers Current()
{
    return g_handlers.Get();
}

void showBox(const CString& text, UINT nTitleId, UINT nType)
{
    CWnd* main = AfxGetMainWnd();
    ::MessageBox(main ? main->GetSafeHwnd() : nullptr, text, APreferenceServices::LoadText(nTitleId), nType);
}
} // namespace

APreferenceServices::Handlers APreferenceServices::Install(const Handlers& handlers)
{
    return g_handlers.Install(handlers);
}

void APreferenceServices::ShowError(const CString& text)
{
    const Handlers h = Current();
    if (h.showError)
        h.showError(text);
    else
        showBox(text, 5001, MB_ICONERROR);
}

void APreferenceServices::ShowErrorById(UINT nID)
{
    ShowError(LoadText(nID));
}

void APreferenceServices::ShowInformationById(UINT nID)
{
    const Handlers h = Current();
    if (h.showInformation)
        h.showInformation(LoadText(nID));
    else
        showBox(LoadText(nID), 5005, MB_ICONINFORMATION);
}

CString APreferenceServices::LoadText(UINT nID)
{
    CString text;
    if (text.LoadString(nID) && !text.IsEmpty())
        return text;
    for (const KnownText& known : kTexts)
        if (known.id == nID)
            return known.text;
    return CString();
}

CString APreferenceServices::ScrambleText(const CString& text)
{
    return ASecretBox::Seal(text);
}

CString APreferenceServices::UnscrambleText(const CString& stored)
{
    return ASecretBox::Open(stored);
}

void APreferenceServices::Trace(const CString& text)
{
    TraceLog(text);
}

void APreferenceServices::ApplyOutputFont()
{
    const Handlers h = Current();
    if (h.applyOutputFont)
        h.applyOutputFont();
}
