// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil connection helpers — the connection the program opens at start-up, the
// open connections of the work bar's roots (combo items, name-value lists, server kinds), the
// server-kind list and the choice of a connection without (or with) asking the user.
#include "DBUtilities/AUtil.h"

#include "Services/AAllElements.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/ANameValue.h"
#include "Frames/AConnectionSwitcher.h"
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
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    return pFrame ? pFrame->GetTreeHost() : nullptr;
}

// Calls fn(root) for every connection root of the element list that has a connection, in list order.
template <typename Fn> void ForEachOpenRoot(Fn fn)
{
    ATreeHost* pWorkBar = WorkBar();
    if (pWorkBar == nullptr)
        return;
    for (AElementEntry* pEntry = pWorkBar->GetElementList(); pEntry; pEntry = pEntry->m_pNext)
    {
        ATreeElement* pElement = pEntry->m_pElement;
        if (pElement && AUtil::IsRootNodeType(pElement->GetElementType()) && pElement->GetConnection())
            fn(pElement);
    }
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

void AUtil::FillConnectionCombo(CComboBox* pCombo, LPCTSTR lpszSelect)
{
    if (pCombo == nullptr)
        return;
    pCombo->ResetContent();
    pCombo->SetWindowText("");
    auto* pIconBox = dynamic_cast<IconListBox*>(pCombo);
    ForEachOpenRoot(
        [&](ATreeElement* pRoot)
        {
            AConnection* pConnection = pRoot->GetConnection();
            CString user = *pConnection->GetUserText();
            CString server = *pConnection->GetServerText();
            user.Trim();
            server.Trim();
            CString text;
            text.Format("%s@%s", static_cast<LPCTSTR>(user), static_cast<LPCTSTR>(server));
            int nIndex;
            if (pIconBox)
            {
                pIconBox->AddItem(pRoot->GetImage(), text);
                nIndex = pIconBox->GetCount() - 1;
            }
            else
                nIndex = pCombo->AddString(text);
            if (nIndex >= 0)
                pCombo->SetItemDataPtr(nIndex, pConnection);
        });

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
    ATreeHost* pWorkBar = WorkBar();
    ATreeElement* pCurrent = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
    AConnection* pConnection = pCurrent ? pCurrent->GetConnection() : nullptr;
    if (pConnection == nullptr ||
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

void AUtil::FillConnectionSwitcher(AConnectionSwitcher* pSwitcher, LPCTSTR lpszCurrent)
{
    if (pSwitcher == nullptr)
        return;
    pSwitcher->ResetContent();
    ForEachOpenRoot(
        [&](ATreeElement* pRoot)
        {
            AConnection* pConnection = pRoot->GetConnection();
            CString text;
            text.Format("%s@%s", static_cast<LPCTSTR>(*pConnection->GetUserText()),
                        static_cast<LPCTSTR>(*pConnection->GetServerText()));
            text.Trim();
            pSwitcher->AddEntry(pRoot->GetImage(), text, pConnection);
        });
    int nSelect = -1;
    const CString current(lpszCurrent ? lpszCurrent : "");
    if (!current.IsEmpty())
    {
        for (int i = 0; i < pSwitcher->GetEntryTexts().GetSize() && nSelect < 0; ++i)
            if (pSwitcher->GetEntryTexts()[i] == current)
                nSelect = i;
    }
    else
    {
        ATreeHost* pWorkBar = WorkBar();
        ATreeElement* pCurrent = pWorkBar ? pWorkBar->GetActiveElement() : nullptr;
        AConnection* pConnection = pCurrent ? pCurrent->GetConnection() : nullptr;
        for (int i = 0; pConnection && i < pSwitcher->GetEntryTexts().GetSize() && nSelect < 0; ++i)
            if (pSwitcher->GetEntryConnection(i) == pConnection)
                nSelect = i;
    }
    if (nSelect >= 0)
        pSwitcher->SetCurSel(nSelect);
    pSwitcher->SetChosenEntry(nSelect);
}

void AUtil::GetConnectionList(CObList& list)
{
    list.RemoveAll();
    ATreeHost* pWorkBar = WorkBar();
    ForEachOpenRoot(
        [&](ATreeElement* pRoot)
        {
            CString label = pWorkBar->GetWorkTree()->GetItemText(pRoot->GetTreeItem());
            const int nColon = label.Find(':');
            if (nColon > 0)
                label = label.Mid(nColon + 1);
            CString name;
            name.Format("%s:%s", static_cast<LPCTSTR>(*pRoot->GetConnection()->GetEngineName()),
                        static_cast<LPCTSTR>(label));
            name.Trim();
            auto* pRecord = new ANameValue;
            pRecord->SetName(name);
            pRecord->SetValue(reinterpret_cast<std::uintptr_t>(pRoot->GetConnection()));
            list.AddTail(pRecord);
        });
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
        ATreeElement* pElement = pEntry->m_pElement;
        if (pElement == nullptr || !IsRootNodeType(pElement->GetElementType()))
            continue;
        const int nRootKind = AAllElements::GetDatabaseTypeOfElement(pElement->GetElementType());
        if (nWantedKind != -1 && nRootKind != nWantedKind)
            continue;
        pWorkBar->GetWorkTree()->SelectItem(pElement->GetTreeItem());
        pWorkBar->SetActiveElement(pElement->GetTreeItem());
        return nRootKind;
    }
    return -1;
}

int AUtil::CountOpenServerKinds()
{
    std::set<int> types;
    ForEachOpenRoot(
        [&](ATreeElement* pRoot)
        {
            const int nType = pRoot->GetElementType();
            if (nType != 1100 && nType != 1200)
                types.insert(nType);
        });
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
