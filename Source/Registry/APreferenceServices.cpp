// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the preference store's messages, texts, stored passwords and trace, handed to
// the application helper AUtil (boxes titled 5001 and 5005, the stored password form) and to
// TraceLog. Texts the string table lacks come from the store's own list.
#include "Registry/APreferenceServices.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Registry/TraceLog.h"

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

} // namespace

void APreferenceServices::ShowError(const CString& text)
{
    AUtil().ShowError(text);
}

void APreferenceServices::ShowErrorById(UINT nID)
{
    AUtil().ShowError(LoadText(nID));
}

void APreferenceServices::ShowInformationById(UINT nID)
{
    AUtil().ShowInformation(LoadText(nID));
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
    return AUtil().ScrambleText(text);
}

CString APreferenceServices::UnscrambleText(const CString& stored)
{
    return AUtil().UnscrambleText(stored);
}

void APreferenceServices::Trace(const CString& text)
{
    TraceLog(text);
}

void APreferenceServices::ApplyOutputFont()
{
    CTarvikApp* pApp = TarvikGetApp();
    CMainFrame* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame && pFrame->GetOutputBar()->GetSafeHwnd())
        pFrame->GetOutputBar()->UpdateFont();
}
