// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: the owner-drawn tab control of the window-tab bar.
#include "TabView/CWindowTabCtrl.h"

#include "AMenu/AMenu.h"
#include "Windows/ViewContainer.h"

#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/CGdiObject.h"
#include "ui/CDocument.h"
#include "ui/CImageList.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CWindowTabCtrl, CTabCtrl)
ON_WM_CREATE()
ON_NOTIFY_REFLECT(TCN_SELCHANGE, OnSelChange)
ON_NOTIFY_REFLECT(TCN_SELCHANGING, OnSelChanging)
ON_WM_RBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace
{
// The MDI child that holds the window (the window itself when it is one).
CMDIChildWnd* ChildFrameOf(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(pWnd))
        return pChild;
    return dynamic_cast<CMDIChildWnd*>(pWnd->GetParentFrame());
}

CMDIFrameWnd* MainFrame()
{
    return dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
}
} // namespace

CWindowTabCtrl::CWindowTabCtrl() = default;

int CWindowTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTabCtrl::OnCreate(lpCreateStruct) == -1)
    {
        TRACE("OnCreate function call failed!");
        return -1;
    }
    ModifyStyle(0, TCS_OWNERDRAWFIXED);
    SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    return 0;
}

void CWindowTabCtrl::PreSubclassWindow()
{
    CTabCtrl::PreSubclassWindow();
    ModifyStyle(0, TCS_OWNERDRAWFIXED);
}

CWnd* CWindowTabCtrl::GetTabWindow(int nTab) const
{
    TCITEM item{};
    item.mask = TCIF_PARAM;
    if (nTab < 0 || !GetItem(nTab, &item))
        return nullptr;
    return reinterpret_cast<CWnd*>(item.lParam);
}

CString CWindowTabCtrl::GetTabTitle(int nTab) const
{
    char szText[260] = "";
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = szText;
    item.cchTextMax = int(sizeof szText);
    if (nTab < 0 || !GetItem(nTab, &item))
        return CString();
    CString strText = TitleOf(szText);
    if (auto* pWnd = reinterpret_cast<CWnd*>(item.lParam); pWnd != nullptr && pWnd->GetSafeHwnd())
    {
        if (ViewContainer* pContainer = ViewContainer::Find(pWnd))
            strText = pContainer->GetDisplayName();
    }
    return strText;
}

CString CWindowTabCtrl::LabelOf(const CString& strTitle)
{
    CString strLabel(strTitle);
    strLabel.Replace("&", "&&");
    return strLabel;
}

CString CWindowTabCtrl::TitleOf(const CString& strLabel)
{
    CString strTitle(strLabel);
    strTitle.Replace("&&", "&");
    return strTitle;
}

HICON CWindowTabCtrl::GetWindowIcon(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    if (ViewContainer* pContainer = ViewContainer::Find(pWnd))
        if (HICON hIcon = pContainer->GetIcon())
            return hIcon;
    CWnd* pParent = pWnd->GetParent();
    if (pParent == nullptr)
        return nullptr;
    if (HICON hIcon = pParent->GetIcon(FALSE))
        return hIcon;
    if (HICON hIcon = pParent->GetIcon(TRUE))
        return hIcon;
    return reinterpret_cast<HICON>(::GetClassLongPtr(pParent->GetSafeHwnd(), GCLP_HICON));
}

void CWindowTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDis)
{
    const int nTab = int(lpDis->itemID);
    if (nTab < 0)
        return;
    char szText[260] = "";
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = szText;
    item.cchTextMax = int(sizeof szText);
    if (!GetItem(nTab, &item))
        return;
    auto* pWnd = reinterpret_cast<CWnd*>(item.lParam);
    CString strText = GetTabTitle(nTab);

    CDC* pDC = CDC::FromHandle(lpDis->hDC);
    CRect rect(lpDis->rcItem);
    CString strTrimmed(strText);
    strTrimmed.Trim();
    if (rect.Width() < pDC->GetTextExtent(strText).cx + 20 && LabelOf(strTrimmed) != szText)
    {
        // The control widens the tab for the new text and draws it again.
        const CString strLabel = LabelOf(strTrimmed);
        TCITEM rename{};
        rename.mask = TCIF_TEXT;
        rename.pszText = const_cast<LPTSTR>(strLabel.GetString());
        SetItem(nTab, &rename);
    }
    if ((GetStyle() & TCS_BOTTOM) == 0)
    {
        rect.DeflateRect(1, 1);
        rect.top += ::GetSystemMetrics(SM_CYEDGE);
    }
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);

    CImageList* pImages = GetImageList();
    if (m_bShowIcons && pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && pImages != nullptr)
    {
        if (HICON hIcon = GetWindowIcon(pWnd))
            pImages->Replace(0, hIcon);
        if (item.iImage >= 0)
        {
            rect.left += pDC->GetTextExtent(CString(" ")).cx;
            IMAGEINFO info{};
            pImages->GetImageInfo(0, &info);
            const int nImageHeight = info.rcImage.bottom - info.rcImage.top;
            pImages->Draw(pDC, 0,
                          CPoint(rect.left, rect.top + std::max(0, (rect.Height() - nImageHeight) / 2)),
                          ILD_TRANSPARENT);
            rect.left += info.rcImage.right - info.rcImage.left;
        }
    }
    if ((lpDis->itemState & ODS_SELECTED) && dynamic_cast<CView*>(pWnd) != nullptr &&
        static_cast<CView*>(pWnd)->GetDocument() != nullptr)
        rect.top -= ::GetSystemMetrics(SM_CYEDGE);
    CFont* pOldFont = pDC->SelectObject(GetFont());
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    // The title is data: an "&" in it is drawn, never taken for a mnemonic.
    pDC->DrawText(strText, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

void CWindowTabCtrl::ActivateTab(int nTab)
{
    SetCurSel(nTab);
    CMDIChildWnd* pChild = ChildFrameOf(GetTabWindow(nTab));
    CMDIFrameWnd* pMain = MainFrame();
    if (pChild != nullptr && pMain != nullptr)
        pMain->MDIActivate(pChild);
}

void CWindowTabCtrl::OnSelChange(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    CMDIChildWnd* pChild = ChildFrameOf(GetTabWindow(GetCurSel()));
    CMDIFrameWnd* pMain = MainFrame();
    if (pChild != nullptr && pMain != nullptr)
        pMain->MDIActivate(pChild);
}

void CWindowTabCtrl::OnSelChanging(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
}

int CWindowTabCtrl::TabAt(CPoint point) const
{
    TCHITTESTINFO hit{};
    hit.pt = point;
    return HitTest(&hit);
}

void CWindowTabCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int nTab = TabAt(point);
    if (nTab >= 0)
    {
        ActivateTab(nTab);
        if (CWnd* pWnd = GetTabWindow(nTab); pWnd != nullptr && pWnd->GetSafeHwnd())
            pWnd->SendMessage(WM_COMMAND, kIdClose);
    }
    if (GetSafeHwnd())
        CTabCtrl::OnLButtonDblClk(nFlags, point);
}

void CWindowTabCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    const int nTab = TabAt(point);
    if (nTab >= 0)
    {
        ActivateTab(nTab);
        AMenu menu;
        menu.CreatePopupMenu();
        menu.AppendCommand(kIdClose);
        menu.AppendCommand(kIdSave);
        menu.AppendCommand(kIdSaveAs);
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendCommand(kIdPrint);
        menu.AppendCommand(kIdPrintPreview);
        CPoint screen(point);
        ClientToScreen(&screen);
        menu.TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, AfxGetMainWnd());
        menu.DestroyMenu();
    }
    CTabCtrl::OnRButtonDown(nFlags, point);
}

BOOL CWindowTabCtrl::OnEraseBkgnd(CDC* /*pDC*/)
{
    return FALSE;
}
