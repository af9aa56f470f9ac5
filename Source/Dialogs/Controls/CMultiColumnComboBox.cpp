// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CMultiColumnComboBox, the combo box with several columns, a header and a
// translating edit field.
#include "Dialogs/Controls/CMultiColumnComboBox.h"

#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WinHeader.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace
{
// Header format bits for an alignment: 1 centre, 2 right, anything else left.
int HeaderAlignment(int nAlign)
{
    return nAlign == 1 ? HDF_CENTER : (nAlign == 2 ? HDF_RIGHT : HDF_LEFT);
}
} // namespace

BEGIN_MESSAGE_MAP(CMultiColumnComboBox, AComboBox)
ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseUp)
ON_MESSAGE(WM_MCC_KEY_TO_DISPLAY, OnKeyToDisplay)
ON_MESSAGE(WM_MCC_DISPLAY_TO_KEY, OnDisplayToKey)
END_MESSAGE_MAP()

CMultiColumnComboBox::CMultiColumnComboBox()
{
    m_penGrid.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
}

CMultiColumnComboBox::~CMultiColumnComboBox() = default;

// Must run before the other column methods and before rows are added, on an existing window: it
// sizes the lists for each column and drops stored texts without touching the combo's items.
void CMultiColumnComboBox::InitColumns(UINT nColumns, UINT nKeyColumn, UINT nDisplayColumn)
{
    ASSERT(nColumns >= 2 && nKeyColumn < nColumns && nDisplayColumn < nColumns);
    m_nColumnCount = nColumns;
    m_nKeyColumn = nKeyColumn;
    m_nDisplayColumn = nDisplayColumn;
    m_widths.assign(nColumns, 0);
    m_alignments.assign(nColumns, 0);
    m_rows.assign(nColumns, {});
    // The low two bits of the style hold the combo type.
    m_nComboStyle = static_cast<int>(GetStyle() & 3);

    if (m_nComboStyle == CBS_DROPDOWN || m_nComboStyle == CBS_DROPDOWNLIST)
    {
        const int nWidth = GetDroppedWidth() - 4;
        int nDropped = 6;
        for (UINT i = 0; i < nColumns; ++i)
        {
            // Until SetColumnWidths is called each column is as wide as the dropped list less 4. A
            // dropped width of 104 with three columns gives 100 each and a new dropped width of 6
            // + 3 * 101 = 309.
            m_widths[i] = static_cast<UINT>(std::max(nWidth, 0));
            nDropped += static_cast<int>(m_widths[i]) + 1;
        }
        SetDroppedWidth(static_cast<UINT>(nDropped));
    }
    // Only these two types have an edit child to subclass; a drop-down list has none.
    if (m_nComboStyle == CBS_DROPDOWN || m_nComboStyle == CBS_SIMPLE)
    {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        if (GetComboBoxInfo(&info) && info.hwndItem != nullptr && m_edit.SubclassWindow(info.hwndItem))
            m_edit.ModifyStyle(0, ES_AUTOHSCROLL);
    }
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetFont());
    // Measured in the control's own font, so that font must be set before. MeasureItem reports the
    // same height for the rows.
    m_nItemHeight = dc.GetTextExtent(" ", 1).cy - 1;
    dc.SelectObject(pOld);
    // Index -1 stands for the selection field, not a row.
    SetItemHeight(-1, static_cast<UINT>(m_nItemHeight));
}

// Expects exactly one UINT for each column, since the count comes from InitColumns and not from
// the arguments. A width of 0 hides a column. Widths 50, 0 and 80 with a 17 pixel scroll bar total
// 17 + 6 + 51 + 81 = 155.
void CMultiColumnComboBox::SetColumnWidths(UINT nWidth0, ...)
{
    ASSERT(m_nColumnCount >= 2);
    va_list args;
    va_start(args, nWidth0);
    m_nTotalWidth = ::GetSystemMetrics(SM_CXVSCROLL) + 6;
    for (UINT i = 0; i < m_nColumnCount; ++i)
    {
        m_widths[i] = i == 0 ? nWidth0 : va_arg(args, UINT);
        if (m_widths[i] != 0)
            m_nTotalWidth += static_cast<int>(m_widths[i]) + 1;
    }
    va_end(args);
    // A simple combo shows its list all the time, so the window itself takes the width; for the
    // others only the dropped list does.
    if (m_nComboStyle == CBS_SIMPLE)
    {
        CRect rect;
        GetWindowRect(&rect);
        SetWindowPos(nullptr, 0, 0, m_nTotalWidth, rect.Height(), SWP_NOZORDER | SWP_NOMOVE);
    }
    else
        SetDroppedWidth(static_cast<UINT>(m_nTotalWidth));
}

// Takes one int for each column. It may run before or after SetColumnHeadings, which reads the
// stored values when it creates the header; an existing header is updated here.
void CMultiColumnComboBox::SetColumnAlignments(int nAlign0, ...)
{
    ASSERT(m_nColumnCount >= 2);
    va_list args;
    va_start(args, nAlign0);
    for (UINT i = 0; i < m_nColumnCount; ++i)
        m_alignments[i] = i == 0 ? nAlign0 : va_arg(args, int);
    va_end(args);
    if (m_header.GetSafeHwnd() == nullptr)
        return;
    for (UINT i = 0; i < m_nColumnCount; ++i)
    {
        HDITEM item = {};
        item.mask = HDI_FORMAT;
        // Reads the format first so that only the alignment bits change and the flag that shows
        // the text remains.
        m_header.GetItem(static_cast<int>(i), &item);
        item.fmt = (item.fmt & ~HDF_JUSTIFYMASK) | HeaderAlignment(m_alignments[i]);
        m_header.SetItem(static_cast<int>(i), &item);
    }
}

// Call once, after SetColumnWidths, because the header items and the total width are taken from
// it.
void CMultiColumnComboBox::SetColumnHeadings(LPCTSTR lpszHeading0, ...)
{
    ASSERT(m_nColumnCount >= 2 && m_header.GetSafeHwnd() == nullptr && m_nTotalWidth > 0);
    if (m_nColumnCount < 2 || m_header.GetSafeHwnd() != nullptr)
        return;
    const bool bSimple = m_nComboStyle == CBS_SIMPLE;
    // For a dropping combo the header is a popup of its own, as it has to appear outside the
    // combo's window; for a simple one it is a child.
    CWnd* pParent = bSimple ? static_cast<CWnd*>(this) : CWnd::GetDesktopWindow();
    m_header.Create(WS_VISIBLE | WS_DISABLED | WS_BORDER | HDS_BUTTONS | (bSimple ? WS_CHILD : WS_POPUP),
                    CRect(0, 0, 0, 0), pParent, 0);

    va_list args;
    va_start(args, lpszHeading0);
    bool bFirstVisible = true;
    for (UINT i = 0; i < m_nColumnCount; ++i)
    {
        LPCTSTR lpszHeading = i == 0 ? lpszHeading0 : va_arg(args, LPCTSTR);
        int nWidth = 0;
        if (m_widths[i] != 0)
        {
            // The extra pixel matches the grid line before each later column, and the first
            // visible one also covers the left margin. Widths 50, 0 and 80 give 54, 0 and 81 in a
            // dropping combo. Hidden columns keep an item of width 0, so header and column indexes
            // agree.
            nWidth = static_cast<int>(m_widths[i]) + (bFirstVisible ? 4 + (bSimple ? 1 : 0) : 1);
            bFirstVisible = false;
        }
        HDITEM item = {};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = const_cast<LPTSTR>(lpszHeading ? lpszHeading : "");
        item.cxy = nWidth;
        item.fmt = HDF_STRING | HeaderAlignment(m_alignments[i]);
        m_header.InsertItem(static_cast<int>(i), &item);
    }
    va_end(args);

    CRect rcCombo;
    GetWindowRect(&rcCombo);
    CRect rcLayout(rcCombo.left, 0, rcCombo.left + m_nTotalWidth, 1000);
    WINDOWPOS pos = {};
    HDLAYOUT layout = {&rcLayout, &pos};
    // The header works out its own height and position within the given rectangle and returns them
    // in pos; nothing moves until SetWindowPos.
    m_header.Layout(&layout);
    if (!bSimple)
    {
        // Stays hidden until PlaceDroppedList shows it beside the open list.
        m_header.SetWindowPos(&CWnd::wndBottom, pos.x, pos.y, pos.cx, pos.cy, SWP_HIDEWINDOW);
        return;
    }
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(&info) || info.hwndList == nullptr)
        return;
    CWnd* pList = CWnd::FromHandle(info.hwndList);
    CRect rcList;
    pList->GetWindowRect(&rcList);
    ScreenToClient(&rcList);
    m_header.SetWindowPos(&CWnd::wndBottom, rcList.left, rcList.top, pos.cx, pos.cy, 0);
    // Moves the list down by 18 to make room for the header placed where it began.
    pList->SetWindowPos(nullptr, rcList.left, rcList.top + 18, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Uses up the caller's args, so the caller needs a fresh va_start for each call. It does not check
// nRow; AddRow and SetRowText do that before. A null text is stored as an empty one.
void CMultiColumnComboBox::SetRowTexts(int nRow, LPCTSTR lpszText0, va_list args, bool bInsert)
{
    for (UINT i = 0; i < m_nColumnCount; ++i)
    {
        LPCTSTR lpszText = i == 0 ? lpszText0 : va_arg(args, LPCTSTR);
        std::vector<CString>& column = m_rows[i];
        const CString strText = lpszText ? lpszText : "";
        if (bInsert)
            column.insert(column.begin() + nRow, strText);
        else
            column[static_cast<size_t>(nRow)] = strText;
    }
}

// Takes one text for each column and returns the row's index, or the negative error from
// AddString.
int CMultiColumnComboBox::AddRow(LPCTSTR lpszText0, ...)
{
    ASSERT(m_nColumnCount >= 2);
    // The item string is the key column's text: walk the arguments once to find it.
    va_list args;
    va_start(args, lpszText0);
    CString strKey;
    for (UINT i = 0; i < m_nColumnCount; ++i)
    {
        LPCTSTR lpszText = i == 0 ? lpszText0 : va_arg(args, LPCTSTR);
        if (i == m_nKeyColumn)
            strKey = lpszText ? lpszText : "";
    }
    va_end(args);

    // The combo chooses the index, which may lie in the middle if it sorts. With keys A and C
    // present, adding B gives 1, and the texts of every column go in at 1 too.
    const int nRow = AddString(strKey);
    // A failed add leaves the lists as they were, so they stay in step with the items.
    if (nRow < 0 || m_rows.empty() || static_cast<size_t>(nRow) > m_rows[0].size())
        return nRow;
    // The first walk used up the list, so it is started again.
    va_start(args, lpszText0);
    SetRowTexts(nRow, lpszText0, args, true);
    va_end(args);
    return nRow;
}

// Replaces the stored texts of an existing row; the combo's own item string is not touched.
// Returns 1 for a row out of range as well.
int CMultiColumnComboBox::SetRowText(int nRow, LPCTSTR lpszText0, ...)
{
    ASSERT(m_nColumnCount >= 2);
    if (nRow < 0 || m_rows.empty() || static_cast<size_t>(nRow) >= m_rows[0].size())
        return 1;
    va_list args;
    va_start(args, lpszText0);
    SetRowTexts(nRow, lpszText0, args, false);
    va_end(args);
    return 1;
}

void CMultiColumnComboBox::DeleteRow(int nRow)
{
    ASSERT(!m_rows.empty() && nRow >= 0 && static_cast<size_t>(nRow) < m_rows[0].size());
    // ASSERT checks only in debug builds; this keeps a bad index from reaching the erase in the
    // others.
    if (m_rows.empty() || nRow < 0 || static_cast<size_t>(nRow) >= m_rows[0].size())
        return;
    DeleteString(static_cast<UINT>(nRow));
    // Item and texts go together, since a row is found by the same index in both.
    for (std::vector<CString>& column : m_rows)
        column.erase(column.begin() + nRow);
}

void CMultiColumnComboBox::ResetContent()
{
    AComboBox::ResetContent();
    // Empties the columns but keeps their number, widths and alignments, so rows can be added
    // again at once.
    for (std::vector<CString>& column : m_rows)
        column.clear();
}

// Returns a pointer into the stored text, or null for a row or column out of range. It holds only
// until that row is changed or removed, or rows move.
LPCTSTR CMultiColumnComboBox::GetCellText(int nRow, UINT nColumn) const
{
    if (nColumn >= m_nColumnCount || nRow < 0 || static_cast<size_t>(nRow) >= m_rows[nColumn].size())
        return nullptr;
    return m_rows[nColumn][static_cast<size_t>(nRow)];
}

LPCTSTR CMultiColumnComboBox::GetSelectedColumnText(UINT nColumn)
{
    const int nRow = GetCurSel();
    if (nRow < 0 || nColumn >= m_nColumnCount)
        return nullptr;
    return GetCellText(nRow, nColumn);
}

// The closed combo shows the key column, unless its width is 0; then it shows the display column.
// DrawItem makes the same choice.
LPCTSTR CMultiColumnComboBox::GetSelectionFieldText(int nRow) const
{
    if (m_nColumnCount == 0)
        return nullptr;
    return GetCellText(nRow, m_widths[m_nKeyColumn] != 0 ? m_nKeyColumn : m_nDisplayColumn);
}

UINT CMultiColumnComboBox::DrawFormat(UINT nColumn) const
{
    const int nAlign = m_alignments[nColumn];
    return (nAlign == 1 ? DT_CENTER : (nAlign == 2 ? DT_RIGHT : DT_LEFT)) | DT_SINGLELINE | DT_NOPREFIX |
           DT_VCENTER;
}

void CMultiColumnComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_nItemHeight);
}

// Serves both the closed field and the list rows: the field shows one column, a row shows all
// visible ones.
void CMultiColumnComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect rcItem(lpDrawItemStruct->rcItem);
    // The selection field draws on the combo box's own DC, the list rows on the list's.
    const bool bSelectionField = ::WindowFromDC(lpDrawItemStruct->hDC) == GetSafeHwnd();
    const bool bHighlighted =
        (lpDrawItemStruct->itemAction & ODA_FOCUS) != 0 || (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;

    COLORREF crText = ::GetSysColor(bHighlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    COLORREF crBack = ::GetSysColor(bHighlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    // A disabled combo overrides the highlight colours chosen above.
    if (!IsWindowEnabled())
    {
        crText = ::GetSysColor(COLOR_WINDOWTEXT);
        crBack = ::GetSysColor(COLOR_BTNFACE);
    }
    pDC->FillSolidRect(&rcItem, crBack);
    if (bHighlighted)
        pDC->DrawFocusRect(&rcItem);
    const int nRow = static_cast<int>(lpDrawItemStruct->itemID);
    // An item index of -1 means that nothing is selected; only the background is drawn then.
    if (nRow < 0 || m_nColumnCount == 0)
        return;
    const COLORREF crOldText = pDC->SetTextColor(crText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (bSelectionField)
    {
        const UINT nColumn = m_widths[m_nKeyColumn] != 0 ? m_nKeyColumn : m_nDisplayColumn;
        CRect rcText(rcItem);
        rcText.left += 1;
        if (LPCTSTR lpszText = GetCellText(nRow, nColumn))
            pDC->DrawText(lpszText, -1, &rcText, DrawFormat(nColumn));
    }
    else
    {
        // The top row being painted is the sign that the list is open, and is used to put list and
        // header in place.
        if (rcItem.top == 0 && m_nComboStyle != CBS_SIMPLE)
            PlaceDroppedList();
        DrawListRow(pDC, rcItem, nRow, bHighlighted);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOldText);
}

// May run many times while the list is open, so each step must leave a list that is already placed
// alone.
void CMultiColumnComboBox::PlaceDroppedList()
{
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(&info) || info.hwndList == nullptr)
        return;
    CWnd* pList = CWnd::FromHandle(info.hwndList);
    CRect rcList;
    pList->GetWindowRect(&rcList);
    const int nScreen = ::GetSystemMetrics(SM_CXSCREEN);
    // A list whose right edge is at 1300 on a screen 1280 wide moves 20 to the left.
    if (rcList.right > nScreen)
    {
        rcList.OffsetRect(nScreen - rcList.right, 0);
        pList->SetWindowPos(nullptr, rcList.left, rcList.top, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CRect rcCombo;
    GetWindowRect(&rcCombo);
    // A list 21 below the combo's top passes the test: the header takes that place and the list
    // moves to 39. The next call finds 39 and moves nothing, so the list does not creep down with
    // each paint.
    if (m_header.GetSafeHwnd() != nullptr && rcList.top - rcCombo.top < 39)
    {
        m_header.SetWindowPos(&CWnd::wndBottom, rcList.left, rcCombo.top + 21, 0, 0,
                              SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        pList->SetWindowPos(nullptr, rcList.left, rcList.top + 18, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Walks x across the visible columns. With left 0 and widths 50, 0 and 80 the first text spans 3
// to 52, the hidden column is skipped, the line falls at 53 and the last text spans 54 to 133.
void CMultiColumnComboBox::DrawListRow(CDC* pDC, const CRect& rcItem, int nRow, bool bHighlighted)
{
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    // A highlighted row is drawn without grid lines.
    if (!bHighlighted)
    {
        pDC->MoveTo(rcItem.left, rcItem.bottom - 1);
        pDC->LineTo(rcItem.right, rcItem.bottom - 1);
    }
    int x = rcItem.left + 2;
    for (UINT i = 0; i < m_nColumnCount; ++i)
    {
        if (m_widths[i] == 0)
            continue;
        // Every visible column after the first visible one starts one pixel further, past its line.
        if (i >= 2 || (i == 1 && m_widths[0] != 0))
        {
            x += 1;
            if (!bHighlighted)
            {
                pDC->MoveTo(x, rcItem.top);
                pDC->LineTo(x, rcItem.bottom);
            }
        }
        const int nRight = x + static_cast<int>(m_widths[i]);
        CRect rcText(x + 1, rcItem.top, nRight, rcItem.bottom);
        if (LPCTSTR lpszText = GetCellText(nRow, i))
            pDC->DrawText(lpszText, -1, &rcText, DrawFormat(i));
        x = nRight;
    }
    pDC->SelectObject(pOldPen);
}

void CMultiColumnComboBox::OnCloseUp()
{
    // The popup header is a separate window and would stay on the screen after the list closes.
    if (m_header.GetSafeHwnd() != nullptr)
        m_header.ShowWindow(SW_HIDE);
}

// Finds the first row whose key matches exactly, case included, and returns a pointer to its
// stored display text, or 0. The caller must not free it or keep it past a change of the rows.
LRESULT CMultiColumnComboBox::OnKeyToDisplay(WPARAM, LPARAM lParam)
{
    LPCTSTR lpszKey = reinterpret_cast<LPCTSTR>(lParam);
    if (lpszKey == nullptr || m_nColumnCount == 0)
        return 0;
    const std::vector<CString>& keys = m_rows[m_nKeyColumn];
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (keys[i] == lpszKey)
            return reinterpret_cast<LRESULT>(static_cast<LPCTSTR>(m_rows[m_nDisplayColumn][i]));
    }
    return 0;
}

// Translates in place: lParam is both the display text to check and the buffer for the key, and
// wParam is its size including the terminator. Returns 1 only if the buffer was rewritten.
LRESULT CMultiColumnComboBox::OnDisplayToKey(WPARAM wParam, LPARAM lParam)
{
    // Only the selected row translates: an empty text, or one that another row also displays,
    // is a typed value and no name of a row.
    auto* pszBuffer = reinterpret_cast<LPTSTR>(lParam);
    const int nRow = GetCurSel();
    // A size of 0 has to be turned away here, because the subtraction below would wrap round to a
    // huge count.
    if (pszBuffer == nullptr || wParam == 0 || m_nColumnCount == 0 || nRow < 0)
        return 0;
    LPCTSTR lpszDisplay = GetCellText(nRow, m_nDisplayColumn);
    LPCTSTR lpszKey = GetCellText(nRow, m_nKeyColumn);
    if (lpszDisplay == nullptr || lpszKey == nullptr || CString(lpszDisplay).CompareNoCase(pszBuffer) != 0)
        return 0;
    // A longer key is cut to fit: "10045" with a size of 4 copies 3 characters and leaves "100".
    const size_t nCopy = std::min<size_t>(std::strlen(lpszKey), static_cast<size_t>(wParam) - 1);
    std::memmove(pszBuffer, lpszKey, nCopy);
    pszBuffer[nCopy] = '\0';
    return 1;
}
