// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: custom draw (NM_CUSTOMDRAW) of the common controls with the Windows values — the
// drawing stages a control reports, the answers that steer its drawing and NMCUSTOMDRAW — and the
// text and image callback markers of item records. Included from CommCtrl.h and the control
// headers; the list view adds its own record in WinListView.h. No Qt.
#pragma once

#include "ui/WinUser.h"

// Drawing stages (NMCUSTOMDRAW::dwDrawStage).
#define CDDS_PREPAINT 0x00000001
#define CDDS_POSTPAINT 0x00000002
#define CDDS_PREERASE 0x00000003
#define CDDS_POSTERASE 0x00000004
#define CDDS_ITEM 0x00010000
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDDS_ITEMPREERASE (CDDS_ITEM | CDDS_PREERASE)
#define CDDS_ITEMPOSTERASE (CDDS_ITEM | CDDS_POSTERASE)
#define CDDS_SUBITEM 0x00020000

// Answers of the parent.
#define CDRF_DODEFAULT 0x00000000
#define CDRF_NEWFONT 0x00000002
#define CDRF_SKIPDEFAULT 0x00000004
#define CDRF_DOERASE 0x00000008
#define CDRF_SKIPPOSTPAINT 0x00000100
#define CDRF_NOTIFYPOSTPAINT 0x00000010
#define CDRF_NOTIFYITEMDRAW 0x00000020
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020
#define CDRF_NOTIFYPOSTERASE 0x00000040

// Item states (NMCUSTOMDRAW::uItemState).
#define CDIS_SELECTED 0x0001
#define CDIS_GRAYED 0x0002
#define CDIS_DISABLED 0x0004
#define CDIS_CHECKED 0x0008
#define CDIS_FOCUS 0x0010
#define CDIS_DEFAULT 0x0020
#define CDIS_HOT 0x0040
#define CDIS_MARKED 0x0080
#define CDIS_INDETERMINATE 0x0100
#define CDIS_SHOWKEYBOARDCUES 0x0200

typedef struct tagNMCUSTOMDRAWINFO
{
    NMHDR hdr;
    DWORD dwDrawStage;
    HDC hdc;
    RECT rc;              // the whole client area at CDDS_PREPAINT, the item's bounds at the item stages
    DWORD_PTR dwItemSpec; // item index
    UINT uItemState;      // CDIS_
    LPARAM lItemlParam;   // the item's data
} NMCUSTOMDRAW, *LPNMCUSTOMDRAW;

// The text of an item that the control asks its parent for whenever it needs it, and the image
// likewise (the same values as Windows, so records can be compared with them).
#define LPSTR_TEXTCALLBACK ((LPSTR)(LONG_PTR)-1)
#define LPSTR_TEXTCALLBACKA LPSTR_TEXTCALLBACK
#define I_IMAGECALLBACK (-1)
#define I_IMAGENONE (-2)
#define I_CHILDRENCALLBACK (-1)

// A state image number placed in an item's state bits (list and tree views).
#define INDEXTOSTATEIMAGEMASK(i) ((UINT)(i) << 12)
