// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: global memory blocks (GlobalAlloc and its family), the memory the clipboard and
// drag and drop hand over, and what CSharedFile writes into. A handle names a block that lives
// until GlobalFree; GlobalLock gives its bytes. Handles are checked: a freed or foreign handle
// gives NULL/0 with ERROR_INVALID_HANDLE instead of touching memory. Any thread.
#pragma once

#include "core/WinTypes.h"

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_NOT_BANKED 0x1000
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE 0x2000
#define GMEM_INVALID_HANDLE 0x8000
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GMEM_LOCKCOUNT 0x00FF

// A new block of dwBytes (zeroed with GMEM_ZEROINIT); NULL when out of memory.
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
// Resizes the block (the handle stays); new bytes are zeroed with GMEM_ZEROINIT. NULL on failure,
// the block then unchanged.
HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags);
// The block's bytes (counted locks; they do not pin anything, a block never moves while locked).
LPVOID GlobalLock(HGLOBAL hMem);
// FALSE when the last lock is gone (GetLastError NO_ERROR) or the handle is not locked.
BOOL GlobalUnlock(HGLOBAL hMem);
SIZE_T GlobalSize(HGLOBAL hMem);
// The lock count in the low byte; GMEM_INVALID_HANDLE for a bad handle.
UINT GlobalFlags(HGLOBAL hMem);
// NULL on success; the handle again when it was not a block.
HGLOBAL GlobalFree(HGLOBAL hMem);
// The handle of a pointer GlobalLock gave; NULL for any other pointer.
HGLOBAL GlobalHandle(LPCVOID pMem);
