// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the custom-draw record and codes (NM_CUSTOMDRAW) that the common controls share,
// with their Windows values, and the text and image callback markers of item records. Included
// by the control headers (WinTreeView.h ...); no Qt.
#pragma once

#include "ui/WinUser.h"

// Draw stages (dwDrawStage).
#define CDDS_PREPAINT 0x00000001
#define CDDS_POSTPAINT 0x00000002
#define CDDS_PREERASE 0x00000003
#define CDDS_POSTERASE 0x00000004
#define CDDS_ITEM 0x00010000
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDDS_SUBITEM 0x00020000

// Answers to a custom-draw notification.
#define CDRF_DODEFAULT 0x00000000
#define CDRF_NEWFONT 0x00000002
#define CDRF_SKIPDEFAULT 0x00000004
#define CDRF_NOTIFYPOSTPAINT 0x00000010
#define CDRF_NOTIFYITEMDRAW 0x00000020
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020
#define CDRF_NOTIFYPOSTERASE 0x00000040

// Item states (uItemState).
#define CDIS_SELECTED 0x0001
#define CDIS_GRAYED 0x0002
#define CDIS_DISABLED 0x0004
#define CDIS_CHECKED 0x0008
#define CDIS_FOCUS 0x0010
#define CDIS_DEFAULT 0x0020
#define CDIS_HOT 0x0040
#define CDIS_MARKED 0x0080
#define CDIS_INDETERMINATE 0x0100

typedef struct tagNMCUSTOMDRAWINFO
{
    NMHDR hdr;
    DWORD dwDrawStage;    // CDDS_
    HDC hdc;              // the DC the control draws with; valid during the notification only
    RECT rc;              // the item's rectangle (the client area for the whole-control stages)
    DWORD_PTR dwItemSpec; // the item (a tree item's handle, a list row ...)
    UINT uItemState;      // CDIS_
    LPARAM lItemlParam;   // the item's application value
} NMCUSTOMDRAW, *LPNMCUSTOMDRAW;

// The text of an item that the control asks its parent for whenever it needs it, and the image
// likewise (the same values as Windows, so records can be compared with them).
#define LPSTR_TEXTCALLBACK ((LPSTR)(LONG_PTR)-1)
#define LPSTR_TEXTCALLBACKA LPSTR_TEXTCALLBACK
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)
#define I_CHILDRENCALLBACK (-1)
