// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapStringToString, with the one instantiation of its template that every deliverable
// shares.
#include "core/CMapStringToString.h"

template class CMap<CString, LPCTSTR, CString, LPCTSTR>;

IMPLEMENT_DYNCREATE(CMapStringToString, CObject)
