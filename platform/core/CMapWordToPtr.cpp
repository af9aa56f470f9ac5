// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CMapWordToPtr, with the one instantiation of its template that every deliverable shares.
#include "core/CMapWordToPtr.h"

template class CMap<WORD, WORD, void*, void*>;

IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)
