// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: SheetsDocBar, the sheet tab bar (see SheetsDocBar.h).
#include "Dialogs/Controls/Sheets/SheetsDocBar.h"

#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CDocument.h"
#include "ui/CPaintDC.h"
#include "ui/CPen.h"
#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

namespace
{
constexpr int kTabSlant = 6;    // how far a tab's top corners reach beyond its label rectangle
constexpr int kLabelMargin = 4; // label rectangle beyond the text, each side
constexpr int kPaneGap = 5;     // between the panes and the strip
} // namespace

BEGIN_MESSAGE_MAP(SheetsDocBar, CWnd)
ON_WM_CREATE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_HSCROLL()
ON_WM_DESTROY()
END_MESSAGE_MAP()

SheetsDocBar::SheetsDocBar() = default;

SheetsDocBar::~SheetsDocBar()
{
    // A bar object that goes before its host must not leave the host running a procedure that
    // can no longer reach the host's own one.
    ReleaseHost();
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

// ---- Panes --------------------------------------------------------------------------------------------

void SheetsDocBar::AddPane(CWnd* pPane, const char* lpszLabel)
{
    m_panes.AddTail(pPane);
    m_labels.Add(lpszLabel != nullptr ? lpszLabel : "");
}

CWnd* SheetsDocBar::GetFirstPane()
{
    m_posCurrent = m_panes.GetHeadPosition();
    return GetNextPane();
}

CWnd* SheetsDocBar::GetNextPane()
{
    if (m_posCurrent == nullptr)
        return nullptr;
    return static_cast<CWnd*>(m_panes.GetNext(m_posCurrent));
}

CWnd* SheetsDocBar::GetActivePane()
{
    for (POSITION pos = m_panes.GetHeadPosition(); pos != nullptr;)
    {
        auto* pPane = static_cast<CWnd*>(m_panes.GetNext(pos));
        if (pPane != nullptr && pPane->GetSafeHwnd() != nullptr && (pPane->GetStyle() & WS_VISIBLE))
            return pPane;
    }
    return nullptr;
}

CString SheetsDocBar::GetLabel(CWnd* pPane)
{
    int nIndex = 0;
    for (POSITION pos = m_panes.GetHeadPosition(); pos != nullptr; ++nIndex)
    {
        if (m_panes.GetNext(pos) == pPane)
        {
            if (nIndex < m_labels.GetSize() && !m_labels[nIndex].IsEmpty())
                return m_labels[nIndex];
            break;
        }
    }
    CString strUntitled;
    if (!AfxLoadString(AFX_IDS_UNTITLED, strUntitled) || strUntitled.IsEmpty())
        strUntitled = "Untitled";
    return strUntitled;
}

// ---- Host ---------------------------------------------------------------------------------------------

CRect SheetsDocBar::GetBarRect(CWnd* pHost)
{
    CRect rect;
    pHost->GetClientRect(&rect);
    rect.top = rect.bottom - ::GetSystemMetrics(SM_CYVTHUMB);
    return rect;
}

BOOL SheetsDocBar::Attach(CWnd* pHost, COLORREF crBackground)
{
    if (pHost == nullptr || pHost->GetSafeHwnd() == nullptr || GetSafeHwnd() != nullptr)
        return FALSE;
    ASSERT(::GetDlgItem(pHost->GetSafeHwnd(), kBarId) == nullptr);
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(crBackground);
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(m_brush.GetSafeHandle()));
    if (!CreateEx(0, lpszClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                  GetBarRect(pHost), pHost, kBarId))
        return FALSE;
    m_hHost = pHost->GetSafeHwnd();
    m_pfnHostProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(m_hHost, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SheetsDocBar::HostWindowProc)));
    return TRUE;
}

void SheetsDocBar::ReleaseHost()
{
    if (m_hHost == nullptr)
        return;
    if (::IsWindow(m_hHost) &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtr(m_hHost, GWLP_WNDPROC)) == &SheetsDocBar::HostWindowProc)
        ::SetWindowLongPtr(m_hHost, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnHostProc));
    m_hHost = nullptr;
}

LRESULT CALLBACK SheetsDocBar::HostWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* pBar = dynamic_cast<SheetsDocBar*>(CWnd::FromHandlePermanent(::GetDlgItem(hWnd, kBarId)));
    if (pBar == nullptr || pBar->m_hHost != hWnd)
    {
        // The bar puts the host's own procedure back whenever it lets go of its host, so this
        // is only reached through a copy of the procedure someone kept.
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    const WNDPROC pfnPrevious = pBar->m_pfnHostProc;
    switch (message)
    {
    case WM_DESTROY:
        pBar->ReleaseHost();
        break;
    case WM_SIZE:
        pBar->LayoutInHost();
        return 0;
    case WM_PARENTNOTIFY:
        pBar->Invalidate(TRUE);
        break;
    default:
        break;
    }
    return ::CallWindowProc(pfnPrevious, hWnd, message, wParam, lParam);
}

void SheetsDocBar::LayoutInHost()
{
    if (m_hHost == nullptr || GetSafeHwnd() == nullptr)
        return;
    CWnd* pHost = CWnd::FromHandle(m_hHost);
    const CRect rcBar = GetBarRect(pHost);
    MoveWindow(&rcBar);
    for (POSITION pos = m_panes.GetHeadPosition(); pos != nullptr;)
    {
        auto* pPane = static_cast<CWnd*>(m_panes.GetNext(pos));
        if (pPane != nullptr && pPane->GetSafeHwnd() != nullptr)
            pPane->MoveWindow(rcBar.left, 0, rcBar.Width(), std::max(0, rcBar.top - kPaneGap));
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    m_rcTabArea.right = rcClient.Width();
}

// ---- Window -------------------------------------------------------------------------------------------

int SheetsDocBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int h = rcClient.Height();
    m_font.DeleteObject();
    m_font.CreateFont(-(8 * h) / 10, 0, 0, 0, 300, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 2 * h, h), this, 0);
    m_rcTabArea = rcClient;
    m_rcTabArea.left = 2 * h + 2;
    return 0;
}

void SheetsDocBar::OnDestroy()
{
    // The host normally goes first and has taken its procedure back already; a bar destroyed on
    // its own gives it back here.
    ReleaseHost();
    CWnd::OnDestroy();
}

SheetsDocBar::TabPlace SheetsDocBar::PlaceTab(CDC* pDC, CWnd* pPane, int x)
{
    TabPlace place;
    const CString strLabel = GetLabel(pPane);
    place.rcText.SetRect(x, 0, x, m_rcTabArea.Height());
    pDC->DrawText(strLabel, &place.rcText, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_CALCRECT);
    place.rcLabel.SetRect(place.rcText.left - kLabelMargin, 0, place.rcText.right + kLabelMargin,
                          m_rcTabArea.Height());
    return place;
}

void SheetsDocBar::DrawTab(CDC* pDC, const TabPlace& place, const CString& strLabel, CBrush* pFill)
{
    const CRect& rc = place.rcLabel;
    // The lower edge lies on the strip's last pixel row so that it shows.
    const int nBottom = rc.bottom - 1;
    const POINT points[4] = {
        {rc.left - kTabSlant, 0}, {rc.right + kTabSlant, 0}, {rc.right, nBottom}, {rc.left, nBottom}};
    CBrush* pOldBrush = pDC->SelectObject(pFill);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Polygon(points, 4);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    CRect rcText = rc;
    pDC->DrawText(strLabel, &rcText, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void SheetsDocBar::DrawTabs(CDC* pDC)
{
    if (m_rcTabArea.IsRectEmpty() || pDC == nullptr)
        return;
    CDC dcMem;
    dcMem.CreateCompatibleDC(pDC);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(pDC, m_rcTabArea.Width(), m_rcTabArea.Height());
    CBitmap* pOldBitmap = dcMem.SelectObject(&bitmap);
    const CRect rcMem(0, 0, m_rcTabArea.Width(), m_rcTabArea.Height());
    dcMem.FillRect(&rcMem, &m_brush);
    CFont* pOldFont = dcMem.SelectObject(&m_font);
    dcMem.SetBkMode(TRANSPARENT);
    dcMem.SetTextColor(RGB(0, 0, 0));

    CWnd* pActive = GetActivePane();
    TabPlace activePlace;
    int x = m_nScrollOffset + kTabSlant;
    m_nTotalWidth = 0;
    for (CWnd* pPane = GetFirstPane(); pPane != nullptr; pPane = GetNextPane())
    {
        const POSITION posSaved = m_posCurrent; // GetLabel does not enumerate, but stay safe
        const TabPlace place = PlaceTab(&dcMem, pPane, x);
        DrawTab(&dcMem, place, GetLabel(pPane), &m_brush);
        if (pPane == pActive)
            activePlace = place;
        m_posCurrent = posSaved;
        x += place.rcLabel.Width() + kTabSlant;
        m_nTotalWidth += place.rcLabel.Width() + kTabSlant;
    }
    if (pActive != nullptr)
    {
        // Drawn last so that it lies on top of its neighbours.
        CBrush white(RGB(255, 255, 255));
        DrawTab(&dcMem, activePlace, GetLabel(pActive), &white);
    }
    pDC->BitBlt(m_rcTabArea.left, m_rcTabArea.top, m_rcTabArea.Width(), m_rcTabArea.Height(), &dcMem, 0, 0,
                SRCCOPY);
    dcMem.SelectObject(pOldFont);
    dcMem.SelectObject(pOldBitmap);
}

void SheetsDocBar::OnPaint()
{
    CPaintDC dc(this);
    DrawTabs(&dc);
}

BOOL SheetsDocBar::OnEraseBkgnd(CDC* pDC)
{
    DrawTabs(pDC);
    pDC->ExcludeClipRect(&m_rcTabArea);
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillRect(&rcClient, &m_brush);
    return TRUE;
}

CWnd* SheetsDocBar::HitTest(int x, int y)
{
    if (!m_rcTabArea.PtInRect(CPoint(x, y)))
        return nullptr;
    const int nAreaX = x - m_rcTabArea.left;
    CClientDC dcWindow(this);
    CDC dc;
    dc.CreateCompatibleDC(&dcWindow);
    CFont* pOldFont = dc.SelectObject(&m_font);
    CWnd* pFound = nullptr;
    int nTabX = m_nScrollOffset + kTabSlant;
    for (CWnd* pPane = GetFirstPane(); pPane != nullptr; pPane = GetNextPane())
    {
        const TabPlace place = PlaceTab(&dc, pPane, nTabX);
        if (nAreaX > place.rcText.left - kTabSlant && nAreaX <= place.rcText.right + kTabSlant)
        {
            pFound = pPane;
            break;
        }
        nTabX += place.rcLabel.Width() + kTabSlant;
    }
    dc.SelectObject(pOldFont);
    return pFound;
}

void SheetsDocBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_rcTabArea.PtInRect(point))
    {
        CWnd* pPane = HitTest(point.x, point.y);
        CWnd* pActive = GetActivePane();
        if (pPane != nullptr && pPane != pActive)
        {
            pPane->ShowWindow(SW_SHOW);
            if (pActive != nullptr)
                pActive->ShowWindow(SW_HIDE);
            Invalidate();
        }
    }
    CWnd::OnLButtonDown(nFlags, point);
}

void SheetsDocBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && pScrollBar->GetSafeHwnd() == m_scrollBar.GetSafeHwnd())
    {
        int nStep = 0;
        if (nSBCode == SB_LINELEFT)
            nStep = kScrollStep;
        else if (nSBCode == SB_LINERIGHT)
            nStep = -kScrollStep;
        const int nOffset = m_nScrollOffset + nStep;
        if (nOffset <= 0 && -nOffset < m_nTotalWidth)
        {
            m_nScrollOffset = nOffset;
            Invalidate();
        }
    }
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}
