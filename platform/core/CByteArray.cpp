// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CByteArray, with the one instantiation of its template that every deliverable shares.
#include "core/CByteArray.h"

template class CArray<BYTE, BYTE>;

IMPLEMENT_DYNCREATE(CByteArray, CObject)
