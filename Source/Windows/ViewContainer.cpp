// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Program windows: ViewContainer, one entry of the application's list of open windows.
#include "Windows/ViewContainer.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "TabView/CViewManager.h"

#include "core/CObList.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"

namespace
{
ATarvikAppServices* App()
{
    return TarvikApp();
}

// The work tree's current node as the main frame describes it; FALSE without a main frame, a
// work bar or a node.
BOOL CurrentNode(AMainFrameServices::ActiveNode& node)
{
    AMainFrameServices* pFrame = TarvikMainFrame();
    return pFrame != nullptr && pFrame->GetActiveNode(node);
}
} // namespace

ViewContainer* ViewContainer::Find(CWnd* pWindow)
{
    if (pWindow == nullptr)
        return nullptr;
    return FindIf([pWindow](ViewContainer* pContainer)
                  { return pContainer->GetWindow() == pWindow || pContainer->GetFrame() == pWindow; });
}

ViewContainer* ViewContainer::FindIf(const std::function<bool(ViewContainer*)>& matches)
{
    ATarvikAppServices* pApp = App();
    CObList* pList = pApp != nullptr ? pApp->GetViewContainerList() : nullptr;
    if (pList == nullptr)
        return nullptr;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
    {
        auto* pContainer = static_cast<ViewContainer*>(pList->GetNext(pos));
        if (pContainer != nullptr && matches(pContainer))
            return pContainer;
    }
    return nullptr;
}

ViewContainer::ViewContainer(CWnd* pView)
{
    Attach(pView);
}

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
    m_pFrame = pView != nullptr && pView->GetSafeHwnd() != nullptr ? pView->GetParent() : nullptr;
    m_nElementType = 0;
    m_strDisplayName.LoadString(5054);

    ATarvikAppServices* pApp = App();
    CString strPending;
    if (pApp != nullptr)
    {
        strPending = pApp->GetNextDocumentName();
        pApp->SetNextDocumentName(CString());
    }
    AMainFrameServices::ActiveNode node;
    const BOOL bNode = CurrentNode(node);
    if (!strPending.IsEmpty())
        m_strDisplayName = strPending;
    else if (bNode)
    {
        // Without a current tree node the default name and element type 0 stay.
        m_nElementType = node.nElementType;
        CString strName = pApp != nullptr && pApp->GetAlterMode() ? node.strObjectName : CString();
        if (strName.IsEmpty())
            strName.LoadString(8668);
        m_strDisplayName = node.strSchema.IsEmpty() ? strName : node.strSchema + "." + strName;
    }
    if (pApp != nullptr && pApp->GetViewContainerList() != nullptr)
        pApp->GetViewContainerList()->AddHead(this);
    if (pApp != nullptr)
        pApp->SetNextDocumentName(CString());

    m_pConnection = bNode ? node.pConnection : nullptr;
    m_bSplitPane = FALSE;
    m_hIcon = nullptr;
}

void ViewContainer::SetObject(const CString& strSchema, const CString& strObject)
{
    m_strSchema = strSchema;
    m_strObjectName = strObject;
    m_strDisplayName = strSchema.IsEmpty() ? strObject : strSchema + "." + strObject;
}

void ViewContainer::SetTitle(const CString& strName)
{
    m_strDisplayName = strName;
    AMainFrameServices* pFrame = TarvikMainFrame();
    if (pFrame != nullptr && pFrame->GetSafeHwnd() != nullptr)
        pFrame->GetViewManager()->RenameView(strName, m_pFrame);
}

void ViewContainer::SetObjectFromSelection()
{
    AMainFrameServices::ActiveNode node;
    if (CurrentNode(node))
    {
        m_strSchema = node.strSchema;
        m_strObjectName = node.strObjectName;
    }
}
