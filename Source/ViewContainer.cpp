// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ViewContainer, one entry of the application's list of open windows.
#include "ViewContainer.h"

#include "CTarvikApp.h"

#include "core/CObList.h"
#include "ui/CWinApp.h"
#include "ui/CWnd.h"

namespace
{
CTarvikApp* App()
{
    return dynamic_cast<CTarvikApp*>(AfxGetApp());
}
} // namespace

ViewContainer::ViewContainer(CWnd* pView)
{
    Attach(pView);
}

ViewContainer::~ViewContainer()
{
    CTarvikApp* pApp = App();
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

    CTarvikApp* pApp = App();
    CString strPending;
    if (pApp != nullptr)
    {
        strPending = pApp->GetNextDocumentName();
        pApp->SetNextDocumentName(CString());
    }
    // Without a current tree node the default name and element type 0 stay.
    if (!strPending.IsEmpty())
        m_strDisplayName = strPending;
    if (pApp != nullptr && pApp->GetViewContainerList() != nullptr)
        pApp->GetViewContainerList()->AddHead(this);
    if (pApp != nullptr)
        pApp->SetNextDocumentName(CString());

    m_pConnection = nullptr;
    m_bSplitPane = FALSE;
    m_hIcon = nullptr;
}

void ViewContainer::SetObject(const CString& strSchema, const CString& strObject)
{
    m_strSchema = strSchema;
    m_strObjectName = strObject;
    m_strDisplayName = strSchema.IsEmpty() ? strObject : strSchema + "." + strObject;
}
