// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the string-table hook (see StringTable.h).
#include "core/StringTable.h"

#include <atomic>

namespace
{
std::atomic<AFX_STRING_LOADER> g_loader{nullptr};
}

AFX_STRING_LOADER AfxSetStringLoader(AFX_STRING_LOADER pfnLoader)
{
    return g_loader.exchange(pfnLoader);
}

BOOL AfxLoadString(UINT nID, CString& rString)
{
    rString.Empty();
    const AFX_STRING_LOADER loader = g_loader.load();
    if (loader && loader(nID, rString))
        return TRUE;
    // A loader that fails must not leave half a text behind.
    rString.Empty();
    return FALSE;
}

CString AfxLoadText(UINT nID)
{
    CString text;
    AfxLoadString(nID, text);
    return text;
}
