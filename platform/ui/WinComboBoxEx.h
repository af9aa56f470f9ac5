// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the extended combo box ("ComboBoxEx32", items with images and indentation) with the
// Windows values — styles, messages, notifications and the COMBOBOXEXITEM records. Included from
// CommCtrl.h; used by CComboBoxEx. No Qt.
#pragma once

#include "ui/WinControls.h"

#define WC_COMBOBOXEX "ComboBoxEx32"

#define CBEIF_TEXT 0x00000001
#define CBEIF_IMAGE 0x00000002
#define CBEIF_SELECTEDIMAGE 0x00000004
#define CBEIF_OVERLAY 0x00000008
#define CBEIF_INDENT 0x00000010
#define CBEIF_LPARAM 0x00000020
#define CBEIF_DI_SETITEM 0x10000000

typedef struct tagCOMBOBOXEXITEM
{
    UINT mask;     // CBEIF_
    INT_PTR iItem; // -1: the item shown in the edit part (CBEM_GETITEM/SETITEM), at the end (insert)
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int iOverlay;
    int iIndent; // in steps of 10 pixels
    LPARAM lParam;
} COMBOBOXEXITEM, *PCOMBOBOXEXITEM;
typedef const COMBOBOXEXITEM* PCCOMBOEXITEM;

#define CBES_EX_NOEDITIMAGE 0x00000001
#define CBES_EX_NOEDITIMAGEINDENT 0x00000002
#define CBES_EX_PATHWORDBREAKPROC 0x00000004
#define CBES_EX_NOSIZELIMIT 0x00000008
#define CBES_EX_CASESENSITIVE 0x00000010

#define CBEM_INSERTITEM (WM_USER + 1)
#define CBEM_SETIMAGELIST (WM_USER + 2)
#define CBEM_GETIMAGELIST (WM_USER + 3)
#define CBEM_GETITEM (WM_USER + 4)
#define CBEM_SETITEM (WM_USER + 5)
#define CBEM_DELETEITEM CB_DELETESTRING
#define CBEM_GETCOMBOCONTROL (WM_USER + 6)
#define CBEM_GETEDITCONTROL (WM_USER + 7)
#define CBEM_SETEXSTYLE (WM_USER + 8)
#define CBEM_GETEXTENDEDSTYLE (WM_USER + 9)
#define CBEM_GETEXSTYLE CBEM_GETEXTENDEDSTYLE
#define CBEM_HASEDITCHANGED (WM_USER + 10)
#define CBEM_SETEXTENDEDSTYLE (WM_USER + 14)
// The platform's own: appends wParam items of the COMBOBOXEXITEM array at lParam (their iItem
// unused) as that many CBEM_INSERTITEM at the end would, the list updated once; returns the
// number of items.
#define CBEM_INSERTITEMS (WM_USER + 40)

#define CBEN_GETDISPINFO (CBEN_FIRST - 0)
#define CBEN_INSERTITEM (CBEN_FIRST - 1)
#define CBEN_DELETEITEM (CBEN_FIRST - 2)
#define CBEN_BEGINEDIT (CBEN_FIRST - 4)
#define CBEN_ENDEDIT (CBEN_FIRST - 5)
#define CBEN_DRAGBEGIN (CBEN_FIRST - 8)

typedef struct
{
    NMHDR hdr;
    COMBOBOXEXITEM ceItem;
} NMCOMBOBOXEX, *PNMCOMBOBOXEX;

// NM_SETCURSOR: the mouse is over the box (client coordinates of the box); a non-zero answer
// means the parent set the cursor.
typedef struct tagNMMOUSE
{
    NMHDR hdr;
    DWORD_PTR dwItemSpec;
    DWORD_PTR dwItemData;
    POINT pt;
    LPARAM dwHitInfo;
} NMMOUSE, *LPNMMOUSE;

// CBEN_ENDEDIT: why the edit ended and the text it had.
#define CBENF_KILLFOCUS 1
#define CBENF_RETURN 2
#define CBENF_ESCAPE 3
#define CBENF_DROPDOWN 4
#define CBEMAXSTRLEN 260
typedef struct
{
    NMHDR hdr;
    BOOL fChanged;
    int iNewSelection;
    char szText[CBEMAXSTRLEN];
    int iWhy; // CBENF_
} NMCBEENDEDIT, *PNMCBEENDEDIT;
