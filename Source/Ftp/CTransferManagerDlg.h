// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CTransferManagerDlg, the modeless always-on-top window that lists every queued,
// running and failed FTP transfer of the session and decides when each one starts. Made by the
// main frame when its window is created and kept for the life of the program.
//
// QueueDownload and QueueUpload make the transfer thread suspended and add a row ("Queued", or
// "Failed" for a transfer that failed before); StartQueuedTransfers resumes "Queued" rows from
// the top while fewer than the most simultaneous transfers run (0: no limit), after every
// queueing, after every finish and once a second (timer 1), unless the hold flag is set. The
// threads post their status texts (1084) and their end (1083, 1085); a row goes at its end, and a
// failed transfer comes back as a new "Failed" row at the end unless failed transfers are
// dropped. Cancel (Delete), Resubmit (Enter), Select All (Ctrl+A) and Exit work from the row
// menu 1747 and the accelerator table 1747. Every status and finish line is also sent to the main
// window (1083-1085, the text valid during the call), which writes it to the FTP trace.
//
// The manager owns its thread objects: each ends through KillThread, whose wait is bounded; a
// thread that does not end in that time is kept (never deleted while it runs) and reported in
// the FTP trace. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

#include "core/CObList.h"
#include "core/CTypedPtrList.h"
#include "ui/CListCtrl.h"

#include <vector>

class AFtpTransferThread;
class AMainFrameServices;
class CDownloadThread;
class CUploadThread;

class CTransferManagerDlg : public ADialog
{
    DECLARE_DYNAMIC(CTransferManagerDlg)
public:
    enum : UINT
    {
        IDD = 1732,
        kIdList = 1772,
        kIdMenu = 1747,
        kIdAccelerators = 1747,
        kIdCancel = 1857,
        kIdResubmit = 1858,
        kIdExit = 1877,
        kIdSelectAll = 57642,
        kHelpId = 30200,
        kTimerQueue = 1,
        kIdIcon = 99,
    };
    // The list's columns.
    enum
    {
        kColFilename,
        kColHost,
        kColFrom,
        kColTo,
        kColStatus,
        kColProgress,
    };

    explicit CTransferManagerDlg(AMainFrameServices* pParent);
    ~CTransferManagerDlg() override;

    using CDialog::Create;
    // Creates the window from template 1732 and shows it when bShow is set, hides it otherwise.
    // FALSE when the window cannot be created. The object deletes itself when its window goes.
    BOOL Create(BOOL bShow);

    // Most transfers that run at once; 0 means no limit.
    void SetTransferMax(int nMax) { m_nTransferMax = nMax; }
    int GetTransferMax() const { return m_nTransferMax; }
    // Connection time-out in seconds.
    void SetTimeout(int nSeconds) { m_nTimeout = nSeconds; }
    int GetTimeout() const { return m_nTimeout; }
    // TRUE: a failed transfer is dropped; FALSE: it is listed again as failed.
    void SetRemoveFailed(BOOL bRemove) { m_bRemoveFailed = bRemove; }
    BOOL IsRemoveFailed() const { return m_bRemoveFailed; }
    // While set the scheduler starts nothing (set around adding a batch).
    void SetHold(BOOL bHold) { m_bHold = bHold; }
    BOOL IsHold() const { return m_bHold; }
    // Transfers started and not yet finished.
    int GetRunning() const { return m_nRunning; }

    // Queues the download of lpszRemoteName (empty: the whole folder lpszLocalPath names) from
    // lpszRemoteFolder on the host into lpszLocalPath. bFailed lists it as "Failed": it waits
    // for Resubmit.
    void QueueDownload(const char* lpszHost, const char* lpszUser, const char* lpszPassword,
                       const char* lpszRemoteName, const char* lpszLocalPath, const char* lpszRemoteFolder,
                       ULONGLONG nFileSize, DWORD dwTransferType, int nRetries, int nRetryDelay, int nPort,
                       BOOL bPassive, BOOL bFailed);
    // Queues the upload of lpszLocalPath to lpszRemoteName in lpszRemoteFolder on the host.
    void QueueUpload(const char* lpszHost, const char* lpszUser, const char* lpszPassword,
                     const char* lpszLocalPath, const char* lpszRemoteName, const char* lpszRemoteFolder,
                     DWORD dwTransferType, int nRetries, int nRetryDelay, int nPort, BOOL bPassive,
                     BOOL bFailed);
    // Starts "Queued" rows from the top up to the limit; nothing while the hold flag is set.
    void StartQueuedTransfers();

    CListCtrl& GetList() { return m_ctlList; }
    // The thread of a row (by its thread id), or null.
    AFtpTransferThread* FindThread(UINT nThreadId) const;
    // Threads that did not end within their wait and are kept until the manager goes.
    int GetKeptCount() const { return int(m_kept.size()); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Escape do not close the window.
    void OnOK() override {}
    void OnCancel() override {}
    void PostNcDestroy() override;

    afx_msg LRESULT OnDownloadEnded(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTransferStatus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUploadEnded(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnRClickList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTransferCancel();
    afx_msg void OnTransferResubmit();
    afx_msg void OnTransferExit();
    afx_msg void OnSelectAll();
    DECLARE_MESSAGE_MAP()

private:
    // The row whose item data is the thread id, or -1.
    int FindRow(UINT nThreadId) const;
    // Adds the row of a new transfer at the end.
    void AddRow(AFtpTransferThread* pThread, int nImage, const CString& filename, const CString& from,
                const CString& to, BOOL bFailed);
    // Fills in what both kinds of thread take from the caller.
    void FillThread(AFtpTransferThread* pThread, const char* lpszHost, const char* lpszUser,
                    const char* lpszPassword, const char* lpszRemoteName, const char* lpszLocalPath,
                    const char* lpszRemoteFolder, DWORD dwTransferType, int nRetries, int nRetryDelay,
                    int nPort, BOOL bPassive);
    // Resumes the thread once; TRUE (and counted as running) when this started it.
    BOOL StartThread(AFtpTransferThread* pThread);
    // The finish line of a thread, its row and its list entry go; FALSE for a thread the manager
    // does not own.
    BOOL RemoveFinished(AFtpTransferThread* pThread, UINT nMessage);
    // Ends the thread; one that does not end in time is kept.
    void EndThread(AFtpTransferThread* pThread);
    // Sends a line to the main window (level as wParam, the text as lParam).
    void SendLine(UINT nMessage, WPARAM nLevel, const CString& line);

    CTypedPtrList<CObList, CDownloadThread*> m_listDownloads{10};
    CTypedPtrList<CObList, CUploadThread*> m_listUploads{10};
    int m_nTimeout = 0;
    BOOL m_bHold = FALSE;
    int m_nTransferMax = 0;
    BOOL m_bRemoveFailed = FALSE;
    CListCtrl m_ctlList;
    int m_nRunning = 0;
    BOOL m_bShow = FALSE;
    HICON m_hIcon = nullptr;
    HACCEL m_hAccel = nullptr;
    BOOL m_bCreating = FALSE;                // inside Create
    std::vector<AFtpTransferThread*> m_kept; // did not end within their wait
};
