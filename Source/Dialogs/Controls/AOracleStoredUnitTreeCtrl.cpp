// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AOracleStoredUnitTreeCtrl, the PL/SQL outline tree.
#include "AOracleStoredUnitTreeCtrl.h"

#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"

#include "core/Threads.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr UINT kApplyOutlineMessage = WM_APP + 0x2F2; // the outline left by another thread
constexpr UINT kJumpCommand = 32860;
constexpr UINT kHideCommand = 8756;
// Shared by all trees of the program; the atomic exchange in ApplyOutlineHere lets one refresh see
// true.
std::atomic<bool> g_bRepaintParentOnce{true};

// Gives the string resource for a folder's caption. BuildTree passes the four grouped kinds only,
// so the default case stands for kType.
UINT folderString(int nKind)
{
    switch (nKind)
    {
    case AOracleStoredUnitTreeCtrl::kVariable:
        return 1208; // "Variables"
    case AOracleStoredUnitTreeCtrl::kException:
        return 1206; // "Exceptions"
    case AOracleStoredUnitTreeCtrl::kLabel:
        return 1214; // "Labels"
    default:
        return 1212; // "Types"
    }
}
} // namespace

// The tree control sends TVN_ITEMEXPANDING to its parent window; the reflect entry brings it back
// to this class.
IMPLEMENT_DYNCREATE(AOracleStoredUnitTreeCtrl, ATreeCtrl)

BEGIN_MESSAGE_MAP(AOracleStoredUnitTreeCtrl, ATreeCtrl)
ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
ON_MESSAGE(kApplyOutlineMessage, OnApplyOutline)
ON_COMMAND(kJumpCommand, OnJumpToElement)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

AOracleStoredUnitTreeCtrl::AOracleStoredUnitTreeCtrl() = default;

// Frees the records but leaves the tree items alone, since the window may already be gone.
AOracleStoredUnitTreeCtrl::~AOracleStoredUnitTreeCtrl()
{
    RemoveAllItems(FALSE);
}

// The list owns the new record, so the returned pointer is good until RemoveAllItems. A null name
// is stored as an empty one, which BuildTree reads as the end of a level.
AOracleStoredUnitClass* AOracleStoredUnitTreeCtrl::AddItem(int nLine, int nColumn, const char* pszName,
                                                           int nKind)
{
    auto* pRecord = new AOracleStoredUnitClass;
    pRecord->SetLine(nLine);
    pRecord->SetColumn(nColumn);
    pRecord->SetName(pszName != nullptr ? pszName : "");
    pRecord->SetKind(nKind);
    m_records.AddTail(pRecord);
    return pRecord;
}

// The kind doubles as the image index, both normal and selected. The handle stored in the record
// is what FindElement later searches for.
HTREEITEM AOracleStoredUnitTreeCtrl::InsertElement(AOracleStoredUnitClass* pRecord, HTREEITEM hParent)
{
    pRecord->SetTreeItem(InsertItem(pRecord->GetName(), pRecord->GetKind(), pRecord->GetKind(),
                                    hParent != nullptr ? hParent : TVI_ROOT, TVI_LAST));
    return pRecord->GetTreeItem();
}

// Turns the flat list into a tree by recursion: a function, procedure or anonymous block opens a
// level, and a record with an empty name closes it. For the names f, v, "", g, with v a variable,
// f goes to the root, the inner call puts v in a "Variables" folder under f and returns at the
// empty name, and g follows at the root.
POSITION AOracleStoredUnitTreeCtrl::BuildTree(HTREEITEM hParent, POSITION pos)
{
    struct DepthGuard
    {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(m_nDepth);
    // The outermost call has depth 1. A call at depth 31 returns null, which ends the walk on the
    // outer levels too, so the records after that point get no tree item.
    if (m_nDepth > kMaxDepth)
        return nullptr;
    // Remembered now because pos changes in the loop. The outermost call starts without a position
    // and so steps over empty names instead of stopping at them.
    const BOOL bGivenPosition = pos != nullptr;
    if (hParent == nullptr && pos == nullptr)
        pos = m_records.GetHeadPosition();
    // The folders of this level, by kind (variable, exception, label, type).
    AOracleStoredUnitClass* folders[9] = {};
    while (pos != nullptr)
    {
        auto* pRecord = static_cast<AOracleStoredUnitClass*>(m_records.GetNext(pos));
        if (pRecord->GetName().IsEmpty())
        {
            if (bGivenPosition)
                return pos;
            continue;
        }
        switch (pRecord->GetKind())
        {
        case kFunction:
        case kProcedure:
        case kAnonymousBlock:
        {
            HTREEITEM hItem = InsertElement(pRecord, hParent);
            // The inner call consumes the nested records; the walk goes on after them, or ends
            // here if it returned null.
            pos = BuildTree(hItem, pos);
            if (m_nDepth >= kMaxDepth && pos == nullptr)
                return nullptr;
            break;
        }
        case kVariable:
        case kException:
        case kLabel:
        case kType:
        {
            AOracleStoredUnitClass*& pFolder = folders[pRecord->GetKind()];
            if (pFolder == nullptr)
            {
                CString name;
                name.LoadString(folderString(pRecord->GetKind()));
                // The folder record goes to the end of the list, where the walk skips it.
                pFolder = AddItem(m_nFolderLine, 0, name, kFolder);
                // Folders are numbered -1000, -2000 and so on in order of creation. The negative
                // line marks them as having no place in the source, and the distinct numbers tell
                // equally named folders apart when the collapsed state is restored.
                m_nFolderLine -= 1000;
                InsertElement(pFolder, hParent);
            }
            InsertElement(pRecord, pFolder->GetTreeItem());
            break;
        }
        default:
            break;
        }
    }
    return nullptr;
}

void AOracleStoredUnitTreeCtrl::RemoveAllItems(BOOL bDeleteItems)
{
    m_nFolderLine = -1000;
    // GetNext moves pos on before the record is deleted; the pointers left in the list are dropped
    // right after the loop.
    for (POSITION pos = m_records.GetHeadPosition(); pos != nullptr;)
        delete static_cast<AOracleStoredUnitClass*>(m_records.GetNext(pos));
    m_records.RemoveAll();
    if (bDeleteItems && GetSafeHwnd() != nullptr)
        DeleteAllItems();
}

AOracleStoredUnitClass* AOracleStoredUnitTreeCtrl::FindElement(HTREEITEM hItem) const
{
    // Records may still lack a tree item, so a null handle must not reach the comparison.
    if (hItem == nullptr)
        return nullptr;
    for (POSITION pos = m_records.GetHeadPosition(); pos != nullptr;)
    {
        auto* pRecord = static_cast<AOracleStoredUnitClass*>(m_records.GetNext(pos));
        if (pRecord->GetTreeItem() == hItem)
            return pRecord;
    }
    return nullptr;
}

// Looks at no more than 1023 matches, and on equal distance keeps the earlier record. With matches
// at 5001 and 9001 and a wanted position of 6000, the distances are 999 and 3001, so the first
// wins. Without a match the result is null, and bSelect then clears the selection.
HTREEITEM AOracleStoredUnitTreeCtrl::FindNearestItem(const CString& strName, int nKind, int nPosition,
                                                     BOOL bSelect)
{
    HTREEITEM hBest = nullptr;
    int nBestDistance = 99999999;
    int nFound = 0;
    for (POSITION pos = m_records.GetHeadPosition(); pos != nullptr && nFound < 1023;)
    {
        auto* pRecord = static_cast<AOracleStoredUnitClass*>(m_records.GetNext(pos));
        if (pRecord->GetTreeItem() == nullptr || pRecord->GetKind() != nKind || pRecord->GetName() != strName)
            continue;
        ++nFound;
        const int nDistance = std::abs(pRecord->GetPosition() - nPosition);
        if (nDistance < nBestDistance)
        {
            nBestDistance = nDistance;
            hBest = pRecord->GetTreeItem();
        }
    }
    if (bSelect)
        SelectItem(hBest);
    return hBest;
}

// Notes name, kind and position in three parallel arrays, because tree handles and records do not
// survive a rebuild. The state comes from the records' expanded flags, not from the control, so
// those flags must be kept up to date.
void AOracleStoredUnitTreeCtrl::SaveCollapsedState()
{
    m_collapsedNames.RemoveAll();
    m_collapsedKinds.RemoveAll();
    m_collapsedPositions.RemoveAll();
    for (POSITION pos = m_records.GetHeadPosition(); pos != nullptr;)
    {
        auto* pRecord = static_cast<AOracleStoredUnitClass*>(m_records.GetNext(pos));
        const int k = pRecord->GetKind();
        if (pRecord->IsExpanded() ||
            (k != kFolder && k != kFunction && k != kProcedure && k != kAnonymousBlock))
            continue;
        CString kind;
        CString position;
        kind.Format("%i", k);
        position.Format("%i", pRecord->GetPosition());
        m_collapsedNames.Add(pRecord->GetName());
        m_collapsedKinds.Add(kind);
        m_collapsedPositions.Add(position);
    }
}

// Expects a fully expanded tree, as only collapsed branches were saved. A branch that no longer
// exists is skipped; one that moved is found by its nearest position.
void AOracleStoredUnitTreeCtrl::RestoreCollapsedState()
{
    for (INT_PTR i = 0; i < m_collapsedNames.GetSize(); ++i)
    {
        HTREEITEM hItem = FindNearestItem(m_collapsedNames[i], std::atoi(m_collapsedKinds[i]),
                                          std::atoi(m_collapsedPositions[i]), FALSE);
        if (hItem == nullptr)
            continue;
        Expand(hItem, TVE_COLLAPSE);
        if (AOracleStoredUnitClass* pRecord = FindElement(hItem))
            pRecord->SetExpanded(FALSE);
        // Ancestors already marked as collapsed are closed again, so handling an inner branch does
        // not leave them open.
        for (HTREEITEM hParent = GetParentItem(hItem); hParent != nullptr; hParent = GetParentItem(hParent))
        {
            AOracleStoredUnitClass* pParent = FindElement(hParent);
            if (pParent != nullptr && !pParent->IsExpanded())
                Expand(hParent, TVE_COLLAPSE);
        }
    }
}

// If three outlines arrive from a worker before the window's thread gets to its message, one
// message is posted and the third outline is shown.
void AOracleStoredUnitTreeCtrl::ApplyOutline(std::vector<Element> elements)
{
    HWND hWnd = GetSafeHwnd();
    if (hWnd == nullptr)
        return; // no window (any more) to show an outline in
    if (::GetWindowThreadProcessId(hWnd, nullptr) != ::GetCurrentThreadId())
    {
        // Only the newest outline matters; one message is enough for any number of hand-overs.
        BOOL bPost = FALSE;
        {
            std::lock_guard<std::mutex> lock(m_pendingLock);
            m_pendingOutline = std::move(elements);
            // The flag is tested and set under the same lock that guards the outline, so a pending
            // message always picks up the newest one.
            bPost = !m_bOutlinePending;
            m_bOutlinePending = TRUE;
        }
        if (bPost)
            ::PostMessage(hWnd, kApplyOutlineMessage, 0, 0);
        return;
    }
    ApplyOutlineHere(elements);
}

LRESULT AOracleStoredUnitTreeCtrl::OnApplyOutline(WPARAM, LPARAM)
{
    std::vector<Element> elements;
    {
        // The outline is taken out under the lock and applied after its release, so a worker is
        // not held up by the rebuild. Clearing the flag here makes the next hand-over post a new
        // message.
        std::lock_guard<std::mutex> lock(m_pendingLock);
        if (!m_bOutlinePending)
            return 0;
        elements = std::move(m_pendingOutline);
        m_pendingOutline.clear();
        m_bOutlinePending = FALSE;
    }
    ApplyOutlineHere(elements);
    return 0;
}

// The order matters: selection and collapsed branches are read from the old records before these
// are deleted, and everything is expanded before the saved branches are closed, so new elements
// appear open.
void AOracleStoredUnitTreeCtrl::ApplyOutlineHere(const std::vector<Element>& elements)
{
    SetRedraw(FALSE);
    CString selectedName;
    // With nothing selected the kind stays -1, which matches no Kind value, so the final search
    // selects nothing.
    int nSelectedKind = -1;
    int nSelectedPosition = 0;
    if (AOracleStoredUnitClass* pSelected = FindElement(GetSelectedItem()))
    {
        selectedName = pSelected->GetName();
        nSelectedKind = pSelected->GetKind();
        nSelectedPosition = pSelected->GetPosition();
    }
    SaveCollapsedState();
    RemoveAllItems(TRUE);
    // Only line, column, name and kind are taken over; tree handles and expanded flags are set
    // afresh by the steps below.
    for (const Element& e : elements)
        AddItem(e.GetLine(), e.GetColumn(), e.GetName(), e.GetKind());
    BuildTree(nullptr, nullptr);
    ExpandAll();
    RestoreCollapsedState();
    FindNearestItem(selectedName, nSelectedKind, nSelectedPosition, TRUE);
    SetRedraw(TRUE);
    Invalidate(FALSE);
    // The outline bar does not repaint its folder by itself the first time it is filled.
    if (g_bRepaintParentOnce.exchange(false))
        if (CWnd* pParent = GetParent())
            pParent->Invalidate();
}

void AOracleStoredUnitTreeCtrl::ExpandAll()
{
    // The flags are set here because OnItemExpanding ignores notifications while m_bWalking is
    // set.
    for (POSITION pos = m_records.GetHeadPosition(); pos != nullptr;)
        static_cast<AOracleStoredUnitClass*>(m_records.GetNext(pos))->SetExpanded(TRUE);
    m_bWalking = TRUE;
    ATreeCtrl::ExpandAll();
    m_bWalking = FALSE;
}

void AOracleStoredUnitTreeCtrl::CollapseAll()
{
    for (POSITION pos = m_records.GetHeadPosition(); pos != nullptr;)
        static_cast<AOracleStoredUnitClass*>(m_records.GetNext(pos))->SetExpanded(FALSE);
    // Selecting each item as it collapses would open its parent again.
    m_bWalking = TRUE;
    ATreeCtrl::CollapseAll();
    m_bWalking = FALSE;
}

// Adds its entries first, then lets the base class show the menu.
void AOracleStoredUnitTreeCtrl::TrackContextMenu()
{
    if (CMenu* pMenu = GetContextMenu())
    {
        pMenu->AppendMenu(MF_SEPARATOR);
        AOracleStoredUnitClass* pSelected = FindElement(GetSelectedItem());
        // Folders have negative lines, so they get no jump entry.
        if (pSelected != nullptr && pSelected->GetLine() >= 0)
        {
            CString jump;
            jump.LoadString(1223);
            pMenu->AppendMenu(MF_STRING, kJumpCommand, jump);
            pMenu->AppendMenu(MF_SEPARATOR);
        }
        CString hide;
        hide.LoadString(1220);
        pMenu->AppendMenu(MF_STRING | MF_CHECKED, kHideCommand, hide);
    }
    ATreeCtrl::TrackContextMenu();
}

// Records what the user opened or closed, for the next SaveCollapsedState, and selects that item.
void AOracleStoredUnitTreeCtrl::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    AOracleStoredUnitClass* pRecord = FindElement(pTree->itemNew.hItem);
    if (pRecord != nullptr && !m_bWalking)
    {
        pRecord->SetExpanded(pTree->action == TVE_EXPAND);
        SelectItem(pTree->itemNew.hItem);
    }
    *pResult = 0;
}

// In "a := a + b" with name "a" and column 4, the match at 5 counts 2 and the one at 0 counts 3,
// so 5 is returned. From column 2 the counts are 4 and 1, and 0 is returned. A name starting
// exactly at nColumn is found by both searches and gives nColumn.
int AOracleStoredUnitTreeCtrl::ChooseCaretColumn(const CString& strLine, const CString& strName, int nColumn)
{
    if (strName.IsEmpty())
        return -1;
    const int nForward = strLine.Find(strName, nColumn < 0 ? 0 : nColumn);
    const int nForwardDistance = nForward >= 0 ? nForward - nColumn + 1 : 999;
    int nBackward = -1;
    for (int nStart = nColumn; nStart >= 0 && nBackward < 0; --nStart)
    {
        // The length test keeps the comparison inside the line, also when nColumn lies beyond its
        // end.
        if (nStart + strName.GetLength() <= strLine.GetLength() &&
            std::strncmp(strLine.GetString() + nStart, strName.GetString(),
                         static_cast<size_t>(strName.GetLength())) == 0)
            nBackward = nStart;
    }
    if (nBackward >= 0 && nColumn - nBackward - 1 < nForwardDistance)
        return nBackward;
    return nForward;
}

void AOracleStoredUnitTreeCtrl::GoToElement(HTREEITEM hItem)
{
    CView* pView = AUtilBase().GetActiveView();
    if (pView == nullptr)
        return;
    AOracleStoredUnitClass* pRecord = FindElement(hItem);
    if (pRecord == nullptr || pRecord->GetLine() < 0 || pRecord->GetColumn() < -1)
        return;
    auto* pEditor = dynamic_cast<CCrystalTextView*>(pView);
    CCrystalTextBuffer* pBuffer = pEditor != nullptr ? pEditor->LocateTextBuffer() : nullptr;
    // An empty buffer is left out because the clamp below needs an upper bound of at least 0.
    if (pBuffer != nullptr && pBuffer->GetLineCount() > 0)
    {
        // The line is limited to the text; the editor takes a column outside its line as the
        // line's start. The element's line becomes the editor's top line.
        int nLine = std::clamp(pRecord->GetLine() - 1, 0, pBuffer->GetLineCount() - 1);
        const CString line(pBuffer->GetLineText(nLine), pBuffer->GetLineLength(nLine));
        int nColumn = ChooseCaretColumn(line, pRecord->GetName(), pRecord->GetColumn() - 1);
        pEditor->GoToPosition(nLine, nColumn);
        pEditor->ScrollToLine(nLine, TRUE);
    }
    pView->SetFocus();
}

void AOracleStoredUnitTreeCtrl::OnJumpToElement()
{
    GoToElement(GetSelectedItem());
}

// The base class handles the click first, so the focus ends up in the editor. The target is the
// item under the mouse, not the selected one.
void AOracleStoredUnitTreeCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    ATreeCtrl::OnLButtonDblClk(nFlags, point);
    if (HTREEITEM hItem = ItemFromPoint(this, point))
        GoToElement(hItem);
}
