// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AControlBindingColumn, one column of a list control that a form binds
// to its dialog controller (AControlBinding::AddColumn copies it): header, width, alignment and
// what a new row's cell shows (text, image, a choice of values or a progress bar). No window.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"

class ADialogController;
class AControlBinding;

// Cell kinds of a bound list column.
enum AControlBindingCellKind : int
{
    DCI_COLUMN_UNKNOWN = 0,  // invalid: AddListRow refuses it
    DCI_COLUMN_TEXT = 1,     // shows defaultText
    DCI_COLUMN_IMAGE = 2,    // shows image
    DCI_COLUMN_CHOICE = 3,   // drop-down choice over valueList
    DCI_COLUMN_PROGRESS = 4, // progress bar at cellData percent
};

class AControlBindingColumn
{
public:
    AControlBindingColumn();
    ~AControlBindingColumn();

    // Empty texts, width 0, cell kind 0, image -1, style 0, no cell data, no values.
    void Reset();
    // Copies all nine fields of the source.
    void CopyFrom(const AControlBindingColumn& source);

    void SetTitle(CString* pTitle) { title = pTitle ? *pTitle : CString(); }
    void SetWidth(int nWidth) { width = nWidth; }
    void SetCellKind(int nKind) { cellKind = nKind; }
    void SetImage(int nImage) { image = nImage; }
    void SetDefaultText(CString* pText) { defaultText = pText ? *pText : CString(); }
    void SetStyle(int nStyle) { style = nStyle; }
    void SetCellData(void* pData) { cellData = pData; }
    void SetToolTip(const char* pszText) { toolTip = pszText ? pszText : ""; }
    void SetToolTip(const CString& text) { toolTip = text; }
    const CString& GetTitle() const { return title; }
    int GetWidth() const { return width; }
    int GetCellKind() const { return cellKind; }
    int GetImage() const { return image; }
    const CString& GetDefaultText() const { return defaultText; }
    int GetStyle() const { return style; }
    void* GetCellData() const { return cellData; }
    const CString& GetToolTip() const { return toolTip; }
    CStringArray* GetValueList() { return &valueList; }
    void AddValue(const char* pszValue) { valueList.Add(pszValue ? pszValue : ""); }

    // Width = what is left of the bound list control's window: W - S - n - 1, with W the window
    // width of the binding's control in the controller's form, S the widths of the columns the
    // binding holds and n their number; nMinimum when S exceeds W or there is no window.
    void FitToWidth(ADialogController* pController, AControlBinding* pBinding, int nMinimum);

    CString title;            // header text
    int width = 0;            // header width in pixels
    int cellKind = 0;         // AControlBindingCellKind
    int image = -1;           // image of DCI_COLUMN_IMAGE cells (small image list of the control)
    CString defaultText;      // text of a new DCI_COLUMN_TEXT cell
    int style = 0;            // LVCFMT_LEFT 0, LVCFMT_RIGHT 1, LVCFMT_CENTER 2
    void* cellData = nullptr; // DCI_COLUMN_PROGRESS: the percent (0..100) as a pointer-sized value
    CString toolTip;          // when not empty: tool tip of this column's cell in every new row
    CStringArray valueList;   // choices of DCI_COLUMN_CHOICE cells
};
