// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CDWordArray, with the one instantiation of its template that every deliverable shares.
#include "core/CDWordArray.h"

template class CArray<DWORD, DWORD>;

IMPLEMENT_DYNCREATE(CDWordArray, CObject)
