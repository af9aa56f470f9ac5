// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: the MDI client's manager: the tab bar's feed, the window
// commands and the empty client area with the logo.
#include "TabView/CWindowManager.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Registry/ARegistry.h"
#include "TabView/COpenDocumentList.h"
#include "TabView/CViewManager.h"
#include "TabView/CWindowListDlg.h"

#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "core/StringTable.h"
#include "ui/CBitmap.h"
#include "ui/CBrush.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CDocument.h"
#include "ui/CFont.h"
#include "ui/CImageList.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CMenu.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CView.h"
#include "ui/MessageBox.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

BEGIN_MESSAGE_MAP(CWindowManager, CWnd)
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_RBUTTONDOWN()
ON_COMMAND(CWindowManager::kIdFileTabs, OnFileTabs)
ON_UPDATE_COMMAND_UI(CWindowManager::kIdFileTabs, OnUpdateFileTabs)
ON_COMMAND(CWindowManager::kIdNextWindow, OnNextWindow)
ON_COMMAND(CWindowManager::kIdPreviousWindow, OnPreviousWindow)
ON_COMMAND(CWindowManager::kIdCloseAll, OnCloseAll)
ON_COMMAND(CWindowManager::kIdSaveAll, OnSaveAll)
ON_COMMAND(CWindowManager::kIdWindowList, OnWindowList)
ON_COMMAND(CWindowManager::kIdDestroyAll, OnDestroyAll)
ON_UPDATE_COMMAND_UI_RANGE(CWindowManager::kIdNextWindow, CWindowManager::kIdWindowList,
                           OnUpdateWindowCommand)
ON_UPDATE_COMMAND_UI(CWindowManager::kIdDestroyAll, OnUpdateWindowCommand)
END_MESSAGE_MAP()

namespace
{
const char kSettings[] = "Settings";
const char kChildState[] = "TVChildWinState";
} // namespace

CWindowManager::CWindowManager()
{
    m_crDesktop = ::GetSysColor(COLOR_BACKGROUND);
    ARegistry registry;
    CString strValue;
    registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ);
    registry.ReadString("AlphaBlending", strValue);
    registry.Close();
    m_nAlphaBlending = ParseAlphaBlending(strValue);
}

CWindowManager::~CWindowManager()
{
    if (GetSafeHwnd())
        UnsubclassWindow();
}

int CWindowManager::ParseAlphaBlending(const CString& strValue)
{
    if (strValue.IsEmpty())
        return kDefaultAlphaBlending;
    // A hand-edited setting past 0..100 would tint past the colour range.
    return int(std::clamp(std::atol(strValue), 0L, 100L));
}

COLORREF CWindowManager::TintColour(COLORREF crDesktop, int nPercent)
{
    // The dark logo laid over the desktop with the percentage as its opacity.
    const int nKeep = 100 - nPercent;
    return RGB(GetRValue(crDesktop) * nKeep / 100, GetGValue(crDesktop) * nKeep / 100,
               GetBValue(crDesktop) * nKeep / 100);
}

BOOL CWindowManager::Attach(CMDIFrameWnd* pFrame, CViewManager* pBar, UINT nBarID)
{
    SOFT_ASSERT(pFrame && pBar && pFrame->m_hWndMDIClient, return FALSE);
    if (!SubclassWindow(pFrame->m_hWndMDIClient))
        return FALSE;
    m_pFrame = pFrame;
    m_pBar = pBar;
    return pBar->CreateBar(pFrame, nBarID);
}

void CWindowManager::ToggleTabBar()
{
    if (m_pFrame && m_pBar && m_pBar->GetSafeHwnd())
        m_pFrame->ShowControlBar(m_pBar, (m_pBar->GetStyle() & WS_VISIBLE) == 0, FALSE);
}

void CWindowManager::SetAlphaBlending(int nPercent)
{
    if (nPercent >= 0 && nPercent <= 100)
        m_nAlphaBlending = nPercent;
}

CImageList* CWindowManager::TintedLogo()
{
    const COLORREF crTint = TintColour(::GetSysColor(COLOR_BACKGROUND), m_nAlphaBlending);
    if (crTint == ::GetSysColor(COLOR_BACKGROUND))
        return nullptr;
    const unsigned nResources = AfxStringTableVersion();
    if (m_pLogo && m_crLogoTint == crTint && m_nLogoResources == nResources)
        return m_pLogo.get();
    m_pLogo.reset();

    CBitmap bitmap;
    if (!bitmap.LoadBitmap(kIdLogo))
        return nullptr;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    // Every pixel that is not pure white takes the tint; white becomes the transparent surround.
    const DWORD nBytes = bitmap.GetBitmapBits(0, nullptr);
    std::vector<BYTE> bits(nBytes);
    bitmap.GetBitmapBits(nBytes, bits.data());
    const int nStep = info.bmBitsPixel >= 24 ? info.bmBitsPixel / 8 : 4;
    for (DWORD i = 0; i + 2 < nBytes; i += DWORD(nStep))
    {
        if (bits[i] == 255 && bits[i + 1] == 255 && bits[i + 2] == 255)
            continue;
        bits[i] = GetBValue(crTint);
        bits[i + 1] = GetGValue(crTint);
        bits[i + 2] = GetRValue(crTint);
    }
    bitmap.SetBitmapBits(nBytes, bits.data());

    auto pImages = std::make_unique<CImageList>();
    if (!pImages->Create(info.bmWidth, info.bmHeight, ILC_COLOR24 | ILC_MASK, 1, 1))
        return nullptr;
    pImages->Add(&bitmap, RGB(255, 255, 255));
    m_pLogo = std::move(pImages);
    m_crLogoTint = crTint;
    m_nLogoResources = nResources;
    m_sizeLogo = CSize(info.bmWidth, info.bmHeight);
    return m_pLogo.get();
}

void CWindowManager::DrawLogo(CDC* pDC, CRect rectAnchor)
{
    if (pDC == nullptr && GetSafeHwnd() == nullptr)
        return;
    if (pDC != nullptr)
        m_rectLogoAnchor = rectAnchor;
    const CRect rect = pDC != nullptr ? rectAnchor : m_rectLogoAnchor;
    CImageList* pLogo = TintedLogo();
    if (pLogo == nullptr)
        return;
    const CPoint at(rect.left - m_sizeLogo.cx, rect.bottom - m_sizeLogo.cy);
    if (pDC != nullptr)
    {
        pLogo->Draw(pDC, 0, at, ILD_NORMAL);
        return;
    }
    CClientDC dc(this);
    pLogo->Draw(&dc, 0, at, ILD_NORMAL);
}

BOOL CWindowManager::OnEraseBkgnd(CDC* pDC)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    pDC->FillSolidRect(&rectClient, m_crDesktop);

    CFont font;
    font.CreateFont(-((18 * pDC->GetDeviceCaps(LOGPIXELSY) + 36) / 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                    ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    FF_ROMAN | FIXED_PITCH, "Times New Roman");
    CFont* pOldFont = pDC->SelectObject(&font);
    TEXTMETRIC metrics{};
    pDC->GetTextMetrics(&metrics);
    const int a = int(metrics.tmAveCharWidth);
    CRect rectAnchor(rectClient.right - a / 2 - a / 5, 0, rectClient.right, rectClient.bottom);
    DrawLogo(pDC, rectAnchor);
    pDC->SelectObject(pOldFont);
    return TRUE;
}

void CWindowManager::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    const CSize size(cx, cy);
    if (m_sizeLast == CSize(0, 0))
    {
        m_sizeLast = size;
        return;
    }
    if (size == m_sizeLast)
        return;
    m_sizeLast = size;
    // The logo keeps to the bottom right corner.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_ERASENOW);
}

void CWindowManager::OnRButtonDown(UINT nFlags, CPoint point)
{
    // The main menu's first popup, the Project menu.
    CMenu* pMenu = m_pFrame ? m_pFrame->GetMenu() : nullptr;
    CMenu* pPopup = pMenu ? pMenu->GetSubMenu(0) : nullptr;
    if (pPopup != nullptr)
    {
        CPoint screen(point);
        ClientToScreen(&screen);
        pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, m_pFrame);
    }
    CWnd::OnRButtonDown(nFlags, point);
}

CWnd* CWindowManager::TabWindowOf(HWND hChild)
{
    CWnd* pChild = CWnd::FromHandlePermanent(hChild);
    if (pChild == nullptr)
        return nullptr;
    // Only a window with its own CWnd object keeps the same pointer from creation to destruction.
    const HWND hPane = ::GetDlgItem(hChild, AFX_IDW_PANE_FIRST);
    CWnd* pPane = hPane ? CWnd::FromHandlePermanent(hPane) : nullptr;
    return pPane ? pPane : pChild;
}

LRESULT CWindowManager::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_MDICREATE:
    {
        const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
        const HWND hChild = reinterpret_cast<HWND>(lResult);
        if (hChild && m_pBar)
        {
            CWnd* pChild = CWnd::FromHandlePermanent(hChild);
            if (m_bChildMaximized && pChild && m_pFrame)
                m_pFrame->MDIMaximize(pChild);
            if (auto* pMain = dynamic_cast<AMainFrameServices*>(m_pFrame))
                pMain->SetChildWindowCreated();
            if (CWnd* pWnd = TabWindowOf(hChild))
                m_pBar->AddView("", pWnd);
        }
        return lResult;
    }
    case WM_MDIDESTROY:
        if (m_pBar)
        {
            const HWND hChild = reinterpret_cast<HWND>(wParam);
            if (m_pBar->GetViewCount() == 1 && ::IsWindow(hChild))
            {
                m_bChildMaximized = (::GetWindowLong(hChild, GWL_STYLE) & WS_MAXIMIZE) != 0;
                if (CWinApp* pApp = AfxGetApp())
                    pApp->WriteProfileInt(kSettings, kChildState, m_bChildMaximized ? 1 : 0);
            }
            if (CWnd* pWnd = TabWindowOf(hChild))
                m_pBar->RemoveView(pWnd, TRUE);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    case WM_MDISETMENU:
    {
        const LRESULT lResult = CWnd::WindowProc(message, wParam, lParam);
        SendMessage(WM_MDIREFRESHMENU);
        return lResult;
    }
    case WM_MDIREFRESHMENU:
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

void CWindowManager::OnFileTabs()
{
    if (m_pBar == nullptr || m_pBar->GetSafeHwnd() == nullptr)
        return;
    if (auto* pMain = dynamic_cast<AMainFrameServices*>(m_pFrame))
    {
        if (m_pBar->GetStyle() & WS_VISIBLE)
            pMain->SetWindowTabsOff();
        else
            pMain->SetWindowTabsOn();
    }
    ToggleTabBar();
}

void CWindowManager::OnUpdateFileTabs(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pBar && m_pBar->GetSafeHwnd() && (m_pBar->GetStyle() & WS_VISIBLE) != 0);
}

void CWindowManager::OnUpdateWindowCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pBar != nullptr && m_pBar->GetViewCount() > 0);
}

void CWindowManager::OnNextWindow()
{
    if (m_pFrame)
        m_pFrame->MDINext();
}

void CWindowManager::OnPreviousWindow()
{
    SendMessage(WM_MDINEXT, 0, 1);
}

int CWindowManager::CloseAllScan()
{
    auto* pApp = TarvikApp();
    if (pApp == nullptr)
        return -1;
    AUtilBase util;
    for (int i = 0; CMultiDocTemplate* pTemplate = pApp->GetTemplate(i); ++i)
    {
        POSITION pos = pTemplate->GetFirstDocPosition();
        while (pos != nullptr)
        {
            CDocument* pDoc = pTemplate->GetNextDoc(pos);
            if (pDoc == nullptr || !pDoc->IsModified())
                continue;
            CView* pView = util.GetActiveView();
            if (pView == nullptr)
                continue;
            CWnd* pFrame = pView->GetParentFrame();
            const HWND hFrame = pFrame ? pFrame->GetSafeHwnd() : nullptr;
            if (CWnd* pParent = pView->GetParent())
                pParent->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
            if (pApp->GetSaveAnswer() == "CANCEL")
                return -1;
            // A window that refused to close (a close lock, a running statement) has shown its
            // message; asking it again would repeat that message for ever.
            if (hFrame != nullptr && ::IsWindow(hFrame))
                return -1;
            return 1;
        }
    }
    return 0;
}

void CWindowManager::OnCloseAll()
{
    while (CloseAllScan() == 1)
    {
    }
}

void CWindowManager::OnSaveAll()
{
    COpenDocumentList documents;
    while (CDocument* pDoc = documents.GetNextDocument())
        if (pDoc->IsModified())
            pDoc->DoFileSave();
}

void CWindowManager::OnWindowList()
{
    if (m_pFrame == nullptr)
        return;
    CWindowListDlg dlg(m_pFrame);
    dlg.DoModal();
}

void CWindowManager::OnDestroyAll()
{
    // A window under a running statement or a debugger holds a close lock: destroying it would pull
    // the window from under its thread.
    auto* pApp = TarvikApp();
    if (pApp != nullptr && !pApp->CheckWindowsClosable())
        return;
    CString strText, strCaption;
    strText.LoadString(290);
    strCaption.LoadString(5004);
    CWnd* pMain = m_pFrame ? static_cast<CWnd*>(m_pFrame) : AfxGetMainWnd();
    if (pMain == nullptr || pMain->MessageBox(strText, strCaption, MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    if (pApp == nullptr)
        return;
    for (int i = 0; CMultiDocTemplate* pTemplate = pApp->GetTemplate(i); ++i)
    {
        POSITION pos = pTemplate->GetFirstDocPosition();
        while (pos != nullptr)
            if (CDocument* pDoc = pTemplate->GetNextDoc(pos))
                pDoc->SetModifiedFlag(FALSE);
        pTemplate->CloseAllDocuments(FALSE);
    }
}
