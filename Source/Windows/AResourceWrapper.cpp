// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AResourceWrapper (see AResourceWrapper.h).
#include "Windows/AResourceWrapper.h"

CString AResourceWrapper::GetString(UINT nId) const
{
    CString text;
    if (!text.LoadString(nId))
        text.Empty();
    return text;
}
