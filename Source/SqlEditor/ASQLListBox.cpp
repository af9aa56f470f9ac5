// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework controls: ASQLListBox, the SQL history list (see ASQLListBox.h).
#include "SqlEditor/ASQLListBox.h"

#include "SqlEditor/CSampleView.h"
#include "Services/ATarvikAppServices.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/CStringArray.h"

#include <algorithm>
#include <vector>

// On a double click, puts the statement of a selected history entry into the active SQL editor.
// pasteIntoEditor takes the index from the list but the text from the application's history, since
// the list may show it shortened; item and history indexes must therefore match. m_bClearFirst and
// m_bRunAfterPaste decide whether the editor is emptied before and run after.
BEGIN_MESSAGE_MAP(ASQLListBox, AListBox)
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

ASQLListBox::ASQLListBox() = default;

ASQLListBox::~ASQLListBox() = default;

CString ASQLListBox::StatementOf(const CString& entry)
{
    const int nHyphen = entry.Find('-');
    return nHyphen < 0 ? CString() : entry.Mid(nHyphen + 1);
}

void ASQLListBox::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    pasteIntoEditor();
    AListBox::OnLButtonDblClk(nFlags, point);
}

void ASQLListBox::pasteIntoEditor()
{
    ATarvikAppServices* pApp = TarvikApp();
    CSampleView* pView = pApp ? pApp->GetActiveEditor() : nullptr;
    if (!pView)
        return;
    CStringArray& history = pApp->GetSqlHistory();

    // The selected entries in list order; the last one's statement is pasted.
    std::vector<int> selected;
    const int nSelCount = GetSelCount();
    // A single-selection list box answers GetSelCount with LB_ERR; GetCurSel serves it.
    if (nSelCount == LB_ERR)
    {
        const int nSel = GetCurSel();
        if (nSel != LB_ERR)
            selected.push_back(nSel);
    }
    else if (nSelCount > 0)
    {
        selected.resize(static_cast<size_t>(nSelCount));
        selected.resize(static_cast<size_t>(std::max(GetSelItems(nSelCount, selected.data()), 0)));
    }
    // A double click beside the entries chooses none: the editor keeps its text.
    if (selected.empty())
        return;

    // Clearing comes before the cursor and selection are read, so that both describe the emptied
    // text.
    if (m_bClearFirst)
        pView->ClearText();

    CCrystalTextBuffer* pBuffer = pView->LocateTextBuffer();
    if (!pBuffer)
        return;
    const CPoint ptCursor = pView->GetCursorPos();
    CPoint ptStart;
    CPoint ptEnd;
    pView->GetSelection(ptStart, ptEnd);
    const BOOL bSelection = pView->IsSelection();

    CString text;
    for (int nIndex : selected)
    {
        // Each valid index replaces the text taken before it: with 0 and 2 selected, entry 2 is
        // pasted.
        if (nIndex >= 0 && nIndex < history.GetSize())
            text = StatementOf(history.GetAt(nIndex));
    }

    // One undo group, so that replacing a selection is undone in a single step.
    pBuffer->OpenUndoGroup(FALSE);
    CPoint ptInsert = bSelection ? ptStart : ptCursor;
    if (bSelection)
        pBuffer->DeleteText(pView, ptStart.y, ptStart.x, ptEnd.y, ptEnd.x, kPasteAction, TRUE);
    if (!text.IsEmpty())
    {
        int nEndLine = 0;
        int nEndChar = 0;
        // Points hold the column in x and the line in y. If the insert fails, the cursor goes to
        // the insertion point.
        if (pBuffer->InsertText(pView, ptInsert.y, ptInsert.x, text, nEndLine, nEndChar, kPasteAction))
            ptInsert = CPoint(nEndChar, nEndLine);
    }
    pBuffer->CloseUndoGroup(pView);
    pView->SetCursorPos(ptInsert);

    if (m_bRunAfterPaste)
        pView->OnStartSql();
}
