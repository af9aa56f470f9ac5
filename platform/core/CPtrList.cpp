// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CPtrList, with the one instantiation of its template that every deliverable shares.
#include "core/CPtrList.h"

template class CList<void*, void*>;

IMPLEMENT_DYNAMIC(CPtrList, CObject)
