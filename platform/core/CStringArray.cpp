// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CStringArray, with the one instantiation of its template that every deliverable shares.
#include "core/CStringArray.h"

template class CArray<CString, const CString&>;

IMPLEMENT_DYNCREATE(CStringArray, CObject)
