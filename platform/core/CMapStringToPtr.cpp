// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapStringToPtr, with the one instantiation of its template that every deliverable shares.
#include "core/CMapStringToPtr.h"

template class CMap<CString, LPCTSTR, void*, void*>;

IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
