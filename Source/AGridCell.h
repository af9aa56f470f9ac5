// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: AGridCell, one cell of CGridCtrl, and its state bits. A cell is a heap object owned
// by its row (AGridRow), made by CGridCtrl::CreateCell and deleted only by the grid.
//
// Layout. The grid holds up to millions of fetched cells, nearly all of them plain text, so a
// cell keeps only what every cell needs in place: the state bits, the DrawText format and the
// text (CString keeps short texts without a heap block). Everything else (numeric flag, image,
// colours, font, item data, editor kind, value list) lives in a side record that is made the
// first time one of these fields is given a value other than its default, and stays until the
// cell goes. A cell without its own font uses the grid font description; fonts that cells have
// of their own are shared between cells with the same description (CGridCtrl keeps the pool).
// A result view gives every cell black text: that colour alone shares one read-only side record
// instead of making one per cell. Cells come from a pool of large blocks (no allocator header
// per cell); a freed cell's place is reused by the next cell made.
// User-interface thread only, like the grid.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"
#include "ui/WinGdi.h"

#include <cstddef>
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
    AGridCell();
    ~AGridCell();
    AGridCell(const AGridCell&) = delete;
    static void* operator new(std::size_t nSize);
    static void operator delete(void* p, std::size_t nSize) noexcept;
    AGridCell& operator=(const AGridCell&) = delete;

    UINT state = 0;   // GVIS_* bits
    UINT nFormat = 0; // DrawText flags of the text (also read by in-place editing)
    CString szText;

    // ---- Fields of the side record: each reads its default while the cell has none ----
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
    // The choices of a drop-down list cell; an empty array while the cell has none.
    const CStringArray& GetValueList() const;
    void SetValueList(const CStringArray& values);
    // The cell's own font, shared with other cells (the grid's font pool owns the description);
    // null while the cell uses the grid font description.
    const std::shared_ptr<const LOGFONT>& GetOwnFont() const;
    void SetOwnFont(std::shared_ptr<const LOGFONT> pFont);

    // TRUE once one of the side fields has been given a value of its own.
    BOOL HasSideRecord() const { return m_pSide != nullptr; }

    struct Side; // the side record's fields (see the source)

private:
    Side& MakeSide();
    BOOL OwnsSide() const;

    Side* m_pSide = nullptr; // owned unless it is the shared black-text record
};
