// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBuffer — the undoable insert and delete, undo groups and their merge
// rule, undo and redo, the modified flag against the saved position and the Edit-menu texts.
//
// The history is linear: steps 0 .. undo position - 1 are applied, the rest can be redone, and
// recording a new step drops the redo steps. A group is what one Undo or Redo handles; its first
// step carries UNDO_BEGINGROUP, and the undo position, when below the step count, always stands
// at a group start.
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/Diagnostics.h"

#include <cstring>

namespace
{
// String ids of the action descriptions, index = action code.
const UINT kActionStrings[] = {8619, 8620, 8621, 8622, 8624, 8625, 8626, 8627,
                               8628, 8623, 8629, 8671, 8672, 8673, 8674, 8675};
} // namespace

// Makes the edit first and records it second: the end position is known only after the insertion,
// and a refused edit leaves the history untouched. A caller that already holds an undo group open
// gets the step added to that group; otherwise the step is wrapped in a group of its own.
BOOL CCrystalTextBuffer::InsertText(ATextBufferView* pSource, int nLine, int nPos, LPCTSTR pszText,
                                    int& nEndLine, int& nEndChar, int nAction)
{
    if (!pszText || !*pszText)
    {
        // Nothing to insert, so nothing to undo: an empty step could not be reverted.
        if (m_bReadOnly || !IsValidPosition(nLine, nPos))
            return FALSE;
        // The end equals the start, so a caller can place its cursor from the out parameters as
        // after a real insertion.
        nEndLine = nLine;
        nEndChar = nPos;
        return TRUE;
    }
    if (!InsertTextNoUndo(pSource, nLine, nPos, pszText, nEndLine, nEndChar))
        return FALSE;
    const BOOL bGroupOpened = !m_bUndoGroup;
    if (bGroupOpened)
        OpenUndoGroup(FALSE);
    // Positions are stored as CPoint with x for the character and y for the line, the reverse of
    // the argument order used by the editing methods. Undo and Redo unpack them the same way.
    RecordUndoStep(TRUE, CPoint(nPos, nLine), CPoint(nEndChar, nEndLine), CString(pszText ? pszText : ""), {},
                   nAction);
    if (bGroupOpened)
        CloseUndoGroup(pSource);
    return TRUE;
}

// Deletes the range from start up to, but not including, the end character and records it as one
// step. bSourceIsView only decides whether DeleteTextNoUndo is told about pSource; CloseUndoGroup
// receives pSource either way.
BOOL CCrystalTextBuffer::DeleteText(ATextBufferView* pSource, int nStartLine, int nStartChar, int nEndLine,
                                    int nEndChar, int nAction, BOOL bSourceIsView)
{
    if (m_bReadOnly)
        return FALSE;
    if (!IsValidPosition(nStartLine, nStartChar) || !IsValidPosition(nEndLine, nEndChar) ||
        nEndLine < nStartLine || (nStartLine == nEndLine && nEndChar <= nStartChar))
        return DeleteTextNoUndo(nullptr, nStartLine, nStartChar, nEndLine, nEndChar); // asserts, refuses
    // The text has to be copied before the deletion, as it is the only source from which Undo can
    // put it back.
    CString text;
    GetTextRange(nStartLine, nStartChar, nEndLine, nEndChar, text, "\r\n");
    // Lines that hold a CR or LF of their own would come back split at them: keep the length of
    // each removed piece, so that undo restores the exact bytes.
    std::vector<int> aLineLength;
    for (int i = nStartLine; i <= nEndLine; ++i)
    {
        const char* pcLine = GetLineText(i);
        const int nFrom = i == nStartLine ? nStartChar : 0;
        const int nTo = i == nEndLine ? nEndChar : GetLineLength(i);
        if (std::memchr(pcLine + nFrom, '\r', static_cast<size_t>(nTo - nFrom)) ||
            std::memchr(pcLine + nFrom, '\n', static_cast<size_t>(nTo - nFrom)))
        {
            for (int j = nStartLine; j <= nEndLine; ++j)
                aLineLength.push_back((j == nEndLine ? nEndChar : GetLineLength(j)) -
                                      (j == nStartLine ? nStartChar : 0));
            break;
        }
    }
    if (!DeleteTextNoUndo(bSourceIsView ? pSource : nullptr, nStartLine, nStartChar, nEndLine, nEndChar))
        return FALSE;
    const BOOL bGroupOpened = !m_bUndoGroup;
    if (bGroupOpened)
        OpenUndoGroup(FALSE);
    // The end position is the one from before the deletion. Undo checks that the reinserted text
    // ends there, and Redo deletes up to it again.
    RecordUndoStep(FALSE, CPoint(nStartChar, nStartLine), CPoint(nEndChar, nEndLine), std::move(text),
                   std::move(aLineLength), nAction);
    if (bGroupOpened)
        CloseUndoGroup(pSource);
    return TRUE;
}

BOOL CCrystalTextBuffer::DeleteAll(ATextBufferView* pSource)
{
    ASSERT(m_bInit);
    const int nLast = GetLineCount() - 1;
    // A buffer with no lines or a single empty line counts as done. DeleteText would refuse the
    // empty range that this gives.
    if (nLast < 0 || (nLast == 0 && GetLineLength(0) == 0))
        return TRUE;
    return DeleteText(pSource, 0, 0, nLast, GetLineLength(nLast), CE_ACTION_UNKNOWN, TRUE);
}

// Steps recorded until CloseUndoGroup are undone and redone together. Groups don't nest, so
// callers test m_bUndoGroup first, as InsertText and DeleteText do.
void CCrystalTextBuffer::OpenUndoGroup(BOOL bMergeWithPrevious)
{
    ASSERT(!m_bUndoGroup);
    m_bUndoGroup = TRUE;
    // When merging, the next step is recorded without UNDO_BEGINGROUP and so extends the group
    // before it. At position 0 there is no applied step to join, so a new group starts regardless.
    m_bUndoBeginGroup = m_nUndoPosition == 0 || !bMergeWithPrevious;
    m_bGroupStartedStep = FALSE;
}

void CCrystalTextBuffer::CloseUndoGroup(ATextBufferView* pSource)
{
    ASSERT(m_bUndoGroup);
    if (pSource != nullptr && m_nUndoPosition > 0)
    {
        m_bUndoBeginGroup = TRUE;
        const UndoStep& last = m_aUndoBuf[static_cast<size_t>(m_nUndoPosition - 1)];
        // The view may record further steps (automatic indentation) from here: they go into a
        // group of their own, as the group-open flag is still set while it runs.
        const int nAction = last.m_nAction;
        // Action and text are copied because steps recorded during OnEditApplied can reallocate or
        // erase from m_aUndoBuf, which would leave the reference dangling.
        const CString text = last.m_strText;
        pSource->OnEditApplied(nAction, text);
    }
    // Cleared only after the callback: an InsertText or DeleteText called from it finds the group
    // open and doesn't close it, so the notification doesn't recurse.
    m_bUndoGroup = FALSE;
}

void CCrystalTextBuffer::RecordUndoStep(BOOL bInsert, const CPoint& ptStart, const CPoint& ptEnd,
                                        CString text, std::vector<int> aLineLength, int nAction)
{
    ASSERT(m_bUndoGroup);
    // A new change drops whatever could be redone.
    if (m_nUndoPosition < static_cast<int>(m_aUndoBuf.size()))
        m_aUndoBuf.erase(m_aUndoBuf.begin() + m_nUndoPosition, m_aUndoBuf.end());
    // At the limit the oldest group goes.
    if (static_cast<int>(m_aUndoBuf.size()) >= m_nUndoBufSize && !m_aUndoBuf.empty())
    {
        // Finds the start of the second group, since removing part of a group would leave steps
        // that can't be undone as a whole. With group starts at 0 and 3, nEnd stops at 3 and steps
        // 0 to 2 are erased.
        size_t nEnd = 1;
        while (nEnd < m_aUndoBuf.size() && (m_aUndoBuf[nEnd].m_dwFlags & UNDO_BEGINGROUP) == 0)
            ++nEnd;
        m_aUndoBuf.erase(m_aUndoBuf.begin(), m_aUndoBuf.begin() + static_cast<std::ptrdiff_t>(nEnd));
        if (!m_aUndoBuf.empty())
            m_aUndoBuf.front().m_dwFlags |= UNDO_BEGINGROUP;
    }
    UndoStep step;
    step.m_dwFlags = bInsert ? UNDO_INSERT : 0;
    // An empty history forces a group start even inside a merged or running group, because the
    // first step must carry the flag. The request is used up here, so later steps of the same
    // group go without it.
    if (m_bUndoBeginGroup || m_aUndoBuf.empty())
    {
        step.m_dwFlags |= UNDO_BEGINGROUP;
        m_bUndoBeginGroup = FALSE;
        if (m_bUndoGroup)
            m_bGroupStartedStep = TRUE;
    }
    step.m_ptStartPos = ptStart;
    step.m_ptEndPos = ptEnd;
    step.m_nAction = nAction;
    step.m_strText = std::move(text);
    step.m_aLineLength = std::move(aLineLength);
    m_aUndoBuf.push_back(std::move(step));
    // The new step is the last one and counts as applied, so nothing is left to redo.
    m_nUndoPosition = static_cast<int>(m_aUndoBuf.size());
}

BOOL CCrystalTextBuffer::CanUndo() const
{
    return m_nUndoPosition > 0;
}

BOOL CCrystalTextBuffer::CanRedo() const
{
    return m_nUndoPosition < static_cast<int>(m_aUndoBuf.size());
}

// Compares the undo position with m_nSyncPosition, which SaveToFile sets when it clears the flag.
// SetModified is called only when the flag has to change.
void CCrystalTextBuffer::UpdateModifiedAfterUndoRedo()
{
    if (m_bModified && m_nUndoPosition == m_nSyncPosition)
        SetModified(FALSE);
    else if (!m_bModified && m_nUndoPosition != m_nSyncPosition)
        SetModified(TRUE);
}

// Reverts one group, newest step first, because the positions of each step are valid only for the
// text as it stood right after that step. ptCursorPos ends up where the last reverted step, the
// group's first, leaves it.
BOOL CCrystalTextBuffer::Undo(CPoint& ptCursorPos)
{
    ASSERT(CanUndo());
    if (!CanUndo() || m_bReadOnly)
        return FALSE;
    for (;;)
    {
        // The position counts applied steps, so the newest applied one is at the index just below
        // it.
        --m_nUndoPosition;
        const UndoStep& step = m_aUndoBuf[static_cast<size_t>(m_nUndoPosition)];
        if (step.m_dwFlags & UNDO_INSERT)
        {
            VERIFY(DeleteTextNoUndo(nullptr, step.m_ptStartPos.y, step.m_ptStartPos.x, step.m_ptEndPos.y,
                                    step.m_ptEndPos.x));
            ptCursorPos = step.m_ptStartPos;
        }
        else
        {
            int nEndLine = 0;
            int nEndChar = 0;
            // The NoUndo and InsertBytes calls bypass RecordUndoStep, so the history stays as it
            // is and the step reference remains valid.
            VERIFY(InsertBytes(nullptr, step.m_ptStartPos.y, step.m_ptStartPos.x, step.m_strText.GetString(),
                               step.m_strText.GetLength(),
                               step.m_aLineLength.empty() ? nullptr : &step.m_aLineLength, nEndLine,
                               nEndChar));
            ASSERT(nEndLine == step.m_ptEndPos.y && nEndChar == step.m_ptEndPos.x);
            ptCursorPos = step.m_ptEndPos;
        }
        if ((step.m_dwFlags & UNDO_BEGINGROUP) || m_nUndoPosition == 0)
            break;
    }
    UpdateModifiedAfterUndoRedo();
    return TRUE;
}

// Applies one group again in its recorded order, the mirror of Undo: inserts are inserted and
// deletions deleted, with the cursor after the inserted text or at the start of the deleted range.
BOOL CCrystalTextBuffer::Redo(CPoint& ptCursorPos)
{
    ASSERT(CanRedo());
    if (!CanRedo() || m_bReadOnly)
        return FALSE;
    const int nCount = static_cast<int>(m_aUndoBuf.size());
    do
    {
        const UndoStep& step = m_aUndoBuf[static_cast<size_t>(m_nUndoPosition)];
        if (step.m_dwFlags & UNDO_INSERT)
        {
            int nEndLine = 0;
            int nEndChar = 0;
            VERIFY(InsertBytes(nullptr, step.m_ptStartPos.y, step.m_ptStartPos.x, step.m_strText.GetString(),
                               step.m_strText.GetLength(), nullptr, nEndLine, nEndChar));
            ptCursorPos = step.m_ptEndPos;
        }
        else
        {
            VERIFY(DeleteTextNoUndo(nullptr, step.m_ptStartPos.y, step.m_ptStartPos.x, step.m_ptEndPos.y,
                                    step.m_ptEndPos.x));
            ptCursorPos = step.m_ptStartPos;
        }
        // The flag is tested after advancing, since the first step of the group carries it too.
        // The loop stops at the next group start or at the end of the history.
        ++m_nUndoPosition;
    } while (m_nUndoPosition < nCount &&
             (m_aUndoBuf[static_cast<size_t>(m_nUndoPosition)].m_dwFlags & UNDO_BEGINGROUP) == 0);
    UpdateModifiedAfterUndoRedo();
    return TRUE;
}

// Describes the group that ends just before nGroupIndex, or before the undo position when 0 is
// passed, and returns the index where that group starts. Feeding the result back walks to older
// groups until 0 comes back. With groups starting at 0 and 3 and position 5, the calls return 3,
// then 0.
int CCrystalTextBuffer::DescribeUndo(CString& strDesc, int nGroupIndex) const
{
    int nIndex = nGroupIndex == 0 ? m_nUndoPosition : nGroupIndex;
    ASSERT(nIndex > 0 && nIndex <= m_nUndoPosition);
    if (nIndex <= 0 || nIndex > static_cast<int>(m_aUndoBuf.size()))
    {
        strDesc.Empty();
        return 0;
    }
    do
        --nIndex;
    while (nIndex > 0 && (m_aUndoBuf[static_cast<size_t>(nIndex)].m_dwFlags & UNDO_BEGINGROUP) == 0);
    // GetActionDescription leaves strDesc alone when it fails, so it is emptied first to keep an
    // old description from showing.
    strDesc.Empty();
    GetActionDescription(m_aUndoBuf[static_cast<size_t>(nIndex)].m_nAction, strDesc);
    return nIndex;
}

// Walks the other way: describes the group that starts at nGroupIndex, or at the undo position for
// 0, and returns the start of the next one, or 0 after the last. With starts at 0, 3 and 5, seven
// steps and position 3, the calls return 5, then 0.
int CCrystalTextBuffer::DescribeRedo(CString& strDesc, int nGroupIndex) const
{
    const int nCount = static_cast<int>(m_aUndoBuf.size());
    int nIndex = nGroupIndex == 0 ? m_nUndoPosition : nGroupIndex;
    ASSERT(nIndex >= m_nUndoPosition && nIndex < nCount);
    strDesc.Empty();
    if (nIndex < 0 || nIndex >= nCount)
        return 0;
    GetActionDescription(m_aUndoBuf[static_cast<size_t>(nIndex)].m_nAction, strDesc);
    do
        ++nIndex;
    while (nIndex < nCount && (m_aUndoBuf[static_cast<size_t>(nIndex)].m_dwFlags & UNDO_BEGINGROUP) == 0);
    return nIndex < nCount ? nIndex : 0;
}

BOOL CCrystalTextBuffer::GetActionDescription(int nAction, CString& strDesc) const
{
    // Action codes index kActionStrings directly, so a new code needs its string id at the same
    // place in that table.
    if (nAction < 0 || nAction >= static_cast<int>(sizeof kActionStrings / sizeof kActionStrings[0]))
        return FALSE;
    CString text;
    if (!text.LoadString(kActionStrings[nAction]))
        return FALSE;
    strDesc = text;
    return TRUE;
}
