// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCell, one cell of CGridCtrl, and its state bits. The grid keeps its cells in
// place in their rows (AGridRow); CGridCtrl::CreateCell makes a cell of its own for a caller.
//
// Layout (20 bytes). The grid holds up to millions of fetched cells, nearly all of them plain
// text with the same attributes as the rest of their column, so a cell keeps in place only
//   bytes 0..3    the state bits (low 8 bits: every GVIS_* bit) and the DrawText format
//                 (high 24 bits: every DT_* flag); bits beyond these widths are not kept
//   bytes 4..15   the text (AGridCellText: up to 11 bytes in place)
//   bytes 16..19  the number of its attribute record in the shared table, 0 for none
// The attributes (numeric flag, image, colours, item data, editor kind, value list, own font) live
// in one table shared by every grid of the process. A record there is made the first time a cell
// is given a combination that no other cell has, shared by every cell with the same combination
// (a result view's black text is one record for all its cells) and freed when its last cell
// lets go of it. A cell whose attributes are all at their defaults has no record. A cell without
// its own font uses the grid font description; fonts that cells have of their own are shared
// between cells with the same description (CGridCtrl keeps the pool).
// A cell is used on one thread at a time (the grid's rule); the shared table takes its own lock,
// so cells of different grids may change on different threads.
#pragma once

#include "GridCtrl/AGridCellText.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/WinGdi.h"

#include <cstdint>
#include <memory>

// ---- Cell state bits (also the wanted-state bits of CGridCtrl::GetNextItem) ----
#define GVIS_FOCUSED 0x0001
#define GVIS_SELECTED 0x0002
#define GVIS_DROPHILITED 0x0004
#define GVIS_READONLY 0x0008
#define GVIS_MODIFIED 0x0020

// A colour that stands for the grid's default colour.
#ifndef CLR_DEFAULT
#define CLR_DEFAULT 0xFF000000
#endif

// ---- Editor kinds of a cell (how it is edited in place) ----
#define GVET_EDIT 1     // text edit; any kind other than 2 and 3 edits as text too
#define GVET_LIST 2     // drop-down list offering the value list
#define GVET_CHECKBOX 3 // check box: the text "1" is checked

class AGridCell
{
public:
    AGridCell() = default;
    ~AGridCell();
    AGridCell(const AGridCell&) = delete;
    AGridCell& operator=(const AGridCell&) = delete;
    // Moving hands over the text and the attribute record; the moved-from cell is left empty.
    AGridCell(AGridCell&& other) noexcept;
    AGridCell& operator=(AGridCell&& other) noexcept;

    UINT state : 8 = 0;    // GVIS_* bits
    UINT nFormat : 24 = 0; // DrawText flags of the text (also read by in-place editing)
    AGridCellText szText;

    // ---- Attributes of the shared table: each reads its default while the cell has no record ----
    BOOL GetNumeric() const;
    void SetNumeric(BOOL bNumeric);
    int GetImage() const; // -1: no image
    void SetImage(int nImage);
    COLORREF GetBkColour() const; // CLR_DEFAULT: the grid's default
    void SetBkColour(COLORREF cr);
    COLORREF GetFgColour() const;
    void SetFgColour(COLORREF cr);
    LPARAM GetData() const;
    void SetData(LPARAM lParam);
    int GetEditorKind() const; // GVET_EDIT by default
    void SetEditorKind(int nKind);
    // The choices of a drop-down list cell; an empty array while the cell has none. Valid until
    // the cell's attributes change or the cell goes.
    const CStringArray& GetValueList() const;
    void SetValueList(const CStringArray& values);
    // The cell's own font, shared with other cells (the grid's font pool owns the description);
    // null while the cell uses the grid font description.
    const std::shared_ptr<const LOGFONT>& GetOwnFont() const;
    void SetOwnFont(std::shared_ptr<const LOGFONT> pFont);
    // The colours (those not null), the editor kind and the value list at once, as the four
    // setters one after the other would leave them: one record is found or made for the cell,
    // rather than one for each step (which a grid being filled would make and free cell by cell).
    void SetLook(const COLORREF* pBk, const COLORREF* pFg, int nEditorKind, const CStringArray& values);

    // TRUE while one of the attributes has a value other than its default (the cell then refers
    // to a record of the shared table).
    BOOL HasSideRecord() const { return m_nAttributes != 0; }

    struct Attributes; // a record of the shared table (see the source)

private:
    const Attributes& Record() const;
    // Refers the cell to the record with the attributes it has once change(record) ran on a copy
    // of its own; nField and nValue name the change for the table's memory of recent changes.
    template <typename F> void Change(int nField, std::uint64_t nValue, F change);

    std::uint32_t m_nAttributes = 0; // record number in the shared table; 0: every default
};

static_assert(sizeof(AGridCell) == 20, "a cell takes 20 bytes in its row");
