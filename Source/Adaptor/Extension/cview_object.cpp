// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: the "View" host object: its member tables, the selection by registry index
// and the editor and grid members (see cview_object.h).
#include "Adaptor/Extension/cview_object.h"

#include "Adaptor/Extension/AdaptorEngine.h"
#include "Services/ATarvikAppServices.h"
#include "Windows/AView.h"
#include "GridCtrl/CGridCtrl.h"
#include "ResultView/CMyGridView.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/Base/AUtilBase.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Windows/ViewContainer.h"

#include "basic/BasicApi.h"

#include "core/CObList.h"
#include "ui/CDocument.h"
#include "ui/CResourceManager.h"
#include "ui/UiThreadCalls.h"

#include <strings.h>
#include <chrono>
#include <thread>

namespace
{
// One script-callable function. The members read pArgs[0] up to pArgs[nArgCount - 1] without
// looking at the count they are handed, so nArgCount has to cover the highest index its member
// reads. InsertString, for instance, reads pArgs[2] and is listed with 3.
struct Function
{
    const char* pszName;
    int32_t nArgCount;
    void (cview_object::*pMember)(int32_t, BasicVariant*, BasicVariant*);
};

// The counterpart for members without a result; its member type therefore lacks the result
// argument, and a member cannot be moved between the tables without changing its signature.
struct Sub
{
    const char* pszName;
    int32_t nArgCount;
    void (cview_object::*pMember)(int32_t, BasicVariant*);
};

// The row count must equal kFunctionCount. A row too many does not compile, while a missing one
// leaves a null pszName at the end, which FindMember would pass to strcasecmp. Row order is the
// order in which GetFunctionName hands out the names.
const Function kFunctions[cview_object::kFunctionCount] = {
    {"Locate", 2, &cview_object::Locate},
    {"GetCursorRow", 0, &cview_object::GetCursorRow},
    {"GetCursorCol", 0, &cview_object::GetCursorCol},
    {"GetLineCount", 0, &cview_object::GetLineCount},
    {"GetLineLength", 1, &cview_object::GetLineLength},
    {"ReadLine", 1, &cview_object::ReadLine},
    {"AppendLine", 1, &cview_object::AppendLine},
    {"InsertLine", 2, &cview_object::InsertLine},
    {"SetEditType", 1, &cview_object::SetEditType},
    {"DeleteLine", 1, &cview_object::DeleteLine},
    {"FindString", 1, &cview_object::FindString},
    {"FindNextString", 1, &cview_object::FindNextString},
    {"GetSelection", 0, &cview_object::GetSelection},
    {"DeleteSelection", 0, &cview_object::DeleteSelection},
    {"ReplaceSelection", 1, &cview_object::ReplaceSelection},
    {"SetSelection", 4, &cview_object::SetSelection},
    {"InsertString", 3, &cview_object::InsertString},
    {"ReplaceLine", 2, &cview_object::ReplaceLine},
    {"GetSelectionStartLine", 0, &cview_object::GetSelectionStartLine},
    {"GetSelectionStartPos", 0, &cview_object::GetSelectionStartPos},
    {"GetSelectionEndLine", 0, &cview_object::GetSelectionEndLine},
    {"GetSelectionEndPos", 0, &cview_object::GetSelectionEndPos},
    {"SetRedrawOn", 0, &cview_object::SetRedrawOn},
    {"SetRedrawOff", 0, &cview_object::SetRedrawOff},
    {"SetCursorBusyOn", 0, &cview_object::SetCursorBusyOn},
    {"SetCursorBusyOff", 0, &cview_object::SetCursorBusyOff},
    {"GetGridValue", 2, &cview_object::GetGridValue},
    {"GetGridColumnCount", 0, &cview_object::GetGridColumnCount},
    {"GetGridHeader", 1, &cview_object::GetGridHeader},
    {"GetGridValueByColumnString", 2, &cview_object::GetGridValueByColumnString},
    {"GetGridRowCount", 0, &cview_object::GetGridRowCount},
    {"GetGridActualRow", 0, &cview_object::GetGridActualRow},
    {"GetGridActualCol", 0, &cview_object::GetGridActualCol},
    {"GetGridAutoFilterCol", 0, &cview_object::GetGridAutoFilterCol},
    {"GetGridAutoFilterRow", 0, &cview_object::GetGridAutoFilterRow},
};

const Sub kSubs[cview_object::kSubCount] = {
    {"Clear", 0, &cview_object::Clear},
    {"Redraw", 0, &cview_object::Redraw},
};

// Linear search ignoring case, so "getcursorrow" finds GetCursorRow; two names differing only in
// case would hide the later row.
template <class T, size_t N> const T* FindMember(const T (&table)[N], const char* pszName)
{
    if (!pszName)
        return nullptr;
    for (const T& member : table)
    {
        if (strcasecmp(member.pszName, pszName) == 0)
            return &member;
    }
    return nullptr;
}

// The views of the registry from the oldest entry (index 0) on.
std::vector<CView*> RegisteredViews()
{
    // Reads the registry directly, so callers have to be on the user-interface thread already;
    // here they get there through RunOnUiThread.
    std::vector<CView*> views;
    ATarvikAppServices* pApp = TarvikApp();
    CObList* pList = pApp ? pApp->GetViewContainerList() : nullptr;
    if (!pList)
        return views;
    for (POSITION pos = pList->GetTailPosition(); pos != nullptr;)
    {
        auto* pContainer = static_cast<ViewContainer*>(pList->GetPrev(pos));
        // An entry without a CView still takes its place as null. Leaving it out would shift the
        // later views and the index a script passes would no longer match the registry; users of
        // the list test each element for this reason.
        views.push_back(pContainer ? dynamic_cast<CView*>(pContainer->GetWindow()) : nullptr);
    }
    return views;
}

// The kind in the view's tag, or -1 for null and for views that are not AView, so callers can
// compare without a null check first.
int KindOf(CView* pView)
{
    auto* pTagged = dynamic_cast<AView*>(pView);
    return pTagged ? pTagged->GetViewTag().GetKind() : -1;
}

// The line without its line-break characters (10, 13) and the mark character 14.
CString LineText(CCrystalEditView& view, int nLine)
{
    CString text;
    view.GetTextRange(CPoint(0, nLine), CPoint(view.GetLineLength(nLine), nLine), text);
    CString clean;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char c = text[i];
        if (c != 10 && c != 13 && c != 14)
            clean += c;
    }
    return clean;
}

bool IsLine(CCrystalEditView& view, int nLine)
{
    return nLine >= 0 && nLine < view.GetLineCount();
}

// Moves the caret to (nLine, nChar) when that position exists; TRUE when it did unchanged.
BOOL GoExactly(CCrystalEditView& view, int nLine, int nChar)
{
    // GoToPosition gets copies it may adjust; comparing them with the requested values afterwards
    // shows whether the position was taken as asked.
    int nGoLine = nLine;
    int nGoChar = nChar;
    view.GoToPosition(nGoLine, nGoChar);
    return nGoLine == nLine && nGoChar == nChar;
}

// Also used to put the caret on a search match. CPoint holds the column in x and the line in y,
// the reverse of GoToPosition's argument order.
void RestoreCaret(CCrystalEditView& view, const CPoint& pt)
{
    int nLine = pt.y;
    int nChar = pt.x;
    view.GoToPosition(nLine, nChar);
}
} // namespace

// ---- Member tables ----

int32_t cview_object::IsFunction(const char* pszName)
{
    // Tested against kNoMember and not against 0, because 0 is a genuine count: GetCursorRow takes
    // no arguments and is still a function. kNoMember must stay different from all counts in the
    // tables.
    return GetFunctionArgCount(pszName) != kNoMember;
}

int32_t cview_object::GetFunctionArgCount(const char* pszName)
{
    const Function* pMember = FindMember(kFunctions, pszName);
    return pMember ? pMember->nArgCount : kNoMember;
}

BasicObjectFunction cview_object::GetFunction(const char* pszName)
{
    const Function* pMember = FindMember(kFunctions, pszName);
    // The cast only changes the pointer's type to the one the interpreter stores; it still has to
    // be called on a cview_object.
    return pMember ? static_cast<BasicObjectFunction>(pMember->pMember) : nullptr;
}

int32_t cview_object::IsSub(const char* pszName)
{
    return GetSubArgCount(pszName) != kNoMember;
}

int32_t cview_object::GetSubArgCount(const char* pszName)
{
    const Sub* pMember = FindMember(kSubs, pszName);
    return pMember ? pMember->nArgCount : kNoMember;
}

BasicObjectSub cview_object::GetSub(const char* pszName)
{
    const Sub* pMember = FindMember(kSubs, pszName);
    return pMember ? static_cast<BasicObjectSub>(pMember->pMember) : nullptr;
}

const char* cview_object::GetFunctionName(int nIndex)
{
    // An index outside the table gives null, so a caller can list the names from 0 upwards until
    // null comes back.
    return nIndex >= 0 && nIndex < kFunctionCount ? kFunctions[nIndex].pszName : nullptr;
}

const char* cview_object::GetSubName(int nIndex)
{
    return nIndex >= 0 && nIndex < kSubCount ? kSubs[nIndex].pszName : nullptr;
}

// ---- Selection ----

void cview_object::Select(int32_t nIndexes, BasicVariant* pFirstIndex)
{
    // Cleared first, so that a missing argument, an index out of range or an entry without a view
    // leaves nothing selected and not the previous document.
    m_pSelected = nullptr;
    if (nIndexes < 1 || !pFirstIndex)
        return;
    const int32_t nIndex = pFirstIndex->GetInteger();
    // Filled on the user-interface thread and copied to the member after the wait. If the script
    // was stopped and the call never ran, it is still null.
    CDocument* pSelected = nullptr;
    AdaptorEngine::RunOnUiThread(
        [&]
        {
            const std::vector<CView*> views = RegisteredViews();
            // What is kept is the view's document, not the view: the index of an editor and that
            // of the grid belonging to the same document select the same thing.
            if (nIndex >= 0 && nIndex < static_cast<int32_t>(views.size()) && views[nIndex])
                pSelected = views[nIndex]->GetDocument();
        });
    m_pSelected = pSelected;
}

// The stored pointer may outlive its document, so it is only compared, never followed, until a
// registered view is found that still belongs to it. Must run on the user-interface thread, and
// the answer holds only within the same carried call.
CDocument* cview_object::SelectedDocument()
{
    if (!m_pSelected)
        return nullptr;
    for (CView* pView : RegisteredViews())
    {
        if (pView && pView->GetDocument() == m_pSelected)
            return m_pSelected;
    }
    return nullptr;
}

// The editor is the document's first view, and only if its tag says kind 2. With no selection, a
// closed document or another kind of view the result is null.
CCrystalEditView* cview_object::Editor()
{
    CDocument* pDoc = SelectedDocument();
    POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
    CView* pFirst = pos ? pDoc->GetNextView(pos) : nullptr;
    return KindOf(pFirst) == 2 ? dynamic_cast<CCrystalEditView*>(pFirst) : nullptr;
}

// Relies on the view order within the document: editor first, grid second with kind 3. The first
// GetNextView call merely steps over the editor. A grid view without its control counts as no
// grid, which is why the WithGrid callbacks use GetGridCtrl() without testing it.
CMyGridView* cview_object::GridView()
{
    if (!Editor())
        return nullptr;
    CDocument* pDoc = SelectedDocument();
    POSITION pos = pDoc->GetFirstViewPosition();
    pDoc->GetNextView(pos);
    CView* pSecond = pos ? pDoc->GetNextView(pos) : nullptr;
    auto* pGrid = KindOf(pSecond) == 3 ? dynamic_cast<CMyGridView*>(pSecond) : nullptr;
    return pGrid && pGrid->GetGridCtrl() ? pGrid : nullptr;
}

// Looks the editor up anew inside the carried call, since it may have closed since the script's
// last statement. Without an editor, or after a stop, fn does not run; members therefore store
// their fallback result before calling this. Capturing locals by reference works because the call
// is waited for.
void cview_object::WithEditor(const std::function<void(CCrystalEditView&)>& fn)
{
    AdaptorEngine::RunOnUiThread(
        [&]
        {
            if (CCrystalEditView* pEditor = Editor())
                fn(*pEditor);
        });
}

// Same contract as WithEditor, for the grid: the fallback in pResult stands when fn is not run.
void cview_object::WithGrid(const std::function<void(CMyGridView&)>& fn)
{
    AdaptorEngine::RunOnUiThread(
        [&]
        {
            if (CMyGridView* pGrid = GridView())
                fn(*pGrid);
        });
}

// ---- Caret and text ----

void cview_object::Locate(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int32_t nLine = pArgs[0].GetInteger();
    const int32_t nColumn = pArgs[1].GetInteger();
    WithEditor(
        [&](CCrystalEditView& view)
        {
            if (nLine < 1)
                return;
            if (GoExactly(view, nLine - 1, nColumn - 1))
                pResult->SetInteger(1);
            view.ShowCursor();
            view.RedrawWindow();
        });
}

void cview_object::GetCursorRow(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // The caret's y is its line; the added 1 turns it into a script row, so 0 is left free to mean
    // that there is no editor.
    WithEditor([&](CCrystalEditView& view) { pResult->SetInteger(view.GetCursorPos().y + 1); });
}

void cview_object::GetCursorCol(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView& view) { pResult->SetInteger(view.GetCursorPos().x + 1); });
}

void cview_object::GetLineCount(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView& view) { pResult->SetInteger(view.GetLineCount()); });
}

void cview_object::GetLineLength(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int32_t nLine = pArgs[0].GetInteger() - 1;
    WithEditor(
        [&](CCrystalEditView& view)
        {
            if (IsLine(view, nLine))
                pResult->SetInteger(view.GetLineLength(nLine));
        });
}

void cview_object::ReadLine(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Three outcomes can be told apart: integer 0 without an editor, "" for a line that does not
    // exist, and text otherwise.
    pResult->SetInteger(0);
    const int32_t nLine = pArgs[0].GetInteger() - 1;
    WithEditor(
        [&](CCrystalEditView& view)
        {
            if (!IsLine(view, nLine))
            {
                pResult->SetString("");
                return;
            }
            const CString text = LineText(view, nLine);
            // An empty line is returned as one blank, because "" already means that the line is
            // out of range. A script reading until "" would otherwise end at the first empty line.
            pResult->SetString(text.IsEmpty() ? " " : text.GetString());
        });
}

void cview_object::AppendLine(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // The added line break makes the text a line of its own; without it the text would run into
    // the line it is inserted in front of.
    const CString text = CString(pArgs[0].GetString()) + "\n";
    WithEditor(
        [&](CCrystalEditView& view)
        {
            CCrystalTextBuffer* pBuffer = view.LocateTextBuffer();
            if (!pBuffer)
                return;
            int nEndLine = 0, nEndChar = 0;
            pBuffer->InsertText(&view, view.GetLineCount() - 1, 0, text, nEndLine, nEndChar);
            pResult->SetInteger(1);
        });
}

void cview_object::InsertLine(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int32_t nLine = pArgs[0].GetInteger();
    const CString text = CString(pArgs[1].GetString()) + "\n";
    WithEditor(
        [&](CCrystalEditView& view)
        {
            CCrystalTextBuffer* pBuffer = view.LocateTextBuffer();
            if (nLine < 0 || !pBuffer)
                return;
            const int nTarget = nLine < view.GetLineCount() ? nLine : view.GetLineCount() - 1;
            int nEndLine = 0, nEndChar = 0;
            pBuffer->InsertText(&view, nTarget, 0, text, nEndLine, nEndChar);
            pResult->SetInteger(1);
        });
}

void cview_object::SetEditType(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int32_t nType = pArgs[0].GetInteger();
    WithEditor(
        [&](CCrystalEditView& view)
        {
            // Only a CSampleView has a source type; for another editor class nothing happens. The
            // result stays 0 even when the type was set.
            if (auto* pEditor = dynamic_cast<CSampleView*>(&view))
                pEditor->SetSourceType(nType);
        });
}

void cview_object::DeleteLine(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int32_t nLine = pArgs[0].GetInteger() - 1;
    WithEditor(
        [&](CCrystalEditView& view)
        {
            CCrystalTextBuffer* pBuffer = view.LocateTextBuffer();
            if (!pBuffer || !IsLine(view, nLine))
                return;
            const int nLength = view.GetLineLength(nLine);
            const bool bLast = nLine == view.GetLineCount() - 1;
            // An empty last line has neither text nor a following line to join, so there is
            // nothing to delete and the result remains 0.
            if (bLast && nLength == 0)
                return;
            view.SetSelection(CPoint(0, nLine), CPoint(nLength, nLine));
            // Deleting up to the start of the next line takes the line break along, and the lines
            // below move up. The last line has no next line, so only its text goes and it stays
            // behind empty.
            if (bLast)
                pBuffer->DeleteText(&view, nLine, 0, nLine, nLength);
            else
                pBuffer->DeleteText(&view, nLine, 0, nLine + 1, 0);
            pResult->SetInteger(1);
        });
}

void cview_object::FindString(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const CString text(pArgs[0].GetString());
    WithEditor(
        [&](CCrystalEditView& view)
        {
            CPoint found;
            if (!view.LocateTextBuffer() || !view.FindText(text, CPoint(0, 0), 0, TRUE, &found))
                return;
            // The caret is left at the start of the match, which is where FindNextString picks up
            // the search.
            RestoreCaret(view, found);
            pResult->SetInteger(1);
        });
}

void cview_object::FindNextString(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const CString text(pArgs[0].GetString());
    WithEditor(
        [&](CCrystalEditView& view)
        {
            if (!view.LocateTextBuffer())
                return;
            const CPoint caret = view.GetCursorPos();
            // One character past the caret, so the match the caret stands on is not found again,
            // while an overlapping one is: "aa" in "aaa" is found at 0 and then at 1. With a line
            // length of 5, a caret at 4 starts at 5, and a caret at 5 gives 6 and moves on to the
            // next line.
            CPoint start(caret.x + 1, caret.y);
            if (start.x > view.GetLineLength(caret.y))
            {
                // Nothing after the caret on its line: the search goes on at the next line.
                if (caret.y + 1 >= view.GetLineCount())
                    return;
                start = CPoint(0, caret.y + 1);
            }
            CPoint found;
            if (!view.FindText(text, start, 0, TRUE, &found))
                return;
            // A match the search found only by wrapping round lies before the start.
            if (found.y < start.y || (found.y == start.y && found.x < start.x))
                return;
            view.HighlightText(found, text.GetLength());
            RestoreCaret(view, found);
            pResult->SetInteger(1);
        });
}

void cview_object::GetSelection(int32_t, BasicVariant*, BasicVariant* pResult)
{
    // The fallback is a string here, so without an editor or with an empty selection the script
    // gets "" and not a number.
    pResult->SetString("");
    WithEditor(
        [&](CCrystalEditView& view)
        {
            CPoint ptStart, ptEnd;
            view.GetSelection(ptStart, ptEnd);
            if (ptStart == ptEnd)
                return;
            CString text;
            view.GetTextRange(ptStart, ptEnd, text);
            pResult->SetString(text);
        });
}

void cview_object::DeleteSelection(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView& view) { pResult->SetInteger(view.DeleteCurrentSelection() ? 1 : 0); });
}

void cview_object::ReplaceSelection(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const CString text(pArgs[0].GetString());
    WithEditor([&](CCrystalEditView& view) { pResult->SetInteger(view.ReplaceSelection(text) ? 1 : 0); });
}

void cview_object::SetSelection(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // The arguments come as start line, start column, end line, end column, while CPoint takes the
    // column first, hence the crossed indexes. SetSelection 2, 1, 2, 6 becomes (0, 1) to (5, 1),
    // the first five characters of the second line.
    const CPoint ptStart(pArgs[1].GetInteger() - 1, pArgs[0].GetInteger() - 1);
    const CPoint ptEnd(pArgs[3].GetInteger() - 1, pArgs[2].GetInteger() - 1);
    WithEditor(
        [&](CCrystalEditView& view)
        {
            // Both ends are checked before anything changes, so a bad end leaves the present
            // selection alone and the result 0.
            if (!view.IsValidTextPos(ptStart) || !view.IsValidTextPos(ptEnd))
                return;
            view.SetSelection(ptStart, ptEnd);
            pResult->SetInteger(1);
        });
}

void cview_object::InsertString(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int32_t nLine = pArgs[0].GetInteger();
    const int32_t nColumn = pArgs[1].GetInteger();
    const CString text(pArgs[2].GetString());
    WithEditor(
        [&](CCrystalEditView& view)
        {
            if (nLine < 1)
                return;
            const CPoint caret = view.GetCursorPos();
            // Text is inserted only if the caret reached exactly the requested place; a column
            // past the editor's limit must not put it somewhere else. The result stays 0 whether
            // or not text went in.
            if (GoExactly(view, nLine - 1, nColumn - 1))
                view.InsertText(text);
            // Runs after a failed move too, since the attempt may have shifted the caret. It
            // restores line and column numbers, not the place in the text: an insertion earlier on
            // the caret's line moves the characters beneath it.
            RestoreCaret(view, caret);
        });
}

void cview_object::ReplaceLine(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    const int32_t nLine = pArgs[0].GetInteger() - 1;
    const CString text(pArgs[1].GetString());
    WithEditor(
        [&](CCrystalEditView& view)
        {
            if (!view.LocateTextBuffer() || !IsLine(view, nLine))
                return;
            const int nLength = view.GetLineLength(nLine);
            // Text is replaced through a selection that ends before the line break, so the line
            // stays separate from the next. An empty line offers nothing to select; there the
            // caret is moved to its start, the text inserted and the caret put back.
            if (nLength > 0)
            {
                view.SetSelection(CPoint(0, nLine), CPoint(nLength, nLine));
                view.ReplaceSelection(text);
            }
            else
            {
                const CPoint caret = view.GetCursorPos();
                RestoreCaret(view, CPoint(0, nLine));
                view.InsertText(text);
                RestoreCaret(view, caret);
            }
            pResult->SetInteger(1);
        });
}

namespace
{
// Line or column + 1 of the selection's start or end; 0 for an empty selection.
void SelectionEnd(CCrystalEditView& view, bool bStart, bool bLine, BasicVariant* pResult)
{
    CPoint ptStart, ptEnd;
    view.GetSelection(ptStart, ptEnd);
    // Leaves pResult untouched, so the 0 stored by the calling member is the answer for an empty
    // selection.
    if (ptStart == ptEnd)
        return;
    const CPoint& pt = bStart ? ptStart : ptEnd;
    pResult->SetInteger((bLine ? pt.y : pt.x) + 1);
}
} // namespace

void cview_object::GetSelectionStartLine(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView& view) { SelectionEnd(view, true, true, pResult); });
}

void cview_object::GetSelectionStartPos(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView& view) { SelectionEnd(view, true, false, pResult); });
}

void cview_object::GetSelectionEndLine(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView& view) { SelectionEnd(view, false, true, pResult); });
}

void cview_object::GetSelectionEndPos(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView& view) { SelectionEnd(view, false, false, pResult); });
}

void cview_object::SetRedrawOn(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView& view) { view.SetRedraw(TRUE); });
}

void cview_object::SetRedrawOff(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // The setting outlasts this call, and nothing here turns drawing back on when the script ends;
    // a script that calls this needs a matching SetRedrawOn.
    WithEditor([&](CCrystalEditView& view) { view.SetRedraw(FALSE); });
}

void cview_object::SetCursorBusyOn(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // The editor itself is not used. WithEditor serves to reach the user-interface thread, and as
    // a condition: without an editor the cursor does not change.
    WithEditor([&](CCrystalEditView&) { AUtilBase().SetCursor(IDC_APPSTARTING); });
}

void cview_object::SetCursorBusyOff(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    WithEditor([&](CCrystalEditView&) { AUtilBase().SetCursor(IDC_ARROW); });
}

// ---- Grid ----

void cview_object::GetGridValue(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetString("");
    const int32_t nRow = pArgs[0].GetInteger();
    const int32_t nCol = pArgs[1].GetInteger();
    WithGrid(
        [&](CMyGridView& view)
        {
            CGridCtrl* pGrid = view.GetGridCtrl();
            // Indexes go to the control as they are, with no subtraction: row 0 is the header row
            // that GetGridHeader reads, so data starts at row 1. An index past the end leaves "".
            if (nRow < pGrid->GetRowCount() && nCol < pGrid->GetColumnCount())
                pResult->SetString(pGrid->GetItemText(nRow, nCol));
        });
}

void cview_object::GetGridColumnCount(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // Leaves out column 0, which makes the result the highest usable column index: a control with
    // 4 columns reports 3.
    WithGrid([&](CMyGridView& view) { pResult->SetInteger(view.GetGridCtrl()->GetColumnCount() - 1); });
}

void cview_object::GetGridHeader(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetString("");
    const int32_t nCol = pArgs[0].GetInteger();
    WithGrid(
        [&](CMyGridView& view)
        {
            CGridCtrl* pGrid = view.GetGridCtrl();
            if (nCol < pGrid->GetColumnCount())
                pResult->SetString(pGrid->GetItemText(0, nCol));
        });
}

void cview_object::GetGridValueByColumnString(int32_t, BasicVariant* pArgs, BasicVariant* pResult)
{
    pResult->SetString("");
    const int32_t nRow = pArgs[0].GetInteger();
    const CString header(pArgs[1].GetString());
    WithGrid(
        [&](CMyGridView& view)
        {
            CGridCtrl* pGrid = view.GetGridCtrl();
            for (int nCol = 0; nCol < pGrid->GetColumnCount(); ++nCol)
            {
                // The comparison is exact, including case, and starts at column 0. The first
                // column with this header decides: the search ends there even if the row turns out
                // to be past the end, and a second column of the same name is not reached.
                if (pGrid->GetItemText(0, nCol) != header)
                    continue;
                if (nRow < pGrid->GetRowCount())
                    pResult->SetString(pGrid->GetItemText(nRow, nCol));
                return;
            }
        });
}

void cview_object::GetGridRowCount(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetInteger(0);
    // The grid reads the rest of its result first; a browse thread still reading its first rows
    // is waited for (serving carried calls), and a stop ends the wait.
    bool bPending = true;
    // Each pass looks at the grid once in a carried call and does its waiting outside it, so the
    // user-interface thread is free in between. A pass goes round again only if it met a running
    // browse thread; a grid that has vanished or a call refused after a stop leaves bReading false
    // and ends the loop.
    while (bPending)
    {
        bool bReading = false;
        bPending = false;
        WithGrid(
            [&](CMyGridView& view)
            {
                if (view.GetBrowseThread())
                {
                    bReading = true;
                    return;
                }
                if (!view.HasMoreRows())
                    return;
                CGridCtrl* pGrid = view.GetGridCtrl();
                // Sending the End key moves the focus cell. It is saved and put back so that
                // counting rows does not alter what GetGridActualRow and GetGridActualCol report,
                // or where the user was.
                const AGridCellId focus = pGrid->GetFocusCell();
                view.SendEndKeyToGrid();
                pGrid->SetFocusCell(focus);
                pGrid->EnsureVisible(focus.row, focus.col);
            });
        if (!bReading)
            break;
        bPending = true;
        // A stopped script returns with the 0 stored at the start, without a count.
        if (AdaptorEngine::IsStopRequested())
            return;
        // On the user-interface thread a sleep would hold up the messages that must be handled
        // meanwhile, so they are pumped. Another thread just pauses 5 ms before looking again.
        if (AfxIsUiThread())
            AUtilBase().PumpMessages();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The grid is looked up once more, as it may have closed during the wait; the result is then
    // still 0. The header row is not counted: 101 control rows give 100.
    WithGrid([&](CMyGridView& view) { pResult->SetInteger(view.GetGridCtrl()->GetRowCount() - 1); });
}

void cview_object::GetGridActualRow(int32_t, BasicVariant*, BasicVariant* pResult)
{
    // The fallback is "" and not 0, because 0 is itself a row index of the control. The number
    // returned fits GetGridValue without conversion.
    pResult->SetString("");
    WithGrid([&](CMyGridView& view) { pResult->SetInteger(view.GetGridCtrl()->GetFocusCell().row); });
}

void cview_object::GetGridActualCol(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetString("");
    WithGrid([&](CMyGridView& view) { pResult->SetInteger(view.GetGridCtrl()->GetFocusCell().col); });
}

void cview_object::GetGridAutoFilterCol(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetString("");
    WithGrid(
        [&](CMyGridView&)
        {
            // The value is kept by the application, not by the grid; the selected grid only has to
            // exist. Without one, or without the application object, the result remains "".
            if (ATarvikAppServices* pApp = TarvikApp())
                pResult->SetInteger(pApp->GetAutofilterColumn());
        });
}

void cview_object::GetGridAutoFilterRow(int32_t, BasicVariant*, BasicVariant* pResult)
{
    pResult->SetString("");
    WithGrid(
        [&](CMyGridView&)
        {
            if (ATarvikAppServices* pApp = TarvikApp())
                pResult->SetInteger(pApp->GetAutofilterRow());
        });
}

// ---- Subs ----

void cview_object::Clear(int32_t, BasicVariant*)
{
    AdaptorEngine::RunOnUiThread(
        [&]
        {
            // Works on the document and not through WithEditor, so it also applies to a selected
            // document whose first view is not an editor.
            if (CDocument* pDoc = SelectedDocument())
                pDoc->DeleteContents();
        });
}

void cview_object::Redraw(int32_t, BasicVariant*)
{
    AdaptorEngine::RunOnUiThread(
        [&]
        {
            CDocument* pDoc = SelectedDocument();
            POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
            // Takes the first view whatever its kind. The null arguments cover the whole window,
            // and RDW_UPDATENOW has it painted before the call returns instead of with a later
            // paint message.
            if (CView* pFirst = pos ? pDoc->GetNextView(pos) : nullptr)
                pFirst->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        });
}
