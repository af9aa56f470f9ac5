// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CObList, with the one instantiation of its template that every deliverable shares.
#include "core/CObList.h"

template class CList<CObject*, CObject*>;

IMPLEMENT_DYNCREATE(CObList, CObject)
