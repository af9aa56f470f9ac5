// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the progress window of a transfer (state kept for the window, refreshes posted to
// it, Cancel).
#include "Ftp/CProgressDlg.h"

#include "Ftp/CProgressDlgTestHooks.h"

#include "core/KernelObjects.h"
#include "ui/DialogDataExchange.h"
#include "ui/UiThreadCalls.h"

IMPLEMENT_DYNAMIC(CProgressDlg, CDialog)

namespace
{
// Posted by the transfer thread when there is something new to show.
constexpr UINT kMsgRefresh = WM_USER + 1;
constexpr auto kRefreshEvery = std::chrono::milliseconds(100);

std::mutex g_hookLock;
AFX_PROGRESS_HOOK g_hook;

void CallHook(const CProgressDlg* pDlg, AFX_PROGRESS_PART part, const CString& text, int nPos)
{
    AFX_PROGRESS_HOOK hook;
    {
        std::lock_guard<std::mutex> guard(g_hookLock);
        hook = g_hook;
    }
    if (hook)
        hook(pDlg, part, text, nPos);
}
} // namespace

AFX_PROGRESS_HOOK AfxSetProgressDlgHook(AFX_PROGRESS_HOOK hook)
{
    std::lock_guard<std::mutex> guard(g_hookLock);
    std::swap(g_hook, hook);
    return hook;
}

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
ON_WM_DESTROY()
ON_MESSAGE(kMsgRefresh, OnRefresh)
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg() = default;

CProgressDlg::~CProgressDlg()
{
    DestroyProgressWindow();
}

BOOL CProgressDlg::Create(CWnd* pParent, HANDLE hCancelEvent)
{
    m_hCancelEvent = hCancelEvent;
    BOOL bCreated = FALSE;
    AfxRunOnUiThread(
        [&]
        {
            bCreated = CDialog::Create(IDD, pParent);
            if (bCreated)
                m_hWndPost = m_hWnd;
        });
    return bCreated;
}

void CProgressDlg::DestroyProgressWindow()
{
    if (!m_hWndPost.exchange(nullptr))
        return;
    AfxRunOnUiThread(
        [&]
        {
            if (m_hWnd)
                DestroyWindow();
        });
}

int CProgressDlg::PercentOf(long long nPos, int nLower, int nUpper)
{
    if (nUpper == nLower)
        return 0;
    const long long percent = (nPos - nLower) * 100 / (nUpper - nLower);
    return static_cast<int>(percent == 100 ? percent : percent % 100);
}

CString CProgressDlg::TitleOf(int nPercent, const CString& strCaption)
{
    CString title;
    title.Format("%d%c %s", nPercent, '%', strCaption.GetString());
    return title;
}

void CProgressDlg::SetCaption(LPCTSTR lpszCaption)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_strCaption = lpszCaption;
}

void CProgressDlg::SetStatus(LPCTSTR lpszText)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_strStatus = lpszText;
    }
    CallHook(this, AFX_PROGRESS_STATUS, lpszText, 0);
    post(false);
}

void CProgressDlg::SetSubStatus(LPCTSTR lpszText)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_strSubStatus = lpszText;
    }
    CallHook(this, AFX_PROGRESS_SUB_STATUS, lpszText, 0);
    post(false);
}

void CProgressDlg::SetRange(int nUpper)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nLower = 0;
    m_nUpper = nUpper;
}

void CProgressDlg::SetPos(int nPos)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_nPos = nPos;
        m_bPosSet = true;
    }
    CallHook(this, AFX_PROGRESS_POS, CString(), nPos);
    post(false);
}

void CProgressDlg::Flush()
{
    post(true);
}

void CProgressDlg::post(bool bNow)
{
    const HWND hWnd = m_hWndPost;
    std::lock_guard<std::mutex> guard(m_lock);
    m_bDirty = true;
    if (!hWnd || m_bPending)
        return; // the refresh on its way shows the newest state
    const auto now = std::chrono::steady_clock::now();
    if (!bNow && now - m_lastPost < kRefreshEvery)
        return;
    if (::PostMessage(hWnd, kMsgRefresh, 0, 0))
    {
        m_bPending = true;
        m_bDirty = false;
        m_lastPost = now;
    }
}

LRESULT CProgressDlg::OnRefresh(WPARAM, LPARAM)
{
    CString status, subStatus, caption;
    int nPos = 0, nLower = 0, nUpper = 0;
    bool bPosSet = false, bDirty = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bPending = false;
        status = m_strStatus;
        subStatus = m_strSubStatus;
        caption = m_strCaption;
        nPos = m_nPos;
        nLower = m_nLower;
        nUpper = m_nUpper;
        bPosSet = m_bPosSet;
        bDirty = m_bDirty;
    }
    SetDlgItemText(kIdStatus, status);
    SetDlgItemText(kIdSubStatus, subStatus);
    if (bPosSet && nUpper != 0)
    {
        const int nPercent = PercentOf(nPos, nLower, nUpper);
        if (m_ctlProgress.m_hWnd)
            m_ctlProgress.SetPos(nPercent);
        const CString title = TitleOf(nPercent, caption);
        CString current;
        GetWindowText(current);
        if (current != title)
            SetWindowText(title);
    }
    // What changed while this refresh was on its way was left for it: post the next one.
    if (bDirty)
        post(false);
    return 0;
}

void CProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdAnimate, m_ctlAnimate);
    DDX_Control(pDX, kIdProgress, m_ctlProgress);
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ctlProgress.SetRange32(m_nLower, m_nUpper);
    m_ctlProgress.SetStep(m_nStep);
    m_ctlProgress.SetPos(m_nLower);
    if (m_ctlAnimate.Open(static_cast<UINT>(m_nAnimationId)))
        m_ctlAnimate.Play(0, 0xFFFF, static_cast<UINT>(-1));
    return TRUE;
}

void CProgressDlg::OnCancel()
{
    // The window stays: the transfer closes it once it has stopped.
    if (m_hCancelEvent)
        ::SetEvent(m_hCancelEvent);
}

void CProgressDlg::OnDestroy()
{
    if (m_ctlAnimate.m_hWnd)
        m_ctlAnimate.Stop();
    m_hWndPost = nullptr;
    CDialog::OnDestroy();
}
