// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the work tree's moves. Items dropped inside the tree (and moved by the
// Project page's buttons) are re-created at their new place with their nodes moving along; a
// database object dropped on a project or folder leaves a clone of itself there instead. Files
// and folders dropped from the desktop become project files and folders.
// UI thread only.
#include "Tree/AWorkTree.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeFolder.h"
#include "Tree/ATreeProject.h"
#include "Tree/ATreeProjectItems.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATreeHost.h"

#include "ui/CImageList.h"
#include "ui/CommCtrl.h"
#include "ui/MessageBox.h"
#include "ui/WindowFunctions.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace
{
// String resource ids that Ask loads; the last one is the title shared by both questions.
constexpr UINT kQuestionAddToProject = 883;
constexpr UINT kQuestionInterrupt = 884;
constexpr UINT kQuestionTitle = 5004;
// Overlay slot in the image list. Slots count from 1, and RecreateItem uses the same number to
// register the picture and to switch it on for an item.
constexpr int kCloneOverlay = 1;

// Places that can hold moved items. A folder passes this test and the next one, since it both
// takes items and is moved itself.
bool IsProjectOrFolder(ATreeElement* pNode)
{
    const int nType = pNode->GetElementType();
    return nType == ATreeProject::kElementType || nType == ATreeFolder::kElementType;
}
bool IsFolderOrFile(ATreeElement* pNode)
{
    const int nType = pNode->GetElementType();
    return nType == ATreeFolder::kElementType || nType == ATreeFile::kElementType;
}

// Shows a Yes/No question and returns the button id, so callers compare with IDYES. Without a main
// window the box simply has no owner.
int Ask(UINT nTextId)
{
    CString strText, strTitle;
    strText.LoadString(nTextId);
    strTitle.LoadString(kQuestionTitle);
    CWnd* pMain = AfxGetMainWnd();
    return ::MessageBox(pMain ? pMain->GetSafeHwnd() : nullptr, strText, strTitle,
                        MB_YESNO | MB_ICONQUESTION);
}

// A path that opens for reading as a file.
bool IsReadableFile(const CString& strPath)
{
    std::error_code error;
    // The folder test comes first because some C libraries let fopen open a directory for reading.
    // The error_code overload keeps a bad path from throwing.
    if (std::filesystem::is_directory(std::filesystem::path(strPath.GetString()), error))
        return false;
    FILE* pFile = std::fopen(strPath, "rb");
    if (pFile == nullptr)
        return false;
    std::fclose(pFile);
    return true;
}
} // namespace

// ---- Moves ----

void AWorkTree::MoveSelectedItems(HTREEITEM hDragged, HTREEITEM hTarget)
{
    // With several items selected hDragged is not used: the selection decides what moves.
    if (!HasMultipleSelection())
    {
        DropItem(hDragged, hTarget);
        return;
    }
    // The handles are gathered before the first move, because DropItem deletes items and selects
    // the new one, which would upset a walk over the live selection. Items beyond kMaxMovedItems
    // stay where they are.
    std::vector<HTREEITEM> items;
    for (HTREEITEM hItem = GetFirstSelectedItem(); hItem && static_cast<int>(items.size()) < kMaxMovedItems;
         hItem = GetNextSelectedItem(hItem))
        items.push_back(hItem);
    for (HTREEITEM hItem : items)
        DropItem(hItem, hTarget);
}

// Decides by the target's type. A project or folder takes the item as a child; a file or clone
// gets it as the next sibling; other targets refuse it. An item without a node, or a target
// without one, only clears the drop highlight.
void AWorkTree::DropItem(HTREEITEM hItem, HTREEITEM hTarget)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    ATreeElement* pNode = pWorkBar && hItem ? pWorkBar->GetElement(hItem) : nullptr;
    ATreeElement* pTarget = pWorkBar && hTarget ? pWorkBar->GetElement(hTarget) : nullptr;
    if (pNode == nullptr || pTarget == nullptr)
    {
        SelectDropTarget(nullptr);
        return;
    }
    // Dropping an item on its own parent moves it to the front. With children A, B, C, dropping C
    // on the parent gives C, A, B; an item from elsewhere is appended instead.
    const bool bTargetIsParent = GetParentItem(hItem) == hTarget;
    SelectDropTarget(nullptr);
    if (hItem == hTarget)
        return;

    // Moving an item into its own subtree would delete the new place with the old item.
    for (HTREEITEM hUp = hTarget; hUp; hUp = GetParentItem(hUp))
        if (hUp == hItem)
            return;

    // Clones, folders and files take their node along, so their old item has to go. Other database
    // objects keep their place.
    const bool bMovesWithNode = pNode->IsClone() || IsFolderOrFile(pNode);
    HTREEITEM hNew = nullptr;
    if (IsProjectOrFolder(pTarget))
    {
        Expand(hTarget, TVE_EXPAND);
        HTREEITEM hAfter = bTargetIsParent ? TVI_FIRST : TVI_LAST;
        // Folders need their own way because MoveItem re-creates a single item without its
        // children.
        if (pNode->GetElementType() == ATreeFolder::kElementType)
            hNew = MoveFolderItem(hItem, hTarget, hAfter);
        else
            hNew = MoveItem(hItem, hTarget, hAfter, TRUE);
    }
    else if (pTarget->GetElementType() == ATreeFile::kElementType || pTarget->IsClone())
    {
        // A database object that is not a clone leaves a clone only on a project or folder, so
        // beside a file or clone nothing happens.
        if (!bMovesWithNode)
            return;
        Expand(hTarget, TVE_EXPAND);
        if (pNode->GetElementType() == ATreeFolder::kElementType)
            hNew = CopyItemAfter(hItem, hTarget);
        else
            hNew = InsertItemAfter(hItem, hTarget);
    }
    else
        return;

    // MoveItem called with TRUE has already deleted the old item, whereas the folder moves and
    // InsertItemAfter leave it standing. Looking the handle up first avoids deleting it twice. For
    // a folder this also removes the old children, so it must come after they are re-created.
    if (bMovesWithNode && ItemExists(hItem))
        DeleteItem(hItem);
    if (hNew)
        SelectItem(hNew);
}

// Returns the new item's handle, or null on failure. A clone, folder, file or root node keeps its
// node object, which is pointed at a re-created item. For any other database object the node is
// cloned, and hInsertAfter and bDeleteOld have no effect.
HTREEITEM AWorkTree::MoveItem(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hInsertAfter, BOOL bDeleteOld)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    ATreeElement* pNode = pWorkBar ? pWorkBar->GetElement(hItem) : nullptr;
    if (pNode == nullptr)
        return nullptr;
    ATreeElement* pParentNode = pWorkBar->GetElement(hNewParent);
    const bool bRoot = AUtil::IsRootNodeType(pNode->GetElementType()) != FALSE;
    const bool bClone = pNode->IsClone() != FALSE;

    if (!bClone && !IsFolderOrFile(pNode) && !bRoot)
    {
        // A database object stays where it is and leaves a clone at the new place.
        ATreeElement* pCopy = pNode->Clone(pParentNode, pNode->GetConnection());
        if (pCopy == nullptr)
            return nullptr;
        pWorkBar->AddElement(pCopy, pCopy->GetTreeItem());
        return pCopy->GetTreeItem();
    }

    // The placeholder child is taken out while the node still belongs to the old item, and put
    // back once the node has its new item and parent.
    const bool bHadDummy = pNode->HasDummyElement() && !IsFolderOrFile(pNode);
    if (bHadDummy)
        pNode->DeleteDummyElement();
    const HTREEITEM hNew = RecreateItem(hItem, hNewParent, hInsertAfter, bClone);
    if (hNew == nullptr)
        return nullptr;
    // The node is used again below, so RemoveElement with these arguments must leave it alive.
    if (bRoot)
        pWorkBar->RemoveElement(pNode, FALSE, FALSE);
    // The node must point at the new item before the old one is deleted.
    pNode->SetEntry(hNew);
    if (bDeleteOld)
        DeleteItem(hItem);
    if (bClone || bRoot)
    {
        // The children were not carried over, so the node may no longer count as loaded; otherwise
        // the new item would pass for complete while empty.
        pNode->SetChildrenLoaded(FALSE);
        if (ATreeElement* pNewNode = pWorkBar->GetElement(hNew))
            pNewNode->SetChildrenLoaded(FALSE);
    }
    pNode->SetParentElement(pParentNode);
    if (bHadDummy)
        pNode->InsertDummyElement(nullptr);
    return hNew;
}

// Rebuilds a whole subtree under hNewParent, parent first, since each child needs the new parent's
// handle. Appending the children with TVI_LAST keeps their order. The old items stay until
// DropItem deletes the top one.
HTREEITEM AWorkTree::MoveFolderItem(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hInsertAfter)
{
    const HTREEITEM hNew = MoveItem(hItem, hNewParent, hInsertAfter, FALSE);
    if (hNew == nullptr)
        return nullptr;
    for (HTREEITEM hChild = GetChildItem(hItem); hChild;)
    {
        const HTREEITEM hNext = GetNextSiblingItem(hChild);
        MoveFolderItem(hChild, hNew, TVI_LAST);
        hChild = hNext;
    }
    return hNew;
}

// Places the item as the next sibling of hTarget, at root level if the target has no parent. The
// old item is not deleted here; that is left to the caller.
HTREEITEM AWorkTree::InsertItemAfter(HTREEITEM hItem, HTREEITEM hTarget)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (pWorkBar == nullptr || hItem == nullptr || hTarget == nullptr)
        return nullptr;
    HTREEITEM hParent = GetParentItem(hTarget);
    ATreeElement* pNode = pWorkBar->GetElement(hItem);
    ATreeElement* pParentNode = hParent ? pWorkBar->GetElement(hParent) : nullptr;
    // An item without a node is still re-created, with its text, images and item data.
    if (pNode == nullptr)
        return RecreateItem(hItem, hParent ? hParent : TVI_ROOT, hTarget, FALSE);

    const bool bRoot = AUtil::IsRootNodeType(pNode->GetElementType()) != FALSE;
    const bool bClone = pNode->IsClone() != FALSE;
    if (!bClone && !IsFolderOrFile(pNode) && !bRoot)
    {
        ATreeElement* pCopy = pNode->Clone(pParentNode, pNode->GetConnection());
        if (pCopy == nullptr)
            return nullptr;
        pWorkBar->AddElement(pCopy, pCopy->GetTreeItem());
        return pCopy->GetTreeItem();
    }
    const HTREEITEM hNew = RecreateItem(hItem, hParent ? hParent : TVI_ROOT, hTarget, bClone);
    if (hNew == nullptr)
        return nullptr;
    if (bRoot)
        pWorkBar->RemoveElement(pNode, FALSE, FALSE);
    pNode->SetEntry(hNew);
    pNode->SetParentElement(pParentNode);
    if (bClone || bRoot)
    {
        pNode->InsertDummyElement(nullptr);
        pNode->SetChildrenLoaded(FALSE);
        ATreeElement* pNewNode = pWorkBar->GetElement(hNew);
        // The lookup by the new handle may give a different node or this same one; the comparison
        // keeps the placeholder from being inserted twice into one node.
        if (bClone && pNewNode && pNewNode != pNode)
        {
            pNewNode->InsertDummyElement(nullptr);
            pNewNode->SetChildrenLoaded(FALSE);
        }
    }
    return hNew;
}

// Like MoveFolderItem, but the top item goes after hTarget; the children below it are moved the
// same way.
HTREEITEM AWorkTree::CopyItemAfter(HTREEITEM hItem, HTREEITEM hTarget)
{
    const HTREEITEM hNew = InsertItemAfter(hItem, hTarget);
    if (hNew == nullptr)
        return nullptr;
    for (HTREEITEM hChild = GetChildItem(hItem); hChild;)
    {
        const HTREEITEM hNext = GetNextSiblingItem(hChild);
        MoveFolderItem(hChild, hNew, TVI_LAST);
        hChild = hNext;
    }
    return hNew;
}

void AWorkTree::OnItemCopied(HTREEITEM hOld, HTREEITEM hNew)
{
    // The item keeps its font and colour at the new place.
    auto found = m_appearance.find(hOld);
    if (found != m_appearance.end())
        m_appearance[hNew] = found->second;
}

// Copies one item's text, images, item data, state image and appearance, but not its children.
// Until the old item is deleted, both carry the same item data.
HTREEITEM AWorkTree::RecreateItem(HTREEITEM hItem, HTREEITEM hNewParent, HTREEITEM hInsertAfter, bool bClone)
{
    int nImage = 0, nSelectedImage = 0;
    GetItemImage(hItem, nImage, nSelectedImage);
    // The clone picture is registered only if the image list is long enough to contain it.
    if (CImageList* pImages = GetImageList(TVSIL_NORMAL))
        if (pImages->GetImageCount() > ATreeElement::kCloneOverlayIcon)
            pImages->SetOverlayImage(ATreeElement::kCloneOverlayIcon, kCloneOverlay);
    const HTREEITEM hNew = InsertItem(GetItemText(hItem), nImage, nSelectedImage, hNewParent, hInsertAfter);
    if (hNew == nullptr)
        return nullptr;
    // INDEXTOOVERLAYMASK(1) is 1 << 8, or 0x100, which lies within TVIS_OVERLAYMASK; other state
    // bits stay untouched.
    if (bClone)
        SetItemState(hNew, INDEXTOOVERLAYMASK(kCloneOverlay), TVIS_OVERLAYMASK);
    SetItemData(hNew, GetItemData(hItem));
    SetItemState(hNew, GetItemState(hItem, TVIS_STATEIMAGEMASK), TVIS_STATEIMAGEMASK);
    OnItemCopied(hItem, hNew);
    return hNew;
}

// Compares handles only and never passes hItem to the control, so a stale handle may be asked
// about. An empty tree or a null handle gives FALSE.
BOOL AWorkTree::ItemExists(HTREEITEM hItem) const
{
    // Walks the shown and hidden items; a deleted handle is no longer among them.
    std::vector<HTREEITEM> stack{GetRootItem()};
    while (!stack.empty())
    {
        HTREEITEM h = stack.back();
        stack.pop_back();
        for (; h; h = GetNextSiblingItem(h))
        {
            if (h == hItem)
                return TRUE;
            if (HTREEITEM hChild = GetChildItem(h))
                stack.push_back(hChild);
        }
    }
    return FALSE;
}

// ---- Auto-scroll ----

AWorkTree::ScrollStep AWorkTree::VerticalScrollStep(int y, int nTop, int nBottom, BOOL bAtStart, BOOL bAtEnd)
{
    ScrollStep step;
    // Scrolling starts within 50 pixels of the edge and speeds up outside it. With nTop = 0, y =
    // 30 gives 1 step and a line up, y = -20 gives 20 / 10 + 2 = 4 and a page up, and y = -40
    // gives 6 and a jump to the top.
    if (y < nTop + 50 && !bAtStart)
    {
        step.nSteps = nTop - y > 0 ? (nTop - y) / 10 + 2 : 1;
        step.nCode = step.nSteps >= 6 ? SB_TOP : step.nSteps >= 4 ? SB_PAGEUP : SB_LINEUP;
    }
    else if (y > nBottom - 50 && !bAtEnd)
    {
        // The mirror case: with nBottom = 400, y = 395 gives 1 step, y = 425 gives 25 / 10 + 2 = 4
        // and a page down, and y = 440 gives 6 and a jump to the end.
        step.nSteps = y - nBottom > 0 ? (y - nBottom) / 10 + 2 : 1;
        step.nCode = step.nSteps >= 6 ? SB_BOTTOM : step.nSteps >= 4 ? SB_PAGEDOWN : SB_LINEDOWN;
    }
    return step;
}

// ---- Dropped files ----

void AWorkTree::OnDropFiles(HDROP hDropInfo)
{
    std::vector<CString> paths;
    // The index 0xFFFFFFFF asks for the number of files. Later, a null buffer asks for a path's
    // length without its terminator, hence the + 1 for the buffer.
    const UINT nCount = ::DragQueryFile(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nCount; ++i)
    {
        // Each path is read whole, however long.
        const UINT nLength = ::DragQueryFile(hDropInfo, i, nullptr, 0);
        CString path;
        ::DragQueryFile(hDropInfo, i, path.GetBuffer(static_cast<int>(nLength) + 1), nLength + 1);
        path.ReleaseBuffer(static_cast<int>(nLength));
        paths.push_back(path);
    }
    AddDroppedPaths(paths);
    ::DragFinish(hDropInfo);
}

// TRUE means the user confirmed the stop. Painting is switched on for the question and stays on
// after Yes; after No it goes off again and the drop continues.
BOOL AWorkTree::DropInterrupted()
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr || !pApp->IsCancelRequested())
        return FALSE;
    SetRedraw(TRUE);
    if (Ask(kQuestionInterrupt) == IDYES)
        return TRUE;
    SetRedraw(FALSE);
    return FALSE;
}

void AWorkTree::AddDroppedPaths(const std::vector<CString>& paths)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (pWorkBar == nullptr)
        return;
    SetRedraw(FALSE);
    ATreeElement* pActive = pWorkBar->PeekActiveElement() ? pWorkBar->GetActiveElement() : nullptr;
    // Files need a project or folder to go to. After a Yes the nearest project above becomes
    // active, not the nearest folder: for a file in folder F of project P, that is P.
    if (pActive && !IsProjectOrFolder(pActive))
    {
        SetRedraw(TRUE);
        if (Ask(kQuestionAddToProject) != IDYES)
            return;
        SetRedraw(FALSE);
        for (ATreeElement* pUp = pActive; pUp; pUp = pUp->GetParentElement())
            if (pUp->GetElementType() == ATreeProject::kElementType)
            {
                SelectItem(pUp->GetTreeItem());
                pWorkBar->SetActiveElement(pUp->GetTreeItem());
                break;
            }
    }
    for (const CString& strDropped : paths)
    {
        if (DropInterrupted())
            break;
        const CString& strPath = strDropped;
        // A folder that reports FALSE ends the whole drop; what was added before it stays.
        if (IsReadableFile(strPath))
            pWorkBar->AddFile(strPath);
        else if (!AddDroppedFolderItem(strPath))
            break;
    }
    SetRedraw(TRUE);
}

// Adds one folder and, through AddDroppedFolder, everything below it; the two call each other once
// per level. The new folder is made active while it is filled. Callers have already checked that
// the tree host exists.
BOOL AWorkTree::AddDroppedFolderItem(const CString& strPath)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    ATreeElement* pRemembered = pWorkBar->PeekActiveElement() ? pWorkBar->GetActiveElement() : nullptr;
    ATreeElement* pFolder = pRemembered ? pWorkBar->InsertNewFolder(&strPath) : nullptr;
    if (pFolder == nullptr)
        return FALSE;
    SelectItem(pFolder->GetTreeItem());
    pWorkBar->SetActiveElement(pFolder->GetTreeItem());
    if (!AddDroppedFolder(strPath))
        return FALSE;
    Expand(pFolder->GetTreeItem(), TVE_COLLAPSE);
    // Making the earlier node active again lets the next entry land beside this folder rather than
    // inside it.
    SelectItem(pRemembered->GetTreeItem());
    pWorkBar->SetActiveElement(pRemembered->GetTreeItem());
    return TRUE;
}

BOOL AWorkTree::AddDroppedFolder(const CString& strPath)
{
    ATreeHost* pWorkBar = TarvikTreeHost();
    if (pWorkBar == nullptr)
        return FALSE;
    SetRedraw(FALSE);
    namespace fs = std::filesystem;
    // The folder is listed completely before anything is added. A read error ends the listing
    // without an exception, and the entries found so far are still added.
    std::vector<CString> entries;
    std::error_code error;
    for (fs::directory_iterator it(fs::path(strPath.GetString()), error), end; !error && it != end;
         it.increment(error))
    {
        if (DropInterrupted())
            return FALSE;
        std::error_code linkError;
        // A link to a folder is not followed: a link loop would recurse without end.
        if (it->is_symlink(linkError) && it->is_directory(linkError))
            continue;
        entries.emplace_back(it->path().string().c_str());
    }
    for (const CString& strEntry : entries)
    {
        if (IsReadableFile(strEntry))
            pWorkBar->AddFile(strEntry);
        else if (!AddDroppedFolderItem(strEntry))
        {
            SetRedraw(TRUE);
            return FALSE;
        }
    }
    // Painting is still off here on success; AddDroppedPaths turns it on when the whole drop is
    // done.
    return TRUE;
}
