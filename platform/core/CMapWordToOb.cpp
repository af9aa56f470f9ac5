// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapWordToOb, with the one instantiation of its template that every deliverable shares.
#include "core/CMapWordToOb.h"

template class CMap<WORD, WORD, CObject*, CObject*>;

IMPLEMENT_DYNCREATE(CMapWordToOb, CObject)
