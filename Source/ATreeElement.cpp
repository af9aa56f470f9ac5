// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the node base's state, accessors and insertion into the work tree.
#include "ATreeElement.h"

#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "core/Diagnostics.h"

IMPLEMENT_DYNCREATE(ATreeElement, CObject)

ATreeElement::ATreeElement() = default;

ATreeElement::~ATreeElement()
{
    // The next form must not work on a node that is gone.
    CTarvikApp* pApp = TarvikGetApp();
    if (pApp != nullptr && pApp->GetFormElement() == this)
        pApp->SetFormElement(nullptr, FALSE);
}

void ATreeElement::OnClick()
{
    if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SelectItem(m_hTreeItem);
}

BOOL ATreeElement::Create(AWorkTree* pTree, CString strLabel, int nIconId, int nImage, ATreeElement* pParent)
{
    SOFT_ASSERT(pTree && pTree->GetSafeHwnd(), return FALSE);
    m_pTreeCtrl = pTree;
    m_nImage = nImage;
    m_nIconId = nIconId;

    m_hParentItem = TVI_ROOT;
    m_pParentElement = pParent;
    if (pParent)
    {
        m_hParentItem = pParent->GetTreeItem();
        if (pParent->GetConnection())
        {
            const CString info1 = pParent->GetConnectionInfo1();
            const CString info2 = pParent->GetConnectionInfo2();
            const CString info3 = pParent->GetConnectionInfo3();
            const CString info4 = pParent->GetConnectionInfo4();
            const CString info5 = pParent->GetConnectionInfo5();
            SetConnection(pParent->GetConnection(), &info1, &info2, &info3, &info4, &info5);
        }
    }
    // A parent that was never inserted has no item; inserting at the top would misplace the node.
    SOFT_ASSERT(m_hParentItem, return FALSE);
    m_hTreeItem = pTree->InsertItem(strLabel, nImage, nImage, m_hParentItem, TVI_LAST);
    if (m_hTreeItem == nullptr)
        return FALSE;

    // A project with a new node under any node counts as changed.
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp && pApp->GetMainFrame() ? pApp->GetMainFrame()->GetWorkBarDlg() : nullptr;
    if (pWorkBar && pParent)
        pWorkBar->SetProjectSaved(FALSE);
    return TRUE;
}

BOOL ATreeElement::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    (void)pTree;
    (void)pParent;
    return FALSE;
}

void ATreeElement::Disconnect() {}

void ATreeElement::DeleteElement() {}

void ATreeElement::SetSchema(const CString& strSchema)
{
    m_strSchema = strSchema;
    m_strSchema.TrimRight();
}

void ATreeElement::SetObjectName(const CString& strObjectName)
{
    m_strObjectName = strObjectName;
    m_strObjectName.TrimRight();
}

void ATreeElement::SetConnection(AConnection* pConnection, const CString* pInfo1, const CString* pInfo2,
                                 const CString* pInfo3, const CString* pInfo4, const CString* pInfo5)
{
    if (m_nElementType == 1 || m_nElementType == 2)
        return;
    m_pConnection = pConnection;
    if (pInfo1)
        m_strConnectionInfo1 = *pInfo1;
    if (pInfo2)
        m_strConnectionInfo2 = *pInfo2;
    if (pInfo3)
        m_strConnectionInfo3 = *pInfo3;
    if (pInfo4)
        m_strConnectionInfo4 = *pInfo4;
    if (pInfo5)
        m_strConnectionInfo5 = *pInfo5;
}
