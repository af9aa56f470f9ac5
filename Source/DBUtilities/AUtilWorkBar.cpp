// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's helpers around the work bar: the connection of the current node, the
// object-kind catalogue lookup and the project part of the main title. The creation of tree nodes
// by class name is the node kit's (ATreeElementKit.cpp).
#include "AUtil.h"

#include "Services/AAllElements.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/ATreeHost.h"

BOOL AUtil::IsConnected()
{
    return GetCurrentConnection() != nullptr;
}

AConnection* AUtil::GetCurrentConnection()
{
    AMainFrameServices* pFrame = TarvikMainFrame();
    AMainFrameServices::ActiveNode node;
    return pFrame && pFrame->GetActiveNode(node) ? node.pConnection : nullptr;
}

BOOL AUtil::IsRootNodeType(int nElementType)
{
    return nElementType == 120 || (nElementType >= 300 && nElementType <= 1200 && nElementType % 100 == 0);
}

namespace
{
// The first entry of the catalogue of object kinds that matches; the walk stops at an empty entry.
template <typename Match> AAllElements* findCatalogueEntry(Match matches)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return nullptr;
    CObList& catalogue = pApp->GetAllElements();
    for (POSITION pos = catalogue.GetHeadPosition(); pos;)
    {
        auto* pEntry = static_cast<AAllElements*>(catalogue.GetNext(pos));
        if (pEntry == nullptr)
            return nullptr;
        if (matches(*pEntry))
            return pEntry;
    }
    return nullptr;
}
} // namespace

AAllElements* AUtil::FindObjectKind(int nKindId)
{
    return findCatalogueEntry([nKindId](AAllElements& entry) { return entry.GetKindId() == nKindId; });
}

AAllElements* AUtil::FindObjectKindByLabel(const CString& label)
{
    return findCatalogueEntry([&label](AAllElements& entry) { return entry.GetLabel() == label; });
}

void AUtil::UpdateMainTitle()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    ATreeHost* pWorkBar = pFrame ? pFrame->GetTreeHost() : nullptr;
    if (pWorkBar == nullptr || pFrame->GetSafeHwnd() == nullptr)
        return;
    CString strText;
    pFrame->GetWindowText(strText);
    CString strProject = pWorkBar->GetProjectName();
    if (strProject.IsEmpty())
        strProject.LoadString(381);
    const int nBracket = strText.Find('[');
    const CString strPrefix = nBracket >= 0 ? strText.Left(nBracket) : CString();
    CString strTitle;
    strTitle.Format("%s[%s%s]", static_cast<LPCTSTR>(strPrefix), static_cast<LPCTSTR>(strProject),
                    pWorkBar->IsProjectSaved() ? "" : " *");
    if (strText.Left(strTitle.GetLength()) != strTitle)
        pFrame->SetWindowText(strTitle);
}
