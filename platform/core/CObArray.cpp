// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CObArray, with the one instantiation of its template that every deliverable shares.
#include "core/CObArray.h"

template class CArray<CObject*, CObject*>;

IMPLEMENT_DYNCREATE(CObArray, CObject)
