// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: ABrowseGridCtrl's auto filter (see ABrowseGridCtrl.h): the drop-down list of a
// filter-row cell, applying the filter row to every row under a modal progress window, the
// user-defined filter dialog on timer 1077, the per-column filter records and the row-number
// colours. The row test itself is CGridCtrl::RowPassesFilter (CGridCtrlFilter.cpp).
#include "ResultView/ABrowseGridCtrl.h"

#include "ResultView/CMyGridView.h"
#include "Services/ATarvikAppServices.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ABrowseUserDefinedDlg.h"
#include "Dialogs/AMessage.h"
#include "GridCtrl/InPlaceList.h"

#include "core/StringTable.h"
#include "ui/CDocument.h"
#include "ui/CFrameWnd.h"
#include "ui/CWaitCursor.h"
#include "ui/CWinApp.h"

#include <memory>
#include <unordered_set>
#include <string>

namespace
{
enum : UINT
{
    kFilterNone = 309,         // "<none>"
    kFilterEmpty = 1357,       // "<empty>"
    kFilterUserDefined = 1631, // "<User defined>"
    kProgressIcon = 5288,
    kProgressCaption = 1635,  // "Using autofilter options"
    kProgressText = 1636,     // "reading record(s)"
    kProgressQuestion = 1637, // "Cancel autofilter operation ?"
};
constexpr COLORREF kFilteredColour = RGB(0, 0, 255);
constexpr COLORREF kPlainColour = RGB(0, 0, 0);
// Rows tested between two looks at the progress window (asking for a cancel pumps the queue).
constexpr int kRowsPerProgressStep = 32;

// The progress window of the filter loop, made modal: the grid's top-level window is disabled
// while it lives, so that the messages the loop lets run bring no command to the grid; the
// progress window alone takes input, and its Cancel button or Escape asks whether to stop.
class ModalFilterProgress
{
public:
    explicit ModalFilterProgress(CWnd* pGrid) : m_message(pGrid), m_pGrid(pGrid)
    {
        m_bHadFocus = CWnd::GetFocus() == pGrid;
        HWND hTop = pGrid->GetSafeHwnd();
        while (hTop && (::GetWindowLong(hTop, GWL_STYLE) & WS_CHILD))
            hTop = ::GetParent(hTop);
        if (hTop && ::IsWindowEnabled(hTop))
        {
            m_hDisabled = hTop;
            ::EnableWindow(hTop, FALSE);
        }
        AUtil().SetCursor(IDC_APPSTARTING);
        if (m_message.Create(kProgressIcon))
        {
            m_message.SetCaption(AfxLoadText(kProgressCaption));
            m_message.SetCancelQuestion(AfxLoadText(kProgressQuestion));
            m_message.SetMessage(AfxLoadText(kProgressText));
            m_message.ShowWindow(SW_SHOW);
            m_message.SetFocus();
        }
    }
    ~ModalFilterProgress()
    {
        if (m_message.GetSafeHwnd())
            m_message.DestroyWindow();
        if (m_hDisabled && ::IsWindow(m_hDisabled))
            ::EnableWindow(m_hDisabled, TRUE);
        AUtil().SetCursor(IDC_ARROW);
        if (m_bHadFocus && m_pGrid->GetSafeHwnd())
            m_pGrid->SetFocus();
    }
    ModalFilterProgress(const ModalFilterProgress&) = delete;
    ModalFilterProgress& operator=(const ModalFilterProgress&) = delete;

    void Show(const CString& text)
    {
        if (m_message.GetSafeHwnd() && m_message.IsWindowVisible())
            m_message.SetMessage(text);
    }

private:
    AMessage m_message;
    CWnd* m_pGrid;
    HWND m_hDisabled = nullptr;
    BOOL m_bHadFocus = FALSE;
};

// The editor of the view's document (its first view), null when it is not an SQL editor.
CSampleView* EditorOf(CMyGridView* pView)
{
    CDocument* pDoc = pView ? pView->GetDocument() : nullptr;
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    return pos ? dynamic_cast<CSampleView*>(pDoc->GetNextView(pos)) : nullptr;
}
} // namespace

// ---- The per-column filter records ----

void ABrowseGridCtrl::GetColumnFilter(int nCol, int& nOperator1, int& nOperator2, CString& strValue1,
                                      CString& strValue2, bool& bAnd, CString& strScript, CString& strName)
{
    if (nCol < 0 || nCol >= kFilterColumns)
    {
        CGridCtrl::GetColumnFilter(nCol, nOperator1, nOperator2, strValue1, strValue2, bAnd, strScript,
                                   strName);
        return;
    }
    const size_t i = static_cast<size_t>(nCol);
    nOperator1 = m_nFilterOperator1[i];
    nOperator2 = m_nFilterOperator2[i];
    strValue1 = m_strFilterValue1[i];
    strValue2 = m_strFilterValue2[i];
    bAnd = m_bFilterAnd[i] != FALSE;
    strScript = m_strFilterScript[i];
    strName = m_strFilterName[i];
}

void ABrowseGridCtrl::SetColumnFilter(int nCol, int nOperator1, int nOperator2, const CString& strValue1,
                                      const CString& strValue2, BOOL bAnd, const CString& strScript,
                                      const CString& strName)
{
    if (nCol < 0 || nCol >= kFilterColumns)
        return;
    const size_t i = static_cast<size_t>(nCol);
    m_nFilterOperator1[i] = nOperator1;
    m_nFilterOperator2[i] = nOperator2;
    m_strFilterValue1[i] = strValue1;
    m_strFilterValue2[i] = strValue2;
    m_bFilterAnd[i] = bAnd;
    m_strFilterScript[i] = strScript;
    m_strFilterName[i] = strName;
}

// ---- Row numbers and hidden rows ----

void ABrowseGridCtrl::ColourRowNumbers(BOOL bFiltered)
{
    for (int nRow = 2; nRow < GetRowCount(); ++nRow)
        SetItemFgColour(nRow, 0, bFiltered ? kFilteredColour : kPlainColour);
}

BOOL ABrowseGridCtrl::HasActiveFilter()
{
    const CString strNone = AfxLoadText(kFilterNone);
    for (int nCol = 1; nCol < GetColumnCount(); ++nCol)
        if (GetItemText(1, nCol) != strNone)
            return TRUE;
    return FALSE;
}

void ABrowseGridCtrl::ShowAllRows()
{
    const int nHeight = GetRowHeight(0);
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
        if (GetRowHeight(nRow) == 0)
            SetRowHeight(nRow, nHeight);
}

// ---- The filter row's drop-down list ----

void ABrowseGridCtrl::OnInPlaceListDropDown(InPlaceList* pList, int nRow, int nCol)
{
    if (nRow != 1 || !GetAutoFilter() || pList == nullptr)
        return;
    pList->ResetContent();
    std::unordered_set<std::string> listed;
    for (UINT nId : {kFilterNone, kFilterEmpty, kFilterUserDefined})
    {
        const CString text = AfxLoadText(nId);
        pList->AddString(text);
        listed.insert(text.GetString());
    }
    {
        CWaitCursor wait;
        for (int r = 2; r < GetRowCount(); ++r)
        {
            if (GetRowHeight(r) == 0)
                continue; // hidden by the filter
            const CString text = GetItemText(r, nCol);
            // Texts that differ only in case are different filters: the list keeps both.
            if (!text.IsEmpty() && listed.insert(text.GetString()).second)
                pList->AddString(text);
        }
    }
    const int nIndex = pList->FindStringExact(-1, GetFilterCellText());
    if (nIndex != CB_ERR)
        pList->SetCurSel(nIndex);
}

void ABrowseGridCtrl::OnInPlaceListSelChange(InPlaceList* pList, int nRow, int nCol)
{
    if (nRow != 1 || !GetAutoFilter() || m_bFiltering)
        return;
    if (pList != nullptr)
    {
        CString text;
        const int nIndex = pList->GetCurSel();
        if (nIndex != CB_ERR)
            pList->GetLBText(nIndex, text);
        else
            pList->GetWindowText(text);
        EndEditCell(1, nCol, text);
        if (text == AfxLoadText(kFilterUserDefined))
        {
            // The dialog opens once the list has finished with this notification.
            m_nFilterColumn = nCol;
            if (GetSafeHwnd())
                m_nFilterTimer = SetTimer(kFilterTimerId, 1, nullptr);
            return;
        }
        if (text != AfxLoadText(kFilterNone))
        {
            SetItemFgColour(1, nCol, kFilteredColour);
            ColourRowNumbers(TRUE);
        }
        else
        {
            SetItemFgColour(1, nCol, kPlainColour);
            if (!HasActiveFilter())
                ColourRowNumbers(FALSE);
        }
        // The list is inside its notification and closes while the rows are tested: the rows
        // are filtered once it has returned.
        if (GetSafeHwnd())
        {
            PostMessage(kApplyFilterMessage);
            return;
        }
    }
    ApplyAutoFilter();
}

LRESULT ABrowseGridCtrl::OnApplyFilter(WPARAM, LPARAM)
{
    if (GetAutoFilter() && !m_bFiltering)
        ApplyAutoFilter();
    return 0;
}

void ABrowseGridCtrl::ApplyAutoFilter()
{
    m_bFiltering = TRUE;
    ShowAllRows();
    auto* pView = dynamic_cast<CMyGridView*>(GetOwnerView());
    CWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
    {
        // Nothing reaches the grid from here on but this code: the progress window alone takes
        // input until the rows are filtered.
        std::unique_ptr<ModalFilterProgress> pProgress;
        if (GetSafeHwnd())
            pProgress = std::make_unique<ModalFilterProgress>(this);

        // The filter must see every row of the result.
        if (pView && pView->HasMoreRows() && pView->GetBrowseThread() == nullptr)
        {
            pView->FetchRowsToEnd(pFrame);
            if (IsValid(GetFocusCell()) && GetSafeHwnd())
                EnsureVisible(GetFocusCell());
        }

        const BOOL bColour = HasActiveFilter();
        const CString strReading = AfxLoadText(kProgressText);
        for (int nRow = 2; nRow < GetRowCount(); ++nRow)
        {
            if ((nRow - 2) % kRowsPerProgressStep == 0)
            {
                if (TarvikApp() && TarvikApp()->IsCancelRequested())
                    break; // the rows not yet tested keep their height
                if (pProgress)
                {
                    CString text;
                    text.Format("%s : %i ", strReading.GetString(), nRow);
                    pProgress->Show(text);
                }
            }
            RowPassesFilter(nRow);
            // The row numbers show the filter only while one is set.
            if (bColour)
                SetItemFgColour(nRow, 0, kFilteredColour);
        }
    }

    // A focus row that the filter hid hands the focus to the next visible row.
    const AGridCellId focus = GetFocusCell();
    if (focus.row >= 2 && focus.row < GetRowCount() && GetRowHeight(focus.row) == 0)
    {
        for (int nRow = focus.row + 1; nRow < GetRowCount(); ++nRow)
        {
            if (GetRowHeight(nRow) == 0)
                continue;
            SetFocusCell(nRow, focus.col);
            if (GetSafeHwnd())
                EnsureVisible(nRow, focus.col);
            break;
        }
    }

    // The label counts what is shown (after a cancel the untested rows too).
    int nVisible = 0;
    for (int nRow = 2; nRow < GetRowCount(); ++nRow)
        if (GetRowHeight(nRow) != 0)
            ++nVisible;
    if (CSampleView* pEditor = EditorOf(pView))
        pEditor->ShowRowCount(pFrame, nVisible + 2, pView);
    if (pView && pView->GetSafeHwnd())
        pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    if (GetSafeHwnd())
        Invalidate();
    m_bFiltering = FALSE;
}

// ---- The user-defined filter dialog ----

void ABrowseGridCtrl::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kFilterTimerId)
    {
        CGridCtrl::OnTimer(nIDEvent);
        return;
    }
    KillTimer(m_nFilterTimer != 0 ? m_nFilterTimer : kFilterTimerId);
    m_nFilterTimer = 0;
    // The column that chose "<User defined>" (the focus cell's column as a fallback).
    const int nCol = m_nFilterColumn >= 1 ? m_nFilterColumn : GetFocusCell().col;
    m_nFilterColumn = -1;
    if (nCol < 1 || nCol >= kFilterColumns || nCol >= GetColumnCount() || !GetAutoFilter() || m_bFiltering)
        return;
    const size_t i = static_cast<size_t>(nCol);
    ABrowseUserDefinedDlg dialog(this);
    dialog.SetFirstOperator(m_nFilterOperator1[i]);
    dialog.SetSecondOperator(m_nFilterOperator2[i]);
    dialog.SetFirstValue(m_strFilterValue1[i]);
    dialog.SetSecondValue(m_strFilterValue2[i]);
    dialog.SetJoinedByAnd(m_bFilterAnd[i]);
    dialog.SetScript(m_strFilterScript[i]);
    dialog.SetName(m_strFilterName[i]);
    if (dialog.DoModal() == IDCANCEL)
        return;
    SetColumnFilter(nCol, dialog.GetFirstOperator(), dialog.GetSecondOperator(), dialog.GetFirstValue(),
                    dialog.GetSecondValue(), dialog.GetJoinedByAnd(), dialog.GetScript(), dialog.GetName());
    OnInPlaceListSelChange(nullptr, 1, nCol);
}
