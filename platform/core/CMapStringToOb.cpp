// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapStringToOb, with the one instantiation of its template that every deliverable shares.
#include "core/CMapStringToOb.h"

template class CMap<CString, LPCTSTR, CObject*, CObject*>;

IMPLEMENT_DYNCREATE(CMapStringToOb, CObject)
