// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CStringList, with the one instantiation of its template that every deliverable shares.
#include "core/CStringList.h"

template class CList<CString, const CString&>;

IMPLEMENT_DYNCREATE(CStringList, CObject)
