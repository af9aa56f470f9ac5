// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the dialog's start-up, layout, element list, active node and project state.
#include "AWorkBarDlg.h"

#include "AElementEntry.h"
#include "ATreeElement.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"

#include "core/Diagnostics.h"

IMPLEMENT_DYNAMIC(AWorkBarDlg, CDialog)

BEGIN_MESSAGE_MAP(AWorkBarDlg, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

AWorkBarDlg::AWorkBarDlg() : CDialog(IDD, nullptr) {}

AWorkBarDlg::~AWorkBarDlg()
{
    DeleteAllElements();
}

BOOL AWorkBarDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD, pParent);
}

BOOL AWorkBarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect rect;
    GetClientRect(&rect);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                          TVS_EDITLABELS | TVS_SHOWSELALWAYS | TVS_TRACKSELECT | TVS_FULLROWSELECT;
    m_wndWorkTree.Create(dwStyle, rect, this, kIdWorkTree);

    BuildObjectCatalogue();
    BuildSmallImageList();
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp)
    {
        if (pApp->GetSplash().GetSafeHwnd())
            pApp->GetSplash().DestroyWindow();
        // Only from here on the program finds the work bar.
        pApp->SetWorkBarDlg(this);
    }
    return TRUE;
}

void AWorkBarDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_wndWorkTree.GetSafeHwnd())
        m_wndWorkTree.MoveWindow(0, 0, cx, cy);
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
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
        if (pEntry->m_hTreeItem == hItem)
            return pEntry->m_pElement;
    return nullptr;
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

void AWorkBarDlg::UnregisterElement(ATreeElement* pElement)
{
    SOFT_ASSERT(pElement, return );
    AElementEntry* pEntry = FindElementEntry(pElement);
    if (pEntry == nullptr)
        return;
    if (pEntry->m_pPrevious)
        pEntry->m_pPrevious->m_pNext = pEntry->m_pNext;
    else
        m_pFirstEntry = pEntry->m_pNext;
    if (pEntry->m_pNext)
        pEntry->m_pNext->m_pPrevious = pEntry->m_pPrevious;
    else
        m_pLastEntry = pEntry->m_pPrevious;
    // The active pointer must not outlive its node; the next GetActiveElement follows the tree.
    if (m_pActiveElement == pElement)
        m_pActiveElement = nullptr;
    pElement->Disconnect();
    pElement->DeleteElement();
    delete pEntry;
}

void AWorkBarDlg::RemoveElement(ATreeElement* pElement, BOOL bRemoveNode, BOOL bCloseViews)
{
    SOFT_ASSERT(pElement, return );
    // A node that was never inserted has no item; a null item would stand for the whole tree.
    const HTREEITEM hItem = pElement->GetTreeItem();
    const BOOL bHasTree = hItem && m_wndWorkTree.GetSafeHwnd();
    while (bHasTree && pElement->GetChildrenLoaded())
    {
        const HTREEITEM hChild = m_wndWorkTree.GetChildItem(hItem);
        if (hChild == nullptr)
            break;
        ATreeElement* pChild = GetElement(hChild);
        if (pChild == nullptr)
        {
            // The placeholder child or an item whose node failed to load.
            m_wndWorkTree.DeleteItem(hChild);
            continue;
        }
        if (m_wndWorkTree.GetChildItem(hChild) && pChild->GetChildrenLoaded())
        {
            // Without bRemoveNode the child stays and is taken again, now without children.
            RemoveElement(pChild, bRemoveNode, bCloseViews);
            continue;
        }
        UnregisterElement(pChild);
        m_wndWorkTree.DeleteItem(hChild);
    }
    if (bRemoveNode)
    {
        UnregisterElement(pElement);
        if (bHasTree)
            m_wndWorkTree.DeleteItem(hItem);
    }
}

void AWorkBarDlg::DeleteAllElements()
{
    // Registration order puts parents before their children; a node's deletion leaves its
    // children alone.
    AElementEntry* pEntry = m_pFirstEntry;
    m_pFirstEntry = m_pLastEntry = nullptr;
    m_pActiveElement = nullptr;
    while (pEntry)
    {
        AElementEntry* pNext = pEntry->m_pNext;
        pEntry->m_pElement->Disconnect();
        pEntry->m_pElement->DeleteElement();
        delete pEntry;
        pEntry = pNext;
    }
}

// ---- Active node ----

ATreeElement* AWorkBarDlg::GetActiveElement()
{
    if (m_wndWorkTree.GetSafeHwnd())
    {
        const HTREEITEM hSelected = m_wndWorkTree.GetSelectedItem();
        for (AElementEntry* pEntry = m_pFirstEntry; hSelected && pEntry; pEntry = pEntry->m_pNext)
        {
            ATreeElement* pElement = pEntry->m_pElement;
            if (pEntry->m_hTreeItem == hSelected && pElement->GetTreeItem())
            {
                m_pActiveElement = pElement;
                pElement->OnClick();
                m_wndWorkTree.SelectItem(pElement->GetTreeItem());
                break;
            }
        }
    }
    // Until the work bar has its project node there is no node to fall back on.
    if (m_pActiveElement && m_pActiveElement->GetTreeItem() == nullptr)
        m_pActiveElement = nullptr;
    return m_pActiveElement;
}

void AWorkBarDlg::SetActiveElement(HTREEITEM hItem)
{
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

void AWorkBarDlg::SetProjectSaved(BOOL bSaved)
{
    m_bProjectSaved = bSaved;
    AUtil().UpdateMainTitle();
}

int AWorkBarDlg::SaveProject()
{
    return 0;
}
