// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the dialog's start-up, layout, element list, active node and project state.
#include "AWorkBarDlg.h"

#include "AElementEntry.h"
#include "ATreeElement.h"
#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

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

    // The project node heads the tree and the element list and is the first active node.
    m_projectElement.InsertIntoTree(&m_wndWorkTree, nullptr);
    AddElement(&m_projectElement, m_projectElement.GetTreeItem());
    m_pActiveElement = &m_projectElement;
    // The main frame made the preference store before the work bar (none without the program's
    // application object, as in some tests).
    if (CTarvikApp* pTheApp = TarvikGetApp())
    {
        APreferenceStore* pStore = pTheApp->GetPreferenceStore();
        SOFT_ASSERT(pStore, ;);
        if (pStore && pStore->GetSettings().m_sPrivateProjects != "0")
            m_projectElement.SetPrivate(1);
    }

    BuildObjectCatalogue();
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
    // A node without an item (never inserted, or its item is gone) hands over to the project.
    if (m_pActiveElement && m_pActiveElement->GetTreeItem() == nullptr && m_pFirstEntry)
    {
        m_pActiveElement = m_pFirstEntry->m_pElement;
        if (m_pActiveElement->GetTreeItem() && m_wndWorkTree.GetSafeHwnd())
            m_wndWorkTree.SelectItem(m_pActiveElement->GetTreeItem());
    }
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
