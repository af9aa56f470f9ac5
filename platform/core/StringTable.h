// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the hook through which CString::LoadString and CString::Format(UINT, ...) reach
// the program's string table. The window layer installs the loader for the compiled-in tables
// (English, German); below it, with no loader installed, every string resource is missing.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

// Fills rString with the text of string resource nID and returns TRUE, or returns FALSE when the
// table has no such string. Called from any thread.
typedef BOOL (*AFX_STRING_LOADER)(UINT nID, CString& rString);

// Installs the string loader (nullptr removes it) and returns the one installed before.
AFX_STRING_LOADER AfxSetStringLoader(AFX_STRING_LOADER pfnLoader);

// A number that changes whenever the texts AfxLoadString gives may have changed: another loader
// installed, or the installed loader's table re-read or switched to another language. A caller
// that keeps a loaded text for speed keeps it while the number stays the same. Never 0.
unsigned AfxStringTableVersion();
// What a loader calls when its table changes (new folders, another language, tables dropped).
void AfxStringTableChanged();

// Loads string resource nID into rString. Returns FALSE and leaves rString empty when no loader is
// installed or the table has no such string.
BOOL AfxLoadString(UINT nID, CString& rString);

// The text of string resource nID; empty when there is none (the value form of AfxLoadString).
CString AfxLoadText(UINT nID);
