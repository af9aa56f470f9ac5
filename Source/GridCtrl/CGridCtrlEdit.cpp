// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CGridCtrl's editing in place: starting the editor of a cell's kind, storing what
// it returns and going on in the next cell after Tab or a navigation key (see CGridCtrl.h).
#include "GridCtrl/CGridCtrl.h"

#include "GridCtrl/InPlaceCheckBox.h"
#include "GridCtrl/InPlaceEdit.h"
#include "GridCtrl/InPlaceList.h"

#include "ui/WinControls.h"
#include "ui/WinUser.h"

void CGridCtrl::EditCell(int nRow, int nCol, UINT nChar)
{
    EnsureVisible(nRow, nCol);
    const AGridCellId cell(nRow, nCol);
    if (!IsValid(cell) || !IsCellEditable(nRow, nCol) || !IsCellVisible(nRow, nCol))
        return;
    CRect rect;
    if (!GetCellRect(cell, &rect))
        return;

    SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT);

    AGridItem item;
    item.mask = GVIF_TEXT | GVIF_FORMAT;
    item.row = nRow;
    item.col = nCol;
    if (!GetItem(&item))
        return;

    DWORD dwStyle = ES_LEFT;
    if ((item.nFormat & DT_RIGHT) != 0)
        dwStyle = ES_RIGHT;
    else if ((item.nFormat & DT_CENTER) != 0)
        dwStyle = ES_CENTER;

    switch (item.nEditorKind)
    {
    case GVET_LIST:
        CreateInPlaceList(&rect, CBS_DROPDOWNLIST, IDC_INPLACE_CONTROL, nRow, nCol, item.valueList,
                          item.szText, nChar);
        break;
    case GVET_CHECKBOX:
        CreateInPlaceCheckBox(&rect, dwStyle, IDC_INPLACE_CONTROL, nRow, nCol, item.szText, nChar);
        break;
    default:
        CreateInPlaceEdit(&rect, dwStyle, IDC_INPLACE_CONTROL, nRow, nCol, item.szText, nChar);
        break;
    }
}

namespace
{
// An editor that got no window sends nothing and is dropped; one with a window owns itself.
template <class Editor> void KeepOrDrop(Editor* pEditor)
{
    if (pEditor->GetSafeHwnd() == nullptr)
        delete pEditor;
}
} // namespace

void CGridCtrl::CreateInPlaceEdit(CRect* pRect, DWORD dwStyle, UINT nID, int nRow, int nCol, LPCTSTR szText,
                                  UINT nChar)
{
    KeepOrDrop(new InPlaceEdit(this, *pRect, dwStyle, nID, nRow, nCol, szText, nChar));
}

void CGridCtrl::CreateInPlaceList(CRect* pRect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                  const CStringArray& Items, LPCTSTR szText, UINT nChar)
{
    KeepOrDrop(new InPlaceList(this, *pRect, dwStyle, nID, nRow, nCol, Items, szText, nChar));
}

void CGridCtrl::CreateInPlaceCheckBox(CRect* pRect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                                      LPCTSTR szText, UINT nChar)
{
    KeepOrDrop(new InPlaceCheckBox(this, *pRect, dwStyle, nID, nRow, nCol, szText, nChar));
}

void CGridCtrl::OnInPlaceListDropDown(InPlaceList*, int, int) {}
void CGridCtrl::OnInPlaceListSelChange(InPlaceList*, int, int) {}
void CGridCtrl::OnInPlaceListSpare(InPlaceList*, int, int) {}

void CGridCtrl::EndEditCell(int nRow, int nCol, CString str)
{
    if (nRow < 0 || nRow >= m_nRows || nCol < 0 || nCol >= m_nCols)
    {
        m_bEditRefused = TRUE;
        return;
    }
    if (str != GetItemText(nRow, nCol))
    {
        SetModified(TRUE, nRow, nCol);
        SetItemText(nRow, nCol, str);
    }
}

void CGridCtrl::OnEndInPlaceEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (GetSafeHwnd() == nullptr)
        return;
    const auto* pDispInfo = reinterpret_cast<const AGridDispInfo*>(pNMHDR);
    const AGridItem& item = pDispInfo->item;
    EndEditCell(item.row, item.col, item.szText);
    if (m_bEditRefused)
    {
        m_bEditRefused = FALSE;
        return;
    }
    CRect rect;
    if (m_bAllowDraw && IsCellVisible(item.row, item.col) && GetCellRect(item.row, item.col, &rect))
        InvalidateRect(&rect, TRUE);
    SendMessageToParent(item.row, item.col, GVN_ENDLABELEDIT);

    const UINT nKey = static_cast<UINT>(item.lParam);
    if (nKey == VK_TAB || (nKey >= VK_PRIOR && nKey <= VK_DOWN))
    {
        OnKeyDown(nKey, 0, 0);
        EditCell(m_idCurrentCell.row, m_idCurrentCell.col, nKey);
    }
}
