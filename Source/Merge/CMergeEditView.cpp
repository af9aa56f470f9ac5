// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeEditView — colours, navigation, copying, undo routing, the
// deferred comparison after typing and the scroll synchronisation of the two panes.
#include "Merge/CMergeEditView.h"

#include "Services/ATarvikAppServices.h"
#include "Merge/CMergeDoc.h"
#include "Registry/APreferenceStore.h"
#include "core/CCmdUI.h"
#include "ui/CWaitCursor.h"

#include <cstdlib>
#include <iterator>

// Drives one pane of the two-pane compare window: it paints lines by their difference flags, moves
// between differences, starts copies and keeps the sibling pane in step. Both panes share one
// CMergeDoc, which owns the two buffers, the difference list, the selected index and the edit
// order used for undo. An edit is entered in that order, then triggers a comparison, at once or
// after a typing pause, which rebuilds the list and the flags GetLineColors reads. Because
// alignment gives matching lines the same number, the left shown range of a DiffBlock serves
// either pane. Difference indexes go stale once a comparison has run.
IMPLEMENT_DYNCREATE(CMergeEditView, CCrystalEditViewEx)

BEGIN_MESSAGE_MAP(CMergeEditView, CCrystalEditViewEx)
ON_COMMAND(CMergeEditView::kFirstDiff, OnFirstDiff)
ON_UPDATE_COMMAND_UI(CMergeEditView::kFirstDiff, OnUpdateFirstDiff)
ON_COMMAND(CMergeEditView::kLastDiff, OnLastDiff)
ON_UPDATE_COMMAND_UI(CMergeEditView::kLastDiff, OnUpdateLastDiff)
ON_COMMAND(CMergeEditView::kNextDiff, OnNextDiff)
ON_UPDATE_COMMAND_UI(CMergeEditView::kNextDiff, OnUpdateLastDiff)
ON_COMMAND(CMergeEditView::kPrevDiff, OnPrevDiff)
ON_UPDATE_COMMAND_UI(CMergeEditView::kPrevDiff, OnUpdateFirstDiff)
ON_COMMAND(CMergeEditView::kCurrentDiff, OnCurrentDiff)
ON_UPDATE_COMMAND_UI(CMergeEditView::kCurrentDiff, OnUpdateSelectedDiff)
ON_COMMAND(CMergeEditView::kCopyLeft, OnCopyLeft)
ON_UPDATE_COMMAND_UI(CMergeEditView::kCopyLeft, OnUpdateSelectedDiff)
ON_COMMAND(CMergeEditView::kCopyRight, OnCopyRight)
ON_UPDATE_COMMAND_UI(CMergeEditView::kCopyRight, OnUpdateSelectedDiff)
ON_COMMAND(CMergeEditView::kAllLeft, OnAllLeft)
ON_UPDATE_COMMAND_UI(CMergeEditView::kAllLeft, OnUpdateAnyDiff)
ON_COMMAND(CMergeEditView::kAllRight, OnAllRight)
ON_UPDATE_COMMAND_UI(CMergeEditView::kAllRight, OnUpdateAnyDiff)
ON_COMMAND(57635, OnMergeCut)
ON_COMMAND(57637, OnMergePaste)
ON_COMMAND(57643, OnMergeUndo)
ON_UPDATE_COMMAND_UI(57643, OnUpdateMergeUndo)
ON_COMMAND(57644, OnMergeRedo)
ON_UPDATE_COMMAND_UI(57644, OnUpdateMergeRedo)
ON_WM_TIMER()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{

// A COLORREF holds blue in the high byte and red in the low one, so 0x503C14 is red 20, green 60,
// blue 80.
constexpr COLORREF kDefaultDifference = 0x503C14;
constexpr COLORREF kDefaultOtherDifference = 0x28C864;

// The two merge colours of the preferences: the selected difference's and the others'.
void MergeColors(COLORREF& crSelected, COLORREF& crOther)
{
    // The defaults go in first, so both outputs are set even when there is no application object
    // or preference store.
    crSelected = kDefaultDifference;
    crOther = kDefaultOtherDifference;
    ATarvikAppServices* pApp = TarvikApp();
    if (APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr)
    {
        const APreferenceSettings& settings = pStore->GetSettings();
        // The preferences keep colours as decimal text; atol yields 0, which is black, for text
        // that does not start with a number.
        crSelected = COLORREF(std::atol(settings.m_sMergeDifferenceColor));
        crOther = COLORREF(std::atol(settings.m_sMergeDifferenceSelectedColor));
    }
}

// The Alt keys of the compare window and their commands.
struct AltKey
{
    UINT nKey;
    UINT nCommand;
};
constexpr AltKey kAltKeys[] = {
    {VK_HOME, CMergeEditView::kFirstDiff},     {VK_END, CMergeEditView::kLastDiff},
    {VK_DOWN, CMergeEditView::kNextDiff},      {VK_UP, CMergeEditView::kPrevDiff},
    {VK_RETURN, CMergeEditView::kCurrentDiff}, {VK_LEFT, CMergeEditView::kCopyLeft},
    {VK_RIGHT, CMergeEditView::kCopyRight},
};
} // namespace

CMergeEditView::CMergeEditView() = default;

CMergeEditView::~CMergeEditView() = default;

CMergeDoc* CMergeEditView::GetDocument() const
{
    // The cast yields null both without a document and for a document of another class, so callers
    // test the result before using it.
    return dynamic_cast<CMergeDoc*>(m_pDocument);
}

CCrystalTextBuffer* CMergeEditView::LocateTextBuffer()
{
    CMergeDoc* pDoc = GetDocument();
    if (!pDoc)
        return nullptr;
    return isLeftPane ? static_cast<CCrystalTextBuffer*>(&pDoc->leftBuffer) : &pDoc->rightBuffer;
}

BOOL CMergeEditView::IsLineInSelectedDiff(int nLine) const
{
    const CMergeDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->selectedDiff < 0 || pDoc->selectedDiff >= pDoc->diffCount)
        return FALSE;
    const DiffBlock& b = pDoc->diffs[static_cast<size_t>(pDoc->selectedDiff)];
    return b.leftShownBegin <= nLine && nLine <= b.leftShownEnd;
}

// The flags decide first: a line without a difference flag is black on white even inside the
// selected block. The selected block's colour then takes precedence over the others. For a
// one-sided line, the pane that has the text gets the difference colour and the opposite pane gets
// the filler colour.
void CMergeEditView::GetLineColors(int nLineIndex, COLORREF& crBkgnd, COLORREF& crText, BOOL& bDrawWhitespace)
{
    const DWORD dwFlags = GetLineFlags(nLineIndex);
    crText = 0;
    if (!(dwFlags & (LINE_DIFFERS | LINE_LEFT_ONLY | LINE_RIGHT_ONLY)))
    {
        crBkgnd = 0xFFFFFF;
        bDrawWhitespace = FALSE;
        return;
    }
    bDrawWhitespace = TRUE;
    COLORREF crSelected = 0;
    COLORREF crOther = 0;
    MergeColors(crSelected, crOther);
    if (IsLineInSelectedDiff(nLineIndex))
        crBkgnd = crSelected;
    else if (dwFlags & LINE_DIFFERS)
        crBkgnd = crOther;
    else if (dwFlags & LINE_LEFT_ONLY)
        crBkgnd = isLeftPane ? crOther : kFillerColor;
    else
        crBkgnd = isLeftPane ? kFillerColor : crOther;
}

// Falls back to the first visible line when the cursor's line lies outside the text, for example
// after the text got shorter.
int CMergeEditView::CurrentLine()
{
    const CPoint pt = GetCursorPos();
    return pt.y >= 0 && pt.y < GetLineCount() ? pt.y : GetTopLine();
}

// Selects a difference and brings both panes to it. The index must be set before
// RevealSelectedDiff, which reads it from the document. UpdateAllViews skips this view, and the
// other pane repaints through its own OnUpdate without scrolling; the final sync call is what
// moves it.
void CMergeEditView::GoToDifference(int nDiff, BOOL bScroll, BOOL bSelectText)
{
    CMergeDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // Collapses any text selection to the cursor, so that no old highlight remains when the cursor
    // moves to the difference.
    SetSelection(GetCursorPos(), GetCursorPos());
    pDoc->SetSelectedDiff(nDiff);
    RevealSelectedDiff(bScroll, bSelectText);
    pDoc->UpdateAllViews(this);
    SyncSiblingScroll(TRUE);
}

void CMergeEditView::RevealSelectedDiff(BOOL bScroll, BOOL bSelectText)
{
    CMergeDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->selectedDiff < 0 || pDoc->selectedDiff >= pDoc->diffCount)
        return;
    const DiffBlock& b = pDoc->diffs[static_cast<size_t>(pDoc->selectedDiff)];
    if (bScroll)
    {
        ScrollToLine(b.leftShownBegin - 5 < 0 ? 0 : b.leftShownBegin - 5, FALSE, TRUE);
        SetCursorPos(CPoint(0, b.leftShownBegin));
    }
    if (bSelectText)
    {
        SetSelection(CPoint(0, b.leftShownBegin), CPoint(GetLineLength(b.leftShownEnd), b.leftShownEnd));
        UpdateCaret();
    }
    else if (GetSafeHwnd())
        Invalidate();
}

// Restores the view after filler lines were inserted or removed. The top line is read before
// ResetView, since the old position is needed afterwards.
void CMergeEditView::ReattachAfterAlign()
{
    const int nTop = GetTopLine();
    if (GetSafeHwnd())
        Invalidate();
    ResetView();
    if (GetSafeHwnd())
        RecalcVertScrollBar();
    int nLine = nTop + 1;
    if (nLine >= GetLineCount())
        nLine = GetLineCount() - 1;
    GoToLine(nLine < 0 ? 0 : nLine);
}

void CMergeEditView::OnSiblingScrolled(CCrystalTextView* pSource, BOOL bSameRow)
{
    // Both panes follow each other in both directions, wherever they sit in the splitter.
    (void)bSameRow;
    if (pSource == this || pSource == nullptr)
        return;
    // Scrolls only when the positions differ. As the panes follow each other, this test lets the
    // exchange end once both show the same top line; the column test below does the same sideways.
    if (pSource->GetTopLine() != GetTopLine())
    {
        ScrollToLine(pSource->GetTopLine(), TRUE, FALSE);
        UpdateCaret();
        if (GetSafeHwnd())
            RecalcVertScrollBar(TRUE);
    }
    if (pSource->GetOffsetChar() != GetOffsetChar())
    {
        ScrollToColumn(pSource->GetOffsetChar(), TRUE, FALSE);
        UpdateCaret();
        if (GetSafeHwnd())
            RecalcHorzScrollBar(TRUE);
    }
}

// Runs after a change to this pane's buffer and does three things in order: enters the undo step,
// clears the edited line's merge flags and arranges the comparison. The flags are cleared so that
// the line is painted plain until a comparison has judged its new text.
void CMergeEditView::OnEditApplied(int nAction, const CString& text)
{
    CMergeDoc* pDoc = GetDocument();
    CCrystalTextBuffer* pEdited = GetTextBuffer();
    if (pDoc && pEdited && pEdited->StartsUndoGroup())
    {
        // Each new undo step of this pane enters the document's edit order once; steps that
        // joined the previous one (the letters of a typed word) undo with it.
        pDoc->editOrder.erase(pDoc->editPos, pDoc->editOrder.end());
        // The erase above dropped the steps that had been undone, as a new edit ends their redo.
        // With steps left, right, left and only the first still applied, an edit in the right pane
        // leaves left, right.
        pDoc->editOrder.push_back(this);
        // The position has to be set again because the erase invalidates an iterator to a removed
        // entry.
        pDoc->editPos = pDoc->editOrder.end();
    }
    CCrystalEditViewEx::OnEditApplied(nAction, text);
    const int nLine = GetCursorPos().y;
    if (CCrystalTextBuffer* pBuffer = GetTextBuffer();
        pBuffer && nLine >= 0 && nLine < pBuffer->GetLineCount())
        pBuffer->SetLineFlag(nLine, LINE_MERGE_MASK, FALSE, FALSE, FALSE);
    if (!pDoc)
        return;
    // Setting a timer with the same identifier restarts it, so a run of keystrokes leads to one
    // comparison after the pause. Other actions, a pane without a window, or a failed SetTimer
    // fall through to comparing immediately.
    if ((nAction == CE_ACTION_TYPING || nAction == CE_ACTION_BACKSPACE) && GetSafeHwnd() &&
        SetTimer(kTypingTimer, kTypingPause, nullptr))
        return;
    pDoc->RefreshComparison();
}

void CMergeEditView::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kTypingTimer)
    {
        // Windows timers repeat until killed, so this one is stopped before the comparison to fire
        // once per pause.
        KillTimer(kTypingTimer);
        if (CMergeDoc* pDoc = GetDocument())
        {
            pDoc->MarkRecompareDue();
            pDoc->RecompareIfDue();
        }
        return;
    }
    CCrystalEditViewEx::OnTimer(nIDEvent);
}

void CMergeEditView::OnInitialUpdate()
{
    CCrystalEditViewEx::OnInitialUpdate();
    if (CMergeDoc* pDoc = GetDocument())
        SetFont(pDoc->m_lf);
}

void CMergeEditView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CCrystalEditViewEx::OnUpdate(pSender, lHint, pHint);
    // With both arguments FALSE this only repaints; scrolling here would move the cursor of a pane
    // the user is not working in.
    RevealSelectedDiff(FALSE, FALSE);
}

// ---- Navigation -----------------------------------------------------------------------------------

void CMergeEditView::OnFirstDiff()
{
    if (GetDocument() && GetDocument()->diffCount > 0)
        GoToDifference(0, TRUE, FALSE);
}

// Also serves the previous-difference command. It goes by the cursor, not the selected index: with
// the cursor on the first line of the first difference, the command is disabled.
void CMergeEditView::OnUpdateFirstDiff(CCmdUI* pCmdUI)
{
    const CMergeDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->diffCount > 0 && pDoc->diffs[0].leftShownEnd < GetCursorPos().y);
}

void CMergeEditView::OnLastDiff()
{
    if (GetDocument() && GetDocument()->diffCount > 0)
        GoToDifference(GetDocument()->diffCount - 1, TRUE, FALSE);
}

void CMergeEditView::OnUpdateLastDiff(CCmdUI* pCmdUI)
{
    const CMergeDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->diffCount > 0 &&
                   GetCursorPos().y < pDoc->diffs[static_cast<size_t>(pDoc->diffCount - 1)].leftShownBegin);
}

void CMergeEditView::OnNextDiff()
{
    CMergeDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->leftBuffer.GetLineCount() == 0 || pDoc->selectedDiff + 1 >= pDoc->diffCount)
        return;
    if (pDoc->selectedDiff >= 0)
    {
        GoToDifference(pDoc->selectedDiff + 1, TRUE, FALSE);
        return;
    }
    const int nLine = CurrentLine();
    for (int i = 0; i < pDoc->diffCount; ++i)
        if (pDoc->diffs[static_cast<size_t>(i)].leftShownBegin >= nLine)
        {
            GoToDifference(i, TRUE, FALSE);
            return;
        }
}

void CMergeEditView::OnPrevDiff()
{
    CMergeDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->leftBuffer.GetLineCount() == 0 || pDoc->selectedDiff == 0)
        return;
    if (pDoc->selectedDiff > 0)
    {
        GoToDifference(pDoc->selectedDiff - 1, TRUE, FALSE);
        return;
    }
    const int nLine = CurrentLine();
    for (int i = pDoc->diffCount - 1; i >= 0; --i)
        if (pDoc->diffs[static_cast<size_t>(i)].leftShownEnd <= nLine)
        {
            GoToDifference(i, TRUE, FALSE);
            return;
        }
}

void CMergeEditView::OnCurrentDiff()
{
    CMergeDoc* pDoc = GetDocument();
    if (pDoc && pDoc->diffCount > 0 && pDoc->selectedDiff >= 0)
        GoToDifference(pDoc->selectedDiff, TRUE, FALSE);
}

void CMergeEditView::OnUpdateSelectedDiff(CCmdUI* pCmdUI)
{
    const CMergeDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->selectedDiff >= 0);
}

void CMergeEditView::OnUpdateAnyDiff(CCmdUI* pCmdUI)
{
    const CMergeDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->diffCount > 0);
}

// ---- Copying ------------------------------------------------------------------------------------

void CMergeEditView::OnCopyLeft()
{
    CWaitCursor wait;
    // The command names the receiving side, while the argument names the source: FALSE copies from
    // right to left.
    if (CMergeDoc* pDoc = GetDocument())
        pDoc->CopyDifference(FALSE);
}

void CMergeEditView::OnCopyRight()
{
    CWaitCursor wait;
    if (CMergeDoc* pDoc = GetDocument())
        pDoc->CopyDifference(TRUE);
}

// Every copy compares again and rebuilds the list, so the loop runs from the last index down,
// where removing a block leaves the lower indexes in place.
void CMergeEditView::CopyAll(BOOL bFromLeft)
{
    CWaitCursor wait;
    CMergeDoc* pDoc = GetDocument();
    while (pDoc && pDoc->diffCount > 0)
    {
        const int nBefore = pDoc->diffCount;
        // The upper bound is tested again because a comparison may remove several blocks. If
        // copying index 4 of 5 leaves 2, index 3 ends this pass and the outer loop starts again
        // from 1.
        for (int i = pDoc->diffCount - 1; i >= 0 && i < pDoc->diffCount; --i)
        {
            pDoc->SetSelectedDiff(i);
            pDoc->CopyDifference(bFromLeft);
        }
        // A difference that survives its copy (a final line end) would copy for ever.
        if (pDoc->diffCount >= nBefore)
            break;
    }
}

void CMergeEditView::OnAllLeft()
{
    CopyAll(FALSE);
}

void CMergeEditView::OnAllRight()
{
    CopyAll(TRUE);
}

// ---- Editing commands -----------------------------------------------------------------------------

void CMergeEditView::OnMergeCut()
{
    OnEditCut();
    if (GetTextBuffer())
        GetTextBuffer()->SetModified(TRUE);
}

void CMergeEditView::OnMergePaste()
{
    OnEditPaste();
    if (GetTextBuffer())
        GetTextBuffer()->SetModified(TRUE);
}

// Undoes the newest step of the whole window, whichever pane made it. editPos lies between applied
// and undone steps, so the entry before it is the one to undo.
void CMergeEditView::OnMergeUndo()
{
    CMergeDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->editPos == pDoc->editOrder.begin())
        return;
    CView* pOwner = *std::prev(pDoc->editPos);
    if (pOwner != this)
    {
        // The owning pane runs this same handler, finds itself as owner and moves editPos; moving
        // it here too would count the step twice.
        pOwner->SendMessage(WM_COMMAND, 57643, 0);
        return;
    }
    OnEditUndo();
    --pDoc->editPos;
    pDoc->RefreshComparison();
}

void CMergeEditView::OnUpdateMergeUndo(CCmdUI* pCmdUI)
{
    const CMergeDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->editPos != pDoc->editOrder.begin());
}

void CMergeEditView::OnMergeRedo()
{
    CMergeDoc* pDoc = GetDocument();
    if (!pDoc || pDoc->editPos == pDoc->editOrder.end())
        return;
    // The entry at editPos is the oldest undone step. It must not be read at the end of the list,
    // which the test above excludes.
    CView* pOwner = *pDoc->editPos;
    if (pOwner != this)
    {
        pOwner->SendMessage(WM_COMMAND, 57644, 0);
        return;
    }
    OnEditRedo();
    ++pDoc->editPos;
    pDoc->RefreshComparison();
}

void CMergeEditView::OnUpdateMergeRedo(CCmdUI* pCmdUI)
{
    const CMergeDoc* pDoc = GetDocument();
    pCmdUI->Enable(pDoc && pDoc->editPos != pDoc->editOrder.end());
}

// ---- Mouse ----------------------------------------------------------------------------------------

void CMergeEditView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (CMergeDoc* pDoc = GetDocument())
    {
        // Uses the cursor line as it stands before the base class handles the double click. The
        // base call comes last because GoToDifference collapses the selection, which would undo
        // one made by the double click.
        const int nDiff = pDoc->FindDifferenceAtLine(GetCursorPos().y);
        if (nDiff >= 0)
            GoToDifference(nDiff, FALSE, FALSE);
    }
    CCrystalEditViewEx::OnLButtonDblClk(nFlags, point);
}

// The base class goes first so that the cursor is final when tested. A click outside the selected
// block clears the selection; one inside it, including the release that ends a double click on it,
// keeps it.
void CMergeEditView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CCrystalEditViewEx::OnLButtonUp(nFlags, point);
    CMergeDoc* pDoc = GetDocument();
    if (pDoc && !IsLineInSelectedDiff(GetCursorPos().y))
    {
        pDoc->SetSelectedDiff(-1);
        if (GetSafeHwnd())
            Invalidate();
        pDoc->UpdateAllViews(this);
    }
}

BOOL CMergeEditView::PreTranslateMessage(MSG* pMsg)
{
    // Alt combinations arrive as WM_SYSKEYDOWN, and GetKeyState is negative while a key is down,
    // so Ctrl or Shift held with Alt leaves the key to the base class. Returning TRUE for a match
    // stops further handling of the key.
    if (pMsg->message == WM_SYSKEYDOWN && pMsg->hwnd == m_hWnd && GetKeyState(VK_CONTROL) >= 0 &&
        GetKeyState(VK_SHIFT) >= 0)
    {
        for (const AltKey& key : kAltKeys)
        {
            if (key.nKey != pMsg->wParam)
                continue;
            // As an accelerator: the command's update handler decides whether it runs.
            SendMessage(WM_COMMAND, MAKEWPARAM(key.nCommand, 1), 0);
            return TRUE;
        }
    }
    return CCrystalEditViewEx::PreTranslateMessage(pMsg);
}
