// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil connection helpers — the connection the program opens at start-up, the
// open connections of the work bar's roots (combo items, name-value lists, server kinds), the
// server-kind list and the choice of a connection without (or with) asking the user.
#include "DBUtilities/AUtil.h"

#include "Services/AAllElements.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/ANameValue.h"
#include "Dialogs/Controls/IconListBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Services/AElementEntry.h"
#include "Services/ATreeHost.h"
#include "Connection/AConnection.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "core/CObList.h"
#include "ui/CComboBox.h"
#include "ui/CWinApp.h"

#include <set>

namespace
{
// The StartupDatabase names and the main frame's connect command each runs, tried in this order.
struct StartupCommand
{
    const char* pszName;
    UINT nID;
};
const StartupCommand kStartupCommands[] = {
    {"Oracle", 32787},
    {"MySql", 32826},
    {"Interbase", 32898},
    {"Birdstep(Velocis)", 32892},
    {"PostgreSQL", 32983},
    {"MSSQLServer", 33007},
    {"DB2", 33008},
    {"Ingres", 33009},
    {"Sand Analytic Server", 33015},
    {"Sand Searchable Archiver", 33016},
    {"NORQ Server", 33018},
};
} // namespace

void AUtil::OpenStartupConnection(int nFlag)
{
    auto* pFrame = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd());
    if (pFrame == nullptr || pFrame->GetPreferenceStore() == nullptr)
        return;
    const APreferenceSettings& settings = pFrame->GetPreferenceStore()->GetSettings();
    if (settings.m_sConnectAtStartup != "1" && nFlag != 0)
        return;
    for (const StartupCommand& command : kStartupCommands)
    {
        if (settings.m_sStartupDatabase == command.pszName)
        {
            pFrame->SendMessage(WM_COMMAND, command.nID);
            return;
        }
    }
}

namespace
{
ATreeHost* WorkBar()
{
    return TarvikTreeHost();
}

// The server kind (1..11) whose row text the StartupDatabase preference holds; -1 when none.
int PreferredServerKind()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    if (pStore == nullptr)
        return -1;
    return AUtilBase::GetServerKindOfName(pStore->GetSettings().m_sStartupDatabase);
}
} // namespace

std::vector<ATreeNodeValues> AUtil::GetOpenRoots()
{
    std::vector<ATreeNodeValues> roots;
    ATreeHost* pWorkBar = WorkBar();
    if (pWorkBar == nullptr)
        return roots;
    for (AElementEntry* pEntry = pWorkBar->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
    {
        if (pEntry->m_pElement == nullptr)
            continue;
        ATreeNodeValues root = pWorkBar->GetNodeValues(pEntry->m_pElement);
        if (IsRootNodeType(root.nElementType) && root.pConnection)
            roots.push_back(std::move(root));
    }
    return roots;
}

void AUtil::FillConnectionCombo(CComboBox* pCombo, LPCTSTR lpszSelect)
{
    if (pCombo == nullptr)
        return;
    pCombo->ResetContent();
    pCombo->SetWindowText("");
    auto* pIconBox = dynamic_cast<IconListBox*>(pCombo);
    for (const ATreeNodeValues& root : GetOpenRoots())
    {
        AConnection* pConnection = root.pConnection;
        CString user = *pConnection->GetUserText();
        CString server = *pConnection->GetServerText();
        user.Trim();
        server.Trim();
        CString text;
        text.Format("%s@%s", static_cast<LPCTSTR>(user), static_cast<LPCTSTR>(server));
        int nIndex;
        if (pIconBox)
        {
            pIconBox->AddItem(root.nImage, text);
            nIndex = pIconBox->GetCount() - 1;
        }
        else
            nIndex = pCombo->AddString(text);
        if (nIndex >= 0)
            pCombo->SetItemDataPtr(nIndex, pConnection);
    }

    if (lpszSelect != nullptr)
    {
        const CString wanted(lpszSelect);
        if (wanted.IsEmpty())
            return;
        for (int i = 0; i < pCombo->GetCount(); ++i)
        {
            CString text;
            pCombo->GetLBText(i, text);
            if (text == wanted)
            {
                pCombo->SetCurSel(i);
                return;
            }
        }
        return;
    }
    // No text: the item of the current node's connection, found through that connection's root.
    AConnection* pConnection = GetCurrentConnection();
    ATreeHost* pWorkBar = WorkBar();
    if (pConnection == nullptr || pWorkBar == nullptr ||
        pWorkBar->FindElementByConnection(pConnection, pConnection->GetRootKind()) == nullptr)
        return;
    for (int i = 0; i < pCombo->GetCount(); ++i)
    {
        if (pCombo->GetItemDataPtr(i) == pConnection)
        {
            pCombo->SetCurSel(i);
            return;
        }
    }
}

void AUtil::GetConnectionList(CObList& list)
{
    list.RemoveAll();
    ATreeHost* pWorkBar = WorkBar();
    for (const ATreeNodeValues& root : GetOpenRoots())
    {
        CString label = pWorkBar->GetItemText(root.hTreeItem);
        const int nColon = label.Find(':');
        if (nColon > 0)
            label = label.Mid(nColon + 1);
        CString name;
        name.Format("%s:%s", static_cast<LPCTSTR>(*root.pConnection->GetEngineName()),
                    static_cast<LPCTSTR>(label));
        name.Trim();
        auto* pRecord = new ANameValue;
        pRecord->SetName(name);
        pRecord->SetValue(reinterpret_cast<std::uintptr_t>(root.pConnection));
        list.AddTail(pRecord);
    }
}

int AUtil::SelectConnectionOfKind(int nElementType, int nWantedKind)
{
    const int nKind = AAllElements::GetDatabaseTypeOfElement(nElementType);
    if (nKind != -1 && (nWantedKind == -1 || nWantedKind == nKind))
        return nKind;
    ATreeHost* pWorkBar = WorkBar();
    if (pWorkBar == nullptr)
        return -1;
    for (AElementEntry* pEntry = pWorkBar->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
    {
        if (pEntry->m_pElement == nullptr)
            continue;
        const ATreeNodeValues root = pWorkBar->GetNodeValues(pEntry->m_pElement);
        if (!IsRootNodeType(root.nElementType))
            continue;
        const int nRootKind = AAllElements::GetDatabaseTypeOfElement(root.nElementType);
        if (nWantedKind != -1 && nRootKind != nWantedKind)
            continue;
        pWorkBar->SelectElement(root.hTreeItem);
        return nRootKind;
    }
    return -1;
}

int AUtil::CountOpenServerKinds()
{
    std::set<int> types;
    for (const ATreeNodeValues& root : GetOpenRoots())
        if (root.nElementType != 1100 && root.nElementType != 1200)
            types.insert(root.nElementType);
    return int(types.size());
}

void AUtil::RemoveElement(ATreeElement* pElement)
{
    ATreeHost* pWorkBar = WorkBar();
    if (pWorkBar == nullptr || pElement == nullptr)
        return;
    pWorkBar->RemoveElement(pElement, TRUE, FALSE);
    pWorkBar->SetProjectSaved(FALSE);
    UpdateMainTitle();
}

AConnection* AUtil::PickConnection(BOOL bFallBack)
{
    CObList list;
    GetConnectionList(list);
    if (list.IsEmpty())
        return nullptr;
    const int nPreferred = PreferredServerKind();
    AConnection* pLast = nullptr;
    AConnection* pLastPreferred = nullptr;
    int nPreferredCount = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;)
    {
        auto* pRecord = static_cast<ANameValue*>(list.GetNext(pos));
        auto* pConnection = reinterpret_cast<AConnection*>(pRecord->GetValue());
        pLast = pConnection;
        if (nPreferred != -1 && pConnection->GetKind() == nPreferred)
        {
            pLastPreferred = pConnection;
            ++nPreferredCount;
        }
    }
    AConnection* pResult;
    if (bFallBack)
        pResult = pLastPreferred ? pLastPreferred : pLast;
    else if (list.GetCount() == 1)
        pResult = pLast;
    else
        pResult = nPreferredCount == 1 ? pLastPreferred : nullptr;
    DeleteListObjects(&list);
    return pResult;
}
