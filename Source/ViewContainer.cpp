// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ViewContainer, one entry of the application's list of open windows.
#include "ViewContainer.h"

#include "ATreeElement.h"
#include "AMainFrameServices.h"
#include "TabView/CViewManager.h"
#include "ATarvikAppServices.h"
#include "DockableWindow/AWorkBarDlg.h"

#include "core/CObList.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"

namespace
{
ATarvikAppServices* App()
{
    return TarvikApp();
}

// The work tree's current node, null without a work bar or a node.
ATreeElement* CurrentNode()
{
    ATarvikAppServices* pApp = App();
    AMainFrameServices* pFrame = pApp != nullptr ? pApp->GetMainFrame() : nullptr;
    AWorkBarDlg* pWorkBar = pFrame != nullptr ? pFrame->GetWorkBarDlg() : nullptr;
    return pWorkBar != nullptr ? pWorkBar->GetActiveElement() : nullptr;
}
} // namespace

ViewContainer::ViewContainer(CWnd* pView)
{
    Attach(pView);
}

// The list holds plain pointers, so an entry left behind would dangle. Without an application
// object or a list there is nothing to remove.
ViewContainer::~ViewContainer()
{
    ATarvikAppServices* pApp = App();
    CObList* pList = pApp ? pApp->GetViewContainerList() : nullptr;
    if (pList == nullptr)
        return;
    if (POSITION pos = pList->Find(this))
        pList->RemoveAt(pos);
}

void ViewContainer::Attach(CWnd* pView)
{
    m_bOutputWindow = FALSE;
    m_pWindow = pView;
    // The parent is looked up only when the view already has a window; otherwise the frame stays
    // null, and SetTitle hands it on like that.
    m_pFrame = pView != nullptr && pView->GetSafeHwnd() != nullptr ? pView->GetParent() : nullptr;
    m_nElementType = 0;
    m_strDisplayName.LoadString(5054);

    ATarvikAppServices* pApp = App();
    CString strPending;
    if (pApp != nullptr)
    {
        // The pending name serves one window: it is read and cleared here, so that the next
        // container does not inherit it.
        strPending = pApp->GetNextDocumentName();
        pApp->SetNextDocumentName(CString());
    }
    ATreeElement* pNode = CurrentNode();
    // A pending name wins over the tree node, and the element type then stays 0 even when a node
    // is current.
    if (!strPending.IsEmpty())
        m_strDisplayName = strPending;
    else if (pNode != nullptr)
    {
        // Without a current tree node the default name and element type 0 stay.
        m_nElementType = pNode->GetElementType();
        // Only alter mode takes the node's object name; otherwise, or when that name is empty,
        // text 8668 is used. Schema HR and object EMP give HR.EMP, an empty schema gives EMP.
        CString strName = pApp != nullptr && pApp->GetAlterMode() ? pNode->GetObjectName() : CString();
        if (strName.IsEmpty())
            strName.LoadString(8668);
        const CString strSchema = pNode->GetSchema();
        m_strDisplayName = strSchema.IsEmpty() ? strName : strSchema + "." + strName;
    }
    if (pApp != nullptr && pApp->GetViewContainerList() != nullptr)
        pApp->GetViewContainerList()->AddHead(this);
    if (pApp != nullptr)
        pApp->SetNextDocumentName(CString());

    // The connection comes from the current node even when the title came from the pending name.
    m_pConnection = pNode != nullptr ? pNode->GetConnection() : nullptr;
    m_bSplitPane = FALSE;
    m_hIcon = nullptr;
}

// Unlike SetTitle, this does not rename the view in the view manager.
void ViewContainer::SetObject(const CString& strSchema, const CString& strObject)
{
    m_strSchema = strSchema;
    m_strObjectName = strObject;
    m_strDisplayName = strSchema.IsEmpty() ? strObject : strSchema + "." + strObject;
}

void ViewContainer::SetTitle(const CString& strName)
{
    m_strDisplayName = strName;
    ATarvikAppServices* pApp = App();
    AMainFrameServices* pFrame = pApp != nullptr ? pApp->GetMainFrame() : nullptr;
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr)
        pFrame->GetViewManager()->RenameView(strName, m_pFrame);
}

// Display name, element type and connection keep their values; without a current node nothing
// changes.
void ViewContainer::SetObjectFromSelection()
{
    if (ATreeElement* pNode = CurrentNode())
    {
        m_strSchema = pNode->GetSchema();
        m_strObjectName = pNode->GetObjectName();
    }
}
