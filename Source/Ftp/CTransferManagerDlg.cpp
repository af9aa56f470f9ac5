// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the transfer manager: the queue, the scheduler, the finish handling, the row menu
// and keys, and the window's placement.
#include "Ftp/CTransferManagerDlg.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Ftp/CDownloadThread.h"
#include "Ftp/CTraceView.h"
#include "Ftp/CUploadThread.h"

#include "core/KernelObjects.h"
#include "ui/CMenu.h"
#include "ui/CWinApp.h"
#include "ui/DialogDataExchange.h"
#include "ui/ShellFileInfo.h"
#include "ui/SystemMetrics.h"
#include "ui/WinAccel.h"

IMPLEMENT_DYNAMIC(CTransferManagerDlg, ADialog)

BEGIN_MESSAGE_MAP(CTransferManagerDlg, ADialog)
ON_MESSAGE(AFtpTransferThread::WM_DOWNLOAD_ENDED, OnDownloadEnded)
ON_MESSAGE(AFtpTransferThread::WM_TRANSFER_STATUS, OnTransferStatus)
ON_MESSAGE(AFtpTransferThread::WM_UPLOAD_ENDED, OnUploadEnded)
ON_WM_TIMER()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_CONTEXTMENU()
ON_NOTIFY(NM_RCLICK, CTransferManagerDlg::kIdList, OnRClickList)
ON_COMMAND(CTransferManagerDlg::kIdCancel, OnTransferCancel)
ON_COMMAND(CTransferManagerDlg::kIdResubmit, OnTransferResubmit)
ON_COMMAND(CTransferManagerDlg::kIdExit, OnTransferExit)
ON_COMMAND(CTransferManagerDlg::kIdSelectAll, OnSelectAll)
END_MESSAGE_MAP()

namespace
{
const char* const kColumns[] = {"Filename", "Host", "From", "To", "Status", "Progress"};
const char kQueued[] = "Queued";
const char kFailed[] = "Failed";

// The remote folder without its trailing "/" characters, then "/" and the name.
CString RemotePath(const char* lpszFolder, const char* lpszName)
{
    CString path = lpszFolder;
    path.TrimRight('/');
    return path + "/" + lpszName;
}

// Where a download comes from: a remote name that is a whole path ("/pub/data/f.txt", as the FTP
// window queues a file) is fetched from that path by the thread, whatever the folder; any other
// name lies below the folder.
CString DownloadSource(const char* lpszFolder, const char* lpszName)
{
    return lpszName[0] == '/' ? CString(lpszName) : RemotePath(lpszFolder, lpszName);
}

// A transfer the user cancelled is no failure, even when the cancel broke off a retry wait and
// the thread reports that wait's text as its error: it does not come back as "Failed".
BOOL WasCancelled(const AFtpTransferThread* pThread)
{
    return ::WaitForSingleObject(pThread->m_hEventKill, 0) == WAIT_OBJECT_0;
}

BOOL SavesPosition()
{
    CWinApp* pApp = AfxGetApp();
    return pApp && pApp->GetProfileInt("Settings", "SavePosition", 1) != 0;
}
} // namespace

CTransferManagerDlg::CTransferManagerDlg(AMainFrameServices* pParent) : ADialog(IDD, pParent)
{
    m_nIDHelp = kHelpId;
    SetHelpContextId(kHelpId);
}

CTransferManagerDlg::~CTransferManagerDlg()
{
    // Every thread is asked to stop first, so that they end side by side; then each is waited for.
    std::vector<AFtpTransferThread*> threads;
    while (!m_listDownloads.IsEmpty())
        threads.push_back(m_listDownloads.RemoveHead());
    while (!m_listUploads.IsEmpty())
        threads.push_back(m_listUploads.RemoveHead());
    for (AFtpTransferThread* pThread : threads)
        ::SetEvent(pThread->m_hEventKill);
    for (AFtpTransferThread* pThread : threads)
        EndThread(pThread);
    // A kept thread gets one more wait; one still running then is left to the end of the process
    // (deleting it would pull its memory away from under it).
    for (AFtpTransferThread* pThread : m_kept)
        if (!pThread->KillThread())
            TRACE("FTP transfer %u did not end; left running\n", unsigned(pThread->m_nThreadID));
    m_kept.clear();
}

BOOL CTransferManagerDlg::Create(BOOL bShow)
{
    m_bShow = bShow;
    // A window that goes again during creation must not take the object with it: the caller
    // still holds it.
    m_bCreating = TRUE;
    const BOOL bCreated = CDialog::Create(IDD);
    m_bCreating = FALSE;
    if (!bCreated)
        return FALSE;
    ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CTransferManagerDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdList, m_ctlList);
}

BOOL CTransferManagerDlg::OnInitDialog()
{
    EnableTitleIcons(FALSE);
    ADialog::OnInitDialog();
    m_hAccel = ::LoadAccelerators(AfxGetResourceHandle(), MAKEINTRESOURCE(kIdAccelerators));

    CWinApp* pApp = AfxGetApp();
    if (pApp && SavesPosition())
    {
        const int nTop = int(pApp->GetProfileInt("TransferManager", "WndTop", -1));
        const int nLeft = int(pApp->GetProfileInt("TransferManager", "WndLeft", -1));
        const int nBottom = int(pApp->GetProfileInt("TransferManager", "WndBottom", -1));
        const int nRight = int(pApp->GetProfileInt("TransferManager", "WndRight", -1));
        if (nTop != -1 && nLeft != -1 && nBottom != -1 && nRight != -1)
        {
            // A window stored beyond the screen's right or lower edge comes back onto it.
            WINDOWPLACEMENT placement = {};
            placement.length = sizeof placement;
            placement.showCmd = m_bShow ? SW_SHOWNA : SW_HIDE;
            placement.rcNormalPosition.left =
                std::min(nLeft, GetSystemMetrics(SM_CXSCREEN) - GetSystemMetrics(SM_CXICON));
            placement.rcNormalPosition.top =
                std::min(nTop, GetSystemMetrics(SM_CYSCREEN) - GetSystemMetrics(SM_CYICON));
            placement.rcNormalPosition.right = nRight;
            placement.rcNormalPosition.bottom = nBottom;
            SetWindowPlacement(&placement);
        }
    }

    CRect rect;
    m_ctlList.GetClientRect(&rect);
    const int nWidth = (rect.Width() - 7 * GetSystemMetrics(SM_CXBORDER)) / 6;
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_ctlList.InsertColumn(i, kColumns[i], LVCFMT_LEFT, nWidth);
    m_ctlList.SetExtendedStyle(m_ctlList.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_ctlList.ModifyStyle(0, LVS_SHAREIMAGELISTS);
    SHFILEINFO info = {};
    const HIMAGELIST hImages = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfo("/", 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    if (hImages)
        m_ctlList.SetImageList(CImageList::FromHandle(hImages), LVSIL_SMALL);

    if (pApp)
        m_hIcon = pApp->LoadIcon(kIdIcon);
    if (m_hIcon)
        SetIcon(m_hIcon, TRUE);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetTimer(kTimerQueue, 1000, nullptr);
    RestoreWindowPlacement();
    return TRUE;
}

BOOL CTransferManagerDlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccel && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        ::TranslateAccelerator(GetSafeHwnd(), m_hAccel, pMsg))
        return TRUE;
    return ADialog::PreTranslateMessage(pMsg);
}

// ---- The queue ----------------------------------------------------------------------------------

int CTransferManagerDlg::FindRow(UINT nThreadId) const
{
    LVFINDINFO find = {};
    find.flags = LVFI_PARAM;
    find.lParam = LPARAM(nThreadId);
    return m_ctlList.FindItem(&find);
}

AFtpTransferThread* CTransferManagerDlg::FindThread(UINT nThreadId) const
{
    for (POSITION pos = m_listDownloads.GetHeadPosition(); pos;)
    {
        CDownloadThread* pThread = m_listDownloads.GetNext(pos);
        if (pThread->m_nThreadID == nThreadId)
            return pThread;
    }
    for (POSITION pos = m_listUploads.GetHeadPosition(); pos;)
    {
        CUploadThread* pThread = m_listUploads.GetNext(pos);
        if (pThread->m_nThreadID == nThreadId)
            return pThread;
    }
    return nullptr;
}

void CTransferManagerDlg::AddRow(AFtpTransferThread* pThread, int nImage, const CString& filename,
                                 const CString& from, const CString& to, BOOL bFailed)
{
    const int nRow = m_ctlList.InsertItem(m_ctlList.GetItemCount(), filename, nImage);
    m_ctlList.SetItemText(nRow, kColHost, pThread->m_strHost);
    m_ctlList.SetItemText(nRow, kColFrom, from);
    m_ctlList.SetItemText(nRow, kColTo, to);
    m_ctlList.SetItemText(nRow, kColStatus, bFailed ? kFailed : kQueued);
    m_ctlList.SetItemData(nRow, DWORD_PTR(pThread->m_nThreadID));
}

void CTransferManagerDlg::FillThread(AFtpTransferThread* pThread, const char* lpszHost, const char* lpszUser,
                                     const char* lpszPassword, const char* lpszRemoteName,
                                     const char* lpszLocalPath, const char* lpszRemoteFolder,
                                     DWORD dwTransferType, int nRetries, int nRetryDelay, int nPort,
                                     BOOL bPassive)
{
    pThread->SetThreadPriority(THREAD_PRIORITY_NORMAL);
    pThread->m_strHost = lpszHost;
    pThread->m_strUser = lpszUser;
    pThread->m_strPassword = lpszPassword;
    pThread->m_strRemoteName = lpszRemoteName;
    pThread->m_strLocalPath = lpszLocalPath;
    pThread->m_strRemoteFolder = lpszRemoteFolder;
    pThread->m_dwTransferType = dwTransferType;
    pThread->m_nRetries = nRetries;
    pThread->m_nRetryDelay = nRetryDelay;
    pThread->m_nPort = nPort;
    pThread->m_bPassive = bPassive;
    pThread->m_dwTimeout = DWORD(m_nTimeout) * 1000;
    pThread->m_pNotifyWnd = this;
}

void CTransferManagerDlg::QueueDownload(const char* lpszHost, const char* lpszUser, const char* lpszPassword,
                                        const char* lpszRemoteName, const char* lpszLocalPath,
                                        const char* lpszRemoteFolder, ULONGLONG nFileSize,
                                        DWORD dwTransferType, int nRetries, int nRetryDelay, int nPort,
                                        BOOL bPassive, BOOL bFailed)
{
    auto* pThread = new CDownloadThread;
    if (!pThread->CreateThread(CREATE_SUSPENDED))
    {
        delete pThread;
        CTraceView::PrintMessage(3, "The download of \"%s\" could not be started: no thread", lpszRemoteName);
        return;
    }
    const BOOL bFolder = lpszRemoteName[0] == '\0';
    const int nImage = AUtil().GetFileIconIndex(lpszRemoteName, bFolder, FALSE);
    pThread->m_strHost = lpszHost;
    AddRow(pThread, nImage, bFolder ? CString("<Folder>") : CString(lpszRemoteName),
           DownloadSource(lpszRemoteFolder, lpszRemoteName), lpszLocalPath, bFailed);
    AUtil().PumpMessages();
    m_listDownloads.AddTail(pThread);
    FillThread(pThread, lpszHost, lpszUser, lpszPassword, lpszRemoteName, lpszLocalPath, lpszRemoteFolder,
               dwTransferType, nRetries, nRetryDelay, nPort, bPassive);
    pThread->m_dwFileSize = nFileSize;
    StartQueuedTransfers();
}

void CTransferManagerDlg::QueueUpload(const char* lpszHost, const char* lpszUser, const char* lpszPassword,
                                      const char* lpszLocalPath, const char* lpszRemoteName,
                                      const char* lpszRemoteFolder, DWORD dwTransferType, int nRetries,
                                      int nRetryDelay, int nPort, BOOL bPassive, BOOL bFailed)
{
    auto* pThread = new CUploadThread;
    if (!pThread->CreateThread(CREATE_SUSPENDED))
    {
        delete pThread;
        CTraceView::PrintMessage(3, "The upload of \"%s\" could not be started: no thread", lpszLocalPath);
        return;
    }
    const int nImage = AUtil().GetFileIconIndex(lpszLocalPath, FALSE, FALSE);
    pThread->m_strHost = lpszHost;
    AddRow(pThread, nImage, lpszLocalPath, lpszLocalPath, RemotePath(lpszRemoteFolder, lpszRemoteName),
           bFailed);
    AUtil().PumpMessages();
    m_listUploads.AddTail(pThread);
    FillThread(pThread, lpszHost, lpszUser, lpszPassword, lpszRemoteName, lpszLocalPath, lpszRemoteFolder,
               dwTransferType, nRetries, nRetryDelay, nPort, bPassive);
    StartQueuedTransfers();
}

BOOL CTransferManagerDlg::StartThread(AFtpTransferThread* pThread)
{
    if (pThread->ResumeThread() != 1)
        return FALSE;
    ++m_nRunning;
    return TRUE;
}

void CTransferManagerDlg::StartQueuedTransfers()
{
    if (m_bHold)
        return;
    if (m_nTransferMax != 0 && m_nRunning >= m_nTransferMax)
        return;
    for (int nRow = 0; nRow < m_ctlList.GetItemCount(); ++nRow)
    {
        if (m_ctlList.GetItemText(nRow, kColStatus) == kQueued)
        {
            if (AFtpTransferThread* pThread = FindThread(UINT(m_ctlList.GetItemData(nRow))))
                StartThread(pThread);
        }
        if (m_nTransferMax != 0 && m_nRunning >= m_nTransferMax)
            break;
    }
}

// ---- What the threads post ----------------------------------------------------------------------

void CTransferManagerDlg::SendLine(UINT nMessage, WPARAM nLevel, const CString& line)
{
    if (CWnd* pMain = AfxGetMainWnd(); pMain && pMain != this && pMain->GetSafeHwnd())
        pMain->SendMessage(nMessage, nLevel, reinterpret_cast<LPARAM>(line.GetString()));
}

LRESULT CTransferManagerDlg::OnTransferStatus(WPARAM wParam, LPARAM lParam)
{
    char* pszText = reinterpret_cast<char*>(lParam);
    // Only a thread the manager still owns is looked at: the text of one that went is dropped.
    auto* pPoster = reinterpret_cast<AFtpTransferThread*>(wParam);
    AFtpTransferThread* pThread = pPoster ? FindThread(pPoster->m_nThreadID) : nullptr;
    if (pThread == pPoster && pThread && pszText)
    {
        const int nRow = FindRow(pThread->m_nThreadID);
        if (nRow >= 0)
        {
            m_ctlList.SetItemText(nRow, kColStatus, pszText);
            CString line;
            line.Format("[%d] \"%s\" transfer status: %s", int(pThread->m_nThreadID),
                        m_ctlList.GetItemText(nRow, kColFilename).GetString(), pszText);
            SendLine(AFtpTransferThread::WM_TRANSFER_STATUS, 0, line);
        }
    }
    delete[] pszText;
    return 0;
}

BOOL CTransferManagerDlg::RemoveFinished(AFtpTransferThread* pThread, UINT nMessage)
{
    POSITION pos = nullptr;
    if (nMessage == AFtpTransferThread::WM_DOWNLOAD_ENDED)
    {
        pos = m_listDownloads.Find(static_cast<CDownloadThread*>(pThread));
        if (pos)
            m_listDownloads.RemoveAt(pos);
    }
    else
    {
        pos = m_listUploads.Find(static_cast<CUploadThread*>(pThread));
        if (pos)
            m_listUploads.RemoveAt(pos);
    }
    if (pos == nullptr)
        return FALSE;
    CString line;
    line.Format("[%d] %s", int(pThread->m_nThreadID), pThread->GetStatusText().GetString());
    SendLine(nMessage, pThread->m_bError ? 3 : 1, line);
    const int nRow = FindRow(pThread->m_nThreadID);
    if (nRow >= 0)
        m_ctlList.DeleteItem(nRow);
    --m_nRunning;
    return TRUE;
}

void CTransferManagerDlg::EndThread(AFtpTransferThread* pThread)
{
    const UINT nId = pThread->m_nThreadID;
    if (pThread->KillThread())
        return;
    m_kept.push_back(pThread);
    CTraceView::PrintMessage(
        3, "[%d] The transfer thread did not end in time; it is kept until the program ends", int(nId));
}

LRESULT CTransferManagerDlg::OnDownloadEnded(WPARAM wParam, LPARAM)
{
    // A pointer the manager does not own (any more) is never followed.
    auto* pThread = reinterpret_cast<AFtpTransferThread*>(wParam);
    if (!pThread || !m_listDownloads.Find(static_cast<CDownloadThread*>(pThread)))
        return 0;
    auto* pDownload = static_cast<CDownloadThread*>(pThread);
    RemoveFinished(pDownload, AFtpTransferThread::WM_DOWNLOAD_ENDED);
    if (pDownload->m_bError && !m_bRemoveFailed && !WasCancelled(pDownload))
        QueueDownload(pDownload->m_strHost, pDownload->m_strUser, pDownload->m_strPassword,
                      pDownload->m_strRemoteName, pDownload->m_strLocalPath, pDownload->m_strRemoteFolder,
                      pDownload->m_dwFileSize, pDownload->m_dwTransferType, pDownload->m_nRetries,
                      pDownload->m_nRetryDelay, pDownload->m_nPort, pDownload->m_bPassive, TRUE);
    EndThread(pDownload);
    if (AMainFrameServices* pFrame = TarvikMainFrame())
    {
        if (AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg(); pWorkBar && pWorkBar->GetSafeHwnd())
        {
            pWorkBar->SendMessage(WM_SIZE, 0, 0);
            if (pWorkBar->GetTemplatePage()->GetSafeHwnd())
                pWorkBar->GetTemplatePage()->Invalidate(TRUE);
        }
    }
    StartQueuedTransfers();
    return 0;
}

LRESULT CTransferManagerDlg::OnUploadEnded(WPARAM wParam, LPARAM lParam)
{
    auto* pThread = reinterpret_cast<AFtpTransferThread*>(wParam);
    if (!pThread || !m_listUploads.Find(static_cast<CUploadThread*>(pThread)))
        return 0;
    auto* pUpload = static_cast<CUploadThread*>(pThread);
    RemoveFinished(pUpload, AFtpTransferThread::WM_UPLOAD_ENDED);
    if (lParam == 1)
    {
        if (AMainFrameServices* pFrame = TarvikMainFrame())
        {
            if (pUpload->m_dwFileSize != AFtpTransferThread::kFolderCreated)
                pFrame->OnFtpFileUploaded(pUpload->m_strRemoteName, pUpload->m_dwFileSize,
                                          pUpload->m_strRemoteFolder);
            else
            {
                CString name = pUpload->m_strRemoteName;
                name.TrimRight('/');
                if (name.Find('/') < 0)
                    pFrame->OnFtpFolderUploaded(name, pUpload->m_strRemoteFolder);
            }
        }
    }
    if (pUpload->m_bError && !m_bRemoveFailed && !WasCancelled(pUpload))
        QueueUpload(pUpload->m_strHost, pUpload->m_strUser, pUpload->m_strPassword, pUpload->m_strLocalPath,
                    pUpload->m_strRemoteName, pUpload->m_strRemoteFolder, pUpload->m_dwTransferType,
                    pUpload->m_nRetries, pUpload->m_nRetryDelay, pUpload->m_nPort, pUpload->m_bPassive, TRUE);
    EndThread(pUpload);
    StartQueuedTransfers();
    return 0;
}

// ---- Commands -----------------------------------------------------------------------------------

void CTransferManagerDlg::OnTransferCancel()
{
    for (POSITION pos = m_ctlList.GetFirstSelectedItemPosition(); pos;)
    {
        const int nRow = m_ctlList.GetNextSelectedItem(pos);
        AFtpTransferThread* pThread = FindThread(UINT(m_ctlList.GetItemData(nRow)));
        if (!pThread)
            continue;
        ::SetEvent(pThread->m_hEventKill);
        // Resumed until it runs; one that had not run counts as running until its finish.
        for (;;)
        {
            const DWORD dwPrevious = pThread->ResumeThread();
            if (dwPrevious == 1)
                ++m_nRunning;
            if (dwPrevious == 0xFFFFFFFF || dwPrevious <= 1)
                break;
        }
    }
}

void CTransferManagerDlg::OnTransferResubmit()
{
    for (POSITION pos = m_ctlList.GetFirstSelectedItemPosition(); pos;)
    {
        const int nRow = m_ctlList.GetNextSelectedItem(pos);
        const CString status = m_ctlList.GetItemText(nRow, kColStatus);
        if (status != kQueued && status != kFailed)
            continue;
        if (AFtpTransferThread* pThread = FindThread(UINT(m_ctlList.GetItemData(nRow))))
            StartThread(pThread);
    }
}

void CTransferManagerDlg::OnSelectAll()
{
    for (int nRow = 0; nRow < m_ctlList.GetItemCount(); ++nRow)
        m_ctlList.SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CTransferManagerDlg::OnTransferExit()
{
    OnClose();
}

void CTransferManagerDlg::OnRClickList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_ctlList.GetSelectedCount() == 0)
        return;
    CMenu menu;
    if (!menu.LoadMenu(kIdMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

void CTransferManagerDlg::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // The list has its own menu (on the right click itself).
    if (pWnd && pWnd->GetSafeHwnd() == m_ctlList.GetSafeHwnd())
        return;
    ADialog::OnContextMenu(pWnd, point);
}

// ---- The window ---------------------------------------------------------------------------------

void CTransferManagerDlg::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kTimerQueue)
        StartQueuedTransfers();
    ADialog::OnTimer(nIDEvent);
}

void CTransferManagerDlg::OnClose()
{
    // Closing only hides the window: the transfers go on, and the next start keeps it hidden.
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileInt("Settings", "ShowTransferManager", 0);
    ShowWindow(SW_HIDE);
}

void CTransferManagerDlg::OnDestroy()
{
    KillTimer(kTimerQueue);
    CWinApp* pApp = AfxGetApp();
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (pApp && SavesPosition() && GetWindowPlacement(&placement))
    {
        pApp->WriteProfileInt("TransferManager", "WndStatus", int(placement.showCmd));
        pApp->WriteProfileInt("TransferManager", "WndTop", placement.rcNormalPosition.top);
        pApp->WriteProfileInt("TransferManager", "WndLeft", placement.rcNormalPosition.left);
        pApp->WriteProfileInt("TransferManager", "WndBottom", placement.rcNormalPosition.bottom);
        pApp->WriteProfileInt("TransferManager", "WndRight", placement.rcNormalPosition.right);
    }
    ADialog::OnDestroy();
}

void CTransferManagerDlg::OnSize(UINT nType, int cx, int cy)
{
    ADialog::OnSize(nType, cx, cy);
    if (m_ctlList.GetSafeHwnd())
        m_ctlList.MoveWindow(2, 2, cx - 4, cy - 4);
}

void CTransferManagerDlg::PostNcDestroy()
{
    ADialog::PostNcDestroy();
    if (!m_bCreating)
        delete this;
}
