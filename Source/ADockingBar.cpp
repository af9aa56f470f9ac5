// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the sizing docking bar of the main frame's work, output and debugger bars.
#include "ADockingBar.h"

#include "ui/CFrameWnd.h"
#include "ui/CWinApp.h"

IMPLEMENT_DYNAMIC(ADockingBar, CControlBar)

BEGIN_MESSAGE_MAP(ADockingBar, CControlBar)
ON_WM_SIZE()
END_MESSAGE_MAP()

ADockingBar::ADockingBar() = default;

ADockingBar::~ADockingBar() = default;

BOOL ADockingBar::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle)
{
    SOFT_ASSERT(pParentWnd, return FALSE);
    m_sizeHorz = m_sizeVert = m_sizeFloat = sizeDefault;
    m_dwStyle = dwStyle & CBRS_ALL;
    const DWORD dwWndStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (!CWnd::CreateEx(0, nullptr, lpszTitle, dwWndStyle, CRect(CPoint(0, 0), sizeDefault), pParentWnd, nID))
        return FALSE;
    SetBarStyleHelper(m_dwStyle);
    return TRUE;
}

CString ADockingBar::StateSection(LPCTSTR lpszProfileName) const
{
    CString strSection;
    strSection.Format("%s-SCBar-%d", CString(lpszProfileName), int(GetDlgCtrlID()));
    return strSection;
}

void ADockingBar::LoadState(LPCTSTR lpszProfileName)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    const CString strSection = StateSection(lpszProfileName);
    auto read = [&](LPCTSTR lpszCX, LPCTSTR lpszCY, CSize& size)
    {
        const int cx = int(pApp->GetProfileInt(strSection, lpszCX, size.cx));
        const int cy = int(pApp->GetProfileInt(strSection, lpszCY, size.cy));
        // A damaged entry must not make the bar vanish or fill the screen with a negative size.
        if (cx > 0 && cy > 0)
            size = CSize(cx, cy);
    };
    read("sizeHorzCX", "sizeHorzCY", m_sizeHorz);
    read("sizeVertCX", "sizeVertCY", m_sizeVert);
    read("sizeFloatCX", "sizeFloatCY", m_sizeFloat);
}

void ADockingBar::SaveState(LPCTSTR lpszProfileName) const
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return;
    const CString strSection = StateSection(lpszProfileName);
    pApp->WriteProfileInt(strSection, "sizeHorzCX", m_sizeHorz.cx);
    pApp->WriteProfileInt(strSection, "sizeHorzCY", m_sizeHorz.cy);
    pApp->WriteProfileInt(strSection, "sizeVertCX", m_sizeVert.cx);
    pApp->WriteProfileInt(strSection, "sizeVertCY", m_sizeVert.cy);
    pApp->WriteProfileInt(strSection, "sizeFloatCX", m_sizeFloat.cx);
    pApp->WriteProfileInt(strSection, "sizeFloatCY", m_sizeFloat.cy);
}

CSize ADockingBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (bHorz)
        return CSize(bStretch ? 32767 : m_sizeHorz.cx, m_sizeHorz.cy);
    return CSize(m_sizeVert.cx, bStretch ? 32767 : m_sizeVert.cy);
}

CSize ADockingBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    (void)nLength;
    if (IsFloating() || (dwMode & LM_MRUWIDTH) != 0)
        return m_sizeFloat;
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

void ADockingBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateChildControls(pTarget, bDisableIfNoHndler);
}

void ADockingBar::SetContentWindow(CWnd* pContent)
{
    m_pContent = pContent;
    if (m_pContent && m_pContent->GetSafeHwnd() && GetSafeHwnd())
    {
        CRect rect;
        GetClientRect(&rect);
        OnSize(SIZE_RESTORED, rect.Width(), rect.Height());
    }
}

void ADockingBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    if (m_pContent && m_pContent->GetSafeHwnd())
    {
        CRect rect(0, 0, cx, cy);
        CalcInsideRect(rect, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
        m_pContent->MoveWindow(&rect);
    }
}
