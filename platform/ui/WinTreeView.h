// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the tree-view control ("SysTreeView32") with its Windows values — styles, item
// handles and records, messages and notifications. Included from ui/CommCtrl.h; used by
// CTreeCtrl and the program's trees. Texts are UTF-8. No Qt.
#pragma once

#include "ui/WinCustomDraw.h"
#include "ui/WinGdi.h"

#define WC_TREEVIEW "SysTreeView32"

// An item of a tree; only the tree that made it knows what is behind the handle. A handle of a
// deleted item is refused by every message (the call fails) rather than followed.
struct _TREEITEM;
typedef struct _TREEITEM* HTREEITEM;

// Insert positions and the root as parent.
#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)

// ---- Styles ---------------------------------------------------------------------------------------
#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_EDITLABELS 0x0008
#define TVS_DISABLEDRAGDROP 0x0010
#define TVS_SHOWSELALWAYS 0x0020
#define TVS_RTLREADING 0x0040
#define TVS_NOTOOLTIPS 0x0080
#define TVS_CHECKBOXES 0x0100
#define TVS_TRACKSELECT 0x0200
#define TVS_SINGLEEXPAND 0x0400
#define TVS_INFOTIP 0x0800
#define TVS_FULLROWSELECT 0x1000
#define TVS_NOSCROLL 0x2000
#define TVS_NONEVENHEIGHT 0x4000
#define TVS_NOHSCROLL 0x8000

// ---- Item records -----------------------------------------------------------------------------------
#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIF_INTEGRAL 0x0080
#define TVIF_DI_SETITEM 0x1000

#define TVIS_SELECTED 0x0002
#define TVIS_CUT 0x0004
#define TVIS_DROPHILITED 0x0008
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_EXPANDEDONCE 0x0040
#define TVIS_EXPANDPARTIAL 0x0080
#define TVIS_OVERLAYMASK 0x0F00
#define TVIS_STATEIMAGEMASK 0xF000
#define TVIS_USERMASK 0xF000

// INDEXTOOVERLAYMASK (WinGdi.h) and INDEXTOSTATEIMAGEMASK (WinCustomDraw.h) place image numbers
// in the state bits.

typedef struct tagTVITEM
{
    UINT mask; // TVIF_: which of the fields below count
    HTREEITEM hItem;
    UINT state;     // TVIS_
    UINT stateMask; // the TVIS_ bits of state that count
    LPSTR pszText;  // UTF-8; LPSTR_TEXTCALLBACK: asked of the parent (TVN_GETDISPINFO)
    int cchTextMax; // size of pszText in bytes when reading
    int iImage;     // index in the normal image list; I_IMAGECALLBACK: asked of the parent
    int iSelectedImage;
    int cChildren; // 0, 1 (has children), or I_CHILDRENCALLBACK: asked of the parent
    LPARAM lParam;
} TVITEM, *LPTVITEM, TV_ITEM, *LPTV_ITEM, TVITEMA;

typedef struct tagTVINSERTSTRUCT
{
    HTREEITEM hParent;      // TVI_ROOT or NULL: a top-level item
    HTREEITEM hInsertAfter; // an item of hParent, or TVI_FIRST, TVI_LAST, TVI_SORT
    TVITEM item;
} TVINSERTSTRUCT, *LPTVINSERTSTRUCT, TV_INSERTSTRUCT, *LPTV_INSERTSTRUCT;

// One item of a block insert (TVM_INSERTITEMBLOCK): the insert as TVM_INSERTITEM takes it, the
// deferred child the new item gets at once (as TVM_INSERTDEFERREDCHILD; pszText NULL: none), and
// the new item's handle, set by the tree (NULL when the item could not be inserted).
typedef struct tagTVINSERTBLOCKITEM
{
    TVINSERTSTRUCT insert;
    TVITEM deferredChild;
    HTREEITEM hItem;
} TVINSERTBLOCKITEM, *LPTVINSERTBLOCKITEM;

// ---- Messages -----------------------------------------------------------------------------------------
#define TV_FIRST 0x1100
#define TVM_INSERTITEM (TV_FIRST + 0)
#define TVM_DELETEITEM (TV_FIRST + 1)
#define TVM_EXPAND (TV_FIRST + 2)
#define TVM_GETITEMRECT (TV_FIRST + 4)
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_GETINDENT (TV_FIRST + 6)
#define TVM_SETINDENT (TV_FIRST + 7)
#define TVM_GETIMAGELIST (TV_FIRST + 8)
#define TVM_SETIMAGELIST (TV_FIRST + 9)
#define TVM_GETNEXTITEM (TV_FIRST + 10)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVM_GETITEM (TV_FIRST + 12)
#define TVM_SETITEM (TV_FIRST + 13)
#define TVM_EDITLABEL (TV_FIRST + 14)
#define TVM_GETEDITCONTROL (TV_FIRST + 15)
#define TVM_GETVISIBLECOUNT (TV_FIRST + 16)
#define TVM_HITTEST (TV_FIRST + 17)
#define TVM_CREATEDRAGIMAGE (TV_FIRST + 18)
#define TVM_SORTCHILDREN (TV_FIRST + 19)
#define TVM_ENSUREVISIBLE (TV_FIRST + 20)
#define TVM_SORTCHILDRENCB (TV_FIRST + 21)
#define TVM_ENDEDITLABELNOW (TV_FIRST + 22)
#define TVM_SETITEMHEIGHT (TV_FIRST + 27)
#define TVM_GETITEMHEIGHT (TV_FIRST + 28)
#define TVM_SETBKCOLOR (TV_FIRST + 29)
#define TVM_SETTEXTCOLOR (TV_FIRST + 30)
#define TVM_GETBKCOLOR (TV_FIRST + 31)
#define TVM_GETTEXTCOLOR (TV_FIRST + 32)
#define TVM_GETITEMSTATE (TV_FIRST + 39)
#define TVM_SETLINECOLOR (TV_FIRST + 40)
#define TVM_GETLINECOLOR (TV_FIRST + 41)
// The platform's own messages (CTreeCtrl's deferred children): wParam the item; for the insert
// lParam a TVITEM with the child's text and images.
#define TVM_INSERTDEFERREDCHILD (TV_FIRST + 0x70)
#define TVM_MAKEDEFERREDCHILD (TV_FIRST + 0x71)
#define TVM_TAKEDEFERREDCHILD (TV_FIRST + 0x72)
// The platform's block insert (CTreeCtrl::InsertItems): wParam the number of items, lParam their
// TVINSERTBLOCKITEM array; returns the number inserted.
#define TVM_INSERTITEMBLOCK (TV_FIRST + 0x73)

// TVM_EXPAND actions.
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVE_EXPANDPARTIAL 0x4000
#define TVE_COLLAPSERESET 0x8000 // with TVE_COLLAPSE: the children are deleted as well

// TVM_GETNEXTITEM / TVM_SELECTITEM codes.
#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_PREVIOUSVISIBLE 0x0007
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
#define TVGN_LASTVISIBLE 0x000A

// TVM_SETIMAGELIST / TVM_GETIMAGELIST kinds.
#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

// TVM_HITTEST.
#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
#define TVHT_ABOVE 0x0100
#define TVHT_BELOW 0x0200
#define TVHT_TORIGHT 0x0400
#define TVHT_TOLEFT 0x0800

typedef struct tagTVHITTESTINFO
{
    POINT pt;        // client coordinates
    UINT flags;      // TVHT_ (out)
    HTREEITEM hItem; // out; NULL when no item is there
} TVHITTESTINFO, *LPTVHITTESTINFO, TV_HITTESTINFO;

// TVM_SORTCHILDRENCB: lpfnCompare (lParam1, lParam2, lParamSort) of two items' lParam values,
// negative when the first goes first.
typedef int(CALLBACK* PFNTVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
typedef struct tagTVSORTCB
{
    HTREEITEM hParent;
    PFNTVCOMPARE lpfnCompare;
    LPARAM lParam;
} TVSORTCB, *LPTVSORTCB, TV_SORTCB;

// ---- Notifications (WM_NOTIFY to the parent) -------------------------------------------------------
#define TVN_SELCHANGING (TVN_FIRST - 1) // NMTREEVIEW; non-zero answer refuses
#define TVN_SELCHANGED (TVN_FIRST - 2)  // NMTREEVIEW
#define TVN_GETDISPINFO (TVN_FIRST - 3) // NMTVDISPINFO: fill the asked fields
#define TVN_SETDISPINFO (TVN_FIRST - 4)
#define TVN_ITEMEXPANDING (TVN_FIRST - 5) // NMTREEVIEW; non-zero answer refuses
#define TVN_ITEMEXPANDED (TVN_FIRST - 6)  // NMTREEVIEW
#define TVN_BEGINDRAG (TVN_FIRST - 7)     // NMTREEVIEW with ptDrag
#define TVN_BEGINRDRAG (TVN_FIRST - 8)
#define TVN_DELETEITEM (TVN_FIRST - 9)      // NMTREEVIEW, itemOld is the item going
#define TVN_BEGINLABELEDIT (TVN_FIRST - 10) // NMTVDISPINFO; non-zero answer refuses
#define TVN_ENDLABELEDIT (TVN_FIRST - 11)   // NMTVDISPINFO; pszText NULL: cancelled; TRUE keeps it
#define TVN_KEYDOWN (TVN_FIRST - 12)        // NMTVKEYDOWN
#define TVN_SINGLEEXPAND (TVN_FIRST - 15)

// The action of a selection or expansion change.
#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002

typedef struct tagNMTREEVIEW
{
    NMHDR hdr;
    UINT action; // TVC_ for selections, TVE_ for expansions
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag; // client coordinates of the mouse for TVN_BEGINDRAG/BEGINRDRAG
} NMTREEVIEW, *LPNMTREEVIEW, NM_TREEVIEW, *LPNM_TREEVIEW;

typedef struct tagTVDISPINFO
{
    NMHDR hdr;
    TVITEM item;
} NMTVDISPINFO, *LPNMTVDISPINFO, TV_DISPINFO;

#pragma pack(push, 1)
typedef struct tagTVKEYDOWN
{
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
} NMTVKEYDOWN, *LPNMTVKEYDOWN, TV_KEYDOWN;
#pragma pack(pop)

typedef struct tagNMTVCUSTOMDRAW
{
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;   // the item's text colour; the parent may change it at CDDS_ITEMPREPAINT
    COLORREF clrTextBk; // the item's text background
    int iLevel;         // depth of the item, 0 for top-level items
} NMTVCUSTOMDRAW, *LPNMTVCUSTOMDRAW;
