// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Driver libraries: ADriverFrame, what the driver libraries share besides their classes: the
// error boxes they show and the values each library keeps for every thread that calls it (the
// array of data-type names, the texts GetErrorCode and GetErrorText return). Linked into each
// library on its own, with hidden symbols, so every library keeps its own values.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"

class ADriverFrame
{
public:
    // An error box titled "TarvikSQL Error", owned by the main window when there is one.
    static void ShowError(LPCTSTR text);
    // A box with a title of the caller's own and the error icon ("Error Found" of DB2).
    static void ShowError(LPCTSTR text, LPCTSTR title);
    // "Could not load function in library.\nPerhaps this is the wrong DLL for <kind> access."
    static void ShowWrongLibrary(LPCTSTR kindName);

    // The library's array of data-type names for the calling thread: created at its first use
    // in the thread, lives until the thread ends. GetDataTypes empties and refills it, so a
    // reference stays valid and is the same object at every call in one thread; another thread
    // never sees it change.
    static CStringArray& TypeNames();
    // The library's strings behind the cursors' GetErrorCode and GetErrorText, one pair per
    // thread: a text returned stays valid until the next such call in the same thread (or the
    // thread's end), whatever other threads do.
    static CString& ErrorCodeText();
    static CString& ErrorText();
};
