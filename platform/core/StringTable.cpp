// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the string-table hook (see StringTable.h).
#include "core/StringTable.h"

#include <atomic>

namespace
{
std::atomic<AFX_STRING_LOADER> g_loader{nullptr};
std::atomic<unsigned> g_version{1};
} // namespace

AFX_STRING_LOADER AfxSetStringLoader(AFX_STRING_LOADER pfnLoader)
{
    const AFX_STRING_LOADER previous = g_loader.exchange(pfnLoader);
    AfxStringTableChanged();
    return previous;
}

unsigned AfxStringTableVersion()
{
    return g_version.load();
}

void AfxStringTableChanged()
{
    // 0 is never a version, so a keeper can start from it.
    if (g_version.fetch_add(1) + 1 == 0)
        g_version.fetch_add(1);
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
