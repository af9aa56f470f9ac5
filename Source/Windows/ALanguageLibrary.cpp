// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ALanguageLibrary over the resource manager's string tables.
#include "Windows/ALanguageLibrary.h"

#include "ui/CResourceManager.h"
#include "ui/MessageBox.h"

namespace
{
const char* const kEnglish = "ENGLISH";
const char* const kGerman = "GERMAN";
// "The german language library could not be found ..."
constexpr UINT kLibraryMissing = 917;
// The help context of the application's plain message boxes.
constexpr UINT kMessageHelpId = 10;
} // namespace

CString ALanguageLibrary::Load(const CString& language)
{
    // The message about a missing library must come from the program's own (English) texts.
    AfxSetResourceLanguage(kEnglish);
    if (language == kEnglish)
        return kEnglish;
    if (!AfxHasResourceLanguage(kGerman))
    {
        CString text;
        text.LoadString(kLibraryMissing);
        AfxMessageBox(text, MB_OK, kMessageHelpId);
        return kEnglish;
    }
    AfxSetResourceLanguage(kGerman);
    return kGerman;
}
