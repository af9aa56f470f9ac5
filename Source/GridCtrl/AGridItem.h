// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridItem, the record through which CGridCtrl::GetItem and SetItem copy cell data,
// and its mask bits. It belongs to its caller and holds copies only. Fields other than the text
// and the value list are the caller's to set (they start at zero here, the editor kind at a plain
// text edit, so that an item built from scratch does not give every cell a side record).
#pragma once

#include "GridCtrl/AGridCell.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/WinGdi.h"

// ---- Mask bits: the fields GetItem and SetItem copy ----
#define GVIF_TEXT 0x0001
#define GVIF_IMAGE 0x0002
#define GVIF_PARAM 0x0004
#define GVIF_STATE 0x0008
#define GVIF_BKCLR 0x0010
#define GVIF_FGCLR 0x0020
#define GVIF_FORMAT 0x0040
#define GVIF_FONT 0x0080
#define GVIF_NUMERIC 0x0100 // SetItem only: sets the numeric flag (it cannot be cleared this way)

// The editor kind and the value list have no mask bit: SetItem always writes them and GetItem
// always returns them, together with the numeric flag.
class AGridItem
{
public:
    AGridItem() = default;

    int row{};
    int col{};
    UINT mask{};
    UINT state{};
    UINT nFormat{};
    CString szText;
    BOOL bNumeric{};
    int iImage{};
    COLORREF crBkClr{};
    COLORREF crFgClr{};
    LPARAM lParam{};
    LOGFONT lfFont{};
    int nEditorKind = GVET_EDIT; // SetItem always writes it: a plain text cell by default
    CStringArray valueList;
};
