// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's FTP folder tree and listing — the root and the walk down a
// path, the tree's selection change, and listing a folder into the FTP window's list and the
// tree: the round trips on a worker, the entries shown in batches so that Cancel stays live.
#include "CMainFrame.h"

#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarFTP.h"
#include "Ftp/CFtpConnection.h"
#include "Ftp/CFtpFileFind.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/WinInet.h"

#include "core/WinError.h"
#include "ui/CListCtrl.h"
#include "ui/CWaitCursor.h"
#include "ui/ShellFileInfo.h"

namespace
{
// Entries shown between two looks at the message queue (and at Cancel).
constexpr size_t kBatchSize = 250;

int FolderIcon(BOOL bOpen)
{
    return SHGetFileIconKind("", TRUE, bOpen);
}
} // namespace

// Gatekeeper for names sent by the server: ShowFtpEntries leaves out an entry for which this
// returns TRUE, so it reaches neither the list nor the tree.
BOOL CMainFrame::IsUnsafeFtpName(const CString& name)
{
    // Either slash is refused because a name must stay one path element: "a/b" would read as two
    // levels once it is joined into a folder path.
    if (name.IsEmpty() || name == "." || name == ".." || name.Find('/') >= 0 || name.Find('\\') >= 0)
        return TRUE;
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise be negative,
    // compare below 0x20 and get an accented name refused.
    for (int i = 0; i < name.GetLength(); ++i)
        if (static_cast<unsigned char>(name[i]) < 0x20 || name[i] == 0x7F)
            return TRUE;
    return FALSE;
}

// Selects the root and then one tree item per element of strPath. Each selection raises
// TVN_SELCHANGED, whose handler lists that folder and adds its subfolders before SelectItem
// returns, so the next element can be looked up among them.
void CMainFrame::PopulateFtpTree(const CString& strPath, BOOL bKeepTree)
{
    CWaitCursor wait;
    AFTPTreeCtrl* pTree = GetFtpTree();
    if (!bKeepTree)
    {
        if (pTree && pTree->GetSafeHwnd())
            pTree->DeleteAllItems();
        if (m_pFtpListView && m_pFtpListView->GetSafeHwnd())
            m_pFtpListView->GetListCtrl().DeleteAllItems();
        // The handle belonged to an item that has just been deleted, so it must not survive as the
        // "previous" selection.
        m_hFtpCurrentItem = nullptr;
    }
    if (m_pFtpConnection == nullptr || pTree == nullptr || !pTree->GetSafeHwnd())
        return;
    HTREEITEM hRoot = bKeepTree ? pTree->GetRootItem() : nullptr;
    if (hRoot == nullptr)
        hRoot = pTree->InsertItem("/", FolderIcon(FALSE), FolderIcon(FALSE), TVI_ROOT, TVI_LAST);
    // While this is set, ListFtpFolder only marks its list as pending, so folders passed on the
    // way are not sorted and focused one by one.
    m_bFtpPathWalk = bKeepTree;
    pTree->SelectItem(hRoot); // lists the root when the selection changes
    pTree->Expand(hRoot, TVE_EXPAND);
    // The root's listing has already run inside SelectItem, so no child here means there is
    // nothing to walk into.
    if (pTree->GetChildItem(hRoot) == nullptr)
    {
        pTree->ModifyStyle(TVS_LINESATROOT, 0);
        m_bFtpPathWalk = FALSE;
        if (m_bFtpListPending)
            FinishFtpList();
        return;
    }
    pTree->ModifyStyle(0, TVS_LINESATROOT);
    CString rest = strPath;
    HTREEITEM hCurrent = hRoot;
    // Listing a level pumps messages, and a disconnect served there can clear the connection,
    // hence the test on every round.
    while (m_pFtpConnection)
    {
        // For "/pub/docs" the rounds yield an empty element, which is skipped, then "pub", then
        // "docs" with no slash left, which ends the walk.
        const int nSlash = rest.Find('/');
        CString element;
        if (nSlash < 0)
        {
            element = rest;
            rest.Empty();
            // Must be cleared before the SelectItem below, since the listing reads it during that
            // call.
            m_bFtpPathWalk = FALSE; // the last level finishes its list
        }
        else
        {
            element = rest.Left(nSlash);
            rest = rest.Mid(nSlash + 1);
        }
        if (!element.IsEmpty())
        {
            HTREEITEM hFound = nullptr;
            for (HTREEITEM hChild = pTree->GetChildItem(hCurrent); hChild;
                 hChild = pTree->GetNextSiblingItem(hChild))
                if (pTree->GetItemText(hChild).CompareNoCase(element) == 0)
                {
                    hFound = hChild;
                    break;
                }
            // The path does not exist in the tree from here on; the walk stays at the deepest
            // folder it found.
            if (hFound == nullptr)
                break;
            pTree->SelectItem(hFound);
            pTree->Expand(hFound, TVE_EXPAND);
            hCurrent = hFound;
        }
        if (nSlash < 0)
            break;
    }
    m_bFtpPathWalk = FALSE;
    // A walk that ended early finishes the list of the last folder it listed.
    if (m_bFtpListPending)
        FinishFtpList();
}

BOOL CMainFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    AFTPTreeCtrl* pTree = GetFtpTree();
    if (pHeader && pTree && pTree->GetSafeHwnd() && pHeader->hwndFrom == pTree->GetSafeHwnd() &&
        pHeader->code == TVN_SELCHANGED)
        OnFtpTreeSelChanged(const_cast<NMHDR*>(pHeader), pResult);
    return CMDIFrameWnd::OnNotify(wParam, lParam, pResult);
}

// Builds the full path of the newly selected item and lists it; if the folder can't be listed, the
// selection goes back to the previous item.
void CMainFrame::OnFtpTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    AFTPTreeCtrl* pTree = GetFtpTree();
    const HTREEITEM hItem = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem;
    const HTREEITEM hPrevious = m_hFtpCurrentItem;
    m_hFtpCurrentItem = hItem;
    if (hItem == nullptr || pTree == nullptr)
        return;
    CString text = pTree->GetItemText(hItem);
    if (text.IsEmpty())
    {
        AUtil().PumpMessages();
        text = pTree->GetItemText(hItem);
    }
    CString path = text;
    HTREEITEM hParent = pTree->GetParentItem(hItem);
    if (hParent == nullptr)
        path = "/";
    // Climbs to the root, putting each parent's text in front. For "docs" under "pub" the path
    // grows from "docs" to "pub/docs" to "/pub/docs"; the root adds only the leading slash, not
    // its own text.
    for (; hParent; hParent = pTree->GetParentItem(hParent))
        path =
            pTree->GetParentItem(hParent) == nullptr ? "/" + path : pTree->GetItemText(hParent) + "/" + path;
    if (!ListFtpFolder(path, hItem, FALSE))
    {
        // Restored before SelectItem, because that call re-enters this handler. If the previous
        // folder fails too, it is already the selected item, so no further change is raised and
        // the retries end.
        m_hFtpCurrentItem = hPrevious;
        if (hPrevious && pTree->GetSafeHwnd())
            pTree->SelectItem(hPrevious); // lists the previous folder again
    }
}

// Returns FALSE only if the listing could not start or the folder could not be entered. An empty,
// timed-out or cancelled listing still returns TRUE, so the selection stays on the folder.
BOOL CMainFrame::ListFtpFolder(const CString& strPath, HTREEITEM hItem, BOOL bRefresh)
{
    CWaitCursor wait;
    // Messages are pumped during a listing, so another request can arrive while a call is still
    // running; it is turned away here.
    if (m_bFtpCalling || !CheckFtpConnection() || strPath.IsEmpty())
        return FALSE;
    AFTPTreeCtrl* pTree = GetFtpTree();
    // Asked anew after every call and pump: the window may have been closed meanwhile.
    auto list = [this] { return m_pFtpListView && m_pFtpListView->GetSafeHwnd() ? m_pFtpListView : nullptr; };
    if (CFtpListView* pList = list())
        pList->ShowBusyAnimation(TRUE);
    if (bRefresh && hItem && pTree)
        while (const HTREEITEM hChild = pTree->GetChildItem(hItem))
            pTree->DeleteItem(hChild);
    // Noted before the listing: a folder whose subfolders are already in the tree must not get
    // them a second time. A refresh has just deleted them, so they are added anew.
    const BOOL bHadChildren = hItem && pTree && pTree->GetChildItem(hItem) != nullptr;
    m_strFtpFolder = hItem && pTree && pTree->GetParentItem(hItem) == nullptr ? CString("/") : strPath;
    AUtil().PumpMessages();

    BOOL bEntered = FALSE;
    RunFtpCall([&] { bEntered = m_pFtpConnection && m_pFtpConnection->SetCurrentDirectory(m_strFtpFolder); });
    if (!bEntered)
    {
        if (CFtpListView* pList = list())
            pList->ShowBusyAnimation(FALSE);
        ReportFtpError("FTP Folder Error", "An error occurred opening the folder: " + m_strFtpFolder,
                       "An error occurred opening the folder: \"" + m_strFtpFolder + "\".");
        return FALSE;
    }
    if (CFtpListView* pList = list())
        pList->GetListCtrl().DeleteAllItems();
    CString line;
    line.Format("Receiving listing of \"%s\"...", m_strFtpFolder.GetString());
    FtpTrace(2, line);
    // Also serves as the cancel signal: ShowFtpEntries stops as soon as it finds this cleared
    // after a pump.
    m_bFtpBusy = TRUE;
    if (m_pFtpListView)
        if (CFrameWnd* pFrame = m_pFtpListView->GetParentFrame())
            pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    AUtil().PumpMessages();

    std::vector<CFtpFileFind::Entry> entries;
    BOOL bFound = FALSE;
    DWORD dwError = 0;
    RunFtpCall(
        [&]
        {
            if (m_pFtpConnection == nullptr)
                return;
            CFtpFileFind find(m_pFtpConnection, 1);
            bFound = find.FindFile(nullptr, INTERNET_FLAG_RELOAD);
            // Read in the same lambda, straight after FindFile, because the last error is kept per
            // thread and later calls may overwrite it.
            dwError = ::GetLastError();
            for (BOOL bMore = bFound; bMore;)
            {
                // FindNextFile returns FALSE when it has fetched the last entry, which is still
                // valid. So the entry is stored after the call: three files give TRUE, TRUE, FALSE
                // and three stored entries.
                bMore = find.FindNextFile();
                entries.push_back(CFtpListView::EntryOf(find));
            }
            find.Close();
        });

    if (!bFound)
    {
        if (CFtpListView* pList = list())
            pList->ShowBusyAnimation(FALSE);
        m_bFtpBusy = FALSE;
        if (dwError == ERROR_INTERNET_OPERATION_CANCELLED)
            line.Format("Listing of \"%s\" is incomplete.", m_strFtpFolder.GetString());
        else if (dwError != ERROR_INTERNET_TIMEOUT)
            line.Format("\"%s\" is empty.", m_strFtpFolder.GetString());
        else if (m_ftpSite.m_bUsePASVMode)
            line = "The request has timed out.";
        else
            line = "The request has timed out, try connecting using PASV mode.";
        FtpTrace(dwError == ERROR_INTERNET_TIMEOUT ? 3 : 1, line);
        return TRUE;
    }

    const BOOL bComplete = ShowFtpEntries(entries, hItem, !bHadChildren);
    m_bFtpBusy = FALSE;
    if (m_pFtpListView)
        if (CFrameWnd* pFrame = m_pFtpListView->GetParentFrame())
            pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    if (m_bFtpPathWalk)
        m_bFtpListPending = TRUE; // the walk's last folder finishes the list
    else
        FinishFtpList();
    line.Format(bComplete ? "Listing of \"%s\" succesfully received." : "Listing of \"%s\" is incomplete.",
                m_strFtpFolder.GetString());
    FtpTrace(1, line);
    return TRUE;
}

// Returns FALSE if it was stopped early; rows already added stay. With 600 valid entries it pumps
// after 250 and 500, and the last 100 follow without a pump.
BOOL CMainFrame::ShowFtpEntries(const std::vector<CFtpFileFind::Entry>& entries, HTREEITEM hItem,
                                BOOL bAddToTree)
{
    AFTPTreeCtrl* pTree = GetFtpTree();
    int nRow = 0;
    size_t nInBatch = 0;
    for (const CFtpFileFind::Entry& entry : entries)
    {
        if (IsUnsafeFtpName(entry.name))
        {
            // The dot entries are a normal part of many listings and are dropped without a
            // message.
            if (entry.name != "." && entry.name != "..")
            {
                CString shown = entry.name;
                // Control characters are replaced so that a name containing, say, a line break
                // can't split or garble the trace line.
                for (int i = 0; i < shown.GetLength(); ++i)
                    if (static_cast<unsigned char>(shown[i]) < 0x20 || shown[i] == 0x7F)
                        shown.SetAt(i, '?');
                CString line;
                line.Format("The entry \"%s\" is left out: its name is no valid file name.",
                            shown.GetString());
                FtpTrace(3, line);
            }
            continue;
        }
        if (entry.directory && bAddToTree && hItem && pTree)
            pTree->InsertItem(entry.name, FolderIcon(FALSE), FolderIcon(TRUE), hItem, TVI_LAST);
        // The window is checked for each entry since a pump may have closed it. nRow advances only
        // for rows added, so skipped names leave no gaps.
        if (m_pFtpListView && m_pFtpListView->GetSafeHwnd())
            m_pFtpListView->AddEntryItem(nRow++, entry);
        if (++nInBatch == kBatchSize)
        {
            nInBatch = 0;
            AUtil().PumpMessages();
            // Runs before the test below, so a cancel made inside the callback takes effect at
            // once.
            if (m_fnFtpBatchShown)
                m_fnFtpBatchShown(nRow);
            // Cancel, or a Disconnect or a closed window served in the pump, ends the listing.
            if (!m_bFtpBusy || m_pFtpConnection == nullptr)
                return FALSE;
        }
    }
    return TRUE;
}

// Closing step of a listing, run once per path walk or directly after a single listing. The
// pending mark is cleared first, even if the window is gone.
void CMainFrame::FinishFtpList()
{
    m_bFtpListPending = FALSE;
    if (m_pFtpListView == nullptr || !m_pFtpListView->GetSafeHwnd())
        return;
    m_pFtpListView->SortList(-1);
    m_pFtpListView->ShowBusyAnimation(FALSE);
    m_pFtpListView->SetFocus();
    CListCtrl& list = m_pFtpListView->GetListCtrl();
    // Comes after the sort, so the selected row is the first one in sorted order.
    if (list.GetItemCount() > 0)
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}
