// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CWordArray, with the one instantiation of its template that every deliverable shares.
#include "core/CWordArray.h"

template class CArray<WORD, WORD>;

IMPLEMENT_DYNCREATE(CWordArray, CObject)
