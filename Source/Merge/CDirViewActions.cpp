// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: the item actions of the folder compare list (CDirView) — copying a file
// to the other side, deleting one side or both, opening a side's file — on its selected rows.
#include "Merge/CDirView.h"

#include "DBUtilities/AUtil.h"
#include "Merge/AMergeShellServices.h"
#include "Merge/CDirDoc.h"
#include "Merge/DiffContext.h"
#include "Merge/ItemActionList.h"
#include "Merge/OutputDlg.h"
#include "Merge/coretools.h"

#include "core/CCmdUI.h"
#include "core/CStringArray.h"
#include "ui/CFileDialog.h"
#include "ui/MessageBox.h"
#include "ui/ShellApi.h"
#include "ui/WinListView.h"

namespace
{
// For the count questions %1 is the number of actions and %2 the number of selected rows; for the
// single-item questions they are paths.
constexpr UINT kConfirmCopyCount = 1750;   // "Are you sure you want to copy %1 of %2 selected item(s)"
constexpr UINT kConfirmCopyOne = 1751;     // "Are you sure you want to copy %1 to %2?"
constexpr UINT kConfirmDeleteCount = 1752; // "Are you sure you want to delete %1 of %2 selected item(s) ?"
constexpr UINT kConfirmDeleteOne = 1753;   // "Are you sure you want to delete %1?"
constexpr UINT kErrorsCaption = 1754;      // "%1 Error(s)"
// Menu texts that UpdateActionCommand fills with the qualifying count as %1 and the selected count
// as %2.
constexpr UINT kDeleteLeftText = 1768;
constexpr UINT kDeleteRightText = 1769;
constexpr UINT kDeleteBothText = 1770;
constexpr UINT kCopyLeftText = 1771;
constexpr UINT kCopyRightText = 1772;
constexpr UINT kAllFilesFilter = 1416;
constexpr const char* kProgramFolder = "/usr/bin";

// With 1750, "2" and "5" the result reads "... copy 2 of 5 selected item(s)". Callers with one
// value leave strSecond empty.
CString FormatText(UINT nId, const CString& strFirst, const CString& strSecond = CString())
{
    CString strText;
    strText.LoadString(nId);
    strText.Replace("%1", strFirst);
    strText.Replace("%2", strSecond);
    return strText;
}
} // namespace

CString CDirView::FormatCount(int nCount)
{
    CString strText;
    strText.Format("%d", nCount);
    return strText;
}

// ---- Collecting and confirming --------------------------------------------------------------------

void CDirView::CollectActions(ItemActionList& list, BOOL (*pfnQualifies)(int), BOOL bFromLeft)
{
    const CListCtrl& ctrl = GetListCtrl();
    // Walks from the top row down, so the actions, and later list.rowsToRemove, are in ascending
    // row order. RunActions depends on that order when it removes from the tail.
    for (int nRow = ctrl.GetNextItem(-1, LVNI_SELECTED); nRow != -1;
         nRow = ctrl.GetNextItem(nRow, LVNI_SELECTED))
    {
        // Counted before the result test, so that the question can tell how many of the selected
        // rows are left out: 5 selected with 2 qualifying gives "2 of 5".
        ++list.selectedCount;
        const CompareItem item = GetItemAtRow(nRow);
        if (!pfnQualifies(item.result))
            continue;
        CString strLeft;
        CString strRight;
        GetRowPaths(nRow, strLeft, strRight);
        ItemAction action;
        switch (list.kind)
        {
        // The only kind that reads bFromLeft; for the deletions the kind alone picks the side.
        case ItemActionList::ActionCopy:
            action.source = bFromLeft ? strLeft : strRight;
            action.target = bFromLeft ? strRight : strLeft;
            break;
        case ItemActionList::ActionDeleteLeft:
            action.source = strLeft;
            break;
        case ItemActionList::ActionDeleteRight:
            action.source = strRight;
            break;
        // ActionDeleteBoth carries both paths, the left one as source and the right one as target.
        // RunNextAction recognises this by the non-empty target.
        default:
            action.source = strLeft;
            action.target = strRight;
            break;
        }
        action.isFolder = item.result == ResultLeftFolderOnly || item.result == ResultRightFolderOnly;
        // The row number has to stay valid until the whole list has run, which is why RunActions
        // deletes no row before the last action is done.
        action.row = nRow;
        // The result as it was when collected. A copy uses it to choose between the two identical
        // results, and it is the fallback when the context cannot be asked.
        action.result = item.result;
        list.actions.AddTail(action);
    }
}

void CDirView::RunItemCommand(int nKind, BOOL (*pfnQualifies)(int), BOOL bFromLeft)
{
    // The list lives for one command: CollectActions fills it, ConfirmActions only reads it, and
    // RunActions empties its actions.
    ItemActionList list(nKind);
    CollectActions(list, pfnQualifies, bFromLeft);
    ConfirmAndRun(list);
}

void CDirView::CopyToLeft()
{
    // FALSE makes the right path the source and the left path the target.
    RunItemCommand(ItemActionList::ActionCopy, CanCopyToLeft, FALSE);
}

void CDirView::CopyToRight()
{
    RunItemCommand(ItemActionList::ActionCopy, CanCopyToRight, TRUE);
}

void CDirView::DeleteLeft()
{
    RunItemCommand(ItemActionList::ActionDeleteLeft, CanDeleteLeft, TRUE);
}

void CDirView::DeleteRight()
{
    RunItemCommand(ItemActionList::ActionDeleteRight, CanDeleteRight, FALSE);
}

void CDirView::DeleteBoth()
{
    RunItemCommand(ItemActionList::ActionDeleteBoth, CanDeleteBoth, TRUE);
}

void CDirView::ConfirmAndRun(ItemActionList& list)
{
    // A command reached without a qualifying row (its key, or a toolbar button the idle update
    // has not disabled yet) asks nothing.
    if (list.selectedCount == 0 || list.actions.IsEmpty())
        return;
    if (ConfirmActions(list))
        RunActions(list);
}

BOOL CDirView::ConfirmActions(ItemActionList& list)
{
    const int nActions = static_cast<int>(list.actions.GetCount());
    // GetHead needs a non-empty list, which ConfirmAndRun has checked. The reference stays good
    // because nothing is removed before the question is answered.
    const ItemAction& first = list.actions.GetHead();
    CString strQuestion;
    // The choice goes by the number of actions, not of selected rows: 3 selected rows with 1 that
    // can be copied still name the two paths. Deleting both sides shows counts even for a single
    // row, since the one-item text has room for one path only.
    if (list.kind == ItemActionList::ActionCopy)
        strQuestion = nActions == 1 ? FormatText(kConfirmCopyOne, first.source, first.target)
                                    : FormatText(kConfirmCopyCount, FormatCount(nActions),
                                                 FormatCount(list.selectedCount));
    else if (list.kind != ItemActionList::ActionDeleteBoth && nActions == 1)
        strQuestion = FormatText(kConfirmDeleteOne, first.source);
    else
        strQuestion = FormatText(kConfirmDeleteCount, FormatCount(nActions), FormatCount(list.selectedCount));
    return AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// ---- Carrying out ------------------------------------------------------------------------------------

void CDirView::RunNextAction(ItemActionList& list)
{
    // Taken by value, because RemoveHead drops the list's own element while the lambdas below
    // still refer to the action.
    const ItemAction action = list.actions.RemoveHead();
    AMergeShellServices* pMain = AMergeShellServices::Get();
    DiffContext* pContext = GetContext();
    auto setResult = [&](int nResult)
    {
        if (pMain)
            pMain->UpdateItemStatus(nResult, action.row);
    };
    // Asks the context again instead of trusting action.result, because in a deletion of both
    // sides the left half may already have changed the row's result by the time the right half
    // asks.
    auto currentResult = [&]() -> int
    {
        const POSITION key = GetItemKey(action.row);
        return pContext && key ? pContext->GetItemResult(key) : action.result;
    };
    CString strError;
    if (list.kind == ItemActionList::ActionCopy)
    {
        if (action.isFolder)
            return;
        // A copied pair becomes identical in its own kind: a binary difference turns into binary
        // identical, every other result into plain identical.
        if (!pMain || !pMain->SyncFiles(action.source, action.target, strError))
            list.errors.AddTail(strError);
        else
            setResult(action.result == ResultBinaryDifferent ? ResultBinaryIdentical : ResultIdentical);
        return;
    }
    // A folder result stands for a folder present on one side only, so once it is deleted nothing
    // is left to show and the row goes. There is one path to delete, hence the return before the
    // file branches.
    if (action.isFolder)
    {
        // The row is only noted here; deleting it now would shift the row numbers held by the
        // actions still waiting.
        if (AUtil().DeleteFolder(action.source, strError))
            list.rowsToRemove.AddTail(action.row);
        else
            list.errors.AddTail(strError);
        return;
    }
    // Deleting both sides passes through this block and the next one. A differing pair first
    // becomes right only here; the right half then finds that result and notes the row for
    // removal. If the left deletion fails, the right one is still tried, and its success leaves
    // the row as left only.
    if (list.kind == ItemActionList::ActionDeleteLeft || list.kind == ItemActionList::ActionDeleteBoth)
    {
        if (!AUtil().DeleteFile(action.source, strError))
            list.errors.AddTail(strError);
        else if (IsLeftOnlyResult(currentResult()))
            list.rowsToRemove.AddTail(action.row);
        else
            setResult(ResultRightOnly);
    }
    if (list.kind == ItemActionList::ActionDeleteRight || list.kind == ItemActionList::ActionDeleteBoth)
    {
        // Drops what the left half may have put there, so that its text is not reported as the
        // right side's error.
        strError.Empty();
        // The target is filled only when both sides go; for a right deletion the source already is
        // the right path.
        const CString& strPath = action.target.IsEmpty() ? action.source : action.target;
        if (!AUtil().DeleteFile(strPath, strError))
            list.errors.AddTail(strError);
        else if (IsRightOnlyResult(currentResult()))
            list.rowsToRemove.AddTail(action.row);
        else
            setResult(ResultLeftOnly);
    }
}

void CDirView::RunActions(ItemActionList& list)
{
    while (!list.actions.IsEmpty())
        RunNextAction(list);
    // The highest row first, so that the rows still to go keep their numbers.
    DiffContext* pContext = GetContext();
    while (!list.rowsToRemove.IsEmpty())
    {
        // Rows 2, 5 and 7 go as 7, 5, 2; starting with 2 would turn 5 and 7 into 4 and 6.
        const int nRow = list.rowsToRemove.RemoveTail();
        // The key has to be read while the row still exists, as it is the only link from the row
        // to its item in the context.
        const POSITION key = GetItemKey(nRow);
        if (pContext && key)
            pContext->RemoveItem(key);
        // Outside the test above, so the row disappears even when there is no context or key.
        GetListCtrl().DeleteItem(nRow);
    }
    if (list.errors.IsEmpty())
        return;
    CString strText;
    for (POSITION pos = list.errors.GetHeadPosition(); pos;)
        strText += list.errors.GetNext(pos) + "\r\n\r\n";
    // The caption counts errors, not rows: a row whose two sides both failed to delete adds two.
    ShowMessageList(FormatText(kErrorsCaption, FormatCount(static_cast<int>(list.errors.GetCount()))),
                    strText);
}

// ---- Opening ----------------------------------------------------------------------------------------

BOOL CDirView::GetSelectedPaths(CString& strLeftPath, CString& strRightPath) const
{
    const int nRow = FirstSelectedRow();
    if (nRow == -1)
        return FALSE;
    GetRowPaths(nRow, strLeftPath, strRightPath);
    return TRUE;
}

CString CDirView::GetSelectedPath(int nSide) const
{
    CString strLeft;
    CString strRight;
    if (!GetSelectedPaths(strLeft, strRight))
        return CString();
    return nSide == 1 ? strLeft : strRight;
}

void CDirView::OpenSelected(int nSide)
{
    // The menu's state is not relied on; with no row or several rows selected the command does
    // nothing.
    if (SelectedRowCount() != 1)
        return;
    const CString strPath = GetSelectedPath(nSide);
    if (strPath.IsEmpty())
        return;
    // The desktop opens the file with its handler; the file itself is never run.
    const auto nAnswer = reinterpret_cast<INT_PTR>(
        ShellExecute(::GetDesktopWindow(), "open", strPath, nullptr, nullptr, SW_SHOWNORMAL));
    // ShellExecute returns a status number disguised as a handle, hence the cast above. When no
    // handler is registered for the file type, the user picks a program instead.
    if (nAnswer == SE_ERR_NOASSOC)
        OpenSelectedWith(nSide);
}

void CDirView::OpenSelectedWith(int nSide)
{
    if (SelectedRowCount() != 1)
        return;
    const CString strPath = GetSelectedPath(nSide);
    if (strPath.IsEmpty())
        return;
    CString strFilter;
    strFilter.LoadString(kAllFilesFilter);
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, strFilter, this);
    dlg.m_ofn.lpstrInitialDir = kProgramFolder;
    dlg.m_ofn.lpstrTitle = "Open With";
    if (dlg.DoModal() != IDOK)
        return;
    // The path is the program's one argument as it stands: no command line is built from it.
    CStringArray arguments;
    arguments.Add(strPath);
    const HANDLE hProcess = StartProgram(dlg.GetPathName(), arguments, FALSE, FALSE);
    // Closing the handle gives up only this process's reference; the started program keeps
    // running.
    if (hProcess != INVALID_HANDLE_VALUE)
        ::CloseHandle(hProcess);
}

void CDirView::OnOpenLeft()
{
    OpenSelected(1);
}

void CDirView::OnOpenLeftWith()
{
    OpenSelectedWith(1);
}

void CDirView::OnOpenRight()
{
    OpenSelected(2);
}

void CDirView::OnOpenRightWith()
{
    OpenSelectedWith(2);
}

// ---- Update handlers --------------------------------------------------------------------------------

void CDirView::UpdateActionCommand(CCmdUI* pCmdUI, BOOL (*pfnQualifies)(int), UINT nTextId)
{
    // Before the first update there is no list yet, and the command's state is left as it was.
    if (!m_pList)
        return;
    int nSelected = 0;
    int nQualifying = 0;
    for (int nRow = m_pList->GetNextItem(-1, LVNI_SELECTED); nRow != -1;
         nRow = m_pList->GetNextItem(nRow, LVNI_SELECTED))
    {
        ++nSelected;
        if (pfnQualifies(GetItemAtRow(nRow).result))
            ++nQualifying;
    }
    // One qualifying row is enough; CollectActions skips the others when the command runs.
    pCmdUI->Enable(nQualifying > 0);
    // The toolbar buttons pass 0 and keep their own text.
    if (nTextId != 0)
        pCmdUI->SetText(FormatText(nTextId, FormatCount(nQualifying), FormatCount(nSelected)));
}

void CDirView::UpdateOpenCommand(CCmdUI* pCmdUI, BOOL (*pfnQualifies)(int))
{
    // The list is tested first, so the selection is not asked for before the list exists; -1 then
    // disables the command.
    const int nRow = m_pList ? GetSingleSelectedRow() : -1;
    pCmdUI->Enable(nRow != -1 && pfnQualifies(GetItemAtRow(nRow).result));
}

void CDirView::OnUpdateCopyLeftButton(CCmdUI* pCmdUI)
{
    UpdateActionCommand(pCmdUI, CanCopyToLeft, 0);
}

void CDirView::OnUpdateCopyLeft(CCmdUI* pCmdUI)
{
    UpdateActionCommand(pCmdUI, CanCopyToLeft, kCopyLeftText);
}

void CDirView::OnUpdateCopyRightButton(CCmdUI* pCmdUI)
{
    UpdateActionCommand(pCmdUI, CanCopyToRight, 0);
}

void CDirView::OnUpdateCopyRight(CCmdUI* pCmdUI)
{
    UpdateActionCommand(pCmdUI, CanCopyToRight, kCopyRightText);
}

void CDirView::OnUpdateDeleteLeft(CCmdUI* pCmdUI)
{
    UpdateActionCommand(pCmdUI, CanDeleteLeft, kDeleteLeftText);
}

void CDirView::OnUpdateDeleteRight(CCmdUI* pCmdUI)
{
    UpdateActionCommand(pCmdUI, CanDeleteRight, kDeleteRightText);
}

void CDirView::OnUpdateDeleteBoth(CCmdUI* pCmdUI)
{
    UpdateActionCommand(pCmdUI, CanDeleteBoth, kDeleteBothText);
}

void CDirView::OnUpdateOpenLeft(CCmdUI* pCmdUI)
{
    UpdateOpenCommand(pCmdUI, CanOpenLeft);
}

void CDirView::OnUpdateOpenRight(CCmdUI* pCmdUI)
{
    UpdateOpenCommand(pCmdUI, CanOpenRight);
}
