// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CDirView, the folder compare list.
#include "Merge/CDirView.h"

#include "Merge/AMergeShellServices.h"
#include "Merge/CDirDoc.h"
#include "Merge/DiffContext.h"

#include "Windows/ViewContainer.h"

#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "ui/CBitmap.h"
#include "ui/CFrameWnd.h"
#include "ui/CHeaderCtrl.h"
#include "ui/CMenu.h"
#include "ui/CWinApp.h"
#include "ui/MessageBox.h"
#include "ui/WinListView.h"

IMPLEMENT_DYNCREATE(CDirView, CListViewEx)

BEGIN_MESSAGE_MAP(CDirView, CListViewEx)
ON_WM_LBUTTONDBLCLK()
ON_WM_CHAR()
ON_WM_CONTEXTMENU()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
ON_COMMAND(CDirView::kFirstDiff, OnFirstDifference)
ON_COMMAND(CDirView::kLastDiff, OnLastDifference)
ON_COMMAND(CDirView::kNextDiff, OnNextDifference)
ON_COMMAND(CDirView::kPrevDiff, OnPrevDifference)
ON_COMMAND(CDirView::kCurrentDiff, OnCurrentDifference)
ON_UPDATE_COMMAND_UI(CDirView::kFirstDiff, OnUpdateFirstDifference)
ON_UPDATE_COMMAND_UI(CDirView::kLastDiff, OnUpdateLastDifference)
ON_UPDATE_COMMAND_UI(CDirView::kNextDiff, OnUpdateNextDifference)
ON_UPDATE_COMMAND_UI(CDirView::kPrevDiff, OnUpdatePrevDifference)
ON_UPDATE_COMMAND_UI(CDirView::kCurrentDiff, OnUpdateCurrentDifference)
ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateSave)
ON_COMMAND(32952, OnCloseWindow)
ON_COMMAND(CDirView::kCopyLeftButton, CopyToLeft)
ON_COMMAND(CDirView::kCopyLeft, CopyToLeft)
ON_COMMAND(CDirView::kCopyRightButton, CopyToRight)
ON_COMMAND(CDirView::kCopyRight, CopyToRight)
ON_COMMAND(CDirView::kDeleteLeft, DeleteLeft)
ON_COMMAND(CDirView::kDeleteRight, DeleteRight)
ON_COMMAND(CDirView::kDeleteBoth, DeleteBoth)
ON_COMMAND(CDirView::kOpenLeft, OnOpenLeft)
ON_COMMAND(CDirView::kOpenLeftWith, OnOpenLeftWith)
ON_COMMAND(CDirView::kOpenRight, OnOpenRight)
ON_COMMAND(CDirView::kOpenRightWith, OnOpenRightWith)
ON_UPDATE_COMMAND_UI(CDirView::kCopyLeftButton, OnUpdateCopyLeftButton)
ON_UPDATE_COMMAND_UI(CDirView::kCopyLeft, OnUpdateCopyLeft)
ON_UPDATE_COMMAND_UI(CDirView::kCopyRightButton, OnUpdateCopyRightButton)
ON_UPDATE_COMMAND_UI(CDirView::kCopyRight, OnUpdateCopyRight)
ON_UPDATE_COMMAND_UI(CDirView::kDeleteLeft, OnUpdateDeleteLeft)
ON_UPDATE_COMMAND_UI(CDirView::kDeleteRight, OnUpdateDeleteRight)
ON_UPDATE_COMMAND_UI(CDirView::kDeleteBoth, OnUpdateDeleteBoth)
ON_UPDATE_COMMAND_UI(CDirView::kOpenLeft, OnUpdateOpenLeft)
ON_UPDATE_COMMAND_UI(CDirView::kOpenLeftWith, OnUpdateOpenLeft)
ON_UPDATE_COMMAND_UI(CDirView::kOpenRight, OnUpdateOpenRight)
ON_UPDATE_COMMAND_UI(CDirView::kOpenRightWith, OnUpdateOpenRight)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kTitle = 1755;         // "Directory Comparison Results"
constexpr UINT kNotInBoth = 1765;     // "The selected file didn't exist in both directories ..."
constexpr UINT kIdentical = 1763;     // "The selected files are identical."
constexpr UINT kBinary = 1766;        // "Binary files cannot be visually compared."
constexpr UINT kFolders = 1764;       // "Directory files cannot be visually compared."
constexpr UINT kCompareFailed = 1767; // "An error occurred while comparing the files."
constexpr const char* kWidthSection = "DirView";
constexpr int kMinimumWidth = 10;

struct ColumnSpec
{
    UINT nTitle;
    int nWidth;
};
// In column order: name, folder, result, left date, right date, extension.
constexpr ColumnSpec kColumns[CDirView::kColumnCount] = {{1773, 150}, {1775, 200}, {1776, 250},
                                                         {1777, 150}, {1778, 150}, {1774, 150}};

CString WidthEntry(int nColumn)
{
    CString entry;
    entry.Format("WDirHdr%d", nColumn);
    return entry;
}

CString LoadText(UINT nId)
{
    CString text;
    text.LoadString(nId);
    return text;
}
} // namespace

CDirDoc* CDirView::GetDocument() const
{
    return dynamic_cast<CDirDoc*>(m_pDocument);
}

DiffContext* CDirView::GetContext() const
{
    CDirDoc* pDoc = GetDocument();
    return pDoc ? pDoc->GetContext() : nullptr;
}

void CDirView::OnInitialUpdate()
{
    CListViewEx::OnInitialUpdate();
    m_nSortColumn = -1;
    m_pList = &GetListCtrl();
    if (CDirDoc* pDoc = GetDocument())
        pDoc->SetView(this);
    if (HWND hHeader = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)))
        if (!m_sortHeader.GetSafeHwnd())
            m_sortHeader.SubclassWindow(hHeader);
    CWinApp* pApp = AfxGetApp();
    for (int n = 0; n < kColumnCount; ++n)
    {
        int nWidth =
            pApp ? static_cast<int>(pApp->GetProfileInt(kWidthSection, WidthEntry(n), kColumns[n].nWidth))
                 : kColumns[n].nWidth;
        if (nWidth < kMinimumWidth)
            nWidth = kMinimumWidth;
        m_pList->InsertColumn(n, "", LVCFMT_LEFT, nWidth);
    }
    if (!m_images.GetSafeHandle() && m_images.Create(16, 16, ILC_MASK, 0, 1))
    {
        for (int code = 0; code <= ResultRightFolderOnly; ++code)
        {
            CBitmap bitmap;
            if (bitmap.LoadBitmap(kFirstResultBitmap + code))
                m_images.Add(&bitmap, RGB(255, 255, 255));
        }
    }
    m_pList->SetImageList(&m_images, LVSIL_SMALL);
    UpdateColumnTitles();
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(LoadText(kTitle));
}

void CDirView::OnDraw(CDC* /*pDC*/) {}

// ---- Rows and their items --------------------------------------------------------------------------

POSITION CDirView::GetItemKey(int nRow) const
{
    return reinterpret_cast<POSITION>(GetListCtrl().GetItemData(nRow));
}

int CDirView::FindRowOfKey(POSITION key) const
{
    LVFINDINFO info = {};
    info.flags = LVFI_PARAM;
    info.lParam = reinterpret_cast<LPARAM>(key);
    return GetListCtrl().FindItem(&info);
}

void CDirView::SetRowKey(int nRow, POSITION key)
{
    GetListCtrl().SetItemData(nRow, reinterpret_cast<DWORD_PTR>(key));
}

CompareItem CDirView::GetItemAtRow(int nRow) const
{
    DiffContext* pContext = GetContext();
    POSITION key = GetItemKey(nRow);
    if (!pContext || !key)
        return CompareItem();
    return pContext->GetItemAt(key);
}

CompareItem CDirView::GetRowItem(int nRow) const
{
    return nRow == -1 ? CompareItem() : GetItemAtRow(nRow);
}

void CDirView::DeleteAllRows()
{
    GetListCtrl().DeleteAllItems();
}

void CDirView::UpdateColumnTitles()
{
    LVCOLUMN column = {};
    column.mask = LVCF_TEXT;
    for (int n = 0; n < kColumnCount; ++n)
    {
        CString title = LoadText(kColumns[n].nTitle);
        column.pszText = title.GetBuffer();
        GetListCtrl().SetColumn(n, &column);
        title.ReleaseBuffer();
    }
}

void CDirView::GetRowPaths(int nRow, CString& strLeftPath, CString& strRightPath) const
{
    DiffContext* pContext = GetContext();
    if (!pContext)
        return;
    const CString strName = GetListCtrl().GetItemText(nRow, kColumnName);
    const CString strFolder = GetListCtrl().GetItemText(nRow, kColumnFolder);
    CString strBelow;
    if (strFolder.GetLength() > 2 && strFolder[0] == '.' && (strFolder[1] == '/' || strFolder[1] == '\\'))
        strBelow = strFolder.Mid(2) + "/";
    strLeftPath = pContext->leftRoot + "/" + strBelow + strName;
    strRightPath = pContext->rightRoot + "/" + strBelow + strName;
}

// ---- Selection and differences -----------------------------------------------------------------------

int CDirView::FocusedRow() const
{
    return GetListCtrl().GetNextItem(-1, LVNI_FOCUSED);
}

int CDirView::FirstSelectedRow() const
{
    return GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
}

int CDirView::SelectedRowCount() const
{
    return static_cast<int>(GetListCtrl().GetSelectedCount());
}

int CDirView::GetSingleSelectedRow() const
{
    return SelectedRowCount() == 1 ? FirstSelectedRow() : -1;
}

BOOL CDirView::IsDifferenceRow(const CompareItem& item)
{
    return item.result == ResultLeftOnly || item.result == ResultRightOnly ||
           item.result == ResultDifferent || item.result == ResultBinaryDifferent;
}

int CDirView::FirstDifferenceRow() const
{
    const int nCount = GetListCtrl().GetItemCount();
    for (int n = 0; n < nCount; ++n)
        if (IsDifferenceRow(GetItemAtRow(n)))
            return n;
    return -1;
}

int CDirView::LastDifferenceRow() const
{
    for (int n = GetListCtrl().GetItemCount() - 1; n >= 0; --n)
        if (IsDifferenceRow(GetItemAtRow(n)))
            return n;
    return -1;
}

void CDirView::MoveFocusToRow(int nFrom, int nTo, int nSelectedCount)
{
    CListCtrl& list = GetListCtrl();
    if (nSelectedCount <= 1)
    {
        if (nFrom != -1)
            list.SetItemState(nFrom, 0, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetItemState(nTo, LVIS_SELECTED, LVIS_SELECTED);
    }
    list.SetItemState(nTo, LVIS_FOCUSED, LVIS_FOCUSED);
    list.EnsureVisible(nTo, FALSE);
}

void CDirView::OnFirstDifference()
{
    const int nFound = FirstDifferenceRow();
    if (nFound != -1)
        MoveFocusToRow(FirstSelectedRow(), nFound, SelectedRowCount());
}

void CDirView::OnLastDifference()
{
    const int nFound = LastDifferenceRow();
    if (nFound != -1)
        MoveFocusToRow(FirstSelectedRow(), nFound, SelectedRowCount());
}

void CDirView::OnNextDifference()
{
    const int nFocused = FocusedRow();
    const int nCount = GetListCtrl().GetItemCount();
    for (int n = nFocused + 1; n < nCount; ++n)
    {
        if (IsDifferenceRow(GetItemAtRow(n)))
        {
            MoveFocusToRow(nFocused, n, SelectedRowCount());
            return;
        }
    }
}

void CDirView::OnPrevDifference()
{
    const int nFocused = FocusedRow();
    if (nFocused == -1)
        return;
    for (int n = nFocused == 0 ? 0 : nFocused - 1; n >= 0; --n)
    {
        if (IsDifferenceRow(GetItemAtRow(n)))
        {
            MoveFocusToRow(nFocused, n, SelectedRowCount());
            return;
        }
    }
}

void CDirView::OnCurrentDifference()
{
    CListCtrl& list = GetListCtrl();
    const int nFirst = FirstSelectedRow();
    if (nFirst == -1)
        return;
    const int nCount = list.GetItemCount();
    for (int n = nFirst; n < nCount; ++n)
    {
        if (list.GetItemState(n, LVIS_SELECTED | LVIS_FOCUSED) == (LVIS_SELECTED | LVIS_FOCUSED))
        {
            list.EnsureVisible(n, FALSE);
            return;
        }
    }
}

void CDirView::OnUpdateFirstDifference(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FirstDifferenceRow() > -1);
}

void CDirView::OnUpdateLastDifference(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(LastDifferenceRow() > -1);
}

void CDirView::OnUpdateNextDifference(CCmdUI* pCmdUI)
{
    const int nLast = LastDifferenceRow();
    pCmdUI->Enable(nLast > -1 && nLast > FocusedRow());
}

void CDirView::OnUpdatePrevDifference(CCmdUI* pCmdUI)
{
    const int nFirst = FirstDifferenceRow();
    pCmdUI->Enable(nFirst > -1 && nFirst < FocusedRow());
}

void CDirView::OnUpdateCurrentDifference(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FirstSelectedRow() > -1);
}

void CDirView::OnUpdateSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

// ---- Opening, sorting, menus ----------------------------------------------------------------------------

void CDirView::OpenSelectedItem()
{
    const int nRow = FirstSelectedRow();
    if (nRow == -1)
        return;
    const CompareItem item = GetItemAtRow(nRow);
    switch (item.result)
    {
    case ResultLeftOnly:
    case ResultRightOnly:
        AfxMessageBox(kNotInBoth, MB_OK | MB_ICONINFORMATION);
        break;
    case ResultDifferent:
    {
        CString strLeft;
        CString strRight;
        GetRowPaths(nRow, strLeft, strRight);
        if (AMergeShellServices* pMain = AMergeShellServices::Get())
            pMain->ShowMergeDoc(strLeft, strRight);
        break;
    }
    case ResultIdentical:
        AfxMessageBox(kIdentical, MB_OK | MB_ICONINFORMATION);
        break;
    case ResultBinaryIdentical:
    case ResultBinaryDifferent:
        AfxMessageBox(kBinary, MB_OK | MB_ICONERROR);
        break;
    case ResultLeftFolderOnly:
    case ResultRightFolderOnly:
        AfxMessageBox(kFolders, MB_OK | MB_ICONINFORMATION);
        break;
    default:
        AfxMessageBox(kCompareFailed, MB_OK | MB_ICONERROR);
        break;
    }
}

void CDirView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OpenSelectedItem();
    CListViewEx::OnLButtonDblClk(nFlags, point);
}

void CDirView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == '\r')
        OpenSelectedItem();
    CListViewEx::OnChar(nChar, nRepCnt, nFlags);
}

void CDirView::SortByColumn(int nColumn)
{
    if (nColumn == m_nSortColumn)
        m_bSortAscending = !m_bSortAscending;
    else
    {
        m_nSortColumn = nColumn;
        // Dates start with the newest first.
        m_bSortAscending = !(nColumn == kColumnLeftDate || nColumn == kColumnRightDate);
    }
    if (m_sortHeader.GetSafeHwnd())
        m_sortHeader.SetSortColumn(m_nSortColumn, m_bSortAscending);
    GetListCtrl().SortItems(CompareRows, reinterpret_cast<DWORD_PTR>(this));
}

void CDirView::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    SortByColumn(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    *pResult = 0;
}

int CALLBACK CDirView::CompareRows(LPARAM lKey1, LPARAM lKey2, LPARAM lView)
{
    auto* pView = reinterpret_cast<CDirView*>(lView);
    DiffContext* pContext = pView ? pView->GetContext() : nullptr;
    if (!pContext)
        return 0;
    const CompareItem a = pContext->GetItemAt(reinterpret_cast<POSITION>(lKey1));
    const CompareItem b = pContext->GetItemAt(reinterpret_cast<POSITION>(lKey2));
    auto sign = [](int64_t d) { return d < 0 ? -1 : d > 0 ? 1 : 0; };
    int nResult = 0;
    switch (pView->m_nSortColumn)
    {
    case kColumnName:
        nResult = a.name.CompareNoCase(b.name);
        break;
    case kColumnFolder:
        nResult = a.leftFolder.CompareNoCase(b.leftFolder);
        break;
    case kColumnResult:
        nResult = static_cast<int>(a.result) - static_cast<int>(b.result);
        break;
    case kColumnLeftDate:
        nResult = sign(a.leftTime - b.leftTime);
        break;
    case kColumnRightDate:
        nResult = sign(a.rightTime - b.rightTime);
        break;
    case kColumnExtension:
        nResult = a.extension.CompareNoCase(b.extension);
        break;
    default:
        break;
    }
    return pView->m_bSortAscending ? nResult : -nResult;
}

void CDirView::OnContextMenu(CWnd* /*pWnd*/, CPoint point)
{
    if (point.x == -1 && point.y == -1)
    {
        CRect rcClient;
        GetClientRect(&rcClient);
        ClientToScreen(&rcClient);
        point = CPoint(rcClient.left + 5, rcClient.top + 5);
    }
    CMenu menu;
    if (!menu.LoadMenu(kItemMenu))
        return;
    if (CMenu* pPopup = menu.GetSubMenu(0))
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, GetParentOwner());
}

void CDirView::OnDestroy()
{
    DeleteAllRows();
    CWinApp* pApp = AfxGetApp();
    CHeaderCtrl* pHeader = GetListCtrl().GetHeaderCtrl();
    if (pApp && pHeader)
        for (int n = 0; n < pHeader->GetItemCount(); ++n)
            pApp->WriteProfileInt(kWidthSection, WidthEntry(n), GetListCtrl().GetColumnWidth(n));
    CListViewEx::OnDestroy();
}

void CDirView::OnCloseWindow()
{
    CDocument* pDoc = GetDocument();
    CFrameWnd* pFrame = GetParentFrame();
    if (pDoc && pFrame && pDoc->CanCloseFrame(pFrame))
        pFrame->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
}
