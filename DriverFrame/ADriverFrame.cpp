// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Driver libraries: error boxes and the per-thread values of one library (see ADriverFrame.h).
#include "ADriverFrame.h"

#include "Connection/AConnectionServices.h"

#include "core/WinStyles.h"

void ADriverFrame::ShowError(LPCTSTR text)
{
    AConnectionServices::ShowMessage(text, "TarvikSQL Error", MB_OK | MB_ICONERROR);
}

void ADriverFrame::ShowError(LPCTSTR text, LPCTSTR title)
{
    AConnectionServices::ShowMessage(text, title, MB_OK | MB_ICONERROR);
}

void ADriverFrame::ShowWrongLibrary(LPCTSTR kindName)
{
    CString text;
    text.Format("Could not load function in library.\nPerhaps this is the wrong DLL for %s access.",
                kindName);
    ShowError(text);
}

CStringArray& ADriverFrame::TypeNames()
{
    thread_local CStringArray names;
    return names;
}

CString& ADriverFrame::ErrorCodeText()
{
    thread_local CString text;
    return text;
}

CString& ADriverFrame::ErrorText()
{
    thread_local CString text;
    return text;
}
