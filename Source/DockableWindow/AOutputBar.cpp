// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the output bar's message pane behind the main frame's output services.
#include "DockableWindow/AOutputBar.h"

IMPLEMENT_DYNAMIC(AOutputBar, ADockingBar)

BEGIN_MESSAGE_MAP(AOutputBar, ADockingBar)
END_MESSAGE_MAP()

AOutputBar::AOutputBar() = default;

AOutputBar::~AOutputBar() = default;

BOOL AOutputBar::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle)
{
    if (!ADockingBar::Create(lpszTitle, pParentWnd, sizeDefault, nID, dwStyle))
        return FALSE;
    CRect rect;
    GetClientRect(&rect);
    const DWORD dwEditStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                              ES_AUTOVSCROLL | ES_AUTOHSCROLL;
    if (!m_wndMessages.Create(dwEditStyle, rect, this, 1))
        return FALSE;
    // The pane fills the bar inside its edges and gripper, wherever the bar docks.
    SetContentWindow(&m_wndMessages);
    return TRUE;
}

void AOutputBar::ShowLine(const CString& strLine)
{
    CString strAppend = strLine;
    strAppend += "\r\n";
    const int nLength = m_wndMessages.GetWindowTextLength();
    // A full pane would drop the newest line, the one the user is waiting for.
    while (UINT(nLength + strAppend.GetLength()) > m_wndMessages.GetLimitText())
        m_wndMessages.SetLimitText(m_wndMessages.GetLimitText() + 1000);
    m_wndMessages.SetSel(nLength, nLength);
    m_wndMessages.ReplaceSel(strAppend);
    m_wndMessages.LineScroll(m_wndMessages.GetLineCount());
}

CString AOutputBar::FormatLine(const CString& strMessage, BOOL bShowTime, const SYSTEMTIME& stUtc)
{
    CString strLine;
    if (bShowTime && !strMessage.IsEmpty())
        strLine.Format("%i-%02i-%02i %02i:%02i:%02i - %s", int(stUtc.wYear), int(stUtc.wMonth),
                       int(stUtc.wDay), int(stUtc.wHour), int(stUtc.wMinute), int(stUtc.wSecond), strMessage);
    else
        strLine = strMessage;
    // A line must stay one line so that its number still finds its details.
    strLine.Replace('\n', ' ');
    return strLine;
}

void AOutputBar::AddMessage(const CString* pMessage, const CString* pDetail1, const CString* pDetail2,
                            const CString* pDetail3, const CString* pDetail4, int nNumber, void* pObject,
                            void* pData, BOOL bShowTime)
{
    if (pMessage == nullptr)
        return;
    SYSTEMTIME st{};
    GetSystemTime(&st);
    const CString strLine = FormatLine(*pMessage, bShowTime, st);

    LineDetails details;
    const CString* detailArgs[4] = {pDetail1, pDetail2, pDetail3, pDetail4};
    for (int i = 0; i < 4; ++i)
        if (detailArgs[i] != nullptr)
            details.strDetail[i] = *detailArgs[i];
    details.strNumber.Format("%i", nNumber);
    details.pObject = pObject;
    details.pData = pData;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strMessageText += strLine;
        m_strMessageText += "\n";
        ++m_nLineCount;
        if (int(m_details.size()) < m_nLineCount)
            m_details.resize(size_t(m_nLineCount));
        m_details[size_t(m_nLineCount - 1)] = details;
    }
    // Outside the lock: the edit control is reached on the user-interface thread, which may be
    // waiting for the lock itself.
    if (m_wndMessages.GetSafeHwnd() && IsVisible())
        ShowLine(strLine);
}

void AOutputBar::ClearMessages()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strMessageText.Empty();
        m_nLineCount = 0;
        m_details.clear();
    }
    if (m_wndMessages.GetSafeHwnd())
        m_wndMessages.SetWindowText("");
}

const AOutputBar::LineDetails* AOutputBar::GetLineDetails(int nLine) const
{
    if (nLine < 1 || nLine > int(m_details.size()))
        return nullptr;
    return &m_details[size_t(nLine - 1)];
}
