// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CProgressDlg, the small progress window of one FTP transfer (template 1792): an
// animation (1758 for a download, 1760 for an upload), two text lines, a percentage bar and
// Cancel. The window lives on the user-interface thread; the transfer thread that owns the object
// only stores what the window is to show and posts one refresh message, at most every 100 ms
// (Flush posts at once), so a busy copy loop never floods the window. Cancel signals the owning
// thread's kill event and leaves the window open.
#pragma once

#include "ui/CAnimateCtrl.h"
#include "ui/CDialog.h"
#include "ui/CProgressCtrl.h"

#include <atomic>
#include <chrono>
#include <mutex>

class CProgressDlg : public CDialog
{
    DECLARE_DYNAMIC(CProgressDlg)
public:
    enum : UINT
    {
        IDD = 1792,
        kIdAnimate = 1741,
        kIdStatus = 1733,    // the first line
        kIdSubStatus = 1735, // the second line
        kIdProgress = 1738,
        kAnimationDownload = 1758,
        kAnimationUpload = 1760,
    };

    CProgressDlg();
    ~CProgressDlg() override;

    // Any thread: makes the modeless window on the user-interface thread and waits for it;
    // hCancelEvent is signalled by Cancel. FALSE when the window cannot be made.
    BOOL Create(CWnd* pParent, HANDLE hCancelEvent);
    // Any thread: destroys the window on the user-interface thread (nothing when there is none).
    void DestroyProgressWindow();

    // Any thread. What the window shows; the texts reach it with the next refresh.
    // The caption text is shown after the percentage at the next SetPos.
    void SetCaption(LPCTSTR lpszCaption);
    void SetStatus(LPCTSTR lpszText);
    void SetSubStatus(LPCTSTR lpszText);
    // Lower bound 0, upper bound as given; used for the percentage only.
    void SetRange(int nUpper);
    void SetPos(int nPos);
    // Posts the refresh now (before a wait, at the end of a transfer).
    void Flush();

    // The percentage of a position: (pos - lower) * 100 / (upper - lower), a result other than
    // 100 taken modulo 100 (the bar starts over as the control does); 0 for an empty range.
    static int PercentOf(long long nPos, int nLower, int nUpper);
    // The title for a percentage and a caption: "42% Receiving readme.txt".
    static CString TitleOf(int nPercent, const CString& strCaption);

    int m_nAnimationId = kAnimationDownload;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRefresh(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void post(bool bNow);

    CAnimateCtrl m_ctlAnimate;
    CProgressCtrl m_ctlProgress;
    CString m_strCaption;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 1;
    HANDLE m_hCancelEvent = nullptr;

    // Shared between the transfer thread and the window, under m_lock.
    std::mutex m_lock;
    CString m_strStatus;
    CString m_strSubStatus;
    int m_nPos = 0;
    bool m_bPosSet = false;  // the caption is shown from the first position on
    bool m_bPending = false; // a refresh is posted and not yet handled
    bool m_bDirty = false;   // something changed since the last refresh was posted
    std::chrono::steady_clock::time_point m_lastPost;
    std::atomic<HWND> m_hWndPost{nullptr};
};
