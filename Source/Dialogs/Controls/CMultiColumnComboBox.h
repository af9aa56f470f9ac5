// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CMultiColumnComboBox, an owner-drawn combo box (CBS_OWNERDRAWFIXED |
// CBS_HASSTRINGS, maybe sorted) whose rows hold several text columns. The list shows them side by
// side with grid lines under a header; the combo box's item strings are the key column's texts and
// the edit field (CColumnComboEdit) shows the display column, translating between the two.
//
// Invariant: every column list holds as many texts as the combo box holds items, text i belonging
// to item i. Calls taking one argument per column take exactly the column count (at least 2).
#pragma once

#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/CColumnComboEdit.h"

#include "ui/CHeaderCtrl.h"
#include "ui/CPen.h"

#include <vector>

class CMultiColumnComboBox : public AComboBox
{
public:
    CMultiColumnComboBox();
    ~CMultiColumnComboBox() override;

    // Once the control has a window: nColumns columns (at least 2), the key column (the item
    // strings) and the display column (the edit field). A drop-down style gives every column the
    // dropped width - 4; the edit is subclassed; the item height becomes a blank's height - 1.
    void InitColumns(UINT nColumns, UINT nKeyColumn, UINT nDisplayColumn);
    // One width per column (0 hides it); a simple combo box takes the total width, a drop-down
    // one its dropped width.
    void SetColumnWidths(UINT nWidth0, ...);
    // One alignment per column: 0 left, 1 centre, 2 right.
    void SetColumnAlignments(int nAlign0, ...);
    // One heading per column (LPCTSTR); after the widths, once.
    void SetColumnHeadings(LPCTSTR lpszHeading0, ...);
    // Adds a row (one LPCTSTR per column); returns its combo box index.
    int AddRow(LPCTSTR lpszText0, ...);
    // Replaces the texts of row nRow (one LPCTSTR per column); the item string stays. Returns 1.
    int SetRowText(int nRow, LPCTSTR lpszText0, ...);
    void DeleteRow(int nRow);
    void ResetContent();
    // The text of nColumn in the selected row; null when nothing is selected or no such column.
    virtual LPCTSTR GetSelectedColumnText(UINT nColumn);

    // The text of a cell; null outside the lists.
    LPCTSTR GetCellText(int nRow, UINT nColumn) const;
    // The text the selection field draws for a row: the key column's, or the display column's
    // when the key column is hidden.
    LPCTSTR GetSelectionFieldText(int nRow) const;
    int GetItemHeightValue() const { return m_nItemHeight; }
    int GetTotalWidth() const { return m_nTotalWidth; }
    CHeaderCtrl& GetHeader() { return m_header; }
    CColumnComboEdit& GetEdit() { return m_edit; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    afx_msg void OnCloseUp();
    afx_msg LRESULT OnKeyToDisplay(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDisplayToKey(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Stores one text per column of a row from the variable arguments after the first text.
    void SetRowTexts(int nRow, LPCTSTR lpszText0, va_list args, bool bInsert);
    // Keeps a dropped list on the screen and shows the header above it.
    void PlaceDroppedList();
    void DrawListRow(CDC* pDC, const CRect& rcItem, int nRow, bool bHighlighted);
    UINT DrawFormat(UINT nColumn) const;

    CColumnComboEdit m_edit;
    UINT m_nColumnCount = 0;
    UINT m_nKeyColumn = 0;
    UINT m_nDisplayColumn = 0;
    int m_nItemHeight = 12;
    CPen m_penGrid;                           // COLOR_BTNSHADOW, 1 pixel
    std::vector<UINT> m_widths;               // 0 hides the column
    std::vector<int> m_alignments;            // 0 left, 1 centre, 2 right
    std::vector<std::vector<CString>> m_rows; // one list per column, in item order
    CHeaderCtrl m_header;
    int m_nTotalWidth = 0; // visible columns with separators and the scroll bar
    int m_nComboStyle = 0; // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
};
