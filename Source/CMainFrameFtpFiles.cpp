// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's FTP file operations — downloads of the selected rows with
// the replace questions and whole folders (collected depth first, each path mapped below the
// chosen local folder), uploads, deletes (folders depth first), new folders and renames by label
// edit, the properties of a row, and the transfer manager's reports of finished uploads. Every
// call on the connection runs through RunFtpCall, as the session's other calls do.
#include "CMainFrame.h"

#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarFTP.h"
#include "Ftp/CConfirmFileReplaceDlg.h"
#include "Ftp/CConfirmFolderReplaceDlg.h"
#include "Ftp/CFtpConnection.h"
#include "Ftp/CFtpFileFind.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/CFtpSettings.h"
#include "Ftp/CGeneralPage.h"
#include "Ftp/CTransferManagerDlg.h"
#include "Ftp/WinInet.h"
#include "Registry/APreferenceStore.h"

#include "core/CCmdUI.h"
#include "core/CFile.h"
#include "core/CFileStatus.h"
#include "core/CTime.h"
#include "core/WinFile.h"
#include "ui/CEdit.h"
#include "ui/CFileDialog.h"
#include "ui/CListCtrl.h"
#include "ui/CPropertySheet.h"
#include "ui/MessageBox.h"
#include "ui/ShellFileInfo.h"

#include <cstdio>
#include <vector>

namespace
{
CString WithoutTrailingSlashes(CString text)
{
    // The root "/" becomes an empty string, which suits callers that add "/" and a name
    // themselves.
    text.TrimRight('/');
    return text;
}

CString WithoutLeadingSlashes(CString text)
{
    text.TrimLeft('/');
    return text;
}

// A remote folder and a name below it, with one "/" between them.
CString JoinRemote(const CString& strFolder, const CString& strName)
{
    // "/pub/" and "a" give "/pub/a", and "/" and "a" give "/a".
    return WithoutTrailingSlashes(strFolder) + "/" + strName;
}

// A name as a trace line shows it: control characters as "?".
CString Printable(CString text)
{
    // The cast matters where char is signed: a byte of 0x80 or above would be negative, so less
    // than 0x20, and would be replaced although it is part of an ordinary name.
    for (int i = 0; i < text.GetLength(); ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F)
            text.SetAt(i, '?');
    return text;
}

// The replace question's description of a file: "%s\r\nmodified: %s", its size in KB and its
// modification time in the long local form.
CString FileDescription(ULONGLONG nSize, const CTime& modified)
{
    // The 64-bit size is handed over as its low and high halves, so sizes of 4 GB and more keep
    // their upper part.
    CString text;
    text.Format("%s\r\nmodified: %s",
                CFtpListView::FormatKBSize(DWORD(nSize & 0xFFFFFFFFu), DWORD(nSize >> 32)).GetString(),
                modified.Format("%#c").GetString());
    return text;
}

// Counts a folder entered for as long as it is worked on.
struct DepthGuard
{
    // Holds a reference to the frame's counter, which thereby spans the whole recursion. The
    // destructor lowers it on each way out, early returns included.
    explicit DepthGuard(int& nDepth) : m_nDepth(nDepth) { ++m_nDepth; }
    ~DepthGuard() { --m_nDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& m_nDepth;
};

int FolderIcon()
{
    return SHGetFileIconKind("", TRUE, FALSE);
}

// What a mapped entry of a folder download came to.
enum class MappedPath
{
    kInside,  // the local path lies below the chosen folder
    kOutside, // a ".." would have left it
    kBadName, // a segment is no valid file name
};

// The local path of a collected entry: strLocalFolder, then the entry's remote folder without
// its leading "/" characters and without strBase in front, segment by segment, then its name.
MappedPath MapFolderEntry(const CString& strLocalFolder, const CString& strBase,
                          const CMainFrame::FtpFolderEntry& entry, CString& strLocal)
{
    // For strBase "pub/data", the local folder "D:/data" and an entry "f.txt" in "/pub/data/x",
    // the rest after the base is "/x" and the result is "D:/data/x/f.txt". strLocal is usable only
    // with kInside; with the other results it may be untouched or half built.
    CString relative = WithoutLeadingSlashes(entry.path);
    if (relative.Left(strBase.GetLength()) != strBase)
        return MappedPath::kOutside;
    relative = relative.Mid(strBase.GetLength());
    if (!relative.IsEmpty() && relative[0] != '/')
        return MappedPath::kOutside; // "pub/database" does not lie below "pub/data"
    strLocal = strLocalFolder;
    // "/x/y" gives an empty segment at its leading slash, which is skipped, then "x" and "y".
    // nStart ends one past the length, which stops the loop; a path that ends in "/" yields one
    // more empty segment.
    for (int nStart = 0; nStart <= relative.GetLength();)
    {
        int nSlash = relative.Find('/', nStart);
        if (nSlash < 0)
            nSlash = relative.GetLength();
        const CString segment = relative.Mid(nStart, nSlash - nStart);
        nStart = nSlash + 1;
        if (segment.IsEmpty() || segment == ".")
            continue;
        // Refused outright and not resolved, even where the path would come back below the folder,
        // as "a/../b" does.
        if (segment == "..")
            return MappedPath::kOutside;
        if (CMainFrame::IsUnsafeFtpName(segment))
            return MappedPath::kBadName;
        strLocal += "/" + segment;
    }
    // CollectFtpFolder records a folder as an entry without a name, and the trailing "/" marks the
    // local path as a folder.
    if (entry.name.IsEmpty())
    {
        strLocal += "/"; // the folder itself: the download makes it
        return MappedPath::kInside;
    }
    // Tested before the general name rule, so that such an entry is traced as lying outside and
    // not as having a bad name.
    if (entry.name == ".." || entry.name.Left(3) == "../" || entry.name.Find("/../") >= 0 ||
        entry.name.Right(3) == "/..")
        return MappedPath::kOutside;
    if (CMainFrame::IsUnsafeFtpName(entry.name))
        return MappedPath::kBadName;
    strLocal += "/" + entry.name;
    return MappedPath::kInside;
}
} // namespace

// ---- Download ----

void CMainFrame::DownloadFtpSelection()
{
    if (m_pFtpListView == nullptr || m_pFtpConnection == nullptr || m_pTransferManager == nullptr ||
        m_bFtpCalling)
        return;
    const CString localFolder = m_ftpSite.m_strLocalPath;
    if (localFolder.IsEmpty())
    {
        FtpTrace(3, "No download folder is set for this site.");
        AfxMessageBox("No download folder is set for this site.", MB_OK | MB_ICONERROR);
        return;
    }
    // The selected rows as they are now: the questions below run modal loops.
    struct Row
    {
        CString name;
        ULONGLONG size;
        LONGLONG timeMs;
        BOOL folder;
    };
    // Copies of the values and not pointers to the items, since the rows of the list can change
    // before the loop below reaches them.
    std::vector<Row> rows;
    CListCtrl& list = m_pFtpListView->GetListCtrl();
    for (int nRow = list.GetNextItem(-1, LVNI_SELECTED); nRow >= 0;
         nRow = list.GetNextItem(nRow, LVNI_SELECTED))
        if (const CFtpListItem* pItem = m_pFtpListView->GetItem(nRow))
            rows.push_back({pItem->m_strName, pItem->m_nSize, pItem->m_nTimeMs, pItem->m_bFolder});
    const int nSelected = int(rows.size());
    // The root becomes an empty string here, so the joins below give "/name" and not "//name".
    const CString remoteFolder = WithoutTrailingSlashes(m_strFtpFolder);
    // Lasts for this one command: after "yes to all" the remaining rows are queued without a
    // question.
    BOOL bYesToAll = FALSE;
    for (const Row& row : rows)
    {
        // Collecting a folder for an earlier row makes calls that serve input, so the connection
        // may be gone by the next row.
        if (m_pFtpConnection == nullptr)
            break;
        // The name comes from the server and becomes part of a local path, so it is tested before
        // the path is built.
        if (IsUnsafeFtpName(row.name))
        {
            CString text;
            text.Format("The name \"%s\" is no valid file name: it is not downloaded.",
                        Printable(row.name).GetString());
            FtpTrace(3, text);
            AfxMessageBox(text, MB_OK | MB_ICONERROR);
            continue;
        }
        const CString target = localFolder + "/" + row.name;
        // Asked when the target exists, whether it is a file or a folder; the row's own type
        // decides which of the two dialogs appears.
        if (!bYesToAll && ::GetFileAttributes(target) != INVALID_FILE_ATTRIBUTES)
        {
            INT_PTR nAnswer = IDCANCEL;
            if (row.folder)
            {
                CConfirmFolderReplaceDlg dialog(this);
                dialog.m_nItems = nSelected;
                dialog.m_strFolderName = row.name;
                nAnswer = dialog.DoModal();
            }
            else
            {
                CConfirmFileReplaceDlg dialog(this);
                dialog.m_nItems = nSelected;
                dialog.m_strFileName = row.name;
                // The list keeps milliseconds and CTime takes whole seconds: 90500 becomes 90.
                dialog.m_strNewFile = FileDescription(row.size, CTime(time_t(row.timeMs / 1000)));
                CFileStatus status;
                if (CFile::GetStatus(target, status))
                    dialog.m_strExistingFile = FileDescription(status.m_size, status.m_mtime);
                nAnswer = dialog.DoModal();
            }
            // "Yes to all" and "yes" go on to the download, "no" skips this row, and another
            // answer ends the loop. Rows queued before that stay queued.
            if (nAnswer == AReplaceQuestionDlg::kIdYesToAll)
                bYesToAll = TRUE;
            else if (nAnswer == IDNO)
                continue;
            else if (nAnswer != IDYES)
                break;
        }
        // Tested again because the question ran a modal loop.
        if (m_pFtpConnection == nullptr || m_pTransferManager == nullptr)
            break;
        if (row.folder)
            DownloadFtpFolder(remoteFolder + "/" + row.name, target);
        else
            DownloadFtpFile(remoteFolder + "/" + row.name, row.size, target);
    }
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg(); pWorkBar && pWorkBar->GetSafeHwnd())
    {
        pWorkBar->SendMessage(WM_SIZE, 0, 0);
        if (pWorkBar->GetFTPPage()->GetSafeHwnd())
            pWorkBar->GetFTPPage()->Invalidate(TRUE);
    }
}

void CMainFrame::DownloadFtpFile(const CString& strRemotePath, ULONGLONG nSize, const CString& strLocalPath)
{
    if (m_pTransferManager == nullptr)
        return;
    CString line;
    line.Format("Downloading File: \"%s\"", strRemotePath.GetString());
    FtpTrace(2, line);
    // The full remote path is passed as the name here, together with the folder shown.
    // DownloadFtpFolder passes a bare name and the folder that holds it.
    m_pTransferManager->QueueDownload(FtpConnectAddress(), m_ftpSite.m_strLogin, m_ftpSite.m_strPassword,
                                      strRemotePath, strLocalPath, m_strFtpFolder, nSize,
                                      DWORD(m_nTransferType), m_ftpSite.m_nRetries, m_ftpSite.m_nRetryDelay,
                                      m_ftpSite.m_nPort, m_ftpSite.m_bUsePASVMode, FALSE);
}

BOOL CMainFrame::DownloadFtpFolder(const CString& strRemoteFolder, const CString& strLocalFolder)
{
    CString line;
    line.Format("Downloading Folder: \"%s\"", strRemoteFolder.GetString());
    FtpTrace(2, line);
    // "/pub/data" gives the base "pub/data", in the form MapFolderEntry compares with, and the
    // last part "data", which is how CollectFtpFolder enters the folder.
    const CString base = WithoutLeadingSlashes(strRemoteFolder);
    // Without a "/" ReverseFind gives -1, and Mid(0) takes the whole text. The name alone is used
    // for entering, so the connection has to stand in the parent folder at this point.
    const CString last = strRemoteFolder.Mid(strRemoteFolder.ReverseFind('/') + 1);
    std::vector<FtpFolderEntry> entries;
    // An incomplete listing does not stop the download: the entries collected up to the failure
    // are still queued, and FALSE is returned at the end.
    const BOOL bComplete = CollectFtpFolder(last, entries);
    // Collecting made calls that serve input, so the manager is tested once more before its first
    // use.
    if (m_pTransferManager == nullptr)
        return FALSE;
    // Nothing starts before the whole folder is queued.
    m_pTransferManager->SetHold(TRUE);
    for (const FtpFolderEntry& entry : entries)
    {
        CString local;
        // Paths and names come from the server, so each entry is mapped and checked by itself. A
        // refused one is traced and left out, and the others are still queued.
        const MappedPath mapped = MapFolderEntry(strLocalFolder, base, entry, local);
        if (mapped != MappedPath::kInside)
        {
            const CString shown =
                Printable(entry.name.IsEmpty() ? entry.path : JoinRemote(entry.path, entry.name));
            if (mapped == MappedPath::kOutside)
                line.Format("The entry \"%s\" is left out: it would be written outside \"%s\".",
                            shown.GetString(), strLocalFolder.GetString());
            else
                line.Format("The entry \"%s\" is left out: its name is no valid file name.",
                            shown.GetString());
            FtpTrace(3, line);
            continue;
        }
        m_pTransferManager->QueueDownload(FtpConnectAddress(), m_ftpSite.m_strLogin, m_ftpSite.m_strPassword,
                                          entry.name, local, entry.path, entry.size, DWORD(m_nTransferType),
                                          m_ftpSite.m_nRetries, m_ftpSite.m_nRetryDelay, m_ftpSite.m_nPort,
                                          m_ftpSite.m_bUsePASVMode, FALSE);
    }
    // The hold has to be lifted on the way out, so the loop above contains no return. It is lifted
    // before the start is asked for.
    m_pTransferManager->SetHold(FALSE);
    m_pTransferManager->StartQueuedTransfers();
    return bComplete;
}

// Asks the server for its current folder and then changes to strFolder, which may be relative. On
// success strRemembered is what ReturnToFtpFolder needs to go back. The connection is tested
// inside both calls because it may be closed between them.
BOOL CMainFrame::EnterFtpFolder(const CString& strFolder, CString& strRemembered)
{
    BOOL bDone = FALSE;
    RunFtpCall([&] { bDone = m_pFtpConnection && m_pFtpConnection->GetCurrentDirectory(strRemembered); });
    if (!bDone)
        return FALSE;
    RunFtpCall([&] { bDone = m_pFtpConnection && m_pFtpConnection->SetCurrentDirectory(strFolder); });
    return bDone;
}

BOOL CMainFrame::ReturnToFtpFolder(const CString& strRemembered)
{
    // A server that answered with an empty folder name is taken to have been at the root.
    const CString back = strRemembered.IsEmpty() ? CString("/") : strRemembered;
    BOOL bBack = FALSE;
    RunFtpCall([&] { bBack = m_pFtpConnection && m_pFtpConnection->SetCurrentDirectory(back); });
    return bBack;
}

// Reads the whole listing into memory in a single worker call. The result is empty for an empty
// folder, for a listing that could not be opened and for a missing connection alike, so callers
// cannot tell these apart.
std::vector<CFtpFileFind::Entry> CMainFrame::ListCurrentFtpFolder()
{
    std::vector<CFtpFileFind::Entry> listed;
    RunFtpCall(
        [&]
        {
            if (m_pFtpConnection == nullptr)
                return;
            CFtpFileFind find(m_pFtpConnection, 1);
            // The reload flag asks the server itself and not the cache, which could still hold a
            // listing from before an upload or a delete.
            for (BOOL bMore = find.FindFile(nullptr, INTERNET_FLAG_RELOAD); bMore;)
            {
                // FindNextFile makes the next entry current and tells whether another one follows
                // it. The entry is therefore stored after the call, including the last one, for
                // which the result is FALSE.
                bMore = find.FindNextFile();
                listed.push_back(CFtpListView::EntryOf(find));
            }
            // WinInet allows one open listing on an FTP connection, so it is closed before the
            // caller changes folders or deletes something.
            find.Close();
        });
    return listed;
}

// Appends strFolder, its files and then its subfolders. With file "a" and subfolder "x" holding
// "b", "data" below "/pub" yields: no name in "/pub/data", "a" in "/pub/data", no name in
// "/pub/data/x", "b" in "/pub/data/x". strFolder is relative to the connection's current folder,
// which is entered again before returning. After FALSE the entries collected so far remain in the
// vector.
BOOL CMainFrame::CollectFtpFolder(const CString& strFolder, std::vector<FtpFolderEntry>& entries)
{
    // The depth limit ends the recursion where a folder on the server links back to one above it.
    // The refusal travels up, so the whole listing counts as failed.
    if (m_pFtpConnection == nullptr || m_nFtpFolderDepth >= kFtpFolderDepth)
        return FALSE;
    const DepthGuard depth(m_nFtpFolderDepth);
    CString remembered;
    if (!EnterFtpFolder(strFolder, remembered))
        return FALSE;
    // Built from the folder the server reported, so the entries carry full paths although the
    // folders are entered by name.
    const CString here = JoinRemote(remembered, strFolder);
    const CString shown = WithoutLeadingSlashes(remembered) + "/" + strFolder;
    auto goBack = [&] { return ReturnToFtpFolder(remembered); };
    // The folder comes before its files, so that an empty folder has an entry as well.
    entries.push_back({CString(), here, 0});
    CString line;
    line.Format("Receiving listing of \"%s\"...", Printable(shown).GetString());
    FtpTrace(2, line);

    const std::vector<CFtpFileFind::Entry> listed = ListCurrentFtpFolder();
    if (listed.empty())
    {
        goBack();
        line.Format("\"%s\" is empty.", Printable(shown).GetString());
        FtpTrace(1, line);
        return TRUE;
    }
    // Subfolders are set aside until the files of this folder are recorded, since entering one
    // changes the connection's current folder.
    std::vector<CString> folders;
    for (const CFtpFileFind::Entry& entry : listed)
    {
        if (!entry.directory)
            entries.push_back({entry.name, here, entry.size}); // names are checked where they are mapped
        else if (entry.name == "." || entry.name == "..")
            continue;
        else if (IsUnsafeFtpName(entry.name))
        {
            // Entering it would lead somewhere else on the server.
            line.Format("The entry \"%s\" is left out: its name is no valid file name.",
                        Printable(JoinRemote(here, entry.name)).GetString());
            FtpTrace(3, line);
        }
        else
            folders.push_back(entry.name);
    }
    // A call that succeeds has gone back to this folder, so the next name can be entered from
    // here. The first failure ends the loop and is passed up.
    for (const CString& folder : folders)
        if (!CollectFtpFolder(folder, entries))
        {
            goBack();
            line.Format("Failed to receive listing of \"%s\".", Printable(shown).GetString());
            FtpTrace(3, line);
            return FALSE;
        }
    goBack();
    line.Format("Listing of \"%s\" successfully received.", Printable(shown).GetString());
    FtpTrace(1, line);
    return TRUE;
}

void CMainFrame::OnFtpDownload()
{
    DownloadFtpSelection();
}

// ---- Upload ----

void CMainFrame::OnFtpUpload()
{
    if (m_pFtpConnection == nullptr || m_bFtpCalling)
        return;
    CFileDialog dialog(FALSE, "*", "*.*", OFN_ALLOWMULTISELECT | OFN_NOVALIDATE | OFN_HIDEREADONLY,
                       "All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Upload";
    // With several files chosen, the dialog returns the folder and the names in this one buffer,
    // hence its size. It has to live until the loop below is done, because GetNextPathName reads
    // from it.
    std::vector<TCHAR> buffer(64 * 1024, '\0');
    std::snprintf(buffer.data(), buffer.size(), "%s", "*.*");
    dialog.m_ofn.lpstrFile = buffer.data();
    dialog.m_ofn.nMaxFile = DWORD(buffer.size());
    if (dialog.DoModal() != IDOK)
        return;
    for (POSITION pos = dialog.GetStartPosition(); pos;)
    {
        const CString path = dialog.GetNextPathName(pos);
        // "/home/docs/a.txt" gives "a.txt", the name the file gets on the server. A path that ends
        // in "/" gives an empty name and is skipped.
        const CString name = path.Mid(path.ReverseFind('/') + 1);
        if (!name.IsEmpty())
            UploadFtpFile(path, name);
    }
}

void CMainFrame::OnFtpFileUploaded(const char* lpszRemoteName, ULONGLONG nSize, const char* lpszRemoteFolder)
{
    // A transfer can finish long after the user has moved on, so the row is added only while the
    // list shows the target folder. The folders are compared as text, so "/pub" and "/pub/" count
    // as different.
    if (m_pFtpListView == nullptr || !m_pFtpListView->GetSafeHwnd() || lpszRemoteName == nullptr ||
        lpszRemoteFolder == nullptr || m_strFtpFolder != lpszRemoteFolder)
        return;
    m_pFtpListView->AddFileItem(m_pFtpListView->GetListCtrl().GetItemCount(), lpszRemoteName, nSize);
}

void CMainFrame::OnFtpFolderUploaded(const char* lpszFolderName, const char* lpszRemoteFolder)
{
    if (m_pFtpListView == nullptr || !m_pFtpListView->GetSafeHwnd() || lpszFolderName == nullptr ||
        lpszRemoteFolder == nullptr || m_strFtpFolder != lpszRemoteFolder)
        return;
    m_pFtpListView->AddFolderItem(m_pFtpListView->GetListCtrl().GetItemCount(), lpszFolderName);
    // The tree item goes below the selected one, which stands for the folder the list is showing.
    AddFtpTreeFolder(lpszFolderName);
}

// ---- Delete ----

void CMainFrame::OnFtpDelete()
{
    if (m_pFtpListView == nullptr || m_pFtpConnection == nullptr || m_bFtpCalling)
        return;
    CListCtrl& list = m_pFtpListView->GetListCtrl();
    const int nSelected = int(list.GetSelectedCount());
    const int nFirst = list.GetNextItem(-1, LVNI_SELECTED);
    // GetNextItem gives -1 when no row is selected; nFirst is used as a row number from here on.
    if (nSelected == 0 || nFirst < 0)
        return;
    if (CFtpSettings::IsOn(m_pPreferenceStore->GetSettings().m_sFTP_DeleteConfirmation))
    {
        const CString name = m_pFtpListView->GetItem(nFirst)->m_strName;
        CString text;
        CString title;
        if (nSelected > 1)
        {
            text.Format("Are you sure you want to delete these %d items?", nSelected);
            title = "Confirm Multiple File Delete";
        }
        else if (m_pFtpListView->IsFolderItem(nFirst))
        {
            text = "Are you sure you want to remove the folder '" + name + "' and all its contents?";
            title = "Confirm Folder Delete";
        }
        else
        {
            text = "Are you sure you want to delete '" + name + "'?";
            title = "Confirm File Delete";
        }
        if (MessageBox(text, title, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    // Asked anew after every call: the window may have been closed meanwhile.
    auto view = [this] { return m_pFtpListView && m_pFtpListView->GetSafeHwnd() ? m_pFtpListView : nullptr; };
    // Goes through the selected rows from top to bottom. Each delete runs a call that serves
    // input, so the view, the connection and the row are looked up again on each pass.
    for (int nRow = nFirst; nRow >= 0 && view() && m_pFtpConnection;)
    {
        const CFtpListItem* pItem = view()->GetItem(nRow);
        if (pItem == nullptr)
            break;
        // Copied before the call, since the item may no longer exist when the call returns.
        const CString name = pItem->m_strName;
        const BOOL bFolder = pItem->m_bFolder;
        const BOOL bDeleted = bFolder ? DeleteFtpFolder(name) : RemoveFtpEntry(name, FALSE);
        if (view() == nullptr)
            break;
        CListCtrl& rows = view()->GetListCtrl();
        if (!bDeleted)
        {
            // The search begins after this row, so an entry that could not be deleted stays
            // selected but is not tried again.
            nRow = rows.GetNextItem(nRow, LVNI_SELECTED);
            continue;
        }
        // The row is found again by its name: a call's pump may have changed the rows.
        int nGone = nRow;
        if (view()->GetItem(nGone) == nullptr || view()->GetItem(nGone)->m_strName != name)
            nGone = view()->FindItemByName(name);
        if (nGone >= 0)
            rows.DeleteItem(nGone);
        if (bFolder)
            if (AFTPTreeCtrl* pTree = GetFtpTree(); pTree && pTree->GetSafeHwnd())
            {
                // The folder is also an item in the tree, below the selected one. If the tree has
                // no such child, there is nothing to remove.
                m_hFtpCurrentItem = pTree->GetSelectedItem();
                if (m_hFtpCurrentItem)
                {
                    pTree->Expand(m_hFtpCurrentItem, TVE_EXPAND);
                    if (const HTREEITEM hChild = FindFtpTreeChild(m_hFtpCurrentItem, name))
                        pTree->DeleteItem(hChild);
                }
            }
        // GetNextItem looks behind the given index. After row 4 is deleted the next row has moved
        // up to 4, so the search starts from 3; after row 0 it starts from -1, the top of the
        // list.
        nRow = rows.GetNextItem((nGone >= 0 ? nGone : nRow) - 1, LVNI_SELECTED);
    }
}

// strName is relative to the connection's current folder. A folder must already be empty, which
// DeleteFtpFolder sees to. Failures are reported here, so callers just pass FALSE on.
BOOL CMainFrame::RemoveFtpEntry(const CString& strName, BOOL bFolder)
{
    CString line;
    line.Format(bFolder ? "Deleting Folder \"%s\"" : "Deleting file \"%s\"", strName.GetString());
    FtpTrace(2, line);
    // Stays FALSE when the connection is gone or the worker fails, so both are reported as a
    // failed delete.
    BOOL bDeleted = FALSE;
    RunFtpCall(
        [&]
        {
            if (m_pFtpConnection != nullptr)
                bDeleted =
                    bFolder ? m_pFtpConnection->RemoveDirectory(strName) : m_pFtpConnection->Remove(strName);
        });
    if (!bDeleted)
    {
        ReportFtpDeleteError(strName);
        return FALSE;
    }
    line.Format("\"%s\" successfully deleted", strName.GetString());
    FtpTrace(1, line);
    return TRUE;
}

void CMainFrame::ReportFtpDeleteError(const CString& strName)
{
    ReportFtpError("FTP Delete Error", "An error occurred deleting the file or folder: " + strName,
                   "An error occurred deleting the file or folder: \"" + strName + "\"");
}

// FTP removes only empty folders, so this enters the folder, deletes its files, then its
// subfolders by recursion, returns to the parent and removes the folder itself. The first failure
// stops the work at all levels; what was deleted before stays deleted.
BOOL CMainFrame::DeleteFtpFolder(const CString& strFolder)
{
    if (m_pFtpConnection == nullptr)
        return FALSE;
    if (m_nFtpFolderDepth >= kFtpFolderDepth)
    {
        ReportFtpDeleteError(strFolder); // nested too deeply: a folder that links back to itself
        return FALSE;
    }
    const DepthGuard depth(m_nFtpFolderDepth);
    CString remembered;
    if (!EnterFtpFolder(strFolder, remembered))
        return FALSE;
    // Every way out leaves the connection in the folder it was in.
    auto goBack = [&] { return ReturnToFtpFolder(remembered); };
    // The listing is complete before the first delete, so the deletes do not run while a listing
    // is open.
    const std::vector<CFtpFileFind::Entry> listed = ListCurrentFtpFolder();
    std::vector<CString> folders;
    for (const CFtpFileFind::Entry& entry : listed)
    {
        if (entry.name == "." || entry.name == "..")
            continue;
        if (IsUnsafeFtpName(entry.name))
        {
            // A name that would address another file or folder is never deleted; the folder
            // then stays because it is not empty.
            CString line;
            line.Format("The entry \"%s\" is left out: its name is no valid file name.",
                        Printable(entry.name).GetString());
            FtpTrace(3, line);
            continue;
        }
        // Subfolders wait until the files are gone, because working on one means leaving this
        // folder for a while.
        if (entry.directory)
            folders.push_back(entry.name);
        else if (!RemoveFtpEntry(entry.name, FALSE))
        {
            goBack();
            return FALSE;
        }
    }
    // Each successful call has come back to this folder, which the next relative name depends on.
    for (const CString& folder : folders)
        if (!DeleteFtpFolder(folder))
        {
            goBack();
            return FALSE;
        }
    // strFolder is a name in the parent. If the way back failed, the same name could belong to
    // another folder at the place where the connection stands, so nothing more is removed.
    if (!goBack())
        return FALSE;
    return RemoveFtpEntry(strFolder, TRUE);
}

// ---- New folder and label edits ----

HTREEITEM CMainFrame::FindFtpTreeChild(HTREEITEM hParent, const CString& strText)
{
    AFTPTreeCtrl* pTree = GetFtpTree();
    // A null parent gives null, so callers can pass the tree's selected item without testing it.
    // The search covers direct children and compares the text exactly.
    if (pTree == nullptr || !pTree->GetSafeHwnd() || hParent == nullptr)
        return nullptr;
    for (HTREEITEM hChild = pTree->GetChildItem(hParent); hChild; hChild = pTree->GetNextSiblingItem(hChild))
        if (pTree->GetItemText(hChild) == strText)
            return hChild;
    return nullptr;
}

void CMainFrame::AddFtpTreeFolder(const CString& strName)
{
    AFTPTreeCtrl* pTree = GetFtpTree();
    if (pTree == nullptr || !pTree->GetSafeHwnd())
        return;
    // Takes the present selection as the current folder and remembers it. With nothing selected
    // the member becomes null and no item is added.
    m_hFtpCurrentItem = pTree->GetSelectedItem();
    if (m_hFtpCurrentItem)
        pTree->InsertItem(strName, FolderIcon(), FolderIcon(), m_hFtpCurrentItem, TVI_LAST);
}

void CMainFrame::OnFtpNewFolder()
{
    if (m_pFtpListView == nullptr || !m_pFtpListView->GetSafeHwnd())
        return;
    // This makes just a row in the list. The folder is created on the server when
    // FinishFtpLabelEdit receives a name for the row.
    const int nRow = m_pFtpListView->AddFolderItem(0, "redloF weN");
    if (nRow < 0)
        return;
    CListCtrl& list = m_pFtpListView->GetListCtrl();
    list.EnsureVisible(nRow, FALSE);
    m_pFtpListView->SetFocus();
    // Set before the editor opens, because FinishFtpLabelEdit uses it to tell a new folder from a
    // rename, however soon the edit ends.
    m_bFtpNewFolder = TRUE;
    CEdit* pEdit = list.EditLabel(nRow);
    if (pEdit == nullptr)
    {
        // No editor: no name will come for the row.
        m_bFtpNewFolder = FALSE;
        list.DeleteItem(nRow);
        return;
    }
    pEdit->SetWindowText("New Folder");
    // With the whole text selected, the first key typed replaces the suggested name.
    pEdit->SetSel(0, -1);
}

void CMainFrame::StartFtpLabelEdit(NMLVDISPINFO* pInfo)
{
    const CFtpListItem* pItem = m_pFtpListView ? m_pFtpListView->GetItem(pInfo->item.iItem) : nullptr;
    // The old name is kept here because the end of the edit delivers just the new one. The item's
    // own name is preferred, and the notification's text serves when there is no item.
    m_strFtpRenameSource = pItem ? pItem->m_strName : CString(pInfo->item.pszText ? pInfo->item.pszText : "");
}

void CMainFrame::FinishFtpLabelEdit(NMLVDISPINFO* pInfo)
{
    const int nRow = pInfo->item.iItem;
    // The list control passes a null text when the edit was cancelled, which is treated like an
    // empty name.
    const CString text = pInfo->item.pszText ? pInfo->item.pszText : "";
    // With no name, no connection or a call still running, nothing is sent to the server. A rename
    // is then dropped, and the row made for a new folder is removed below.
    if (!text.IsEmpty() && m_pFtpConnection && !m_bFtpCalling)
    {
        if (m_bFtpNewFolder)
        {
            // Cleared before the call, which serves input: a label edit finished in the meantime
            // must not be taken for a new folder.
            m_bFtpNewFolder = FALSE;
            CreateFtpFolder(nRow, text);
        }
        else
            RenameFtpItem(nRow, text);
        return;
    }
    if (m_bFtpNewFolder)
    {
        m_bFtpNewFolder = FALSE;
        if (m_pFtpListView && m_pFtpListView->GetSafeHwnd())
            m_pFtpListView->GetListCtrl().DeleteItem(nRow);
    }
}

void CMainFrame::CreateFtpFolder(int nRow, const CString& strName)
{
    // The row is found again by its record: a call's pump may have moved it.
    const CFtpListItem* pRow = m_pFtpListView ? m_pFtpListView->GetItem(nRow) : nullptr;
    // pRow serves as an address to compare with, not to read through. The result is -1 when the
    // window is closed, there was no record at the start or no row has it now.
    auto rowNow = [&]
    {
        if (m_pFtpListView == nullptr || !m_pFtpListView->GetSafeHwnd() || pRow == nullptr)
            return -1;
        for (int i = 0; i < m_pFtpListView->GetListCtrl().GetItemCount(); ++i)
            if (m_pFtpListView->GetItem(i) == pRow)
                return i;
        return -1;
    };
    CString line;
    line.Format("Creating New Folder \"%s\"", strName.GetString());
    FtpTrace(2, line);
    BOOL bCreated = FALSE;
    RunFtpCall([&] { bCreated = m_pFtpConnection && m_pFtpConnection->CreateDirectory(strName); });
    // Looked up after the call and not before, because nRow may by now belong to another entry.
    const int nNow = rowNow();
    if (bCreated)
    {
        // The row takes the name as it was sent to the server. The tree is updated even if the row
        // has disappeared, since the folder exists either way.
        if (nNow >= 0)
            m_pFtpListView->RenameItem(nNow, strName);
        AddFtpTreeFolder(strName);
        line.Format("\"%s\" folder successfully created", strName.GetString());
        FtpTrace(1, line);
        return;
    }
    // No folder was made, so the row that stood for it goes too.
    if (nNow >= 0)
        m_pFtpListView->GetListCtrl().DeleteItem(nNow);
    ReportFtpError("FTP Folder Error", "An error occurred creating a new folder: " + strName,
                   "An error occurred creating a new folder:: \"" + strName + "\"");
}

void CMainFrame::RenameFtpItem(int nRow, const CString& strName)
{
    // A local copy, because another label edit started during the call would overwrite the member,
    // and the name is needed again for the tree and the messages.
    const CString source = m_strFtpRenameSource;
    const CFtpListItem* pRow = m_pFtpListView ? m_pFtpListView->GetItem(nRow) : nullptr;
    BOOL bRenamed = FALSE;
    RunFtpCall([&] { bRenamed = m_pFtpConnection && m_pFtpConnection->Rename(source, strName); });
    CString line;
    if (bRenamed)
    {
        // The row is found by its record and not by nRow, for the reason given in CreateFtpFolder.
        if (m_pFtpListView && m_pFtpListView->GetSafeHwnd() && pRow)
            for (int i = 0; i < m_pFtpListView->GetListCtrl().GetItemCount(); ++i)
                if (m_pFtpListView->GetItem(i) == pRow)
                    m_pFtpListView->RenameItem(i, strName);
        // Only a folder can have an item here; for a file the search normally finds nothing and
        // the tree stays unchanged.
        if (AFTPTreeCtrl* pTree = GetFtpTree(); pTree && pTree->GetSafeHwnd())
            if (const HTREEITEM hItem = FindFtpTreeChild(pTree->GetSelectedItem(), source))
                pTree->SetItemText(hItem, strName);
        line.Format("\"%s\" successfully renamed", source.GetString());
        FtpTrace(1, line);
        return;
    }
    ReportFtpError("FTP Rename Error", "An error occurred renaming the file or folder: " + source,
                   "An error occurred renaming the file or folder: \"" + source + "\"");
}

// ---- Properties and the selection rule ----

void CMainFrame::OnFtpProperties()
{
    if (m_pFtpListView == nullptr || !m_pFtpListView->GetSafeHwnd())
        return;
    CListCtrl& list = m_pFtpListView->GetListCtrl();
    // With several rows selected, the first one is shown.
    const int nRow = list.GetNextItem(-1, LVNI_SELECTED);
    if (nRow < 0)
        return;
    CGeneralPage page;
    page.m_strName = list.GetItemText(nRow, CFtpListView::kColumnName);
    page.m_bFolder = m_pFtpListView->IsFolderItem(nRow);
    const CString bytes = AUtil().FormatThousands(m_pFtpListView->GetItemSize(nRow));
    // Puts the rounded size and the exact one side by side: a column text of "12 KB" with 12288
    // bytes reads "12 KB (12,288 bytes)" where the separator is a comma.
    page.m_strSize.Format("%s (%s bytes)", list.GetItemText(nRow, CFtpListView::kColumnSize).GetString(),
                          bytes.GetString());
    page.m_strType = list.GetItemText(nRow, CFtpListView::kColumnType);
    page.m_strDate = list.GetItemText(nRow, CFtpListView::kColumnCreated);
    // The slashes are trimmed so that a file "a" in the root shows as "/a" and in "/pub" as
    // "/pub/a".
    page.m_strLocation = WithoutTrailingSlashes(m_strFtpFolder) + "/" + page.m_strName;
    CPropertySheet sheet("Properties", this);
    // The sheet gets a pointer to the page, which is a local object; that holds because DoModal
    // returns before the page goes out of scope.
    sheet.AddPage(&page);
    sheet.DoModal();
}

void CMainFrame::OnUpdateFtpSelection(CCmdUI* pCmdUI)
{
    // The window handle is tested before the count, because the count is asked of the list control
    // itself.
    const BOOL bSelected = m_pFtpListView && m_pFtpListView->GetSafeHwnd() &&
                           m_pFtpListView->GetListCtrl().GetSelectedCount() > 0;
    pCmdUI->Enable(IsFtpConnected() && !m_bFtpCalling && bSelected);
}
