// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: the "Windows" dialog of the open MDI windows.
#include "TabView/CWindowListDlg.h"

#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/DialogDataExchange.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

// Lists the children of the MDI client window and applies window commands to the selected rows. A
// row's item data holds the window handle, and the handlers work from that handle, not from the
// title. Filling the list, selecting the active window and updating the buttons belong together in
// this order, both at the start and after windows were closed or minimized. The number of selected
// rows decides which buttons are enabled.
BEGIN_MESSAGE_MAP(CWindowListDlg, CDialog)
ON_BN_CLICKED(CWindowListDlg::kActivateId, OnActivate)
ON_BN_CLICKED(CWindowListDlg::kCloseId, OnCloseWindows)
ON_BN_CLICKED(CWindowListDlg::kMinimizeId, OnMinimize)
ON_BN_CLICKED(CWindowListDlg::kTileHorzId, OnTileHorz)
ON_BN_CLICKED(CWindowListDlg::kTileVertId, OnTileVert)
ON_BN_CLICKED(CWindowListDlg::kCascadeId, OnCascade)
ON_LBN_SELCHANGE(CWindowListDlg::kListId, OnSelChange)
ON_LBN_DBLCLK(CWindowListDlg::kListId, OnActivate)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CWindowListDlg::CWindowListDlg(CMDIFrameWnd* pFrame) : CDialog(IDD, pFrame), m_pFrame(pFrame) {}

void CWindowListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListId, m_list);
}

BOOL CWindowListDlg::OnInitDialog()
{
    // Comes first because the base class runs the data exchange that attaches m_list to its
    // control; filling the list needs that.
    CDialog::OnInitDialog();
    FillList();
    SelectActive();
    // Selecting rows from code sends no LBN_SELCHANGE, so the buttons have to be updated
    // explicitly.
    UpdateButtons();
    return TRUE;
}

HWND CWindowListDlg::MdiClient() const
{
    return m_pFrame ? m_pFrame->m_hWndMDIClient : nullptr;
}

// Without a frame or client window the list is just emptied. The titles are only for display and
// may be cut at 259 characters or occur twice.
void CWindowListDlg::FillList()
{
    m_list.SetRedraw(FALSE);
    m_list.ResetContent();
    const HWND hClient = MdiClient();
    for (HWND hChild = hClient ? ::GetWindow(hClient, GW_CHILD) : nullptr; hChild != nullptr;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        char szTitle[261] = "";
        ::GetWindowText(hChild, szTitle, 260);
        // The handle is stored at the index AddString returns, which is right even if the list box
        // sorts its rows. A negative index means the row was not added.
        const int nItem = m_list.AddString(szTitle);
        if (nItem >= 0)
            m_list.SetItemData(nItem, reinterpret_cast<DWORD_PTR>(hChild));
    }
    m_list.SetRedraw(TRUE);
}

void CWindowListDlg::SelectActive()
{
    m_list.SetRedraw(FALSE);
    // Index -1 addresses all rows of a multiple-selection list, so this clears the selection.
    m_list.SetSel(-1, FALSE);
    const HWND hClient = MdiClient();
    const HWND hActive =
        hClient ? reinterpret_cast<HWND>(::SendMessage(hClient, WM_MDIGETACTIVE, 0, 0)) : nullptr;
    for (int i = 0; hActive != nullptr && i < m_list.GetCount(); ++i)
        if (reinterpret_cast<HWND>(m_list.GetItemData(i)) == hActive)
        {
            m_list.SetSel(i, TRUE);
            break;
        }
    m_list.SetRedraw(TRUE);
}

void CWindowListDlg::UpdateButtons()
{
    // With one row selected, close, minimize and activate are enabled; with three, close,
    // minimize, tile and cascade; with none, nothing is.
    const int n = m_list.GetSelCount();
    auto enable = [this](UINT nId, bool bEnable)
    {
        if (CWnd* pButton = GetDlgItem(int(nId)))
            pButton->EnableWindow(bEnable);
    };
    enable(kCloseId, n > 0);
    enable(kMinimizeId, n > 0);
    enable(kTileHorzId, n >= 2);
    enable(kTileVertId, n >= 2);
    enable(kCascadeId, n >= 2);
    enable(kActivateId, n == 1);
}

// Rows 0, 2 and 3 selected give 3, 2, 0. The test for > 0 also leaves out LB_ERR, which is
// negative.
std::vector<int> CWindowListDlg::SelectedFromLast() const
{
    std::vector<int> items;
    for (int i = m_list.GetCount() - 1; i >= 0; --i)
        if (m_list.GetSel(i) > 0)
            items.push_back(i);
    return items;
}

// The previous selection is not kept: afterwards only the active window's row is selected.
void CWindowListDlg::Refresh()
{
    FillList();
    SelectActive();
    UpdateButtons();
}

void CWindowListDlg::OnSelChange()
{
    UpdateButtons();
}

void CWindowListDlg::OnActivate()
{
    // A double click arrives here too, without passing the button's enabled state, so the count is
    // checked again.
    if (m_list.GetSelCount() != 1)
        return;
    const std::vector<int> items = SelectedFromLast();
    if (items.empty())
        return;
    const DWORD_PTR data = m_list.GetItemData(items.front());
    if (data == DWORD_PTR(LB_ERR))
        return;
    const HWND hWnd = reinterpret_cast<HWND>(data);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // Activating a minimized MDI child does not restore it, so that is done first.
    if (::GetWindowPlacement(hWnd, &placement) && placement.showCmd == SW_SHOWMINIMIZED)
        ::ShowWindow(hWnd, SW_RESTORE);
    ::SendMessage(MdiClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWnd), 0);
    EndDialog(IDOK);
}

void CWindowListDlg::OnCloseWindows()
{
    if (m_list.GetCount() <= 0)
        return;
    m_list.SetRedraw(FALSE);
    const HWND hClient = MdiClient();
    // The rows stay in the list during the walk, so the collected indexes remain valid while
    // windows disappear. WM_CLOSE is sent, not posted, so the outcome is known before the next
    // window is tried.
    for (int nItem : SelectedFromLast())
    {
        const HWND hWnd = reinterpret_cast<HWND>(m_list.GetItemData(nItem));
        ::SendMessage(hWnd, WM_CLOSE, 0, 0);
        // A window that refused (a cancelled save) ends the walk; the list shows what is left.
        if (::IsWindow(hWnd) && ::GetParent(hWnd) == hClient)
            break;
    }
    m_list.SetRedraw(TRUE);
    Refresh();
}

void CWindowListDlg::OnMinimize()
{
    for (int nItem : SelectedFromLast())
        ::ShowWindow(reinterpret_cast<HWND>(m_list.GetItemData(nItem)), SW_MINIMIZE);
    Refresh();
}

// The MDI client leaves minimized windows out when it tiles or cascades, so minimizing the
// unselected ones limits the arrangement to the selection. With rows 1 and 3 of four selected,
// those two share the area. Screen updates are locked meanwhile, and the list keeps its selection
// for another arrangement.
void CWindowListDlg::ArrangeSelected(UINT message, WPARAM wParam)
{
    const HWND hClient = MdiClient();
    if (hClient == nullptr)
        return;
    CWnd* pClient = CWnd::FromHandle(hClient);
    pClient->LockWindowUpdate();
    for (int i = m_list.GetCount() - 1; i >= 0; --i)
        ::ShowWindow(reinterpret_cast<HWND>(m_list.GetItemData(i)),
                     m_list.GetSel(i) > 0 ? SW_RESTORE : SW_MINIMIZE);
    ::SendMessage(hClient, message, wParam, 0);
    pClient->UnlockWindowUpdate();
}

void CWindowListDlg::OnTileHorz()
{
    ArrangeSelected(WM_MDITILE, MDITILE_HORIZONTAL);
}

void CWindowListDlg::OnTileVert()
{
    ArrangeSelected(WM_MDITILE, MDITILE_VERTICAL);
}

void CWindowListDlg::OnCascade()
{
    ArrangeSelected(WM_MDICASCADE, 0);
}

void CWindowListDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDis)
{
    // An item id of -1 stands for an empty list with the focus; there is no row to read then.
    if (nIDCtl != int(kListId) || lpDis == nullptr || int(lpDis->itemID) < 0)
    {
        CDialog::OnDrawItem(nIDCtl, lpDis);
        return;
    }
    CDC* pDC = CDC::FromHandle(lpDis->hDC);
    const CRect rectItem(lpDis->rcItem);
    const int h = rectItem.Height();
    const bool bSelected = (lpDis->itemState & ODS_SELECTED) != 0;
    const COLORREF crBack = ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const COLORREF crText = ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    if (lpDis->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))
        pDC->FillSolidRect(&rectItem, crBack);
    const COLORREF crOldText = pDC->SetTextColor(crText);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CString strTitle;
    m_list.GetText(int(lpDis->itemID), strTitle);
    CRect rectText(rectItem);
    // In a row 16 high the icon covers 2 to 18 and the text starts at 20.
    rectText.left += h + 4;
    pDC->DrawText(strTitle, &rectText, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    const HWND hWnd = reinterpret_cast<HWND>(m_list.GetItemData(int(lpDis->itemID)));
    // The window's own small icon is preferred, then the icon of its window class; without either,
    // the space stays blank.
    HICON hIcon = nullptr;
    if (CWnd* pWnd = CWnd::FromHandle(hWnd))
        hIcon = pWnd->GetIcon(FALSE);
    if (hIcon == nullptr)
        hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICON));
    if (hIcon != nullptr && h > 0)
    {
        // A one-picture image list brings the icon to the row's height.
        CImageList icon;
        if (icon.Create(h, h, ILC_COLOR24 | ILC_MASK, 1, 1) && icon.Add(hIcon) >= 0)
            icon.Draw(pDC, 0, CPoint(rectItem.left + 2, rectItem.top), ILD_NORMAL);
    }
    // The device context belongs to the list box, so its text color and background mode are put
    // back.
    pDC->SetTextColor(crOldText);
    pDC->SetBkMode(nOldMode);
    // The focus rectangle is drawn by XOR, so drawing it a second time removes it.
    if (lpDis->itemAction & ODA_FOCUS)
        pDC->DrawFocusRect(&rectItem);
}
