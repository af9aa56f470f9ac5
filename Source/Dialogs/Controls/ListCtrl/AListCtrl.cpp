// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: AListCtrl — rows and their cell records, the mouse, the choice with
// its drop-down, tool tips and the context target (see AListCtrl.h; drawing in AListCtrlPaint.cpp).
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/ListCtrl/XComboList.h"

#include "core/Diagnostics.h"
#include "core/CStringArray.h"
#include "ui/CDialog.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"
#include "ui/CView.h"

#include <algorithm>
#include <cstring>
#include <new>

// Keeps a heap-allocated vector of cell records behind each row's item data and turns mouse and
// popup input into changes of those records. Setters that change what is seen write a record or
// the list's own text, then repaint the cell through updateSubItem. A press on a drop button just
// marks the record as pressed; the paint that follows opens the popup, whose messages start short
// timers, and OnTimer then copies, commits or cancels the selection. A choice that ends must clear
// the pressed mark, or the next paint would open the popup again. Records must be freed while the
// window exists, because they are reached through it.
const UINT WM_AListCtrl_COMBO_SELECTION = ::RegisterWindowMessage("WM_AListCtrl_COMBO_SELECTION");

// A plain ON_NOTIFY_REFLECT entry consumes its notification here. With the EX forms the handler's
// return value decides: FALSE lets the routing go on, which is how the parent still receives
// NM_CLICK.
BEGIN_MESSAGE_MAP(AListCtrl, CListCtrl)
ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClick)
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
ON_WM_DESTROY()
ON_WM_LBUTTONDOWN()
ON_WM_SYSCOLORCHANGE()
ON_WM_RBUTTONDOWN()
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClick)
ON_WM_TIMER()
ON_REGISTERED_MESSAGE(WM_XCOMBOLIST_VK_ESCAPE, OnComboEscape)
ON_REGISTERED_MESSAGE(WM_XCOMBOLIST_VK_RETURN, OnComboReturn)
ON_REGISTERED_MESSAGE(WM_XCOMBOLIST_KEYDOWN, OnComboKeydown)
ON_REGISTERED_MESSAGE(WM_XCOMBOLIST_LBUTTONUP, OnComboLButtonUp)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

AListCtrl::AListCtrl()
{
    readSysColors();
}

// After a normal window destruction OnDestroy has already set m_pListBox to null, and the delete
// then does nothing.
AListCtrl::~AListCtrl()
{
    delete m_pListBox;
    m_pListBox = nullptr;
}

void AListCtrl::readSysColors()
{
    m_cr3DFace = ::GetSysColor(COLOR_BTNFACE);
    m_cr3DHighLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_cr3DShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_crBtnFace = ::GetSysColor(COLOR_BTNFACE);
    m_crBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_crBtnText = ::GetSysColor(COLOR_BTNTEXT);
    m_crGrayText = ::GetSysColor(COLOR_GRAYTEXT);
    m_crHighLight = ::GetSysColor(COLOR_HIGHLIGHT);
    m_crHighLightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_crWindow = ::GetSysColor(COLOR_WINDOW);
    m_crWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
}

void AListCtrl::OnSysColorChange()
{
    // The base class goes first, then the cached colours are read again; the paint code uses these
    // members and does not ask the system itself.
    CListCtrl::OnSysColorChange();
    readSysColors();
}

// ---- The header ----------------------------------------------------------------------------------------

void AListCtrl::subclassHeaderCtrl()
{
    // Both PreSubclassWindow and OnCreate call this, and whichever first finds a header window
    // does the work. The flag keeps the same header from being subclassed twice.
    if (m_bHeaderIsSubclassed)
        return;
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    if (pHeader && pHeader->GetSafeHwnd())
    {
        m_HeaderCtrl.SubclassWindow(pHeader->GetSafeHwnd());
        m_bHeaderIsSubclassed = TRUE;
    }
}

void AListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    subclassHeaderCtrl();
}

int AListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The header is a child that the base creation makes, so this has to come after the base call.
    // It does nothing when PreSubclassWindow already found the header.
    subclassHeaderCtrl();
    return 0;
}

int AListCtrl::columnCount() const
{
    // A list without a header window counts as having no columns, which makes isValid refuse every
    // cell of it.
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    return pHeader && pHeader->GetSafeHwnd() ? pHeader->GetItemCount() : 0;
}

// ---- Rows and records ----------------------------------------------------------------------------------

BOOL AListCtrl::isValid(int nItem, int nSubItem) const
{
    return nItem >= 0 && nItem < GetItemCount() && nSubItem >= 0 && nSubItem < columnCount();
}

AListCtrl::CellArray* AListCtrl::rowCells(int nItem) const
{
    // The range check keeps a bad index from reaching the list. A row whose item data is still 0
    // also gives null, so callers have to test the result.
    if (nItem < 0 || nItem >= GetItemCount())
        return nullptr;
    return reinterpret_cast<CellArray*>(CListCtrl::GetItemData(nItem));
}

AListCellData* AListCtrl::cell(int nItem, int nSubItem) const
{
    if (!isValid(nItem, nSubItem))
        return nullptr;
    CellArray* pCells = rowCells(nItem);
    // The record count is fixed when the row is inserted, so a column added later passes isValid
    // but has no record here. For example, a row made with 3 columns gives null for column 3 even
    // when the header now has 4.
    if (!pCells || nSubItem >= static_cast<int>(pCells->size()))
        return nullptr;
    // The pointer leads into the row's vector. The vector is sized once, in InsertItem, so the
    // pointer stays good until freeRow deletes the row's records.
    return &(*pCells)[static_cast<size_t>(nSubItem)];
}

const AListCellData* AListCtrl::GetCellData(int nItem, int nSubItem) const
{
    return cell(nItem, nSubItem);
}

void AListCtrl::newCell(AListCellData& data) const
{
    // The colours are copied into the record, so drawing starts from the cell's own values and
    // getDrawColors replaces them for a selected cell.
    data.crText = m_crWindowText;
    data.crBackground = m_crWindow;
}

int AListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    if (nItem < 0)
        return -1;
    // The list decides the final index: a position past the end appends, so inserting at 100 in a
    // list of 3 rows returns 3. The records must therefore be attached to nIndex and not to nItem.
    const int nIndex = CListCtrl::InsertItem(nItem, lpszItem);
    if (nIndex < 0)
        return -1;
    const int nColumns = columnCount();
    CellArray* pCells = new (std::nothrow) CellArray();
    if (!pCells)
        return -1;
    pCells->resize(static_cast<size_t>(std::max(nColumns, 0)));
    for (AListCellData& data : *pCells)
        newCell(data);
    if (!pCells->empty())
    {
        (*pCells)[0].crText = m_crWindowText;
        (*pCells)[0].crBackground = m_crWindow;
        (*pCells)[0].nImage = -1;
    }
    // Ownership of the vector passes to the row here. Until this point the item data is 0, and a
    // paint in between falls back to the default window colours.
    CListCtrl::SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pCells));
    return nIndex;
}

void AListCtrl::freeRow(int nItem)
{
    CellArray* pCells = rowCells(nItem);
    // The item data is cleared before the delete, so a later lookup of this row finds null and not
    // a dangling pointer. A row without records passes through unharmed, since deleting null does
    // nothing.
    CListCtrl::SetItemData(nItem, 0);
    delete pCells;
}

BOOL AListCtrl::DeleteItem(int nItem)
{
    if (nItem < 0 || nItem >= GetItemCount())
        return FALSE;
    // An open choice on this row is ended while its record still exists, because endChoice clears
    // the pressed mark in that record.
    if (m_pListBox && nItem == m_nComboItem)
        cancelComboList();
    // The records go before the row: once the base call has removed the row, its item data can no
    // longer be read and the vector would leak.
    freeRow(nItem);
    return CListCtrl::DeleteItem(nItem);
}

BOOL AListCtrl::DeleteAllItems()
{
    if (m_pListBox)
        cancelComboList();
    const int nCount = GetItemCount();
    // The rows themselves stay in place during this loop, so the indices do not shift. The base
    // call then removes them together.
    for (int i = 0; i < nCount; ++i)
        freeRow(i);
    return CListCtrl::DeleteAllItems();
}

void AListCtrl::OnDestroy()
{
    // The window is still alive here, so item data can be read and timers stopped. The list is
    // closed without endChoice, as no cell needs repainting in a window that is going away.
    KillTimer(kOpenTimer);
    destroyComboList();
    const int nCount = GetItemCount();
    for (int i = 0; i < nCount; ++i)
        freeRow(i);
    if (::IsWindow(m_toolTip.GetSafeHwnd()))
        m_toolTip.DestroyWindow();
    CListCtrl::OnDestroy();
}

BOOL AListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    if (!isValid(nItem, nSubItem))
        return FALSE;
    if (!CListCtrl::SetItemText(nItem, nSubItem, lpszText))
        return FALSE;
    // Code that runs while a cell is being painted calls the base SetItemText instead, because
    // this step would start another synchronous paint from inside the first.
    updateSubItem(nItem, nSubItem);
    return TRUE;
}

BOOL AListCtrl::SetCellImage(int nItem, int nSubItem, int nImage)
{
    AListCellData* pData = cell(nItem, nSubItem);
    if (!pData)
        return FALSE;
    pData->nImage = nImage;
    updateSubItem(nItem, nSubItem);
    return TRUE;
}

// The text is written through the base class and the cell is repainted once at the end. Switching
// the choice off clears just the flag; the entries, the initial choice and the text stay as they
// were.
BOOL AListCtrl::SetChoiceCell(int nItem, int nSubItem, BOOL bEnable, CStringArray* pEntries,
                              int nVisibleCount, int nInitialChoice)
{
    AListCellData* pData = cell(nItem, nSubItem);
    if (!pData || !pEntries)
        return FALSE;
    // With 3 entries, an initial choice of 5 or -1 becomes 0. With no entries it becomes 0 as
    // well, and the size test further down then leaves the cell text alone.
    if (nInitialChoice < 0 || nInitialChoice >= pEntries->GetSize())
        nInitialChoice = 0;
    pData->bCombo = bEnable;
    if (bEnable)
    {
        pData->pChoices = pEntries;
        pData->nVisibleCount = nVisibleCount;
        pData->nInitialChoice = nInitialChoice;
        if (nInitialChoice < pEntries->GetSize())
            CListCtrl::SetItemText(nItem, nSubItem, pEntries->GetAt(nInitialChoice));
    }
    updateSubItem(nItem, nSubItem);
    return TRUE;
}

// OnCustomDraw tests the progress flag before the choice flag, so a cell marked as both is drawn
// as a bar. An empty stored format makes drawProgress use its own percent format.
BOOL AListCtrl::SetProgressCell(int nItem, int nSubItem, BOOL bShowText, LPCTSTR lpszFormat)
{
    AListCellData* pData = cell(nItem, nSubItem);
    if (!pData)
        return FALSE;
    pData->bProgress = TRUE;
    pData->nProgressPercent = 0;
    pData->bShowProgressText = bShowText;
    pData->strProgressFormat = lpszFormat ? lpszFormat : "";
    updateSubItem(nItem, nSubItem);
    return TRUE;
}

BOOL AListCtrl::SetProgressValue(int nItem, int nSubItem, int nPercent)
{
    AListCellData* pData = cell(nItem, nSubItem);
    if (!pData)
        return FALSE;
    // The value is stored as given; drawProgress limits the length of the bar.
    pData->nProgressPercent = nPercent;
    updateSubItem(nItem, nSubItem);
    return TRUE;
}

BOOL AListCtrl::SetCellToolTip(int nItem, int nSubItem, LPCTSTR lpszText)
{
    AListCellData* pData = cell(nItem, nSubItem);
    if (!pData)
        return FALSE;
    // No repaint is needed, because OnToolTipText reads this text when the tip asks for it.
    pData->strToolTip = lpszText ? lpszText : "";
    return TRUE;
}

int AListCtrl::GetSelectedItem() const
{
    // Starting at -1 makes the search include row 0.
    return GetNextItem(-1, LVNI_SELECTED);
}

BOOL AListCtrl::StretchColumn(int nColumn)
{
    if (nColumn < 0 || nColumn >= columnCount())
        return FALSE;
    CRect rect;
    GetWindowRect(&rect);
    int nUsed = 0;
    for (int i = 0; i < nColumn; ++i)
        nUsed += GetColumnWidth(i);
    // With a window 500 wide and earlier columns of 100 and 150, column 2 gets 500 - 250 - 2 - 1 =
    // 247.
    int nWidth = rect.Width() - nUsed - nColumn - 1;
    if (nUsed > rect.Width())
        nWidth = 100;
    return SetColumnWidth(nColumn, nWidth);
}

void AListCtrl::SetContextTarget(CWnd* pOwner, int nContextId)
{
    // The pointer is kept, not owned, and OnRButtonDown uses it at each right click. The target
    // must therefore outlive the list or be replaced with null first.
    m_pContextTarget = pOwner;
    m_nContextId = nContextId;
}

namespace
{
// One handler serves all lists of the program. While it is null, a right click for a view target
// goes to the list's own handling.
AListCtrl::ViewContextMenuHandler g_pViewContextMenu = nullptr;
} // namespace

void AListCtrl::SetViewContextMenuHandler(ViewContextMenuHandler pHandler)
{
    g_pViewContextMenu = pHandler;
}

// ---- Geometry ------------------------------------------------------------------------------------------

BOOL AListCtrl::getCellRect(int nItem, int nSubItem, CRect& rect) const
{
    if (!GetSubItemRect(nItem, nSubItem, LVIR_BOUNDS, rect))
        return FALSE;
    // For sub-item 0 the list reports the bounds of the whole row. With columns at 0 to 100 and
    // 100 to 250 that is 0 to 250, and it is cut here to 0 to 100. Otherwise painting column 0
    // would cover the other cells, and OnLButtonDown would find column 0 for every click in the
    // row.
    if (nSubItem == 0 && columnCount() > 1)
    {
        CRect rectNext;
        if (GetSubItemRect(nItem, 1, LVIR_BOUNDS, rectNext))
            rect.right = rectNext.left;
    }
    return TRUE;
}

// Repaints one cell before returning, so a caller must finish changing the record first.
// OnLButtonDown relies on this: the paint sees the pressed mark and can open the popup at once.
void AListCtrl::updateSubItem(int nItem, int nSubItem)
{
    if (m_bCellRedrawSuspended || !isValid(nItem, nSubItem) || !GetSafeHwnd())
        return;
    CRect rect;
    if (!getCellRect(nItem, nSubItem, rect))
        return;
    // A cell outside the client area is drawn when it scrolls in; painting now would only paint
    // what else is pending (rows being inserted), once per cell.
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!CRect().IntersectRect(&rect, &rectClient))
        return;
    InvalidateRect(&rect);
    UpdateWindow();
}

// ---- Mouse ---------------------------------------------------------------------------------------------

void AListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nItem = -1;
    const int nTop = std::max(GetTopIndex(), 0);
    // Two rows are added to the count of fully visible ones to take in a partly visible row at the
    // bottom. With top row 10, 20 rows per page and 100 rows, rows 10 to 31 are tested; with 15
    // rows the loop ends at row 14.
    const int nLast = std::min(GetItemCount(), nTop + GetCountPerPage() + 2);
    for (int i = nTop; i < nLast; ++i)
    {
        CRect rect;
        if (GetItemRect(i, &rect, LVIR_BOUNDS) && rect.PtInRect(point))
        {
            nItem = i;
            break;
        }
    }
    if (nItem < 0)
    {
        // A click below the rows ends an open choice and is then handled by the list as usual.
        if (m_pListBox)
            cancelComboList();
        CListCtrl::OnLButtonDown(nFlags, point);
        return;
    }
    CellArray* pCells = rowCells(nItem);
    if (!pCells)
        return; // a row without records ignores clicks

    int nSubItem = -1;
    CRect rectCell;
    // The smaller count keeps the index inside the vector when columns were added after the row
    // was inserted.
    const int nColumns = std::min(columnCount(), static_cast<int>(pCells->size()));
    for (int i = 0; i < nColumns; ++i)
    {
        CRect rect;
        if (getCellRect(nItem, i, rect) && rect.PtInRect(point))
        {
            nSubItem = i;
            rectCell = rect;
            break;
        }
    }
    AListCellData* pData = nSubItem >= 0 ? &(*pCells)[static_cast<size_t>(nSubItem)] : nullptr;
    if (pData && pData->bCombo)
    {
        // A popup that is still open is closed before a new press is looked at. openComboList runs
        // only while m_pListBox is null, so an old popup would block the new one.
        destroyComboList();
        // The button is a square as wide as the cell is high. In a cell from 100 to 200 that is 18
        // high, a press at x = 182 or further right counts as a press on the button.
        if (point.x >= rectCell.right - rectCell.Height() && point.x <= rectCell.right)
        {
            // The mark and the cell position must be set before updateSubItem, because the paint
            // it triggers reads them.
            pData->bPressed = TRUE;
            m_bComboIsClicked = TRUE;
            m_nComboItem = nItem;
            m_nComboSubItem = nSubItem;
            updateSubItem(nItem, nSubItem);
            SetTimer(kOpenTimer, 100, nullptr);
        }
    }
    else if (m_pListBox)
        cancelComboList();
    // The base handler comes last. It selects the row, and a choice cell is drawn with its button
    // only in a selected row, so the first press in another row opens the popup in the repaint
    // after the selection.
    CListCtrl::OnLButtonDown(nFlags, point);
}

BOOL AListCtrl::OnClick(NMHDR*, LRESULT* pResult)
{
    // The click has ended, so the button is drawn raised again. The popup stays open, because
    // releaseButton does not touch it.
    releaseButton();
    *pResult = 0;
    return FALSE; // the parent still hears NM_CLICK
}

void AListCtrl::OnColumnClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0; // no sorting
}

void AListCtrl::OnDblClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // The send is synchronous, so the parent's command has run when it returns; nothing here uses
    // the list afterwards.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, kDoubleClickCommand, 0);
}

void AListCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pContextTarget)
        return; // swallowed: no selection change, no NM_RCLICK
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const int x = rectWindow.left + point.x;
    const int y = rectWindow.top + point.y;
    if (m_pContextTarget->IsKindOf(RUNTIME_CLASS(CView)))
    {
        // A form, told through the form base's handler.
        auto* pView = static_cast<CView*>(m_pContextTarget);
        // When no handler is installed or the handler answers FALSE, the click goes on to the base
        // handler at the end.
        if (g_pViewContextMenu != nullptr && g_pViewContextMenu(pView, m_nContextId, x, y))
            return;
    }
    else if (m_pContextTarget->IsKindOf(RUNTIME_CLASS(CDialog)))
    {
        // A dialog that is not an ADialog has no handler to call, and its click also ends at the
        // base handler.
        if (ADialog* pDialog = dynamic_cast<ADialog*>(m_pContextTarget))
        {
            pDialog->OnControlContextMenu(m_nContextId, x, y);
            return;
        }
    }
    CListCtrl::OnRButtonDown(nFlags, point);
}

// ---- The choice ----------------------------------------------------------------------------------------

void AListCtrl::openComboList(int nItem, int nSubItem, const CRect& rectField, AListCellData* pData)
{
    // The popup starts on the last pixel row of the field and is one pixel narrower. For a field
    // 20 high with 5 visible entries it begins 19 below the field's top and is 18 * 5 = 90 high. A
    // visible count of 0 or less is treated as 1.
    CRect rect = rectField;
    rect.right -= 1;
    rect.top += rectField.Height() - 1;
    rect.bottom = rect.top + (rectField.Height() - 2) * std::max(pData->nVisibleCount, 1);
    ClientToScreen(&rect);
    m_rectComboList = rect;

    m_pListBox = new XComboList(this);
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC, ::LoadCursor(nullptr, IDC_ARROW));
    if (!m_pListBox->CreateEx(0, lpszClass, "", WS_POPUP | WS_VISIBLE | WS_BORDER, rect, this, 0))
    {
        // The cell stays pressed without a list; the next click on the button tries again.
        delete m_pListBox;
        m_pListBox = nullptr;
        return;
    }
    // From here the list exists, and the string is filled again below from the entry that becomes
    // selected. OnComboEscape writes it back into the cell.
    m_strInitialString.Empty();

    // The font is copied from the list once and kept for later popups. When it cannot be made, the
    // popup keeps its own font and the next opening tries again.
    if (!m_bFontIsCreated)
    {
        LOGFONT lf = {};
        if (CFont* pFont = GetFont())
            pFont->GetLogFont(&lf);
        m_bFontIsCreated = m_ListboxFont.CreateFontIndirect(&lf);
    }
    CListBox& list = m_pListBox->GetListBox();
    if (m_bFontIsCreated)
        list.SetFont(&m_ListboxFont, FALSE);

    if (pData->pChoices)
    {
        for (int i = 0; i < pData->pChoices->GetSize(); ++i)
        {
            const CString& entry = pData->pChoices->GetAt(i);
            // Empty entries are left out, so an index in the popup can differ from the index in
            // pChoices. For "A", "", "B" the entry "B" is number 1 here, so the code that commits
            // works with the text and not with the index.
            if (!entry.IsEmpty())
                list.AddString(entry);
        }
    }
    const CString strText = GetItemText(nItem, nSubItem);
    if (strText.IsEmpty())
    {
        if (list.GetCount() > 0)
        {
            CString strFirst;
            list.GetText(0, strFirst);
            // The base call is used because this runs inside drawCombo, where updateSubItem would
            // start a nested paint.
            CListCtrl::SetItemText(nItem, nSubItem, strFirst);
            list.SetCurSel(0);
        }
    }
    else
    {
        // The search compares whole strings, so "10" does not match "100". A text that is not
        // among the entries selects entry 0.
        const int nIndex = list.FindStringExact(-1, strText);
        list.SetCurSel(nIndex == LB_ERR ? 0 : nIndex);
    }
    const int nSel = list.GetCurSel();
    if (nSel != LB_ERR)
        list.GetText(nSel, m_strInitialString);
    else
        m_strInitialString = GetItemText(nItem, nSubItem); // an empty list changes nothing
    m_pListBox->Activate(11);
}

void AListCtrl::destroyComboList()
{
    if (!m_pListBox)
        return;
    XComboList* pList = m_pListBox;
    // The member is cleared before the window is destroyed, so a handler that runs during the
    // destruction finds no open list and cannot delete it a second time.
    m_pListBox = nullptr;
    if (::IsWindow(pList->GetSafeHwnd()))
        pList->DestroyWindow();
    delete pList;
}

// Ends a choice without committing it. A text that keyboard moves have already copied into the
// cell stays, as OnComboEscape alone restores the initial one.
void AListCtrl::cancelComboList()
{
    KillTimer(kOpenTimer);
    destroyComboList();
    endChoice();
}

void AListCtrl::releaseButton()
{
    // updateSubItem paints synchronously while m_bComboIsClicked is still set. The second flag
    // stops a call that arrives during that paint from running the release again.
    if (!m_bComboIsClicked || m_bInRelease)
        return;
    m_bInRelease = TRUE;
    if (AListCellData* pData = cell(m_nComboItem, m_nComboSubItem))
    {
        // The mark is cleared before the repaint, which therefore draws the button raised.
        pData->bPressed = FALSE;
        updateSubItem(m_nComboItem, m_nComboSubItem);
    }
    m_bComboIsClicked = FALSE;
    m_bInRelease = FALSE;
}

void AListCtrl::endChoice()
{
    // A choice that ends leaves its button up (normally NM_CLICK has released it already), so
    // that no later paint opens it again.
    if (AListCellData* pData = cell(m_nComboItem, m_nComboSubItem))
    {
        if (pData->bPressed)
        {
            pData->bPressed = FALSE;
            updateSubItem(m_nComboItem, m_nComboSubItem);
        }
    }
    m_bComboIsClicked = FALSE;
}

void AListCtrl::OnTimer(UINT nIDEvent)
{
    switch (nIDEvent)
    {
    case kOpenTimer:
        // The same timer has three stages. While the button is held it watches for the cursor
        // leaving the button; after the release it keeps the popup active; with neither left it
        // stops itself.
        if (m_bComboIsClicked)
        {
            CPoint point;
            ::GetCursorPos(&point);
            ScreenToClient(&point);
            // The rectangle was stored by drawCombo when it last drew a pressed button, so it is
            // in client coordinates like the converted point.
            if (!m_rectComboButton.PtInRect(point))
                releaseButton();
        }
        else if (m_pListBox)
            m_pListBox->Activate(11);
        else
            KillTimer(kOpenTimer);
        break;
    case kCancelTimer:
        KillTimer(kCancelTimer);
        destroyComboList();
        endChoice();
        break;
    case kCommitTimer:
    {
        KillTimer(kCommitTimer);
        if (!m_pListBox)
            break;
        CListBox& list = m_pListBox->GetListBox();
        const int nSel = list.GetCurSel();
        // The position is copied first, because the message to the parent goes out after the
        // choice has been closed and must name the cell that was changed.
        const int nItem = m_nComboItem;
        const int nSubItem = m_nComboSubItem;
        BOOL bNotify = FALSE;
        if (nSel != LB_ERR && isValid(nItem, nSubItem))
        {
            CString str;
            list.GetText(nSel, str);
            CListCtrl::SetItemText(nItem, nSubItem, str);
            updateSubItem(nItem, nSubItem);
            bNotify = TRUE;
        }
        // The popup is closed and the button released before the parent is told. Its handler may
        // then change or delete rows without meeting an open choice.
        destroyComboList();
        endChoice();
        if (bNotify)
        {
            CWnd* pTarget = GetParent();
            if (!pTarget)
                pTarget = GetOwner();
            if (pTarget && ::IsWindow(pTarget->GetSafeHwnd()))
                pTarget->SendMessage(WM_AListCtrl_COMBO_SELECTION, static_cast<WPARAM>(nItem),
                                     static_cast<LPARAM>(nSubItem));
        }
        break;
    }
    case kKeyTimer:
        KillTimer(kKeyTimer);
        // The popup may have closed, or its row may have gone, since the key was pressed; the move
        // is dropped in that case.
        if (m_pListBox && isValid(m_nComboItem, m_nComboSubItem))
        {
            CListBox& list = m_pListBox->GetListBox();
            const int nSel = list.GetCurSel();
            if (nSel != LB_ERR)
            {
                CString str;
                list.GetText(nSel, str);
                CListCtrl::SetItemText(m_nComboItem, m_nComboSubItem, str);
                updateSubItem(m_nComboItem, m_nComboSubItem);
            }
        }
        break;
    default:
        CListCtrl::OnTimer(nIDEvent);
        break;
    }
}

LRESULT AListCtrl::OnComboEscape(WPARAM, LPARAM)
{
    KillTimer(kOpenTimer);
    SetTimer(kCancelTimer, 50, nullptr);
    // Keyboard moves have written their entry into the cell, so the initial text is put back here
    // at once. The popup itself closes when the cancel timer fires.
    if (isValid(m_nComboItem, m_nComboSubItem))
    {
        CListCtrl::SetItemText(m_nComboItem, m_nComboSubItem, m_strInitialString);
        updateSubItem(m_nComboItem, m_nComboSubItem);
    }
    return 0;
}

LRESULT AListCtrl::OnComboReturn(WPARAM, LPARAM)
{
    KillTimer(kOpenTimer);
    SetTimer(kCommitTimer, 50, nullptr);
    return 0;
}

LRESULT AListCtrl::OnComboKeydown(WPARAM, LPARAM)
{
    // Setting a running timer again restarts its 50 ms, so quickly repeated keys end in one copy
    // of the entry that is then selected.
    SetTimer(kKeyTimer, 50, nullptr);
    return 0;
}

LRESULT AListCtrl::OnComboLButtonUp(WPARAM wParam, LPARAM lParam)
{
    return OnComboReturn(wParam, lParam);
}

// ---- Tool tips -----------------------------------------------------------------------------------------

BOOL AListCtrl::EnableToolTips(BOOL bEnable)
{
    // Switching the tips off keeps the tip window, so switching them on again just activates it.
    if (!bEnable)
    {
        m_nFlags &= ~WF_TOOLTIPS;
        if (::IsWindow(m_toolTip.GetSafeHwnd()))
            m_toolTip.Activate(FALSE);
        return TRUE;
    }
    m_nFlags |= WF_TOOLTIPS;
    if (!::IsWindow(m_toolTip.GetSafeHwnd()))
    {
        // When creation fails the flag stays set, but PreTranslateMessage also checks for the
        // window and does nothing without it.
        if (!m_toolTip.Create(this, TTS_ALWAYSTIP))
            return FALSE;
    }
    m_toolTip.Activate(TRUE);
    return TRUE;
}

INT_PTR AListCtrl::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    LVHITTESTINFO hit = {};
    hit.pt = point;
    const_cast<AListCtrl*>(this)->SubItemHitTest(&hit);
    if (hit.iItem < 0 || !(hit.flags & LVHT_ONITEMLABEL))
        return -1;
    // Row 2, column 3 gives 2 * 1000 + 3 + 1 = 2004. The added 1 gives row 0, column 0 the id 1,
    // because OnToolTipText takes id 0 for the window itself. Ids are distinct as long as there
    // are at most 1000 columns.
    const INT_PTR nId = hit.iItem * 1000 + hit.iSubItem + 1;
    if (pTI)
    {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nId);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        GetClientRect(&pTI->rect);
    }
    return nId;
}

BOOL AListCtrl::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    const UINT_PTR nID = pNMHDR->idFrom;
    if (nID == 0)
        return TRUE; // the tip asking for the window itself
    // The cell is found from the cursor's position at the time of the request and not by decoding
    // the id.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    LVHITTESTINFO hit = {};
    hit.pt = point;
    SubItemHitTest(&hit);
    const AListCellData* pData = hit.iItem >= 0 ? cell(hit.iItem, hit.iSubItem) : nullptr;
    if (pData && !pData->strToolTip.IsEmpty())
    {
        auto* pInfo = reinterpret_cast<NMTTDISPINFO*>(pNMHDR);
        const size_t nLength = std::min<size_t>(static_cast<size_t>(pData->strToolTip.GetLength()), 80);
        // One byte of szText is kept for the terminator. The buffer holds 80 characters, so a text
        // of 100 is cut to 79.
        const size_t nCopy = std::min(nLength, sizeof pInfo->szText - 1);
        std::memcpy(pInfo->szText, pData->strToolTip.GetString(), nCopy);
        pInfo->szText[nCopy] = 0;
        pInfo->lpszText = pInfo->szText;
    }
    *pResult = 0;
    return FALSE; // the base handling follows
}

BOOL AListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if ((m_nFlags & WF_TOOLTIPS) && ::IsWindow(m_toolTip.GetSafeHwnd()) && pMsg->hwnd == m_hWnd &&
        (pMsg->message == WM_MOUSEMOVE ||
         (pMsg->message >= WM_LBUTTONDOWN && pMsg->message <= WM_MBUTTONDBLCLK)))
    {
        const CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        TOOLINFO ti = {};
        ti.cbSize = sizeof ti;
        const INT_PTR nHit = OnToolHitTest(point, &ti);
        // Each tool covers the whole client area, so the tip cannot notice by itself that the
        // mouse went to another cell. Replacing the tool whenever the id changes makes it ask for
        // a new text; -1 stands for no tool.
        if (nHit != m_nToolId)
        {
            if (m_nToolId != -1)
                m_toolTip.DelTool(this, static_cast<UINT_PTR>(m_nToolId));
            m_nToolId = nHit;
            if (nHit != -1)
                m_toolTip.AddTool(this, LPSTR_TEXTCALLBACK, &ti.rect, static_cast<UINT_PTR>(nHit));
        }
        // The event is relayed after the exchange, so the tip judges it against the tool of the
        // current cell.
        m_toolTip.RelayEvent(pMsg);
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}
