// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: what the OLE data-transfer classes (COleDataSource, COleDataObject,
// COleDropTarget) share: drop effects, the MK_ALT key-state bit and the format description.
// No Qt.
#pragma once

#include "ui/WinClipboard.h"

typedef DWORD DROPEFFECT;

#define DROPEFFECT_NONE 0
#define DROPEFFECT_COPY 1
#define DROPEFFECT_MOVE 2
#define DROPEFFECT_LINK 4
#define DROPEFFECT_SCROLL 0x80000000

#ifndef MK_ALT
#define MK_ALT 0x0020 // key-state bit of drag and drop: Alt is held
#endif

#define DVASPECT_CONTENT 1
#define TYMED_HGLOBAL 1

// Which data is meant: the format and how it travels (always content in global memory here).
typedef struct tagFORMATETC
{
    CLIPFORMAT cfFormat;
    void* ptd; // target device; always null
    DWORD dwAspect;
    LONG lindex;
    DWORD tymed;
} FORMATETC, *LPFORMATETC;
