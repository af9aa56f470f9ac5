// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's FTP session — connecting (a saved site or a direct host,
// attempts with the retry countdown), disconnecting, the calls on the session run on a worker,
// the error box, uploads of dropped files, and the FTP commands with their enable rules (connect,
// disconnect, cancel, up, go to, refresh, view styles, sorts). The tree and the listing are in
// CMainFrameFtpList.cpp.
#include "CMainFrame.h"

#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarFTP.h"
#include "Ftp/CConnectDlg.h"
#include "Ftp/CFtpConnection.h"
#include "Ftp/CFtpListView.h"
#include "Ftp/CFtpSession.h"
#include "Ftp/CFtpSettings.h"
#include "Ftp/CFtpWandererDoc.h"
#include "Ftp/CGoToFolderDlg.h"
#include "Ftp/CInternetException.h"
#include "Ftp/CRetryDlg.h"
#include "Ftp/CTraceView.h"
#include "Ftp/CTransferManagerDlg.h"
#include "Ftp/WinInet.h"
#include "Registry/APreferenceStore.h"

#include "core/Threads.h"
#include "core/WinError.h"
#include "core/CCmdUI.h"
#include "ui/CListCtrl.h"
#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CWaitCursor.h"
#include "ui/MessageBox.h"

#include <cstdlib>
#include <string>

namespace
{
// A server reply or an error text on one line.
CString OneLine(CString text)
{
    // Both characters are dropped, not replaced by a space, so "230 Hi\r\n220 Ok" comes out as
    // "230 Hi220 Ok".
    text.Remove('\n');
    text.Remove('\r');
    return text;
}

// The server's last reply on this thread (at most 255 characters), on one line.
CString LastResponse()
{
    // WinInet keeps the reply per thread. This reads the right one after RunFtpCall because that
    // method copies the worker's reply to its calling thread.
    char szBuffer[256] = {};
    DWORD dwLength = sizeof(szBuffer);
    DWORD dwCode = 0;
    // When the buffer is too small, the call fails but leaves the needed length in dwLength, which
    // sizes the second buffer; the extra byte takes the terminator.
    if (!InternetGetLastResponseInfo(&dwCode, szBuffer, &dwLength))
    {
        // Longer than the buffer: its first 255 characters.
        std::string whole(dwLength + 1, '\0');
        DWORD dwWhole = dwLength + 1;
        if (!InternetGetLastResponseInfo(&dwCode, whole.data(), &dwWhole))
            return CString();
        whole.resize(std::min<size_t>(dwWhole, 255));
        return OneLine(whole.c_str());
    }
    return OneLine(szBuffer);
}
} // namespace

// ---- The session's calls and the trace ----

void CMainFrame::FtpTrace(int nLevel, const CString& strText)
{
    // The id of the calling thread goes in front: thread 4120 tracing "Checking URL..." prints
    // "[4120] Checking URL...".
    CString line;
    line.Format("[%d] %s", int(::GetCurrentThreadId()), strText.GetString());
    CTraceView::PrintLine(nLevel, line);
}

// Runs fnCall on a worker, waits for it, then puts the worker's last error and server reply on the
// calling thread, so code after it can ask for both as if the call had been made in place. FALSE
// means the worker itself failed. Whether the FTP operation succeeded is not returned: fnCall has
// to store that in a captured variable, which the caller sets to a failure value beforehand.
BOOL CMainFrame::RunFtpCall(const std::function<void()>& fnCall)
{
    // The worker writes these three through references and the caller reads them once RunInWorker
    // has returned, so they need no lock.
    DWORD dwCode = 0;
    DWORD dwError = 0;
    std::string response;
    auto work = [&]
    {
        ::SetLastError(0);
        fnCall();
        // Taken straight after the call, before the reply queries below can overwrite it.
        dwError = ::GetLastError();
        char szProbe[1] = {};
        // The probe with length zero asks for the reply's size. A reply of 40 characters then gets
        // a buffer of 41 bytes, and the resize after the second query drops the terminator again.
        DWORD dwLength = 0;
        InternetGetLastResponseInfo(&dwCode, szProbe, &dwLength);
        response.assign(dwLength + 1, '\0');
        DWORD dwWhole = dwLength + 1;
        if (InternetGetLastResponseInfo(&dwCode, response.data(), &dwWhole))
            response.resize(dwWhole);
        else
            response.clear();
    };
    AUtil::WorkerOptions options;
    // The FTP window's own input (its Cancel button) is served while the call runs.
    options.pInputWindow = m_pFtpListView ? m_pFtpListView->GetParentFrame() : nullptr;
    // Clears the cancel state before the worker starts, so that a cancel of an earlier call does
    // not carry over to this one.
    if (m_pFtpSession)
        m_pFtpSession->ResetCancel();
    // Marks the session as in use. Input can still arrive while the worker runs, so the command
    // handlers test this flag before they start a call of their own, and Cancel and Disconnect
    // test it to learn whether there is a call to stop.
    m_bFtpCalling = TRUE;
    const int nEnd = AUtil().RunInWorker(work, options);
    m_bFtpCalling = FALSE;
    // Hands the worker's reply to this thread, where LastResponse looks for it. The error code is
    // set after it, because this call could change the code.
    InternetSetLastResponseInfo(dwCode, response.c_str());
    ::SetLastError(dwError);
    return nEnd != AUtil::kWorkerFailed;
}

CString CMainFrame::FtpConnectAddress() const
{
    return m_bFtpSecure ? "ftps://" + m_strFtpServer : m_strFtpServer;
}

void CMainFrame::SetActiveDocumentTitle(const CString& strTitle)
{
    // The FTP window's document; never another window's (an editor's title is its file).
    CDocument* pDoc = m_pFtpListView ? m_pFtpListView->GetDocument() : nullptr;
    // Without a list view the active document is taken, but just when it is an FTP document; the
    // cast gives null for another type and for no document, and the title is then dropped.
    if (pDoc == nullptr)
        pDoc = dynamic_cast<CFtpWandererDoc*>(GetActiveDocument());
    if (pDoc)
        pDoc->SetTitle(strTitle);
}

// ---- Connecting ----

BOOL CMainFrame::ConnectFtp(const char* pszServer, const char* pszUser, const char* pszPassword)
{
    // The rest of the method fills m_ftpSite, the record OpenFtpSite works from: a null server
    // leaves the choice to the site manager, the name of a saved site loads its record, and other
    // text is taken as a direct host with the preferences as defaults.
    if (m_bFtpCalling || m_pPreferenceStore == nullptr)
        return FALSE; // one call on the session at a time
    // An empty name marks a direct connection, here and in OpenFtpSite. If the last site's name
    // stayed, the branch for direct hosts would be skipped and the old site opened again.
    m_ftpSite.m_strName.Empty();
    if (pszServer == nullptr)
        return ConnectFtpThroughSiteManager(); // the site manager chooses the site
    CFtpSite saved;
    if (CConnectDlg::LookupSite(pszServer, saved))
        m_ftpSite = saved; // the site's own login: the given user and password are not used
    if (m_ftpSite.m_strName.IsEmpty())
    {
        const APreferenceSettings& settings = m_pPreferenceStore->GetSettings();
        m_ftpSite.m_strAddress = pszServer;
        m_ftpSite.m_strLogin = pszUser ? pszUser : "";
        m_ftpSite.m_strPassword = pszPassword ? pszPassword : "";
        m_ftpSite.m_nPort = INTERNET_DEFAULT_FTP_PORT;
        // The value counts the attempts in total, so 3 means three tries. atoi turns an empty or
        // non-numeric setting into 0, and with 0 ConnectFtpAttempts returns FALSE without trying.
        m_ftpSite.m_nRetries = std::atoi(settings.m_sFTP_Retries);
        m_ftpSite.m_nRetryDelay = std::atoi(settings.m_sFTP_RetryDelay);
        m_ftpSite.m_bUsePASVMode = CFtpSettings::IsOn(settings.m_sFTP_UsePASV);
        m_ftpSite.m_strLocalPath = settings.m_sFTP_DownloadPath;
        m_ftpSite.m_strDescription.Empty();
        m_ftpSite.m_strRemotePath.Empty();
    }
    return OpenFtpSite();
}

// Replaces the current session by one for m_ftpSite: tidy the paths, close the old session, open a
// new one, parse the address, connect, fill the tree. When the address is refused or the attempts
// fail, m_pFtpConnection stays null while m_pFtpSession remains until the next CloseFtpSession.
BOOL CMainFrame::OpenFtpSite()
{
    // The download code adds its own "/" after this path, so "D:\down\" is cut to "D:\down". The
    // length test keeps a lone "/" from becoming empty.
    while (m_ftpSite.m_strLocalPath.GetLength() > 1 &&
           (m_ftpSite.m_strLocalPath.Right(1) == "\\" || m_ftpSite.m_strLocalPath.Right(1) == "/"))
        m_ftpSite.m_strLocalPath.Delete(m_ftpSite.m_strLocalPath.GetLength() - 1);
    if (!m_ftpSite.m_strRemotePath.IsEmpty())
    {
        // The start folder is joined to the address so that the parse below returns it as
        // strObject for PopulateFtpTree: "\pub\data" on "host" gives "host/pub/data". This extends
        // m_strAddress itself, so m_ftpSite has to be filled anew before each call of OpenFtpSite,
        // or the folder would be added twice.
        CString folder = m_ftpSite.m_strRemotePath;
        folder.Replace('\\', '/');
        folder.TrimLeft('/');
        m_ftpSite.m_strAddress += "/" + folder;
    }

    // Has to come before the new session is created, because the assignment below would otherwise
    // overwrite the pointer that owns the old one.
    CloseFtpSession(TRUE);
    FtpTrace(0, "Opening Internet Session...");
    CString agent;
    if (!agent.LoadString(57344))
        agent = "AppUnknown";
    m_pFtpSession = new CFtpSession(agent, 1);
    // Its status lines come here (1084) and go to the FTP trace with the pane's own lines.
    m_pFtpSession->m_hNotifyWnd = GetSafeHwnd();
    // Enabled after the window handle is set, so the first status line already has a receiver.
    m_pFtpSession->EnableStatusCallback(TRUE);

    FtpTrace(0, "Checking URL...");
    DWORD dwService = 0;
    CString strObject;
    INTERNET_PORT nUrlPort = 0; // the site's port is used, never the URL's
    BOOL bParsed = AfxParseURL(m_ftpSite.m_strAddress, dwService, m_strFtpServer, strObject, nUrlPort);
    if (!bParsed)
        bParsed =
            AfxParseURL("ftp://" + m_ftpSite.m_strAddress, dwService, m_strFtpServer, strObject, nUrlPort);
    auto invalidUrl = [this]
    {
        FtpTrace(3, "Please enter a valid FTP URL.");
        AUtil().ShowErrorById(1669);
        PopulateFtpTree("", FALSE);
    };
    if (!bParsed)
    {
        // The parse writes into this member, so it is cleared to leave no host name behind from a
        // refused address.
        m_strFtpServer.Empty();
        invalidUrl();
        return FALSE;
    }
    FtpTrace(1, "URL was successfully parsed.");
    // Must be known before ConnectFtpAttempts, which asks FtpConnectAddress for the address to
    // use.
    m_bFtpSecure = dwService == AFX_INET_SERVICE_FTPS;

    BOOL bConnected = FALSE;
    {
        CWaitCursor wait;
        if ((dwService != AFX_INET_SERVICE_FTP && dwService != AFX_INET_SERVICE_FTPS) ||
            m_strFtpServer.IsEmpty())
        {
            invalidUrl();
            return FALSE;
        }
        bConnected = ConnectFtpAttempts();
    }
    if (bConnected)
    {
        CString line;
        line.Format("Successfully connected to: %s.", m_strFtpServer.GetString());
        FtpTrace(1, line);
        PopulateFtpTree(strObject, FALSE);
        // Only a saved site has a name that can be opened again from the recent list; a direct
        // host is left out.
        if (!m_ftpSite.m_strName.IsEmpty())
            AUtil().AddRecentFile(m_ftpSite.m_strName);
    }
    else
    {
        FtpTrace(3, "FTP connection could not be made.");
        PopulateFtpTree("", FALSE);
    }
    // The title is set after failed attempts as well, so the window tells which site was tried.
    SetActiveDocumentTitle(m_ftpSite.m_strName.IsEmpty() ? m_ftpSite.m_strAddress : m_ftpSite.m_strName);
    return bConnected;
}

// Tries until a connection is made, the attempts run out, the retry question is declined or a
// failure comes without an error text. On success m_pFtpConnection holds the connection; otherwise
// the result is FALSE and the user has been told, unless the retry dialog was the last word or
// there was no attempt at all.
BOOL CMainFrame::ConnectFtpAttempts()
{
    const int nAttempts = m_ftpSite.m_nRetries;
    // The setting is in seconds and the WinInet options take milliseconds: 30 becomes 30000.
    const int nTimeoutMs = CFtpSettings::GetConnectionTimeout(m_pPreferenceStore->GetSettings()) * 1000;
    const CString address = FtpConnectAddress();
    for (int nRemaining = nAttempts; nRemaining > 0;)
    {
        // Lowered before the attempt, so 0 further down means that this was the last one. With 3
        // attempts the first pass leaves 2 and traces "Attempt 1 of 3".
        --nRemaining;
        CString line;
        line.Format("Connecting to: %s (Attempt %d of %d)", m_strFtpServer.GetString(),
                    nAttempts - nRemaining, nAttempts);
        FtpTrace(0, line);
        m_pFtpSession->SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, DWORD(nTimeoutMs));
        m_pFtpSession->SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, DWORD(nTimeoutMs));
        m_pFtpSession->SetOption(INTERNET_OPTION_SEND_TIMEOUT, DWORD(nTimeoutMs));
        CFtpConnection* pConnection = nullptr;
        BOOL bException = FALSE;
        CString strError;
        RunFtpCall(
            [&]
            {
                // The exception is caught inside the work function, so it does not leave the
                // worker; the flag and the text carry the outcome to the calling thread. The
                // exception object is released with Delete, as MFC exceptions caught by pointer
                // are.
                try
                {
                    pConnection = m_pFtpSession->GetFtpConnection(
                        address, m_ftpSite.m_strLogin, m_ftpSite.m_strPassword,
                        INTERNET_PORT(m_ftpSite.m_nPort), m_ftpSite.m_bUsePASVMode);
                }
                catch (CInternetException* e)
                {
                    bException = TRUE;
                    char szError[256] = {};
                    if (e->GetErrorMessage(szError, sizeof(szError)))
                        strError = OneLine(szError);
                    e->Delete();
                }
            });
        if (pConnection)
        {
            // From here the frame owns the connection; CloseFtpSession and CheckFtpConnection
            // close and delete it.
            m_pFtpConnection = pConnection;
            return TRUE;
        }
        const CString response = LastResponse();
        if (!response.IsEmpty())
            FtpTrace(3, response);
        // Only a failure that came with a text is worth another attempt. A null connection without
        // a text ends the loop through the general message below.
        if (bException && !strError.IsEmpty())
        {
            FtpTrace(3, strError);
            if (nRemaining == 0)
            {
                AfxMessageBox(response + (response.IsEmpty() ? "" : "\r\n") + strError, MB_OK | MB_ICONERROR);
                break;
            }
            // The dialog gets the site's delay in seconds. IDOK goes on to the next attempt, and
            // another result gives up with no further message.
            CRetryDlg retry(this);
            retry.m_nSeconds = m_ftpSite.m_nRetryDelay;
            retry.m_strMessage = strError;
            if (retry.DoModal() != IDOK)
                break;
            continue;
        }
        CString exception;
        if (!exception.LoadString(1670))
            exception = "An exception occurred when attempting to create an FTP connection.";
        FtpTrace(
            3,
            "An exception occurred when attempting to create an FTP connection. Please check your internet "
            "configuration and make sure your environment is set up with WININET.DLL in the path.");
        AfxMessageBox(exception, MB_OK | MB_ICONERROR);
        break;
    }
    return FALSE;
}

// Closes the connection first and then the session it was opened from; either may be absent.
// bExisting is TRUE when a new session is about to follow, which changes the trace wording and
// leaves out the message pumping and the closing reports.
void CMainFrame::CloseFtpSession(BOOL bExisting)
{
    if (m_pFtpConnection)
    {
        FtpTrace(0, bExisting ? "Closing existing FTP session..." : "Closing FTP session...");
        if (!bExisting)
            AUtil().PumpMessages();
        CFtpConnection* pConnection = m_pFtpConnection;
        // Cleared before the call, because messages served while Close runs would otherwise find a
        // connection that is about to be deleted.
        m_pFtpConnection = nullptr;
        RunFtpCall([pConnection] { pConnection->Close(); });
        delete pConnection;
        if (!bExisting)
            FtpTrace(1, "FTP session closed.");
    }
    if (m_pFtpSession)
    {
        FtpTrace(0, bExisting ? "Closing existing Internet Session..." : "Closing Internet Session...");
        if (!bExisting)
            AUtil().PumpMessages();
        m_pFtpSession->Close();
        delete m_pFtpSession;
        m_pFtpSession = nullptr;
        if (!bExisting)
            FtpTrace(1, "Internet session closed.");
    }
}

// During a call this stops the call and leaves everything else in place, so a second disconnect is
// needed to end the session. Otherwise it closes both objects and empties the title, the tree and
// the list.
void CMainFrame::FtpDisconnect()
{
    if (m_bFtpCalling)
    {
        // The connection is in use on the worker: the call is stopped, the session stays.
        m_pFtpSession->Cancel();
        return;
    }
    CloseFtpSession(FALSE);
    SetActiveDocumentTitle("Not Connected");
    if (AFTPTreeCtrl* pTree = GetFtpTree(); pTree && pTree->GetSafeHwnd())
        pTree->DeleteAllItems();
    if (m_pFtpListView && m_pFtpListView->GetSafeHwnd())
        m_pFtpListView->GetListCtrl().DeleteAllItems();
    // The handle named an item of the tree that has just been emptied.
    m_hFtpCurrentItem = nullptr;
}

BOOL CMainFrame::CheckFtpConnection()
{
    if (m_pFtpConnection == nullptr)
        return FALSE;
    BOOL bAnswered = FALSE;
    CString folder;
    // Asking for the current folder serves as the probe: the answer itself is not used, just the
    // fact that the server gave one.
    RunFtpCall([&] { bAnswered = m_pFtpConnection->QueryCurrentDirectory(folder); });
    if (bAnswered)
    {
        FtpTrace(0, "FTP status: Connected.");
        return TRUE;
    }
    CFtpConnection* pConnection = m_pFtpConnection;
    // A connection that does not answer is given up, while the session stays open. The member is
    // cleared first, and callers must not keep the old pointer after FALSE.
    m_pFtpConnection = nullptr;
    pConnection->Close();
    delete pConnection;
    FtpTrace(0, "FTP status: Connection has been closed.");
    return FALSE;
}

void CMainFrame::ShowFtpError(CString& strOut, LPCTSTR lpszTitle, LPCTSTR lpszText)
{
    // Read first and handed back whether or not a box follows, because ReportFtpError traces it.
    strOut = LastResponse();
    if (!CFtpSettings::IsOn(m_pPreferenceStore->GetSettings().m_sFTP_OnlyTrace))
        return;
    const CString text = lpszText ? lpszText : "";
    const CString box = text.IsEmpty() ? strOut : text + "\r\n\r\nDetails:\r\n" + strOut;
    MessageBox(box, lpszTitle, MB_OK | MB_ICONERROR);
}

// Belongs directly after the failed RunFtpCall: the reply is read from the thread, and another
// call in between would replace it.
void CMainFrame::ReportFtpError(LPCTSTR lpszTitle, const CString& strText, const CString& strTraceLine)
{
    CString response;
    ShowFtpError(response, lpszTitle, strText);
    FtpTrace(3, response);
    FtpTrace(3, strTraceLine);
}

// Just queues the file; the transfer manager does the work with the login and retry values of the
// current site. The target is the folder shown at the time of the call, and without a connection
// nothing is queued.
void CMainFrame::UploadFtpFile(const CString& strLocalPath, const CString& strRemoteName)
{
    if (m_pTransferManager == nullptr || m_pFtpConnection == nullptr)
        return;
    CString line;
    line.Format("Uploading: \"%s\"", strLocalPath.GetString());
    FtpTrace(2, line);
    m_pTransferManager->QueueUpload(FtpConnectAddress(), m_ftpSite.m_strLogin, m_ftpSite.m_strPassword,
                                    strLocalPath, strRemoteName, m_strFtpFolder, DWORD(m_nTransferType),
                                    m_ftpSite.m_nRetries, m_ftpSite.m_nRetryDelay, m_ftpSite.m_nPort,
                                    m_ftpSite.m_bUsePASVMode, FALSE);
}

// ---- The list view and the tree ----

void CMainFrame::SetFtpListView(CFtpListView* pView)
{
    // The frame does not own the view. Null stands for no FTP window, which the other methods test
    // before they use the pointer.
    m_pFtpListView = pView;
}

AFTPTreeCtrl* CMainFrame::GetFtpTree()
{
    AWorkBarDlg* pWorkBar = GetWorkBarDlg();
    return pWorkBar ? pWorkBar->GetFTPPage()->GetFTPTree() : nullptr;
}

BOOL CMainFrame::RouteFtpCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The frame's own message map: the list's command comes back to it without another round.
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- Commands ----

void CMainFrame::OnFtpConnect()
{
    ConnectFtp(nullptr, nullptr, nullptr);
}

void CMainFrame::OnUpdateFtpConnect(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bFtpBusy && !m_bFtpCalling);
}

void CMainFrame::OnFtpDisconnect()
{
    FtpDisconnect();
}

void CMainFrame::OnFtpCancel()
{
    // Dropped even when no call is running; a running call is stopped separately through the
    // session.
    m_bFtpBusy = FALSE;
    if (m_bFtpCalling && m_pFtpSession)
        m_pFtpSession->Cancel();
}

void CMainFrame::OnUpdateFtpCancel(CCmdUI* pCmdUI)
{
    // m_bFtpCalling is off between two calls of a longer operation, so the other two flags keep
    // Cancel available there.
    pCmdUI->Enable(m_bFtpBusy || m_bFtpPathWalk || m_bFtpCalling);
}

void CMainFrame::OnUpdateFtpConnected(CCmdUI* pCmdUI)
{
    // Besides the command, this update also switches the list and the work bar's FTP page, so they
    // follow the connection. They stay enabled during a call, when the command itself is disabled.
    const BOOL bConnected = IsFtpConnected();
    pCmdUI->Enable(bConnected && !m_bFtpBusy && !m_bFtpCalling);
    if (m_pFtpListView && m_pFtpListView->GetSafeHwnd())
        m_pFtpListView->EnableWindow(bConnected);
    if (AWorkBarDlg* pWorkBar = GetWorkBarDlg(); pWorkBar && pWorkBar->GetFTPPage()->GetSafeHwnd())
        pWorkBar->GetFTPPage()->EnableWindow(bConnected);
}

void CMainFrame::OnFtpUp()
{
    if (m_bFtpCalling)
        return;
    AFTPTreeCtrl* pTree = GetFtpTree();
    if (pTree == nullptr)
        return;
    m_hFtpCurrentItem = pTree->GetSelectedItem();
    // At the root there is no parent item, and the selection stays as it is.
    if (m_hFtpCurrentItem)
        if (const HTREEITEM hParent = pTree->GetParentItem(m_hFtpCurrentItem))
            pTree->SelectItem(hParent);
}

void CMainFrame::OnFtpGoTo()
{
    if (m_bFtpCalling)
        return;
    CGoToFolderDlg dialog(this);
    // The connection is tested after the dialog, because it may have been closed while the modal
    // loop ran.
    if (dialog.DoModal() != IDOK || dialog.m_strFolder.IsEmpty() || m_pFtpConnection == nullptr)
        return;
    CString folder = dialog.m_strFolder;
    folder.Replace('\\', '/');
    // A folder without a leading "/" counts from the one shown: "data\new" typed in "/pub" gives
    // "/pub/data/new", and typed in "/" it gives "/data/new".
    if (folder.Left(1) != "/")
        folder = (m_strFtpFolder.Right(1) == "/" ? m_strFtpFolder : m_strFtpFolder + "/") + folder;
    CString line;
    line.Format("Changing folder: \"%s\"", folder.GetString());
    FtpTrace(2, line);
    BOOL bChanged = FALSE;
    // The server has to accept the folder before the tree is filled for it; a refused path leaves
    // the tree and the list alone.
    RunFtpCall([&] { bChanged = m_pFtpConnection->SetCurrentDirectory(folder); });
    if (bChanged)
    {
        PopulateFtpTree(folder, TRUE);
        return;
    }
    ReportFtpError("FTP Folder Error", "An error occurred opening the folder: " + folder,
                   "An error occurred opening the folder: \"" + folder + "\"");
}

void CMainFrame::OnFtpRefresh()
{
    if (m_bFtpCalling)
        return;
    ListFtpFolder(m_strFtpFolder, m_hFtpCurrentItem, TRUE);
}

void CMainFrame::OnFtpViewStyle(UINT nID)
{
    if (m_pFtpListView == nullptr)
        return;
    const DWORD dwStyle = nID == 59409   ? LVS_ICON
                          : nID == 59408 ? LVS_SMALLICON
                          : nID == 59410 ? LVS_LIST
                                         : LVS_REPORT;
    // The view types are values and not separate flags: LVS_LIST is 3, LVS_REPORT 1 and
    // LVS_SMALLICON 2. The whole mask is therefore removed first, since adding LVS_SMALLICON to a
    // report view would give a list view.
    m_pFtpListView->GetListCtrl().ModifyStyle(LVS_TYPEMASK, dwStyle);
    CFtpSettings::SetViewStyle(int(nID));
}

void CMainFrame::OnUpdateFtpViewStyle(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pFtpListView != nullptr);
    if (m_pFtpListView == nullptr || !m_pFtpListView->GetSafeHwnd())
    {
        pCmdUI->SetRadio(FALSE);
        return;
    }
    const DWORD dwStyle = m_pFtpListView->GetListCtrl().GetStyle() & LVS_TYPEMASK;
    const UINT nID = pCmdUI->m_nID;
    // Has to map the ids as OnFtpViewStyle does, or the radio mark would sit on another command
    // than the one chosen.
    const DWORD dwWanted = nID == 59409   ? LVS_ICON
                           : nID == 59408 ? LVS_SMALLICON
                           : nID == 59410 ? LVS_LIST
                                          : LVS_REPORT;
    pCmdUI->SetRadio(dwStyle == dwWanted);
}

void CMainFrame::OnFtpSort(UINT nID)
{
    if (m_pFtpListView == nullptr)
        return;
    m_pFtpListView->SortList(nID == 59413 ? 0 : nID == 1814 ? 1 : nID == 1813 ? 2 : 3);
}
