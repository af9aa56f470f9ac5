// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the node base's state, its insertion into the work tree (filter, clone
// mark and label), counts in the label, the placeholder child, expansion helpers, sorting of
// children and the item's appearance.
#include "Tree/ATreeElement.h"

#include "Services/AAllElements.h"
#include "Tree/AWorkTree.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/AElementEntry.h"
#include "Services/ATreeHost.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "Registry/TraceLog.h"
#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"

#include "core/CRecyclingPool.h"
#include "core/Diagnostics.h"
#include "core/StringTable.h"
#include "ui/CFont.h"
#include "ui/CImageList.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iterator>
#include <memory>
#include <numeric>
#include <unordered_map>

IMPLEMENT_DYNCREATE(ATreeElement, CObject)

namespace
{
// Milliseconds between two looks at the message queue during a long read.
constexpr int kExpandLookInterval = 20;

// The general preferences, or null before the preference store exists.
const APreferenceSettings* Settings()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    return pStore ? &pStore->GetSettings() : nullptr;
}

// Counts are shown unless ShowCount is "0".
bool CountsShown()
{
    const APreferenceSettings* pSettings = Settings();
    return !(pSettings && pSettings->m_sShowCount == "0");
}

// The main frame; null before it is made and after it went.
AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

CString KindIdText(int nImage)
{
    AAllElements* pKind = AUtil().FindObjectKind(nImage);
    CString strId;
    if (pKind)
        strId.Format("%i", pKind->GetKindId());
    return strId;
}

// Where the count " [n]" at the end of a label starts (its blank), or -1 when there is none.
int TrailingCountStart(const CString& strText)
{
    const int nLength = strText.GetLength();
    if (nLength < 4 || strText[nLength - 1] != ']')
        return -1;
    int i = nLength - 2;
    while (i >= 0 && strText[i] >= '0' && strText[i] <= '9')
        --i;
    if (i == nLength - 2 || i < 1 || strText[i] != '[' || strText[i - 1] != ' ')
        return -1;
    return i - 1;
}

int CompareRank(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    return lParam1 < lParam2 ? -1 : (lParam1 > lParam2 ? 1 : 0);
}

// A placeholder's text up to its own part: string 359 and one blank. A listing makes one for each
// of its nodes, so the text is kept while the string table stays the same.
const CString& PlaceholderLead()
{
    static unsigned s_nVersion = 0;
    static CString s_lead;
    const unsigned nVersion = AfxStringTableVersion();
    if (nVersion != s_nVersion)
    {
        s_lead = AfxLoadText(359);
        s_lead += ' ';
        s_nVersion = nVersion;
    }
    return s_lead;
}

// A block insert's item under hParent: its text (kept by the caller until the insert), its image
// as its selected image, and the placeholder InsertDummyElement would give it (deferred).
void FillBlockItem(TVINSERTBLOCKITEM& item, HTREEITEM hParent, const CString& text, int nImage,
                   bool bPlaceholder)
{
    item.insert.hParent = hParent;
    item.insert.hInsertAfter = TVI_LAST;
    item.insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.insert.item.pszText = const_cast<LPSTR>(text.GetString());
    item.insert.item.iImage = item.insert.item.iSelectedImage = nImage;
    if (bPlaceholder)
    {
        item.deferredChild.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        item.deferredChild.pszText = const_cast<LPSTR>(PlaceholderLead().GetString());
        item.deferredChild.iImage = item.deferredChild.iSelectedImage = ATreeElement::kPlaceholderImage;
    }
}

// The pool of the nodes: up to 16 MB of removed nodes kept (some 25,000). Made once and never
// destroyed, so that nodes removed while the program ends still find it.
CRecyclingPool& NodePool()
{
    static auto* s_pPool = new CRecyclingPool(16u << 20);
    return *s_pPool;
}
} // namespace

void* ATreeElement::operator new(std::size_t nBytes)
{
    return NodePool().Allocate(nBytes);
}

void ATreeElement::operator delete(void* p, std::size_t nBytes) noexcept
{
    NodePool().Free(p, nBytes);
}

ATreeElement::ATreeElement() = default;

ATreeElement::ATreeElement(const ATreeFamily& family) : m_pFamily(&family) {}

ATreeElement::~ATreeElement()
{
    DropKeptListing(this);
    ReleaseOwnedConnection();
    if (IsConnectionRoot() && m_pNodeRow->root.bTraced)
        Trace(CString(m_pNodeRow->pszClassName) + "::~" + m_pNodeRow->pszClassName + " -> End Destructor");
    // The next form must not work on a node that is gone.
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->GetFormElement() == this)
        pApp->SetFormElement(nullptr, FALSE);
}

ATreeHost* ATreeElement::WorkBar()
{
    return TarvikTreeHost();
}

void ATreeElement::Trace(const CString& text)
{
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->IsTraceActive())
        TraceLog(text);
}

void ATreeElement::Trace(LPCTSTR lpszText)
{
    if (ATarvikAppServices* pApp = TarvikApp(); pApp && pApp->IsTraceActive())
        TraceLog(lpszText);
}

void ATreeElement::ShowOutputText(const CString& strText)
{
    if (AMainFrameServices* pFrame = MainFrame())
        pFrame->ShowOutputText(strText);
}

// ---- Reactions of the base ----

BOOL ATreeElement::DoubleClickExpands() const
{
    if (m_pNodeRow == nullptr || !m_pNodeRow->bExpandOnDoubleClick)
        return FALSE;
    const APreferenceSettings* pSettings = Settings();
    ATreeHost* pWorkBar = WorkBar();
    return pSettings && pSettings->m_sExpandOnDoubleClick == "1" &&
           !(pWorkBar && pWorkBar->IsLoadingProject());
}

void ATreeElement::OnDblclk()
{
    if (DoubleClickExpands())
    {
        OnExpanding();
        return;
    }
    if (HasObjectForm())
        OpenObjectForm(TRUE);
    MarkDoubleClicked();
}

void ATreeElement::MarkDoubleClicked()
{
    m_bDoubleClicked = 1;
    if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SelectItem(m_hTreeItem);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetAlterMode(TRUE);
}

void ATreeElement::OnClick()
{
    if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SelectItem(m_hTreeItem);
}

// ---- The dispatch: expanding and counting from the row's shape ----

void ATreeElement::OnExpanding()
{
    const ATreeNodeRow* pRow = m_pNodeRow;
    if (pRow && pRow->hooks.pfnExpand)
        pRow->hooks.pfnExpand(*this);
    else if (pRow && pRow->IsListingFolder())
    {
        const CatalogueReader read = [this](AConnection* pConnection, const CString& statement, int nColumns,
                                            const CatalogueCancelCheck& cancelRequested,
                                            const CatalogueRowSink& sink, CString& error)
        { return ReadListing(pConnection, statement, nColumns, cancelRequested, sink, error); };
        if (m_pFamily->reading.bErrorBox)
            ExpandWithErrorBox(read);
        else
            ExpandFromCatalogue(read);
    }
    else if (pRow && pRow->HasFolders())
        ExpandFolders();
    else if (pRow && pRow->IsLeaf())
        ExpandLeaf();
    else if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SelectItem(m_hTreeItem);
}

void ATreeElement::ExpandLeaf()
{
    const ATreeFamily::LeafExpansion& leaf = m_pFamily->leafExpansion;
    if (leaf.bObjectNodesOnly && !m_pNodeRow->IsObjectNode())
    {
        if (m_pTreeCtrl && m_hTreeItem)
            m_pTreeCtrl->SelectItem(m_hTreeItem);
        return;
    }
    if (leaf.bOnce)
    {
        ExpandOnce([](ATreeHost*, ATreeElement*) { return TRUE; });
        return;
    }
    if (leaf.bNeedsFreeConnection)
    {
        AConnection* pConnection = GetConnection();
        if (!AUtil().IsConnected() || pConnection == nullptr || pConnection->CheckBusy())
            return;
    }
    if (leaf.bDropsPlaceholder)
        DeleteDummyElement();
    if (leaf.bMarksLoaded)
        m_bChildrenLoaded = TRUE;
    if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SelectItem(m_hTreeItem);
    if (leaf.eSort == ATreeFamily::kSortOwn)
        SortChildren(this, TRUE);
    else if (leaf.eSort == ATreeFamily::kSortSiblings && m_pParentElement)
        SortChildren(m_pParentElement, TRUE);
}

int ATreeElement::ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                              const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                              CString& error)
{
    // The listing runs on the node's connection, the one the kit hands in; rows its count has
    // just read serve instead.
    (void)pConnection;
    if (int nRead = kReadFailed; ListKeptRows(statement, sink, nRead))
        return nRead;
    return ReadCatalogue(ATreeRead::List, statement, nColumns, cancelRequested, sink, error);
}

int ATreeElement::checkChild()
{
    const ATreeNodeRow* pRow = m_pNodeRow;
    if (pRow == nullptr)
        return 0;
    if (pRow->hooks.pfnCount)
        return pRow->hooks.pfnCount(*this);
    const ATreeNodeRow::Expansion& expansion = pRow->expansion;
    const BOOL bUncountedListing = !pRow->bFolder && m_pFamily->answers.listingNode.IsSet();
    if (pRow->IsListingFolder() && !bUncountedListing && (expansion.pszCount || expansion.bCountListRows))
        return CountKeepingListing();
    const ATreeNodeRow::Announce answer = Answer();
    if (answer.nCounting == answer.nNotCounting)
        return answer.nCounting;
    return IsChildCheckOn() && !IsFilterActive() ? answer.nCounting : answer.nNotCounting;
}

ATreeNodeRow::Announce ATreeElement::Answer() const
{
    const ATreeNodeRow& row = *m_pNodeRow;
    if (row.children.IsSet())
        return row.children;
    const ATreeFamily::Answers& answers = m_pFamily->answers;
    if (row.IsListingFolder() && !row.bFolder && answers.listingNode.IsSet())
        return answers.listingNode;
    const BOOL bLeaf = row.IsLeaf();
    if (row.IsObjectNode() && bLeaf && answers.objectLeaf.IsSet())
        return answers.objectLeaf;
    if (row.IsObjectNode() && !bLeaf && answers.objectChildren.IsSet())
        return answers.objectChildren;
    return bLeaf ? answers.leaf : answers.children;
}

void ATreeElement::OnNewObject()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp != nullptr && m_pNodeRow && m_pNodeRow->newObject.nFormTemplate != 0)
    {
        // The form works on this node (its connection and schema) and creates a new object.
        pApp->SetFormElement(this, FALSE);
        if (m_pNodeRow->newObject.nNewViewSyntax >= 0)
            pApp->SetNewViewSyntax(m_pNodeRow->newObject.nNewViewSyntax);
        pApp->SetAlterMode(FALSE);
        pApp->OpenForm(m_pNodeRow->newObject.nFormTemplate);
    }
    if (pApp != nullptr)
        pApp->SetAlterMode(FALSE);
}

BOOL ATreeElement::OnDropObject()
{
    if (IsConnectionRoot())
        return TRUE;
    MarkProjectModified();
    return TRUE;
}

int ATreeElement::Connect()
{
    if (!IsConnectionRoot() || !ConnectStoredParameters(nullptr, nullptr, FALSE))
        return 0;
    if (m_pTreeCtrl && m_hTreeItem)
        m_pTreeCtrl->SetItemImage(m_hTreeItem, m_pNodeRow->root.nReconnectedImage,
                                  m_pNodeRow->root.nReconnectedImage);
    return TRUE;
}

void ATreeElement::OnAlterObject()
{
    if (HasObjectForm())
        OpenObjectForm(TRUE);
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetAlterMode(TRUE);
}

BOOL ATreeElement::HasObjectForm() const
{
    return m_pNodeRow && m_pNodeRow->IsObjectNode() && m_pNodeRow->newObject.nFormTemplate != 0;
}

BOOL ATreeElement::OpenNewSource(const CString& text, int nSyntax, int nTemplate)
{
    SetSourceText(text);
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return FALSE;
    pApp->SetFormElement(this, FALSE);
    pApp->SetNewViewSyntax(nSyntax);
    pApp->SetAlterMode(FALSE);
    pApp->SetNextDocumentName(CString());
    return pApp->OpenForm(nTemplate);
}

void ATreeElement::OpenObjectForm(BOOL bAlter)
{
    // The form works on this node (its connection, schema and object) in the given mode.
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    pApp->SetFormElement(this, FALSE);
    pApp->SetAlterMode(bAlter);
    pApp->OpenForm(m_pNodeRow->newObject.nFormTemplate);
}

BOOL ATreeElement::OnExtractObject()
{
    if (m_pNodeRow && m_pNodeRow->extract.pszList)
        return ExtractFromCatalogue(Reader(ATreeRead::Extract));
    if (m_pNodeRow && m_pNodeRow->IsObjectNode() && m_pNodeRow->object.pfnNewGenerator)
        AddToExtractList(m_pNodeRow->object.pfnNewGenerator(GetConnection(), GetSchema(), GetObjectName()));
    return TRUE;
}

void ATreeElement::OnExecute() {}

void ATreeElement::OnCompile() {}

BOOL ATreeElement::MarkColumnDrop()
{
    return TRUE;
}

void ATreeElement::OnEnableObject() {}

void ATreeElement::OnDisableObject() {}

void ATreeElement::OnDropUnusedColumns() {}

BOOL ATreeElement::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    if (m_pNodeRow == nullptr)
        return FALSE;
    if (m_pNodeRow->IsConnectionRoot())
        return InsertRoot(pTree, pParent);
    CString label;
    int nImage = 0;
    if (!PrepareItem(pTree, pParent, label, nImage))
        return FALSE;
    return FinishItem(pTree->InsertItem(label, nImage, nImage, m_hParentItem, TVI_LAST), nullptr, FALSE);
}

BOOL ATreeElement::PrepareItem(AWorkTree* pTree, ATreeElement* pParent, CString& label, int& nImage,
                               BOOL bFiltered)
{
    if (m_pNodeRow == nullptr || m_pNodeRow->IsConnectionRoot())
        return FALSE;
    label = BuildLabel();
    // A labelled node is named by its label, unless its creator named it (a clone).
    if (GetName().IsEmpty())
        SetName(label);
    const BOOL bSystem = m_pNodeRow->pfnIsSystem && m_pNodeRow->pfnIsSystem(*this);
    nImage = bSystem ? m_pNodeRow->nSystemImage : m_pNodeRow->nImage;
    return PrepareCreate(pTree, label, bSystem ? m_pNodeRow->nSystemIconId : m_pNodeRow->nIconId, nImage,
                         pParent, bFiltered);
}

BOOL ATreeElement::FinishItem(HTREEITEM hItem, const int* pnCount, BOOL bPlaceholderGiven, BOOL bMarkProject)
{
    if (!FinishCreate(hItem, bMarkProject))
        return FALSE;
    const int nCount = pnCount ? *pnCount : checkChild();
    if (nCount != 0)
    {
        if (bPlaceholderGiven)
        {
            m_hDummyItem = nullptr;
            m_bDummyDeferred = TRUE;
        }
        else
            InsertDummyElement(nullptr);
        if (m_pNodeRow->bFolder)
            addCount(nCount);
    }
    return TRUE;
}

void ATreeElement::InsertChildren(const std::vector<ATreeElement*>& children, ATreeHost* pWorkBar,
                                  ATreeElement* pActive)
{
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    // A run of children that insert in blocks: each prepared (label, image, count), then all
    // inserted with one message, then each finished and registered, in order.
    struct Prepared
    {
        ATreeElement* pChild;
        CString label;
        int nImage;
        int nCount;
    };
    std::vector<Prepared> run;
    run.reserve(children.size());
    std::vector<TVINSERTBLOCKITEM> items;
    auto insertRun = [&]
    {
        if (run.empty())
            return;
        items.assign(run.size(), TVINSERTBLOCKITEM{});
        for (size_t i = 0; i < run.size(); ++i)
        {
            const Prepared& prepared = run[i];
            FillBlockItem(items[i], prepared.pChild->m_hParentItem, prepared.label, prepared.nImage,
                          prepared.nCount != 0);
        }
        pTree->InsertItems(items.data(), static_cast<int>(items.size()));
        for (size_t i = 0; i < run.size(); ++i)
        {
            ATreeElement* pChild = run[i].pChild;
            if (pChild->FinishItem(items[i].hItem, &run[i].nCount, TRUE) && pChild->GetTreeItem())
                pWorkBar->AddElement(pChild, pChild->GetTreeItem());
            else
                pChild->DeleteElement();
        }
        run.clear();
    };
    // With the trace on, each node goes in on its own, so that its lines keep their order.
    ATarvikAppServices* pApp = TarvikApp();
    const BOOL bTraced = pApp && pApp->IsTraceActive();
    for (ATreeElement* pChild : children)
    {
        if (pChild == nullptr)
            continue;
        if (bTraced || !pChild->InsertsInBlocks())
        {
            insertRun();
            InsertChild(pChild, pWorkBar, pActive);
            continue;
        }
        Prepared prepared{pChild, CString(), 0, 0};
        if (!pChild->PrepareItem(pTree, pActive, prepared.label, prepared.nImage))
        {
            pChild->DeleteElement(); // hidden by the filter
            continue;
        }
        prepared.nCount = pChild->checkChild();
        run.push_back(std::move(prepared));
    }
    insertRun();
}

BOOL ATreeElement::ChildrenCanWait(ATreeElement& model, const CatalogueRow& row)
{
    // The rows wait under this folder itself, which their removal goes with.
    const ATreeNodeRow* pRow = m_pNodeRow;
    const ATreeNodeRow* pModelRow = model.m_pNodeRow;
    if (pRow == nullptr || !pRow->expansion.bChildrenOnDemand || pModelRow == nullptr || !InsertsInBlocks() ||
        !model.InsertsInBlocks() || m_bClone || model.m_bClone || model.m_hTreeItem == nullptr ||
        model.m_pParentElement != this)
        return FALSE;
    // Every node as the listing makes it: with the trace, the filter or a sort by name.
    ATarvikAppServices* pApp = TarvikApp();
    if ((pApp && pApp->IsTraceActive()) || (model.IsFilterActive() && !model.GetElements()->IsEmpty()) ||
        FindSortEntry() != nullptr)
        return FALSE;
    // Named by its row alone, pictured and counted alike whatever its row.
    const ATreeNodeRow::Expansion& expansion = pRow->expansion;
    CString name;
    if (expansion.pfnChildTakesRow || !ChildName(expansion, row, name) || pModelRow->IsConnectionRoot() ||
        pModelRow->IsListingFolder() || pModelRow->bFolder || pModelRow->nLabel != 0 ||
        pModelRow->pfnIsSystem || pModelRow->pfnStateImage)
        return FALSE;
    return model.GetName() == name && m_pTreeCtrl && m_pTreeCtrl->GetItemText(model.m_hTreeItem) == name;
}

CString ATreeElement::ChildName(const CatalogueRow& row) const
{
    CString name;
    ChildName(m_pNodeRow->expansion, row, name);
    return name;
}

BOOL ATreeElement::ChildName(const ATreeNodeRow::Expansion& expansion, const CatalogueRow& row, CString& name)
{
    if (expansion.pfnChildName)
        name = expansion.pfnChildName(row);
    else if (expansion.nNameColumn >= 0 && static_cast<size_t>(expansion.nNameColumn) < row.size())
        name = row[static_cast<size_t>(expansion.nNameColumn)];
    else
        return FALSE;
    return TRUE;
}

void ATreeElement::InsertWaitingRows(std::vector<CatalogueRow>& rows, const ATreeElement& model, int nCount,
                                     ATreeHost* pWorkBar, ATreeElement* pActive)
{
    if (rows.empty())
        return;
    ATreeHost::WaitingRows& waiting = pWorkBar->AddWaitingRows(this, pActive, nCount, std::move(rows));
    rows.clear();
    rows.reserve(waiting.rows.size()); // for the next block
    // The labels made of the rows live until the insert; a name column is the row's own text.
    const bool bMadeNames = m_pNodeRow->expansion.pfnChildName != nullptr;
    std::vector<CString> names;
    if (bMadeNames)
    {
        names.reserve(waiting.rows.size());
        for (const CatalogueRow& row : waiting.rows)
            names.push_back(ChildName(row));
    }
    const size_t nNameColumn = static_cast<size_t>(m_pNodeRow->expansion.nNameColumn);
    std::vector<TVINSERTBLOCKITEM> items(waiting.rows.size(), TVINSERTBLOCKITEM{});
    for (size_t i = 0; i < waiting.rows.size(); ++i)
    {
        TVINSERTBLOCKITEM& item = items[i];
        FillBlockItem(item, model.m_hParentItem, bMadeNames ? names[i] : waiting.rows[i][nNameColumn],
                      model.m_nImage, nCount != 0);
        item.insert.item.mask |= TVIF_PARAM;
        item.insert.item.lParam = waiting.Tag(i);
    }
    pWorkBar->GetWorkTree()->InsertItems(items.data(), static_cast<int>(items.size()));
    std::vector<HTREEITEM> made(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        made[i] = items[i].hItem;
    pWorkBar->TakeItems(waiting, std::move(made));
}

ATreeElement* ATreeElement::MakeWaitingChild(ATreeElement* pParent, const CatalogueRow& row, HTREEITEM hItem,
                                             int nCount)
{
    SOFT_ASSERT(m_pNodeRow && m_pNodeRow->IsListingFolder() && m_pTreeCtrl && hItem, return nullptr);
    ATreeElement* pChild = NewChild(m_pNodeRow->expansion, row);
    if (pChild == nullptr)
        return nullptr;
    CString label;
    int nImage = 0;
    if (!pChild->PrepareItem(m_pTreeCtrl, pParent, label, nImage, FALSE) ||
        !pChild->FinishItem(hItem, &nCount, TRUE, FALSE))
    {
        pChild->m_hTreeItem = nullptr; // the item stays the tree's
        pChild->DeleteElement();
        return nullptr;
    }
    return pChild;
}

void ATreeElement::OnProperties() {}

ATreeElement* ATreeElement::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    if (m_pNodeRow == nullptr || GetRuntimeClass() == nullptr)
        return nullptr;
    auto* pCopy = dynamic_cast<ATreeElement*>(GetRuntimeClass()->CreateObject());
    // A class may switch between rows of its own (by what its parent hands down): the copy is
    // of the same class, whichever row it starts with.
    SOFT_ASSERT(pCopy && pCopy->GetNodeRow() &&
                    std::strcmp(pCopy->GetNodeRow()->pszClassName, m_pNodeRow->pszClassName) == 0,
                delete pCopy;
                return nullptr);
    for (INT_PTR i = 0; i < m_storedParameters.GetSize(); ++i)
        pCopy->SetStoredStringParameter(m_storedParameters.GetAt(i), static_cast<int>(i));
    pCopy->InitializeClass(nullptr);
    pCopy->SetClone(TRUE);
    pCopy->SetConnection(pConnection);
    if (!m_pNodeRow->IsConnectionRoot() && pNewParent)
    {
        // Folders and objects hand the connection on to the parent (a project node keeps none).
        const CString info1 = GetConnectionInfo1(), info2 = GetConnectionInfo2(),
                      info3 = GetConnectionInfo3();
        const CString empty;
        pNewParent->SetConnection(pConnection, &info1, &info2, &info3, &empty, &empty);
    }
    if (m_pTreeCtrl && m_hTreeItem)
        pCopy->SetName(m_pTreeCtrl->GetItemText(m_hTreeItem));
    pCopy->InsertIntoTree(m_pTreeCtrl, pNewParent);
    return pCopy;
}

void ATreeElement::ProcessMenuItem(UINT nCommandId)
{
    (void)nCommandId;
}

void ATreeElement::Disconnect()
{
    if (IsConnectionRoot())
        ReleaseOwnedConnection();
}

void ATreeElement::DeleteElement()
{
    if (m_pNodeRow)
        delete this;
}

int ATreeElement::OnTruncateObject()
{
    return 0;
}

void ATreeElement::MarkProjectModified()
{
    // A project with a new or dropped node under any node counts as changed.
    ATreeHost* pWorkBar = WorkBar();
    // The main title says so once: a project already modified keeps its title.
    if (pWorkBar && m_pParentElement && !pWorkBar->IsLoadingProject() && pWorkBar->IsProjectSaved())
        pWorkBar->SetProjectSaved(FALSE); // also rewrites the main title
}

// ---- Names and connection ----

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
    const CString* given[] = {pInfo1, pInfo2, pInfo3, pInfo4, pInfo5};
    if (std::none_of(std::begin(given), std::end(given), [](const CString* p) { return p != nullptr; }))
        return;
    // New texts: the nodes that share the old ones keep them.
    auto pTexts = m_pConnectionTexts ? std::make_shared<ConnectionTexts>(*m_pConnectionTexts)
                                     : std::make_shared<ConnectionTexts>();
    for (size_t i = 0; i < std::size(given); ++i)
        if (given[i])
            pTexts->texts[i] = *given[i];
    m_pConnectionTexts = std::move(pTexts);
}

// ---- Insertion ----

BOOL ATreeElement::Refused(const char* pszReason)
{
    CString strTrace;
    strTrace.Format("Return ATreeElement::Create %s", pszReason);
    Trace(strTrace);
    return FALSE;
}

BOOL ATreeElement::IsElementNameResticted(ATreeFilterElementClass* pEntry)
{
    CObList* pRestrictions = pEntry ? pEntry->GetRestrictions() : nullptr;
    if (pRestrictions == nullptr || pRestrictions->IsEmpty())
        return FALSE;
    AUtil util;
    for (POSITION pos = pRestrictions->GetHeadPosition(); pos;)
    {
        auto* pRestriction = static_cast<ATreeFilterElementRestrictionClass*>(pRestrictions->GetNext(pos));
        if (pRestriction == nullptr)
            return FALSE;
        if (util.MatchPattern(m_strName, pRestriction->GetRestriction(), '%', '_') != 0)
            return TRUE;
    }
    return FALSE;
}

const char* ATreeElement::ValidRuleRefusal(ATreeFilterElementClass* pEntry)
{
    if (!m_bValidKnown)
        return nullptr;
    const int nRule = pEntry->GetValidInvalid();
    if (nRule == ATreeFilterElementClass::kValidOnly && !IsValidFlag())
        return "FilterElementValid";
    if (nRule == ATreeFilterElementClass::kInvalidOnly && IsValidFlag())
        return "FilterElementInValid";
    return nullptr;
}

BOOL ATreeElement::WithdrawIfFilteredByState()
{
    if (m_pTreeCtrl == nullptr || m_hTreeItem == nullptr || m_bRootElement || !IsFilterActive() ||
        GetElements()->IsEmpty())
        return FALSE;
    const CString strKind = KindIdText(m_nImage);
    CObList* pEntries = GetElements();
    for (POSITION pos = pEntries->GetHeadPosition(); pos && !strKind.IsEmpty();)
    {
        auto* pEntry = static_cast<ATreeFilterElementClass*>(pEntries->GetNext(pos));
        const char* pszRefusal = pEntry->GetElementID() == strKind ? ValidRuleRefusal(pEntry) : nullptr;
        if (pszRefusal == nullptr)
            continue;
        Refused(pszRefusal);
        m_pTreeCtrl->DeleteItem(m_hTreeItem); // its placeholder with it
        m_hTreeItem = nullptr;
        m_hDummyItem = nullptr;
        m_bDummyDeferred = FALSE;
        return TRUE;
    }
    return FALSE;
}

BOOL ATreeElement::Create(AWorkTree* pTree, CString strLabel, int nIconId, int nImage, ATreeElement* pParent)
{
    if (!PrepareCreate(pTree, strLabel, nIconId, nImage, pParent))
        return FALSE;
    return FinishCreate(pTree->InsertItem(strLabel, nImage, nImage, m_hParentItem, TVI_LAST));
}

BOOL ATreeElement::PrepareCreate(AWorkTree* pTree, CString& strLabel, int nIconId, int nImage,
                                 ATreeElement* pParent, BOOL bFiltered)
{
    Trace("ATreeElement::Create");
    SOFT_ASSERT(pTree && pTree->GetSafeHwnd(), return FALSE);
    m_pTreeCtrl = pTree;
    m_nImage = nImage;
    m_nIconId = nIconId;
    SetValidImage(IsValidFlag());

    if (bFiltered && IsFilterActive() && !GetElements()->IsEmpty())
    {
        // A kind missing from the catalogue is never filtered.
        const CString strKind = KindIdText(m_nImage);
        CObList* pEntries = GetElements();
        for (POSITION pos = pEntries->GetHeadPosition(); pos && !strKind.IsEmpty();)
        {
            auto* pEntry = static_cast<ATreeFilterElementClass*>(pEntries->GetNext(pos));
            if (pEntry->GetElementID() != strKind)
                continue;
            if (pEntry->GetHideNode())
                return Refused("GetHideNode");
            if (m_bRootElement)
                continue;
            if (IsElementNameResticted(pEntry))
                return Refused("IsElementNameResticted");
            if (const char* pszRefusal = ValidRuleRefusal(pEntry))
                return Refused(pszRefusal);
        }
    }

    m_hParentItem = TVI_ROOT;
    m_pParentElement = pParent;
    if (pParent)
    {
        m_hParentItem = pParent->GetTreeItem();
        // As SetConnection with the parent's five texts, each taken over as the parent gives it.
        if (pParent->GetConnection() && m_nElementType != 1 && m_nElementType != 2)
        {
            m_pConnection = pParent->GetConnection();
            // The parent's texts themselves (what the getters give), shared rather than copied.
            m_pConnectionTexts = pParent->m_pConnectionTexts;
        }
        if (pParent->IsClone())
        {
            m_bClone = TRUE;
            m_nMultiSelectMask |= kMultiRemoveFromProject;
        }
    }
    // A parent that was never inserted has no item; inserting at the top would misplace the node.
    SOFT_ASSERT(m_hParentItem, return FALSE);

    if (m_bClone)
    {
        if (CImageList* pImages = pTree->GetImageList(TVSIL_NORMAL))
            if (pImages->GetImageCount() > kCloneOverlayIcon)
                pImages->SetOverlayImage(kCloneOverlayIcon, 1);
        if (m_pConnection)
            strLabel = CloneLabel(strLabel);
    }
    return TRUE;
}

BOOL ATreeElement::FinishCreate(HTREEITEM hItem, BOOL bMarkProject)
{
    m_hTreeItem = hItem;
    if (m_hTreeItem == nullptr)
        return FALSE;
    if (m_bClone)
        m_pTreeCtrl->SetItemState(m_hTreeItem, INDEXTOOVERLAYMASK(1), TVIS_OVERLAYMASK);

    if (bMarkProject)
        MarkProjectModified();
    SetValidImage(IsValidFlag());
    Trace("Return ATreeElement::Create");
    return TRUE;
}

CString ATreeElement::CloneLabel(const CString& strLabel)
{
    const APreferenceSettings* pSettings = Settings();
    CString strResult = strLabel;
    bool bAppended = false;
    if (pSettings && pSettings->m_sClonesSchema == "1" && !m_strSchema.IsEmpty())
    {
        strResult += " (" + m_strSchema + ": ";
        bAppended = true;
    }
    if (pSettings && pSettings->m_sClonesConnection == "1")
    {
        if (!bAppended)
            strResult += " (";
        strResult += *m_pConnection->GetUserText() + "@" + *m_pConnection->GetServerText();
        bAppended = true;
    }
    if (bAppended)
        strResult += ")";
    return strResult;
}

void ATreeElement::SetEntry(HTREEITEM hItem)
{
    m_hTreeItem = hItem;
    ATreeHost* pWorkBar = WorkBar();
    AElementEntry* pEntry = pWorkBar ? pWorkBar->FindElementEntry(this) : nullptr;
    SOFT_ASSERT(pEntry, return );
    pEntry->m_hTreeItem = hItem;
}

void ATreeElement::MarkCloneUnconnected()
{
    SOFT_ASSERT(m_pTreeCtrl && m_hTreeItem, return );
    if (CImageList* pImages = m_pTreeCtrl->GetImageList(TVSIL_NORMAL))
        if (pImages->GetImageCount() > kUnconnectedCloneOverlayIcon)
            pImages->SetOverlayImage(kUnconnectedCloneOverlayIcon, 2);
    m_pTreeCtrl->SetItemState(m_hTreeItem, INDEXTOOVERLAYMASK(2), TVIS_OVERLAYMASK);
}

// ---- Counts in the label ----

void ATreeElement::addCount(int nCount)
{
    if (!CountsShown())
        return;
    if (nCount > 0 && m_pTreeCtrl && m_hTreeItem)
    {
        CString strText;
        strText.Format("%s [%i]", static_cast<LPCTSTR>(m_pTreeCtrl->GetItemText(m_hTreeItem)), nCount);
        m_pTreeCtrl->SetItemText(m_hTreeItem, strText);
    }
    m_bCountable = TRUE;
}

void ATreeElement::refreshCount(ATreeElement* pNode)
{
    if (!m_bCountable || !CountsShown())
        return;
    SOFT_ASSERT(pNode && m_pTreeCtrl && pNode->GetTreeItem(), return );
    const int nCount = pNode->checkChild();
    if (nCount < 0)
        return;
    const CString strText = m_pTreeCtrl->GetItemText(pNode->GetTreeItem());
    // Only the count addCount wrote (" [n]" at the end) is replaced; a "[" of the name itself (a
    // bracketed SQL Server name) stays.
    const int nCountStart = TrailingCountStart(strText);
    const CString strBase = nCountStart >= 0 ? strText.Left(nCountStart) : strText;
    CString strNew = strBase;
    if (nCount > 0)
        strNew.Format("%s [%i]", static_cast<LPCTSTR>(strBase), nCount);
    m_pTreeCtrl->SetItemText(pNode->GetTreeItem(), strNew);
}

// ---- Placeholder child ----

void ATreeElement::InsertDummyElement(const CString* pText)
{
    SOFT_ASSERT(m_pTreeCtrl && m_hTreeItem, return );
    // "<string 359> <text>"; a node's own placeholder is the text alone.
    CString strText;
    if (pText)
    {
        strText = PlaceholderLead();
        strText += *pText;
    }
    const CString& text = pText ? strText : PlaceholderLead();
    m_bDummyDeferred = FALSE;
    if (pText == nullptr &&
        m_pTreeCtrl->InsertDeferredChild(m_hTreeItem, text, kPlaceholderImage, kPlaceholderImage))
    {
        m_hDummyItem = nullptr;
        m_bDummyDeferred = TRUE;
        return;
    }
    m_hDummyItem = m_pTreeCtrl->InsertItem(text, kPlaceholderImage, kPlaceholderImage, m_hTreeItem, TVI_LAST);
}

HTREEITEM ATreeElement::GetDummyItem() const
{
    if (m_hDummyItem || !m_bDummyDeferred || m_pTreeCtrl == nullptr || m_hTreeItem == nullptr)
        return m_hDummyItem;
    return m_pTreeCtrl->MakeDeferredChild(m_hTreeItem);
}

void ATreeElement::DeleteDummyElement()
{
    if (m_bDummyDeferred)
    {
        m_bDummyDeferred = FALSE;
        // Made meanwhile (a walk reached it), it goes as a placeholder item does.
        const HTREEITEM hMade =
            m_pTreeCtrl && m_hTreeItem ? m_pTreeCtrl->TakeDeferredChild(m_hTreeItem) : nullptr;
        if (hMade)
            m_pTreeCtrl->DeleteItem(hMade);
    }
    if (m_hDummyItem == nullptr)
        return;
    if (m_pTreeCtrl)
        m_pTreeCtrl->DeleteItem(m_hDummyItem);
    m_hDummyItem = nullptr;
}

// ---- Expansion ----

BOOL ATreeElement::AskExpandCanceled()
{
    if (!AStatementRunner::TakeEscapeKey())
        return FALSE;
    AUtil util;
    util.SetCursor(IDC_ARROW);
    const BOOL bStop = util.AskQuestionById(1486) == IDYES;
    util.SetCursor(IDC_WAIT);
    return bStop;
}

void ATreeElement::MarkExpandCanceled()
{
    CString strCanceled;
    strCanceled.LoadString(1487);
    InsertDummyElement(&strCanceled);
    m_bChildrenLoaded = TRUE;
}

int ATreeElement::CheckExpandCanceled(ACursor* pCursor1, ACursor* pCursor2, ACursor* pCursor3)
{
    // Looking at the queue lets the toolkit run its pending work (paints of the rows inserted so
    // far among it); once every few milliseconds is enough for a key press to be noticed at once,
    // and keeps a read of thousands of rows from repainting the tree for each of them.
    const auto now = std::chrono::steady_clock::now();
    if (m_lastQueueLook.time_since_epoch().count() != 0 &&
        now - m_lastQueueLook < std::chrono::milliseconds(kExpandLookInterval))
        return 0;
    m_lastQueueLook = now;
    if (!AskExpandCanceled())
        return 0;
    for (ACursor* pCursor : {pCursor1, pCursor2, pCursor3})
        if (pCursor)
            pCursor->close();
    MarkExpandCanceled();
    return 1;
}

void ATreeElement::RefreshNode()
{
    if (m_pNodeRow && m_pNodeRow->hooks.pfnRefresh)
        m_pNodeRow->hooks.pfnRefresh(*this);
    else
        RefreshAsFamily();
}

void ATreeElement::RefreshAsFamily()
{
    const ATreeFamily::Refresh& refresh = m_pFamily->refresh;
    // The catalogue is read again in a transaction of its own.
    if (refresh.bCommitFirst)
        EndTransaction(GetConnection(), TRUE);
    ReadChildrenAgain();
    if (refresh.bRecount && m_hTreeItem)
        refreshCount(this);
    const BOOL bFolder = m_pNodeRow && m_pNodeRow->bFolder;
    BOOL bAgain = FALSE;
    switch (refresh.eExpandAgain)
    {
    case ATreeFamily::kAlways:
        bAgain = TRUE;
        break;
    case ATreeFamily::kNotRoot:
        bAgain = !IsConnectionRoot();
        break;
    case ATreeFamily::kFolders:
        bAgain = bFolder;
        break;
    case ATreeFamily::kFoldersNotRoot:
        bAgain = bFolder && !IsConnectionRoot();
        break;
    default:
        break;
    }
    if (bAgain)
        OnExpanding();
}

void ATreeElement::ReadChildrenAgain()
{
    Trace("ATreeElement::RefreshNode");
    ATreeHost* pWorkBar = WorkBar();
    SOFT_ASSERT(pWorkBar && m_pTreeCtrl && m_hTreeItem, return );
    const BOOL bHadChildren = m_bChildrenLoaded;
    pWorkBar->RemoveElement(this, FALSE, FALSE);
    // The removal took every child item, a placeholder left by a cancelled read included.
    if (bHadChildren)
    {
        m_hDummyItem = nullptr;
        m_bDummyDeferred = FALSE;
    }
    m_bChildrenLoaded = FALSE;
    OnExpanding();
    m_pTreeCtrl->SelectItem(m_hTreeItem);
    pWorkBar->SetActiveElement(m_hTreeItem);
    Trace("Return ATreeElement::RefreshNode");
}

// ---- Sorting ----

ATreeFilterElementClass* ATreeElement::FindSortEntry()
{
    const CObList* pEntries = PeekElements();
    if (pEntries->IsEmpty())
        return nullptr;
    const CString strKind = KindIdText(m_nImage);
    if (strKind.IsEmpty())
        return nullptr;
    for (POSITION pos = pEntries->GetHeadPosition(); pos;)
    {
        auto* pEntry = static_cast<ATreeFilterElementClass*>(pEntries->GetNext(pos));
        if (pEntry->GetElementID() == strKind && pEntry->GetSortedByName())
            return pEntry;
    }
    return nullptr;
}

BOOL ATreeElement::SortChildren(ATreeElement* pParent, BOOL bOwnChildren)
{
    ATreeFilterElementClass* pEntry = FindSortEntry();
    if (pEntry == nullptr)
        return FALSE;
    SOFT_ASSERT(pParent, return FALSE);
    ATreeElement* pNode = bOwnChildren ? this : m_pParentElement;
    ATreeHost* pWorkBar = WorkBar();
    if (pNode == nullptr || pWorkBar == nullptr || pNode->GetTreeCtrl() == nullptr || !pNode->GetTreeItem())
        return FALSE;
    AWorkTree* pTree = pNode->GetTreeCtrl();
    const HTREEITEM hParentItem = pNode->GetTreeItem();
    pWorkBar->SetActiveElement(hParentItem);

    std::vector<HTREEITEM> items;
    for (HTREEITEM hItem = pTree->GetChildItem(hParentItem); hItem; hItem = pTree->GetNextSiblingItem(hItem))
        items.push_back(hItem);
    if (items.size() < 2)
        return FALSE;

    // The node of each item, through one pass over the records (the first record of an item wins,
    // as ATreeHost::GetElement finds it).
    std::unordered_map<HTREEITEM, ATreeElement*> nodeOf;
    nodeOf.reserve(items.size());
    for (HTREEITEM hItem : items)
        nodeOf.emplace(hItem, nullptr);
    for (AElementEntry* pRecord = pWorkBar->GetElementList(); pRecord; pRecord = pRecord->m_pNext)
    {
        auto it = nodeOf.find(pRecord->m_hTreeItem);
        if (it != nodeOf.end() && it->second == nullptr)
            it->second = pRecord->m_pElement;
    }
    std::vector<ATreeElement*> nodes;
    nodes.reserve(items.size());
    for (HTREEITEM hItem : items)
    {
        ATreeElement* pChild = nodeOf[hItem];
        if (pChild == nullptr)
            pChild = pWorkBar->GetElement(hItem); // listed before the sort was asked for, waiting
        if (pChild == nullptr)
            return FALSE; // an item without a node (a placeholder) leaves the order alone
        nodes.push_back(pChild);
    }

    // Byte order of the names, ascending or descending; equal names keep their order.
    const bool bAscending = pEntry->GetSortAscending() != 0;
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b)
                     {
                         const int nCompare = std::strcmp(nodes[a]->GetName(), nodes[b]->GetName());
                         return bAscending ? nCompare < 0 : nCompare > 0;
                     });

    // The control moves the items themselves, with everything they carry; their data is lent
    // to the ranks for the sort and given back afterwards.
    std::vector<DWORD_PTR> data(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        data[i] = pTree->GetItemData(items[i]);
    for (size_t rank = 0; rank < order.size(); ++rank)
        pTree->SetItemData(items[order[rank]], static_cast<DWORD_PTR>(rank));
    TVSORTCB sort = {};
    sort.hParent = hParentItem;
    sort.lpfnCompare = CompareRank;
    const BOOL bSorted = pTree->SortChildrenCB(&sort);
    for (size_t i = 0; i < items.size(); ++i)
        pTree->SetItemData(items[i], data[i]);
    return bSorted;
}

// ---- Appearance ----

void ATreeElement::SetValidImage(BOOL bValid)
{
    m_bValid = bValid;
    if (m_pNodeRow && m_pNodeRow->pfnStateImage && m_pTreeCtrl && m_hTreeItem)
    {
        const int nImage = m_pNodeRow->pfnStateImage(*this);
        m_pTreeCtrl->SetItemImage(m_hTreeItem, nImage, nImage);
    }
}

void ATreeElement::SetUnsaved(BOOL bUnsaved)
{
    SOFT_ASSERT(m_pTreeCtrl && m_hTreeItem, return );
    LOGFONT lf = {};
    CFont* pFont = m_pTreeCtrl->GetFont();
    if (pFont)
        pFont->GetLogFont(&lf);
    else
        ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfItalic = bUnsaved ? TRUE : FALSE;
    lf.lfUnderline = FALSE;
    m_pTreeCtrl->SetItemFont(m_hTreeItem, lf);
}

void ATreeElement::SetValid(BOOL bValid)
{
    SOFT_ASSERT(m_pTreeCtrl && m_hTreeItem, return );
    m_pTreeCtrl->SetItemColor(m_hTreeItem, bValid ? RGB(0, 0, 0) : RGB(255, 0, 0));
}
