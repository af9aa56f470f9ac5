// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the header control ("SysHeader32") with the Windows values — styles, messages,
// notifications and the HDITEM, HDLAYOUT, HDHITTESTINFO and NMHEADER records. Included from
// CommCtrl.h; used by CHeaderCtrl, the list view and the program. No Qt.
#pragma once

#include "ui/WinCustomDraw.h"

#define WC_HEADER "SysHeader32"

// Owner-drawn header items come to the parent's WM_DRAWITEM with this control type.
#define ODT_HEADER 100

// ---- Styles ------------------------------------------------------------------------------------------
#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002 // items are buttons: a click gives HDN_ITEMCLICK
#define HDS_HOTTRACK 0x0004
#define HDS_HIDDEN 0x0008
#define HDS_DRAGDROP 0x0040 // items can be dragged into another order
#define HDS_FULLDRAG 0x0080 // widths change while the divider is dragged
#define HDS_FILTERBAR 0x0100
#define HDS_FLAT 0x0200

// ---- Items -------------------------------------------------------------------------------------------
#define HDI_WIDTH 0x0001
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_BITMAP 0x0010
#define HDI_IMAGE 0x0020
#define HDI_DI_SETITEM 0x0040
#define HDI_ORDER 0x0080

#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_RTLREADING 0x0004
#define HDF_SORTDOWN 0x0200
#define HDF_SORTUP 0x0400
#define HDF_IMAGE 0x0800
#define HDF_BITMAP_ON_RIGHT 0x1000
#define HDF_BITMAP 0x2000
#define HDF_STRING 0x4000
#define HDF_OWNERDRAW 0x8000

typedef struct _HD_ITEM
{
    UINT mask; // HDI_
    int cxy;   // width
    LPSTR pszText;
    HBITMAP hbm;
    int cchTextMax; // GetItem: size of pszText
    int fmt;        // HDF_
    LPARAM lParam;
    int iImage; // index in the header's image list
    int iOrder; // position from the left
    UINT type;
    void* pvFilter;
} HDITEM, *LPHDITEM;
typedef HDITEM HD_ITEM;

// HDM_LAYOUT: prc is the rectangle the header is to sit at the top of; on return it has lost
// the header's height and pwpos holds the header's position and size.
typedef struct _HD_LAYOUT
{
    RECT* prc;
    WINDOWPOS* pwpos;
} HDLAYOUT, *LPHDLAYOUT;
typedef HDLAYOUT HD_LAYOUT;

#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
#define HHT_ONDIVOPEN 0x0008
#define HHT_ABOVE 0x0100
#define HHT_BELOW 0x0200
#define HHT_TORIGHT 0x0400
#define HHT_TOLEFT 0x0800

typedef struct _HD_HITTESTINFO
{
    POINT pt;
    UINT flags; // HHT_
    int iItem;
} HDHITTESTINFO, *LPHDHITTESTINFO;
typedef HDHITTESTINFO HD_HITTESTINFO;

// ---- Messages ----------------------------------------------------------------------------------------
#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_INSERTITEM (HDM_FIRST + 1)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_GETITEM (HDM_FIRST + 3)
#define HDM_SETITEM (HDM_FIRST + 4)
#define HDM_LAYOUT (HDM_FIRST + 5)
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)
#define HDM_CREATEDRAGIMAGE (HDM_FIRST + 16)
#define HDM_GETORDERARRAY (HDM_FIRST + 17)
#define HDM_SETORDERARRAY (HDM_FIRST + 18)
#define HDM_SETHOTDIVIDER (HDM_FIRST + 19)
#define HDM_SETBITMAPMARGIN (HDM_FIRST + 20)
#define HDM_GETBITMAPMARGIN (HDM_FIRST + 21)

// ---- Notifications -------------------------------------------------------------------------------
#define HDN_ITEMCHANGING (HDN_FIRST - 0) // non-zero answer refuses the change
#define HDN_ITEMCHANGED (HDN_FIRST - 1)
#define HDN_ITEMCLICK (HDN_FIRST - 2)
#define HDN_ITEMDBLCLICK (HDN_FIRST - 3)
#define HDN_DIVIDERDBLCLICK (HDN_FIRST - 5)
#define HDN_BEGINTRACK (HDN_FIRST - 6) // non-zero answer: no tracking
#define HDN_ENDTRACK (HDN_FIRST - 7)
#define HDN_TRACK (HDN_FIRST - 8)
#define HDN_GETDISPINFO (HDN_FIRST - 9)
#define HDN_BEGINDRAG (HDN_FIRST - 10) // non-zero answer: the parent drags by itself
#define HDN_ENDDRAG (HDN_FIRST - 11)   // non-zero answer: the order stays as it was
#define HDN_FILTERCHANGE (HDN_FIRST - 12)
#define HDN_FILTERBTNCLICK (HDN_FIRST - 13)

typedef struct tagNMHEADER
{
    NMHDR hdr;
    int iItem;
    int iButton; // 0 left, 1 right, 2 middle
    HDITEM* pitem;
} NMHEADER, *LPNMHEADER;
typedef NMHEADER HD_NOTIFY;
