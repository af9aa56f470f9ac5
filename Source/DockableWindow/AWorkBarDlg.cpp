// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the dialog's start-up, layout, element list, active node and project state.
#include "AWorkBarDlg.h"

#include "Services/AElementEntry.h"
#include "Adaptor/Extension/AScriptCursors.h"
#include "AMenu/AMenu.h"
#include "Tree/ATreeElement.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "Services/AMainFrameServices.h"
#include "Windows/ASplash.h"

#include "core/Diagnostics.h"
#include "ui/CClientDC.h"
#include "ui/CDC.h"
#include "ui/CFont.h"
#include "ui/DialogDataExchange.h"
#include "ui/MessageBox.h"
#include "ui/WinGdi.h"
#include "ui/SystemMetrics.h"
#include "ui/WinClipboard.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <functional>
#include <cstring>

IMPLEMENT_DYNAMIC(AWorkBarDlg, ResizableDialog)

BEGIN_MESSAGE_MAP(AWorkBarDlg, ResizableDialog)
ON_WM_SHOWWINDOW()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_ERASEBKGND()
ON_COMMAND(32840, OnExecute)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

AWorkBarDlg::AWorkBarDlg() : ResizableDialog(IDD, nullptr) {}

AWorkBarDlg::~AWorkBarDlg()
{
    DeleteAllElements();
}

BOOL AWorkBarDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD, pParent);
}

void AWorkBarDlg::DoDataExchange(CDataExchange* pDX)
{
    ResizableDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdTab, m_wndTab);
}

BOOL AWorkBarDlg::OnInitDialog()
{
    ResizableDialog::OnInitDialog();
    HideGripQuietly();
    ClearMinimumSize();
    ClearMaximumSize();
    m_pActiveElement = &m_projectElement;
    m_nProgressDone = 1;
    AddAnchor(m_wndTab.GetSafeHwnd(), AnchorTopLeft, AnchorBottomRight);
    m_wndTab.AddTabIcon(kIconProject);
    m_wndTab.AddTabIcon(kIconTemplates);
    m_wndTab.AddTabIcon(kIconFTP);

    CString strTitle;
    m_projectPage.Create(AWorkBarProject::IDD, &m_wndTab);
    strTitle.LoadString(1725);
    m_wndTab.AddPage(strTitle, kProjectPage, &m_projectPage);

    // The project node heads the tree and the element list and is the first active node.
    m_projectElement.InsertIntoTree(GetWorkTree(), nullptr);
    AddElement(&m_projectElement, m_projectElement.GetTreeItem());
    // The main frame made the preference store before the work bar (none without the program's
    // application object, as in some tests).
    if (ATarvikAppServices* pTheApp = TarvikApp())
    {
        APreferenceStore* pStore = pTheApp->GetPreferenceStore();
        SOFT_ASSERT(pStore, ;);
        if (pStore && pStore->GetSettings().m_sPrivateProjects != "0")
            m_projectElement.SetPrivate(1);
    }

    m_templatePage.Create(AWorkBarTemplate::IDD, &m_wndTab);
    strTitle.LoadString(1726);
    m_wndTab.AddPage(strTitle, kTemplatePage, &m_templatePage);

    m_ftpPage.Create(AWorkBarFTP::IDD, &m_wndTab);
    strTitle.LoadString(1727);
    m_wndTab.AddPage(strTitle, kFTPPage, &m_ftpPage);

    BuildObjectCatalogue();
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp)
    {
        if (pApp->GetSplash().GetSafeHwnd())
            pApp->GetSplash().DestroyWindow();
        // Only from here on the program finds the work bar.
        pApp->SetWorkBarDlg(this);
    }
    // The template tree shows the templates of the preferred server kind.
    ATemplateTreeCtrl* pTemplates = m_templatePage.GetTemplateTree();
    pTemplates->LoadTemplates(TRUE, -1, pTemplates);
    ShowProjectPage();
    SelectProjectNode();
    return TRUE;
}

int AWorkBarDlg::GetFirstRunWidth()
{
    // Characters of a root label of usual length: the server kind, the database and the user.
    constexpr int kLabelCharacters = 52;
    constexpr int kImageWidth = 20;
    constexpr int kImageGap = 6;
    AWorkTree* pTree = GetWorkTree();
    if (!m_hWnd || !pTree->GetSafeHwnd())
        return 0;
    CClientDC dc(pTree);
    CFont* pOld = dc.SelectObject(pTree->GetFont());
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(pOld);
    // What the dialog's layout leaves around the tree's client area at the dialog's present size.
    CRect rectDialog, rectTree;
    GetClientRect(&rectDialog);
    pTree->GetClientRect(&rectTree);
    const int nAround = std::max(0, rectDialog.Width() - rectTree.Width());
    const int nScrollBar = (pTree->GetStyle() & WS_VSCROLL) ? 0 : ::GetSystemMetrics(SM_CXVSCROLL);
    return nAround + nScrollBar + int(pTree->GetIndent()) + kImageWidth + kImageGap +
           kLabelCharacters * int(metrics.tmAveCharWidth);
}

void AWorkBarDlg::ShowProjectPage()
{
    if (m_wndTab.GetSafeHwnd())
        m_wndTab.ShowPage(kProjectPage);
}

void AWorkBarDlg::ShowFTPPage()
{
    if (m_wndTab.GetSafeHwnd())
        m_wndTab.ShowPage(kFTPPage);
}

void AWorkBarDlg::SwitchTemplates(int nKind)
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (pStore == nullptr || pStore->GetSettings().m_sTemplateAutoSwitch != "1")
        return;
    ATemplateTreeCtrl* pTree = m_templatePage.GetTemplateTree();
    if (pTree->GetSafeHwnd() && nKind != -1 && nKind != pTree->GetServerKind())
        pTree->LoadTemplates(FALSE, nKind, nullptr);
}

void AWorkBarDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    ResizableDialog::OnShowWindow(bShow, nStatus);
}

void AWorkBarDlg::OnSetFocus(CWnd* pOldWnd)
{
    ResizableDialog::OnSetFocus(pOldWnd);
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetMainFrame())
        pApp->GetMainFrame()->SetWorkBarFocused(TRUE);
}

void AWorkBarDlg::OnKillFocus(CWnd* pNewWnd)
{
    ResizableDialog::OnKillFocus(pNewWnd);
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetMainFrame())
        pApp->GetMainFrame()->SetWorkBarFocused(FALSE);
}

BOOL AWorkBarDlg::OnEraseBkgnd(CDC* pDC)
{
    // Everything but the tab control, which paints itself.
    if (m_wndTab.GetSafeHwnd())
    {
        CRect rectTab;
        m_wndTab.GetWindowRect(&rectTab);
        ScreenToClient(&rectTab);
        pDC->ExcludeClipRect(&rectTab);
    }
    CRect rectClip;
    pDC->GetClipBox(&rectClip);
    pDC->FillSolidRect(&rectClip, ::GetSysColor(COLOR_BTNFACE));
    return FALSE;
}

void AWorkBarDlg::OnExecute()
{
    if (ATreeElement* pElement = GetActiveElement())
        pElement->OnExecute();
}

LRESULT AWorkBarDlg::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (m_wndDockToolBar.GetSafeHwnd())
    {
        ATarvikAppServices* pApp = TarvikApp();
        CFrameWnd* pTarget = pApp ? reinterpret_cast<CFrameWnd*>(pApp->GetMainFrame()) : nullptr;
        m_wndDockToolBar.OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
    }
    return 0;
}

// ---- Tree notifications ----

void AWorkBarDlg::OnTreeNotify(NMHDR* pNMHDR, LRESULT*)
{
    switch (pNMHDR->code)
    {
    case TVN_ITEMEXPANDING:
    {
        const auto* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
        ATreeElement* pElement = GetElement(pTree->itemNew.hItem);
        SetActiveElement(pTree->itemNew.hItem);
        GetWorkTree()->SetChildrenLoaded(pElement && pElement->GetChildrenLoaded() ? 1 : 0);
        Invalidate();
        break;
    }
    case NM_DBLCLK:
        if (ATreeElement* pElement = GetActiveElement())
        {
            ATarvikAppServices* pApp = TarvikApp();
            if (pApp)
                pApp->SetBrowseNextFile(TRUE);
            pElement->OnDblclk();
            if (pApp)
                pApp->ClearBrowseNextFile();
        }
        break;
    case NM_CLICK:
        if (ATreeElement* pElement = GetActiveElement())
            pElement->OnClick();
        break;
    case NM_RCLICK:
        GetActiveElement();
        ResetPopupMenu();
        break;
    case NM_NCHITTEST:
        GetActiveElement();
        break;
    default:
        break;
    }
}

void AWorkBarDlg::EditActiveLabel()
{
    ATreeElement* pElement = GetActiveElement();
    if (pElement && pElement->GetTreeItem() && GetWorkTree()->GetSafeHwnd())
        GetWorkTree()->EditLabel(pElement->GetTreeItem());
}

void AWorkBarDlg::CopyActiveText()
{
    ATreeElement* pElement = GetActiveElement();
    if (pElement == nullptr)
        return;
    CString strText;
    if (pElement->GetTreeItem() && GetWorkTree()->GetSafeHwnd())
        strText = GetWorkTree()->GetItemText(pElement->GetTreeItem());
    if (SetClipboardText(strText))
        return;
    CString strTitle, strMessage;
    strTitle.LoadString(5001);
    strMessage.LoadString(5015);
    CWnd* pMain = AfxGetMainWnd();
    ::MessageBox(pMain ? pMain->GetSafeHwnd() : nullptr, strMessage, strTitle, MB_OK | MB_ICONERROR);
}

BOOL AWorkBarDlg::SetClipboardText(LPCTSTR lpszText)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    if (!::OpenClipboard(GetSafeHwnd()))
    {
        util.SetCursor(IDC_ARROW);
        return FALSE;
    }
    ::EmptyClipboard();
    BOOL bResult = TRUE;
    if (lpszText && *lpszText)
    {
        const size_t nLength = std::strlen(lpszText);
        HGLOBAL hData = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, nLength + 1);
        bResult = FALSE;
        if (hData)
        {
            if (void* pData = ::GlobalLock(hData))
            {
                std::memcpy(pData, lpszText, nLength + 1);
                ::GlobalUnlock(hData);
                bResult = ::SetClipboardData(CF_TEXT, hData) != nullptr;
            }
            if (!bResult)
                ::GlobalFree(hData);
        }
    }
    ::CloseClipboard();
    util.SetCursor(IDC_ARROW);
    return bResult;
}

// ---- Element list ----

AElementEntry* AWorkBarDlg::AddElement(ATreeElement* pElement, HTREEITEM hItem)
{
    auto* pEntry = new AElementEntry;
    pEntry->m_pElement = pElement;
    pEntry->m_hTreeItem = hItem;
    pEntry->m_pPrevious = m_pLastEntry;
    if (m_pLastEntry)
        m_pLastEntry->m_pNext = pEntry;
    else
        m_pFirstEntry = pEntry;
    m_pLastEntry = pEntry;
    return pEntry;
}

ATreeElement* AWorkBarDlg::GetElement(HTREEITEM hItem) const
{
    // Making the waiting node registers it: what the tree shows stays as it is.
    if (!m_waitingRows.empty())
        if (ATreeElement* pMade = const_cast<AWorkBarDlg*>(this)->MakeWaitingNode(hItem))
            return pMade;
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
        if (pEntry->m_hTreeItem == hItem)
            return pEntry->m_pElement;
    return nullptr;
}

AWorkBarDlg::WaitingRows& AWorkBarDlg::AddWaitingRows(ATreeElement* pFolder, ATreeElement* pParent,
                                                      int nCount, std::vector<std::vector<CString>>&& rows)
{
    auto pWaiting = std::make_unique<WaitingRows>();
    pWaiting->pFolder = pFolder;
    pWaiting->pParent = pParent;
    pWaiting->nCount = nCount;
    pWaiting->rows = std::move(rows);
    m_waitingRows.push_back(std::move(pWaiting));
    return *m_waitingRows.back();
}

void AWorkBarDlg::TakeItems(WaitingRows& waiting, std::vector<HTREEITEM>&& items)
{
    waiting.items = std::move(items);
    waiting.items.resize(waiting.rows.size());
    waiting.nWaiting = static_cast<size_t>(
        std::count_if(waiting.items.begin(), waiting.items.end(), [](HTREEITEM h) { return h != nullptr; }));
    if (waiting.nWaiting == 0)
        std::erase_if(m_waitingRows, [&waiting](const auto& p) { return p.get() == &waiting; });
}

bool AWorkBarDlg::FindWaiting(HTREEITEM hItem, size_t& nBlock, size_t& nRow)
{
    if (m_waitingRows.empty() || hItem == nullptr || !GetWorkTree()->GetSafeHwnd())
        return false;
    // The data of a waiting item points at its row; an item that took the data of another
    // (a copy) is not the item that row waits for.
    const auto* pTag = reinterpret_cast<const std::vector<CString>*>(GetWorkTree()->GetItemData(hItem));
    if (pTag == nullptr)
        return false;
    for (size_t i = 0; i < m_waitingRows.size(); ++i)
    {
        const WaitingRows& waiting = *m_waitingRows[i];
        const std::less<const std::vector<CString>*> before;
        if (waiting.rows.empty() || before(pTag, waiting.rows.data()) ||
            !before(pTag, waiting.rows.data() + waiting.rows.size()))
            continue;
        const size_t nIndex = static_cast<size_t>(pTag - waiting.rows.data());
        if (nIndex >= waiting.items.size() || waiting.items[nIndex] != hItem)
            return false;
        nBlock = i;
        nRow = nIndex;
        return true;
    }
    return false;
}

void AWorkBarDlg::EndWaiting(size_t nBlock, size_t nRow)
{
    WaitingRows& waiting = *m_waitingRows[nBlock];
    if (GetWorkTree()->GetSafeHwnd())
        GetWorkTree()->SetItemData(waiting.items[nRow], 0);
    waiting.items[nRow] = nullptr;
    waiting.rows[nRow] = std::vector<CString>();
    if (--waiting.nWaiting == 0)
        m_waitingRows.erase(m_waitingRows.begin() + static_cast<std::ptrdiff_t>(nBlock));
}

ATreeElement* AWorkBarDlg::MakeWaitingNode(HTREEITEM hItem)
{
    size_t nBlock = 0, nRow = 0;
    if (!FindWaiting(hItem, nBlock, nRow))
        return nullptr;
    WaitingRows& waiting = *m_waitingRows[nBlock];
    ATreeElement* pFolder = waiting.pFolder;
    ATreeElement* pParent = waiting.pParent;
    const int nCount = waiting.nCount;
    const std::vector<CString> row = std::move(waiting.rows[nRow]);
    EndWaiting(nBlock, nRow);
    ATreeElement* pNode = pFolder->MakeWaitingChild(pParent, row, hItem, nCount);
    if (pNode)
        AddElement(pNode, hItem);
    return pNode;
}

BOOL AWorkBarDlg::IsWaiting(HTREEITEM hItem)
{
    size_t nBlock = 0, nRow = 0;
    return FindWaiting(hItem, nBlock, nRow);
}

BOOL AWorkBarDlg::DropWaitingNode(HTREEITEM hItem)
{
    size_t nBlock = 0, nRow = 0;
    if (!FindWaiting(hItem, nBlock, nRow))
        return FALSE;
    EndWaiting(nBlock, nRow);
    return TRUE;
}

void AWorkBarDlg::DropWaitingNodesOf(const ATreeElement* pFolder)
{
    std::erase_if(m_waitingRows, [pFolder](const auto& pWaiting) { return pWaiting->pFolder == pFolder; });
}

AElementEntry* AWorkBarDlg::FindElementEntry(const ATreeElement* pElement) const
{
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
        if (pEntry->m_pElement == pElement)
            return pEntry;
    return nullptr;
}

ATreeElement* AWorkBarDlg::FindElementByConnection(const AConnection* pConnection, int nElementType) const
{
    if (pConnection == nullptr)
        return nullptr;
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
    {
        ATreeElement* pElement = pEntry->m_pElement;
        if (pElement->GetConnection() == pConnection &&
            (nElementType == -1 || pElement->GetElementType() == nElementType))
            return pElement;
    }
    return nullptr;
}

ATreeElement* AWorkBarDlg::FindElement(const ATreeElement* pElement) const
{
    if (pElement == nullptr)
        return nullptr;
    AElementEntry* pEntry = FindElementEntry(pElement);
    return pEntry ? pEntry->m_pElement : nullptr;
}

ATreeElement* AWorkBarDlg::FindRootByConnection(const AConnection* pConnection) const
{
    if (pConnection == nullptr)
        return nullptr;
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
    {
        ATreeElement* pElement = pEntry->m_pElement;
        if (pElement->GetConnection() == pConnection && AUtil::IsRootNodeType(pElement->GetElementType()))
            return pElement;
    }
    return nullptr;
}

ATreeElement* AWorkBarDlg::FindSourceRoot(const CString& strProjectIndicator) const
{
    if (strProjectIndicator.IsEmpty())
        return nullptr;
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
    {
        ATreeElement* pElement = pEntry->m_pElement;
        if (!pElement->IsClone() && pElement->GetProjectIndicator() == strProjectIndicator)
            return pElement;
    }
    return nullptr;
}

void AWorkBarDlg::UnregisterElement(ATreeElement* pElement)
{
    SOFT_ASSERT(pElement, return );
    AElementEntry* pEntry = FindElementEntry(pElement);
    if (pEntry == nullptr)
        return;
    DropWaitingNodesOf(pElement);
    const ATreeElement* pHeadElement = m_pFirstEntry->m_pElement;
    if (pEntry->m_pPrevious)
        pEntry->m_pPrevious->m_pNext = pEntry->m_pNext;
    else
        m_pFirstEntry = pEntry->m_pNext;
    if (pEntry->m_pNext)
        pEntry->m_pNext->m_pPrevious = pEntry->m_pPrevious;
    else
        m_pLastEntry = pEntry->m_pPrevious;
    // The active pointer must not outlive its node: the project node takes over until the next
    // GetActiveElement follows the tree's selection.
    if (m_pActiveElement == pElement && pElement != &m_projectElement)
        m_pActiveElement = &m_projectElement;
    // A connection no registered node works on any more is gone for scripts as well.
    if (AConnection* pConnection = pElement->GetConnection();
        pConnection && !FindElementByConnection(pConnection))
        AScriptCursors::Instance().ForgetConnection(pConnection);
    pElement->Disconnect();
    if (pElement != pHeadElement && pElement != &m_projectElement)
        pElement->DeleteElement();
    delete pEntry;
}

void AWorkBarDlg::RemoveElement(ATreeElement* pElement, BOOL bRemoveNode, BOOL bCloseViews)
{
    SOFT_ASSERT(pElement, return );
    // A node that was never inserted has no item; a null item would stand for the whole tree.
    const HTREEITEM hItem = pElement->GetTreeItem();
    const BOOL bHasTree = hItem && GetWorkTree()->GetSafeHwnd();
    while (bHasTree && pElement->GetChildrenLoaded())
    {
        const HTREEITEM hChild = GetWorkTree()->GetChildItem(hItem);
        if (hChild == nullptr)
            break;
        // A node that still waits goes without being made.
        if (DropWaitingNode(hChild))
        {
            GetWorkTree()->DeleteItem(hChild);
            continue;
        }
        ATreeElement* pChild = GetElement(hChild);
        if (pChild == nullptr)
        {
            // The placeholder child or an item whose node failed to load.
            GetWorkTree()->DeleteItem(hChild);
            continue;
        }
        if (pChild->GetChildrenLoaded() && GetWorkTree()->GetChildItem(hChild))
        {
            // Without bRemoveNode the child stays and is taken again, now without children.
            RemoveElement(pChild, bRemoveNode, bCloseViews);
            continue;
        }
        if (bCloseViews)
            CloseViewsOf(pChild);
        UnregisterElement(pChild);
        GetWorkTree()->DeleteItem(hChild);
    }
    if (bRemoveNode)
    {
        if (bCloseViews)
            CloseViewsOf(pElement);
        UnregisterElement(pElement);
        if (bHasTree)
            GetWorkTree()->DeleteItem(hItem);
    }
}

void AWorkBarDlg::CloseViewsOf(ATreeElement* pElement)
{
    if (pElement->GetConnection() == nullptr)
        return;
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetMainFrame())
        pApp->GetMainFrame()->CloseConnectionViews(pElement);
}

void AWorkBarDlg::RemoveClonesOfConnection(ATreeElement* pElement)
{
    SOFT_ASSERT(pElement, return );
    const AConnection* pConnection = pElement->GetConnection();
    if (pConnection == nullptr)
        return;
    // Each removal may take further records with it, so the walk starts again from the head.
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry;)
    {
        ATreeElement* pNode = pEntry->m_pElement;
        if (pNode->GetConnection() == pConnection && pNode->IsClone())
        {
            RemoveElement(pNode, TRUE, FALSE);
            pEntry = m_pFirstEntry;
            continue;
        }
        pEntry = pEntry->m_pNext;
    }
}

void AWorkBarDlg::DetachFilesFromConnection(ATreeElement* pElement, AConnection* pConnection)
{
    SOFT_ASSERT(pElement, return );
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
    {
        ATreeElement* pNode = pEntry->m_pElement;
        if (pNode->GetElementType() == 3 && pNode->GetConnection() == pConnection)
            pNode->SetConnection(nullptr);
    }
}

void AWorkBarDlg::DeleteAllElements()
{
    // Registration order puts parents before their children; a node's deletion leaves its
    // children alone.
    AElementEntry* pEntry = m_pFirstEntry;
    m_pFirstEntry = m_pLastEntry = nullptr;
    m_pActiveElement = &m_projectElement;
    m_waitingRows.clear();
    while (pEntry)
    {
        AElementEntry* pNext = pEntry->m_pNext;
        pEntry->m_pElement->Disconnect();
        if (pEntry->m_pElement != &m_projectElement)
            pEntry->m_pElement->DeleteElement();
        delete pEntry;
        pEntry = pNext;
    }
}

// ---- Active node ----

namespace
{
// The command menus gray the entries that need a connection while the work tree's current node
// has none; the menus stand below the work bar and ask through this query, installed as the
// program is loaded.
BOOL activeNodeHasNoConnection()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    AWorkBarDlg* pWorkBar = pFrame ? pFrame->GetWorkBarDlg() : nullptr;
    ATreeElement* pNode = pWorkBar ? pWorkBar->PeekActiveElement() : nullptr;
    return pNode != nullptr && pNode->GetConnection() == nullptr;
}

const bool g_noConnectionQueryInstalled = (AMenu::SetNoConnectionQuery(activeNodeHasNoConnection), true);
} // namespace

ATreeElement* AWorkBarDlg::GetActiveElement()
{
    if (GetWorkTree()->GetSafeHwnd())
    {
        const HTREEITEM hSelected = GetWorkTree()->GetSelectedItem();
        if (hSelected)
            MakeWaitingNode(hSelected);
        for (AElementEntry* pEntry = m_pFirstEntry; hSelected && pEntry; pEntry = pEntry->m_pNext)
        {
            ATreeElement* pElement = pEntry->m_pElement;
            if (pEntry->m_hTreeItem == hSelected && pElement->GetTreeItem())
            {
                m_pActiveElement = pElement;
                pElement->OnClick();
                GetWorkTree()->SelectItem(pElement->GetTreeItem());
                break;
            }
        }
    }
    // A node without an item (never inserted, or its item is gone) hands over to the project.
    if (m_pActiveElement && m_pActiveElement->GetTreeItem() == nullptr && m_pFirstEntry)
    {
        m_pActiveElement = m_pFirstEntry->m_pElement;
        if (m_pActiveElement->GetTreeItem() && GetWorkTree()->GetSafeHwnd())
            GetWorkTree()->SelectItem(m_pActiveElement->GetTreeItem());
    }
    return m_pActiveElement;
}

void AWorkBarDlg::SelectProjectNode()
{
    const HTREEITEM hProject = m_projectElement.GetTreeItem();
    if (hProject == nullptr || !GetWorkTree()->GetSafeHwnd())
        return;
    SelectElement(hProject);
    m_projectElement.OnSetFocus();
}

void AWorkBarDlg::SelectElement(HTREEITEM hItem)
{
    GetWorkTree()->SelectItem(hItem);
    SetActiveElement(hItem);
}

ATreeNodeValues AWorkBarDlg::GetNodeValues(ATreeElement* pElement)
{
    ATreeNodeValues values;
    if (pElement == nullptr)
        return values;
    values.pNode = pElement;
    values.nElementType = pElement->GetElementType();
    values.strSchema = pElement->GetSchema();
    values.strObjectName = pElement->GetObjectName();
    values.pConnection = pElement->GetConnection();
    values.strConnectionInfo1 = pElement->GetConnectionInfo1();
    values.nImage = pElement->GetImage();
    values.hTreeItem = pElement->GetTreeItem();
    values.pParent = pElement->GetParentElement();
    if (values.pParent)
        values.strParentName = values.pParent->GetObjectName();
    return values;
}

std::vector<HTREEITEM> AWorkBarDlg::GetSelectedItems()
{
    std::vector<HTREEITEM> items;
    AWorkTree* pTree = GetWorkTree();
    for (HTREEITEM hItem = pTree ? pTree->GetFirstSelectedItem() : nullptr; hItem;
         hItem = pTree->GetNextSelectedItem(hItem))
        items.push_back(hItem);
    return items;
}

void AWorkBarDlg::SetActiveElement(HTREEITEM hItem)
{
    MakeWaitingNode(hItem);
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
    {
        if (pEntry->m_hTreeItem == hItem)
        {
            m_pActiveElement = pEntry->m_pElement;
            return;
        }
    }
}

// ---- Context menu ----

void AWorkBarDlg::ResetPopupMenu()
{
    if (m_popupMenu.GetSafeHmenu())
        m_popupMenu.DestroyMenu();
    m_popupMenu.CreatePopupMenu();
}

// ---- Project ----

void AWorkBarDlg::ResetProject()
{
    m_strProjectName.Empty();
    m_bProjectSaved = TRUE;
    m_nProjectFile = 0;
}

void AWorkBarDlg::SetProjectSaved(BOOL bSaved)
{
    m_bProjectSaved = bSaved;
    AUtil().UpdateMainTitle();
}
