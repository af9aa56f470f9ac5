// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: making nodes — the connection roots of the eleven server kinds through their
// factories, project folders and files — and the bookkeeping around them: duplicate root labels,
// re-attaching clones after a project was read, counting and cleaning up items.
#include "AWorkBarDlg.h"

#include "AAnalytic/ATreeAnalyticRoot.h"
#include "ADB2/ATreeDB2Root.h"
#include "ANORQ/ATreeNORQRoot.h"
#include "AArchiver/ATreeArchiverRoot.h"
#include "AIngres/ATreeIngresRoot.h"
#include "AMSSQL/ATreeMSSQLRoot.h"
#include "AInterbase/ATreeInterbaseRoot.h"
#include "AMySql/ATreeMySqlRoot.h"
#include "AOracle/ATreeOracleRoot.h"
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "AVelocis/ATreeVelocisRoot.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeFolder.h"
#include "Services/AMainFrameServices.h"
#include "TabView/CViewManager.h"
#include "Services/ATarvikAppServices.h"
#include "Services/AElementEntry.h"
#include "Registry/TraceLog.h"

#include "core/Diagnostics.h"

#include <algorithm>
#include <string>

namespace
{
// Each row is found by the numeric value of its RootKind, so the rows here, kPasswordValue and
// g_rootFactories must all keep the same order. The stored order lists, for each parameter
// position, which argument goes there. For Oracle, {2, 0, 1, 3, 4} puts the connect string
// (argument 2) at position 0, the user at 1 and the password at 2. The required count covers the
// leading arguments, so optional ones have to come last.
const AWorkBarDlg::RootKindInfo kRootKindTable[AWorkBarDlg::kRootKinds] = {
    // class, operation, command, values, required, stored order
    {"ATreeOracleRoot", "InsertNewOracleRoot", 32787, 5, 3, {2, 0, 1, 3, 4}},
    {"ATreeMySqlRoot", "InsertNewMySqlRoot", 32826, 6, 5, {0, 1, 2, 3, 4, 5}},
    {"ATreeVelocisRoot", "InsertNewVelocisRoot", 32892, 3, 3, {0, 1, 2}},
    {"ATreeInterbaseRoot", "InsertNewInterbaseRoot", 32898, 4, 3, {0, 1, 2, 3}},
    {"ATreePostgreSQLRoot", "InsertNewPostgreSQLRoot", 32983, 5, 4, {0, 1, 2, 3, 4}},
    {"ATreeMSSQLRoot", "InsertNewMSSQLRoot", 33007, 4, 3, {0, 1, 2, 3}},
    {"ATreeDB2Root", "InsertNewDB2Root", 33008, 4, 4, {0, 1, 2, 3}},
    {"ATreeIngresRoot", "InsertNewIngresRoot", 33009, 3, 3, {1, 2, 0}},
    {"ATreeAnalyticRoot", "InsertNewAnalyticRoot", 33015, 5, 3, {0, 1, 2, 3, 4}},
    {"ATreeArchiverRoot", "InsertNewArchiverRoot", 33016, 5, 3, {0, 1, 2, 3, 4}},
    {"ATreeNORQRoot", "InsertNewNORQRoot", 33018, 4, 4, {0, 1, 2, 3}},
};
// The argument that is the password, per kind: its stored parameter is marked secret.
const int kPasswordValue[AWorkBarDlg::kRootKinds] = {1, 3, 1, 1, 3, 1, 3, 2, 1, 1, 1};

// The factory of a kind's root: the root class keeps the values as its stored parameters.
template <class TRoot> ATreeElement* MakeRootOf(AWorkBarDlg::RootKind eKind, const CString* const* ppValues)
{
    // The new root belongs to the caller: InsertNewRoot either hands it to the tree or gets rid of
    // it through DeleteElement.
    auto* pRoot = new TRoot;
    // InitializeClass runs after the values are stored, and is skipped when a required one is
    // missing. The root is returned in both cases, so a non-null result does not tell the caller
    // that the values were complete.
    if (AWorkBarDlg::KeepRootValues(pRoot, eKind, ppValues))
        pRoot->InitializeClass(nullptr);
    return pRoot;
}

// The roots of the kinds, in the order of the kinds.
AWorkBarDlg::RootFactory g_rootFactories[AWorkBarDlg::kRootKinds] = {
    MakeRootOf<ATreeOracleRoot>,    MakeRootOf<ATreeMySqlRoot>,      MakeRootOf<ATreeVelocisRoot>,
    MakeRootOf<ATreeInterbaseRoot>, MakeRootOf<ATreePostgreSQLRoot>, MakeRootOf<ATreeMSSQLRoot>,
    MakeRootOf<ATreeDB2Root>,       MakeRootOf<ATreeIngresRoot>,     MakeRootOf<ATreeAnalyticRoot>,
    MakeRootOf<ATreeArchiverRoot>,  MakeRootOf<ATreeNORQRoot>};

// The source root remembered by the pass of RelinkClones; null outside a run of it.
ATreeElement* g_pLastSourceRoot = nullptr;

// The value is used as an array index without a range check, so a kind must lie between 0 and
// kRootKinds - 1.
int KindIndex(AWorkBarDlg::RootKind eKind)
{
    return static_cast<int>(eKind);
}

// The number that follows the last " - " of the text's tail (what follows the label), 0 when
// the tail has none.
int SuffixNumber(const CString& strTail)
{
    const std::string tail(static_cast<LPCTSTR>(strTail));
    // The search runs from the end, so with several separators the last one counts: " - 2 - 7"
    // gives 7.
    const size_t nDash = tail.rfind(" - ");
    if (nDash == std::string::npos)
        return 0;
    int nNumber = 0;
    // Reading starts after the three characters of the separator and stops at the first character
    // that is no digit: " - 12 x" gives 12, and " - x" gives 0.
    for (size_t i = nDash + 3; i < tail.size() && tail[i] >= '0' && tail[i] <= '9'; ++i)
    {
        // The test comes before the multiplication. The largest value that still passes is
        // 100000000, which can grow to 1000000009 at most and so fits a 32-bit int.
        if (nNumber > 100000000)
            break; // no one numbers that far; stop before the value overflows
        nNumber = nNumber * 10 + (tail[i] - '0');
    }
    return nNumber;
}
} // namespace

// ---- Root kinds and factories ----

const AWorkBarDlg::RootKindInfo& AWorkBarDlg::GetRootKindInfo(RootKind eKind)
{
    return kRootKindTable[KindIndex(eKind)];
}

// Swaps the factory in a table shared by all work bars of the process and returns the old one, so
// that a caller can put it back. A null factory is accepted; InsertNewRoot then inserts nothing
// for that kind.
AWorkBarDlg::RootFactory AWorkBarDlg::SetRootFactory(RootKind eKind, RootFactory pfnFactory)
{
    RootFactory pfnPrevious = g_rootFactories[KindIndex(eKind)];
    g_rootFactories[KindIndex(eKind)] = pfnFactory;
    return pfnPrevious;
}

// Copies the arguments into the root's stored parameters, translating from argument order to
// stored order. ppValues must hold info.nValues pointers, since no count is passed along.
BOOL AWorkBarDlg::KeepRootValues(ATreeElement* pRoot, RootKind eKind, const CString* const* ppValues)
{
    SOFT_ASSERT(pRoot && ppValues, return FALSE);
    const RootKindInfo& info = GetRootKindInfo(eKind);
    // All required arguments are checked before the first one is stored, so a FALSE result leaves
    // the root without any of the values. Only null counts as missing; an empty string passes.
    for (int i = 0; i < info.nRequired; ++i)
        if (ppValues[i] == nullptr)
            return FALSE;
    for (int nPosition = 0; nPosition < info.nValues; ++nPosition)
    {
        // nPosition is the place in the stored parameters, nValue the place in the argument list.
        // For Ingres, {1, 2, 0} stores the user first, then the password, then the database.
        const int nValue = info.anStoredOrder[nPosition];
        // An optional argument that is null is stored as an empty string, so each position up to
        // nValues is filled.
        pRoot->SetStoredStringParameter(ppValues[nValue] ? *ppValues[nValue] : CString(), nPosition);
        // The comparison uses the argument's index, while the mark goes to the stored position.
        // For Oracle the password is argument 1 but lands at position 2, and it is position 2 that
        // becomes secret.
        if (nValue == kPasswordValue[KindIndex(eKind)])
            pRoot->SetStoredParameterSecret(nPosition);
    }
    return TRUE;
}

// ---- Connection roots ----

ATreeElement* AWorkBarDlg::InsertNewRoot(RootKind eKind, const CString* const* ppValues)
{
    // The flag stays set during the whole insertion, login included. The function has a single
    // return at its end, so failed and cancelled insertions pass the reset as well; an early
    // return added in between would leave the flag set.
    SetInsertingRoot(1);
    ATarvikAppServices* pApp = TarvikApp();
    const bool bTraceVelocis = eKind == RootKind::Velocis && pApp && pApp->IsTraceActive();
    if (bTraceVelocis)
        TraceLog("AWorkBarDlg::InsertNewVelocisRoot -> Start InsertNewVelocisRoot");

    // The result stays null when there is no active element, no factory or no successful
    // insertion; callers get no other sign of failure.
    ATreeElement* pResult = nullptr;
    ATreeElement* pActive = GetActiveElement();
    RootFactory pfnFactory = g_rootFactories[KindIndex(eKind)];
    if (pActive && pfnFactory)
    {
        // The root goes under the project or folder holding the selection.
        ATreeElement* pParent = FindProjectOrFolder(pActive);
        // ppValues is read during this call; the pointed-to strings need to live no longer than
        // the InsertNew... call that passed them.
        ATreeElement* pRoot = pfnFactory(eKind, ppValues);
        // Insertion has to report success and also leave a tree item behind. Without an item there
        // is no handle under which AddElement could register the root.
        if (pRoot && pRoot->InsertIntoTree(GetWorkTree(), pParent) && pRoot->GetTreeItem())
        {
            // Registration comes before the selection, so that the new item already has its
            // element when it becomes the selected one.
            AddElement(pRoot, pRoot->GetTreeItem());
            SelectElement(pRoot->GetTreeItem());
            // The keyboard goes on with the new root (Ctrl+M opens an editor on it).
            GetWorkTree()->SetFocus();
            pResult = pRoot;
        }
        else if (pRoot)
        {
            // Login cancelled or failed: the root reported it; nothing of it stays.
            pRoot->DeleteElement();
        }
    }

    if (bTraceVelocis)
        TraceLog("AWorkBarDlg::InsertNewVelocisRoot -> End InsertNewVelocisRoot");
    SetInsertingRoot(0);
    // The application and the frame may both be absent; the insertion itself does not depend on
    // them.
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    if (pFrame)
    {
        // The frame's work bar need not be the object this call runs on, so its flag is cleared
        // too.
        if (AWorkBarDlg* pFrameWorkBar = pFrame->GetWorkBarDlg())
            pFrameWorkBar->SetInsertingRoot(0);
        if (pFrame->GetViewManager()->GetSafeHwnd())
            pFrame->GetViewManager()->Invalidate();
    }
    return pResult;
}

ATreeElement* AWorkBarDlg::InsertNewOracleRoot(const CString* pUser, const CString* pPassword,
                                               const CString* pConnectString, const CString* pConnectAs,
                                               const CString* pDllPath)
{
    // The order of this array is the argument order that kRootKindTable and kPasswordValue refer
    // to. Moving an entry here means changing the stored order, the required count and the
    // password index as well. The connect-as value and the DLL path may be null.
    const CString* values[] = {pUser, pPassword, pConnectString, pConnectAs, pDllPath};
    return InsertNewRoot(RootKind::Oracle, values);
}

ATreeElement* AWorkBarDlg::InsertNewMySqlRoot(const CString* pHost, const CString* pPort,
                                              const CString* pUser, const CString* pPassword,
                                              const CString* pConnectString, const CString* pDllPath)
{
    // The first five are required; the DLL path may be null.
    const CString* values[] = {pHost, pPort, pUser, pPassword, pConnectString, pDllPath};
    return InsertNewRoot(RootKind::MySql, values);
}

ATreeElement* AWorkBarDlg::InsertNewVelocisRoot(const CString* pUser, const CString* pPassword,
                                                const CString* pServer)
{
    // The values are stored in this very order, and none may be null.
    const CString* values[] = {pUser, pPassword, pServer};
    return InsertNewRoot(RootKind::Velocis, values);
}

ATreeElement* AWorkBarDlg::InsertNewInterbaseRoot(const CString* pUser, const CString* pPassword,
                                                  const CString* pDatabase, const CString* pServerName)
{
    // The server name stands last because it is the one that may be null.
    const CString* values[] = {pUser, pPassword, pDatabase, pServerName};
    return InsertNewRoot(RootKind::Interbase, values);
}

ATreeElement* AWorkBarDlg::InsertNewPostgreSQLRoot(const CString* pHost, const CString* pPort,
                                                   const CString* pUser, const CString* pPassword,
                                                   const CString* pDatabase)
{
    // The password is argument 3 here, not 1; the database may be null.
    const CString* values[] = {pHost, pPort, pUser, pPassword, pDatabase};
    return InsertNewRoot(RootKind::PostgreSQL, values);
}

ATreeElement* AWorkBarDlg::InsertNewMSSQLRoot(const CString* pUser, const CString* pPassword,
                                              const CString* pServer, const CString* pAuthentication)
{
    // The authentication value may be null and is then stored empty.
    const CString* values[] = {pUser, pPassword, pServer, pAuthentication};
    return InsertNewRoot(RootKind::MSSQL, values);
}

ATreeElement* AWorkBarDlg::InsertNewDB2Root(const CString* pServer, const CString* pDatabase,
                                            const CString* pUser, const CString* pPassword)
{
    // All four are required, with the password last, at index 3.
    const CString* values[] = {pServer, pDatabase, pUser, pPassword};
    return InsertNewRoot(RootKind::DB2, values);
}

ATreeElement* AWorkBarDlg::InsertNewIngresRoot(const CString* pDatabase, const CString* pUser,
                                               const CString* pPassword)
{
    // The database comes first in the arguments but last in the stored parameters, so the password
    // moves from index 2 to position 1.
    const CString* values[] = {pDatabase, pUser, pPassword};
    return InsertNewRoot(RootKind::Ingres, values);
}

ATreeElement* AWorkBarDlg::InsertNewAnalyticRoot(const CString* pUser, const CString* pPassword,
                                                 const CString* pConnectString, const CString* pServer,
                                                 const CString* pPort)
{
    // Server and port may be null; the connect string may not.
    const CString* values[] = {pUser, pPassword, pConnectString, pServer, pPort};
    return InsertNewRoot(RootKind::Analytic, values);
}

ATreeElement* AWorkBarDlg::InsertNewArchiverRoot(const CString* pUser, const CString* pPassword,
                                                 const CString* pConnectString, const CString* pServer,
                                                 const CString* pPort)
{
    // Same argument layout and required count as the Analytic root, but a separate row in the
    // tables.
    const CString* values[] = {pUser, pPassword, pConnectString, pServer, pPort};
    return InsertNewRoot(RootKind::Archiver, values);
}

ATreeElement* AWorkBarDlg::InsertNewNORQRoot(const CString* pUser, const CString* pPassword,
                                             const CString* pServer, const CString* pPort)
{
    // All four are required here, the port included.
    const CString* values[] = {pUser, pPassword, pServer, pPort};
    return InsertNewRoot(RootKind::NORQ, values);
}

// ---- Project folders and files ----

ATreeElement* AWorkBarDlg::FindProjectOrFolder(ATreeElement* pElement)
{
    // The walk starts with the element itself, so a selected folder is its own answer, and a node
    // deep inside a connection climbs to the nearest folder or project above it.
    for (ATreeElement* pNode = pElement; pNode; pNode = pNode->GetParentElement())
        if (pNode->GetElementType() == ATreeProject::kElementType ||
            pNode->GetElementType() == ATreeFolder::kElementType)
            return pNode;
    // A node outside the project (none should be) goes to the project itself.
    return &m_projectElement;
}

// Puts the folder directly under the active element, without the climb to a project or folder that
// InsertNewRoot makes; whether the place is acceptable is left to InsertIntoTree. A null name
// keeps the one the folder was constructed with.
ATreeElement* AWorkBarDlg::InsertNewFolder(const CString* pName)
{
    ATreeElement* pActive = GetActiveElement();
    if (pActive == nullptr)
        return nullptr;
    auto* pFolder = new ATreeFolder;
    if (pName)
        pFolder->SetName(*pName);
    if (!pFolder->InsertIntoTree(GetWorkTree(), pActive) || pFolder->GetTreeItem() == nullptr)
    {
        // The folder was never registered with AddElement, so it has to be disposed of here.
        pFolder->DeleteElement();
        return nullptr;
    }
    AddElement(pFolder, pFolder->GetTreeItem());
    SelectElement(pFolder->GetTreeItem());
    return pFolder;
}

void AWorkBarDlg::AddFile(const CString& strPath)
{
    ATreeElement* pActive = GetActiveElement();
    if (pActive == nullptr)
        return;
    auto* pFile = new ATreeFile(strPath);
    // The full path serves as the node's name as well.
    pFile->SetName(strPath);
    if (!pFile->InsertIntoTree(GetWorkTree(), pActive) || pFile->GetTreeItem() == nullptr)
    {
        pFile->DeleteElement();
        return;
    }
    AddElement(pFile, pFile->GetTreeItem());
    // The parent is opened to show the new file, but the selection stays where it was, so several
    // files can be added in a row under the same node.
    if (pActive->GetTreeItem())
        GetWorkTree()->Expand(pActive->GetTreeItem(), TVE_EXPAND);
}

// ---- Labels ----

int AWorkBarDlg::CountSameLabels(const CString& strLabel)
{
    const int nLength = strLabel.GetLength();
    int nCount = 0;
    int nHighest = 0;
    for (AElementEntry* pEntry = m_pFirstEntry; pEntry; pEntry = pEntry->m_pNext)
    {
        // Entries without a tree item have no text to compare.
        if (pEntry->m_hTreeItem == nullptr || !GetWorkTree()->GetSafeHwnd())
            continue;
        const CString strText = GetWorkTree()->GetItemText(pEntry->m_hTreeItem);
        // The comparison is case-sensitive and looks at the start of the text, so numbered
        // duplicates match their plain label.
        if (strText.GetLength() < nLength || strText.Left(nLength) != strLabel)
            continue;
        ++nCount;
        // Only what follows the label can be the number a duplicate was given.
        nHighest = std::max(nHighest, SuffixNumber(strText.Mid(nLength)));
    }
    return std::max(nCount, nHighest);
}

// ---- Clones after a project was read ----

ATreeElement* AWorkBarDlg::RelinkClone(ATreeElement* pElement, BOOL bMarkIfMissing)
{
    if (pElement == nullptr || !pElement->IsClone())
        return nullptr;
    ATreeElement* pSource = FindSourceRoot(pElement->GetProjectIndicator());
    const BOOL bHasItem = pElement->GetTreeCtrl() && pElement->GetTreeItem();
    // A source that exists but is unconnected marks the clone in any case; a source that cannot be
    // found does so only on the caller's request. Without a tree item nothing is marked.
    if (((pSource && pSource->GetConnection() == nullptr) || (pSource == nullptr && bMarkIfMissing)) &&
        bHasItem)
        pElement->MarkCloneUnconnected();
    if (pSource && pSource->GetConnection())
    {
        // SetConnection takes pointers, so the three texts are held in locals that outlive the
        // call.
        const CString info1 = pSource->GetConnectionInfo1();
        const CString info2 = pSource->GetConnectionInfo2();
        const CString info3 = pSource->GetConnectionInfo3();
        pElement->SetConnection(pSource->GetConnection(), &info1, &info2, &info3, nullptr, nullptr);
    }
    if (bHasItem)
        pElement->refreshCount(pElement);
    return pSource;
}

// Handles the given item and its following siblings, each before its children. The order matters:
// a clone may take its parent's connection, and the parent must have received its own by then.
void AWorkBarDlg::RelinkClones(HTREEITEM hItem)
{
    for (; hItem; hItem = GetWorkTree()->GetNextSiblingItem(hItem))
    {
        ATreeElement* pNode = GetElement(hItem);
        if (pNode && pNode->IsClone())
        {
            ATreeElement* pSource = FindSourceRoot(pNode->GetProjectIndicator());
            AConnection* pConnection = nullptr;
            if (pSource)
            {
                pConnection = pSource->GetConnection();
            }
            else
            {
                // With no source root of its own, the clone borrows the connection from its parent
                // and the info texts from the root remembered last. If none is remembered, the
                // clone's connection is left alone.
                ATreeElement* pParent = pNode->GetParentElement();
                pConnection = pParent ? pParent->GetConnection() : nullptr;
                pSource = g_pLastSourceRoot;
            }
            if (pSource)
            {
                const CString info1 = pSource->GetConnectionInfo1();
                const CString info2 = pSource->GetConnectionInfo2();
                const CString info3 = pSource->GetConnectionInfo3();
                // A root becomes the remembered one only with all three texts filled; a partly
                // filled one still serves the current node.
                if (!info1.IsEmpty() && !info2.IsEmpty() && !info3.IsEmpty())
                    g_pLastSourceRoot = pSource;
                if (pConnection)
                    pNode->SetConnection(pConnection, &info1, &info2, &info3, nullptr, nullptr);
            }
        }
        if (pNode && pNode->GetTreeItem())
            pNode->refreshCount(pNode);
        if (HTREEITEM hChild = GetWorkTree()->GetChildItem(hItem))
            RelinkClones(hChild);
    }
    g_pLastSourceRoot = nullptr;
}

// ---- Counting and cleaning up items ----

BOOL AWorkBarDlg::IsErrorItem(HTREEITEM hItem)
{
    // Blanks at the end of the item's text are ignored, while those at its start count.
    CString strText = GetWorkTree()->GetItemText(hItem);
    strText.TrimRight();
    CString strError;
    strError.LoadString(359);
    return strText == strError;
}

// Adds to m_nItemCounter and never resets it, so a caller wanting a fresh count must zero the
// member first. A null item returns the counter unchanged.
int AWorkBarDlg::CountItems(HTREEITEM hItem)
{
    for (; hItem; hItem = GetWorkTree()->GetNextSiblingItem(hItem))
    {
        // The nested result can be dropped because the member carries the sum. A parent with two
        // children, one of them an error item, adds 2.
        if (HTREEITEM hChild = GetWorkTree()->GetChildItem(hItem))
            CountItems(hChild);
        if (!IsErrorItem(hItem))
            ++m_nItemCounter;
    }
    return m_nItemCounter;
}

// Goes through the visible items below the given one to the end of the tree, not just its own
// branch. The starting item itself is not tested, and items inside collapsed branches are not
// reached.
void AWorkBarDlg::DeleteErrorItems(HTREEITEM hItem)
{
    HTREEITEM hNext = hItem ? GetWorkTree()->GetNextVisibleItem(hItem) : nullptr;
    while (hNext)
    {
        HTREEITEM hCurrent = hNext;
        // The successor is fetched before the current item may be deleted, since a deleted handle
        // can no longer be asked for its neighbour.
        hNext = GetWorkTree()->GetNextVisibleItem(hCurrent);
        if (!IsErrorItem(hCurrent))
            continue;
        // The parent has to be looked up while the item still exists.
        if (ATreeElement* pParent = GetElement(GetWorkTree()->GetParentItem(hCurrent)))
            pParent->SetChildrenLoaded(TRUE);
        GetWorkTree()->DeleteItem(hCurrent);
    }
}
