// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: BreakpointListCtrl, the breakpoint bar's list (see the header).
#include "DockableWindow/BreakpointListCtrl.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DockableWindow/ADockingBar.h"
#include "DBUtilities/Base/AOracleBreakpoints.h"

#include "ui/CImageList.h"
#include "ui/WindowFunctions.h"

#include <mutex>

// Mirrors the application's breakpoint list row by row and removes entries from both sides
// together. Refresh rebuilds the rows under the list's lock, so that row n stands for entry n. The
// delete methods rely on that match, passing the row number as the index of the breakpoint to
// remove. The Delete key and the context menu's commands both end in these methods.
IMPLEMENT_DYNAMIC(BreakpointListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(BreakpointListCtrl, CListCtrl)
ON_NOTIFY_REFLECT(LVN_KEYDOWN, OnKeyDown)
ON_WM_CONTEXTMENU()
ON_COMMAND(BreakpointListCtrl::kIdDeleteSelected, OnDeleteSelected)
ON_COMMAND(BreakpointListCtrl::kIdDeleteAll, OnDeleteAll)
END_MESSAGE_MAP()

BreakpointListCtrl::BreakpointListCtrl() = default;

BreakpointListCtrl::~BreakpointListCtrl() = default;

// An owner without a name still gives an empty label, because the name is tested first.
CString BreakpointListCtrl::UnitLabel(const CString& owner, const CString& name)
{
    if (name.IsEmpty())
        return CString();
    if (owner.IsEmpty())
        return name;
    return owner + "." + name;
}

// The results are indexes into the image list that UseNodeImages attaches, so they must follow
// that list's order. An unlisted kind gets image 79.
int BreakpointListCtrl::ImageOfKind(int nKind)
{
    switch (nKind)
    {
    case 118:
        return 1; // procedure
    case 105:
        return 2; // function
    case 114:
        return 3; // package
    case 115:
        return 4; // package body
    case 130:
        return 10; // trigger
    case 132:
        return 34; // type
    case 166:
        return 35; // type body
    default:
        return 79;
    }
}

// "-1" wins whatever nSet says. Otherwise "Valid" needs both nSet and a number other than "0": "3"
// with nSet 1 is valid, while "3" with nSet 0 and "0" with nSet 1 are invalid.
CString BreakpointListCtrl::StatusText(const CString& number, int nSet)
{
    if (number == "-1")
        return ADockingBar::Text(791, "Unchecked");
    if (nSet)
        return number == "0" ? ADockingBar::Text(789, "Invalid") : ADockingBar::Text(790, "Valid");
    return ADockingBar::Text(789, "Invalid");
}

void BreakpointListCtrl::UseNodeImages(AMainFrameServices* pFrame)
{
    // Images are attached once. If the frame has none yet, nothing is set and the next Refresh
    // tries again.
    if (GetSafeHwnd() == nullptr || GetImageList(LVSIL_SMALL) != nullptr)
        return;
    if (pFrame == nullptr)
        pFrame = TarvikMainFrame();
    if (CImageList* pImages = pFrame ? pFrame->GetNodeImages(FALSE) : nullptr)
        SetImageList(pImages, LVSIL_SMALL);
}

void BreakpointListCtrl::Refresh()
{
    if (GetSafeHwnd() == nullptr)
        return;
    UseNodeImages();
    DeleteAllItems();
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    // Held for the whole walk, so code taking the same lock cannot remove an entry while its
    // position or data is in use.
    std::lock_guard<std::recursive_mutex> lock(pApp->GetBreakpointListLock());
    CObList* pList = pApp->GetBreakpointList();
    int nRow = 0;
    // GetNext returns the current entry and moves pos on, so the loop header only counts the row.
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr; ++nRow)
    {
        const auto* pBreakpoint = static_cast<const AOracleBreakpoints*>(pList->GetNext(pos));
        const int nItem = InsertItem(nRow, UnitLabel(pBreakpoint->GetOwner(), pBreakpoint->GetName()),
                                     ImageOfKind(pBreakpoint->GetKind()));
        SetItemText(nItem, 1, pBreakpoint->GetLine());
        SetItemText(nItem, 2, StatusText(pBreakpoint->GetNumber(), pBreakpoint->IsSetOnServer()));
    }
}

void BreakpointListCtrl::DeleteSelected()
{
    AOracleUtil util;
    // The search restarts from the top because each deletion shifts the later rows. With rows 1
    // and 3 selected, deleting 1 turns 3 into 2, which the next search finds.
    for (int nRow = GetNextItem(-1, LVNI_SELECTED); nRow >= 0; nRow = GetNextItem(-1, LVNI_SELECTED))
    {
        util.RemoveBreakpointAt(nRow);
        DeleteItem(nRow);
    }
}

void BreakpointListCtrl::DeleteAll()
{
    AOracleUtil util;
    while (GetItemCount() > 0)
    {
        // Taking entry and row 0 each time keeps both lists aligned until no row is left.
        util.RemoveBreakpointAt(0);
        DeleteItem(0);
    }
}

BOOL BreakpointListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // The key is dispatched straight to the list, which reports it as LVN_KEYDOWN, reflected to
    // OnKeyDown. Returning TRUE ends its handling here, so it is not processed a second time.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == GetSafeHwnd() && pMsg->wParam == VK_DELETE)
    {
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        return TRUE;
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}

void BreakpointListCtrl::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pKey = reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR);
    if (pKey->wVKey == VK_DELETE)
        DeleteSelected();
    *pResult = 0;
}

void BreakpointListCtrl::OnContextMenu(CWnd*, CPoint point)
{
    // These are the ids that the message map ties to OnDeleteSelected and OnDeleteAll.
    ADockingBar::TrackDeleteMenu(this, point, kIdDeleteSelected, kIdDeleteAll);
}

void BreakpointListCtrl::OnDeleteSelected()
{
    DeleteSelected();
}

void BreakpointListCtrl::OnDeleteAll()
{
    DeleteAll();
}
