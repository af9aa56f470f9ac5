// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Debugger bars: WatchListCtrl, the watch bar's list (see the header).
#include "DockableWindow/WatchListCtrl.h"

#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/ADockingBar.h"
#include "DockableWindow/WatchListDropTarget.h"
#include "Profiler/AOracleDebuggerDebug.h"
#include "DBUtilities/Base/AOracleWatchList.h"
#include "Windows/ViewContainer.h"

#include "ui/CEdit.h"
#include "ui/CView.h"
#include "ui/WindowFunctions.h"

#include <cstdlib>
#include <mutex>
#include <vector>

// Keeps the rows in step with the application's watch list: row n stands for entry n, and an entry
// is found by its row number. AddWatch and the end of a label edit change the list first and then
// call Fill, which builds the rows from a copy taken under the lock. Fill sets each value back to
// the not-found text, so values show only after RefreshValues has read them through the thread it
// is given or the one in m_pLastThread. Keys, edits and deletions take their row from the
// selection mark, which SelectRow therefore sets.
IMPLEMENT_DYNAMIC(WatchListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(WatchListCtrl, CListCtrl)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(LVN_KEYDOWN, OnKeyDown)
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
ON_WM_CONTEXTMENU()
ON_COMMAND(WatchListCtrl::kIdDeleteSelected, OnDeleteCommand)
ON_COMMAND(WatchListCtrl::kIdDeleteAll, OnDeleteCommand)
END_MESSAGE_MAP()

namespace
{
// The number of leading characters of a shown variable that RefreshValues compares with the
// unknown text.
constexpr int kBufferSize = 4096;

// A copy of one entry's texts, so that rows can be built and values read without holding the lock.
// The kind is text here; RefreshValues turns it back into a number.
struct EntryTexts
{
    CString owner, object, nameSpace, variable, kind;
};

// The entries' texts in list order, read under the list's lock.
std::vector<EntryTexts> WatchEntries()
{
    std::vector<EntryTexts> entries;
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return entries;
    std::lock_guard<std::recursive_mutex> lock(pApp->GetWatchListLock());
    CObList* pList = pApp->GetWatchList();
    // GetNext returns the entry at pos and moves pos on, to null after the tail, so an entry's
    // index in the vector is its place in the list and later its row.
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
    {
        const auto* pEntry = static_cast<const AOracleWatchList*>(pList->GetNext(pos));
        entries.push_back({pEntry->GetOwner(), pEntry->GetObject(), pEntry->GetNamespace(),
                           pEntry->GetVariable(), pEntry->GetKind()});
    }
    return entries;
}

CString NotFoundText()
{
    CString text;
    // The English text is used when string 760 cannot be loaded.
    if (!text.LoadString(760))
        text = "<Variable not found>";
    return text;
}
} // namespace

WatchListCtrl::WatchListCtrl() = default;

WatchListCtrl::~WatchListCtrl()
{
    // Null once OnDestroy has run, and then this does nothing.
    delete m_pDropTarget;
}

int WatchListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Registration needs the window, so the target is made here and not in the constructor.
    m_pDropTarget = new WatchListDropTarget(this);
    if (!m_pDropTarget->Register(this))
    {
        // The list goes without drops.
        delete m_pDropTarget;
        m_pDropTarget = nullptr;
    }
    return 0;
}

void WatchListCtrl::OnDestroy()
{
    if (m_pDropTarget)
    {
        // Revoked before the base class handles the message, while the window still exists; the
        // null set below keeps the destructor from deleting the target twice.
        m_pDropTarget->Revoke();
        delete m_pDropTarget;
        m_pDropTarget = nullptr;
    }
    CListCtrl::OnDestroy();
}

// ---- Rows ----

void WatchListCtrl::Fill()
{
    if (GetSafeHwnd() == nullptr)
        return;
    DeleteAllItems();
    // When the copy is empty, the end of this method calls AddWatch, which adds an entry and calls
    // Fill again; that inner call finds the entry and builds row 0, so the recursion ends there.
    const std::vector<EntryTexts> entries = WatchEntries();
    const CString notFound = NotFoundText();
    int nRow = 0;
    for (const EntryTexts& entry : entries)
    {
        const int nItem = InsertItem(nRow++, entry.variable);
        SetItemText(nItem, 1, notFound);
        SetItemText(nItem, 2, entry.owner);
        SetItemText(nItem, 3, entry.object);
    }
    // The bar always shows an entry; without the application there is no list to add it to.
    if (entries.empty() && TarvikApp() != nullptr)
        AddWatch(nullptr, nullptr, nullptr, 0, nullptr);
}

BOOL WatchListCtrl::SelectRow(int nRow)
{
    if (nRow < 0 || nRow >= GetItemCount())
        return FALSE;
    if (!SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED))
        return FALSE;
    // The mark is kept apart from the selected state, and OnKeyDown, OnEndLabelEdit and
    // DeleteSelected go by the mark.
    SetSelectionMark(nRow);
    return TRUE;
}

void WatchListCtrl::AddWatch(const CString* pOwner, const CString* pObject, const CString* pNamespace,
                             int nKind, const CString* pVariable)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(pApp->GetWatchListLock());
        auto* pEntry = new AOracleWatchList; // at the head of the application's list
        // A null argument, or kind 0, leaves the field as the constructor made it. An empty owner
        // or object is replaced by the unknown text, while an empty variable is passed on as it
        // is.
        if (pOwner)
            pEntry->SetOwner(pOwner->IsEmpty() ? AOracleWatchList::UnknownText() : *pOwner);
        if (pObject)
            pEntry->SetObject(pObject->IsEmpty() ? AOracleWatchList::UnknownText() : *pObject);
        if (pNamespace)
            pEntry->SetNamespace(*pNamespace);
        if (pVariable)
            pEntry->SetVariable(*pVariable);
        if (nKind != 0)
            pEntry->SetKind(nKind);
    }
    Fill();
    // The new entry is the list's head: row 0.
    SelectRow(0);
}

void WatchListCtrl::DeleteSelected()
{
    // Read before the deletions, which shift the rows.
    int nMark = GetSelectionMark();
    AOracleUtil util;
    // The search starts from the top each time because a deletion moves the later rows up: with
    // rows 1 and 3 selected, row 1 goes, the old row 3 becomes row 2 and is found there. Entry and
    // row go in pairs, so row numbers keep matching list positions.
    for (int nRow = GetNextItem(-1, LVNI_SELECTED); nRow >= 0; nRow = GetNextItem(-1, LVNI_SELECTED))
    {
        util.RemoveWatchAt(nRow);
        DeleteItem(nRow);
    }
    if (util.GetWatchAt(0) == nullptr)
        AddWatch(nullptr, nullptr, nullptr, 0, nullptr);
    // With the mark at 4 and three rows left, 4 and 3 fail and row 2 is selected. A mark of -1
    // ends the loop at once without a new selection.
    while (!SelectRow(nMark) && nMark > 0)
        --nMark;
}

void WatchListCtrl::RefreshValues(AOracleDebuggerDebug* pThread)
{
    if (pThread == nullptr)
        pThread = m_pLastThread;
    if (pThread == nullptr || GetSafeHwnd() == nullptr)
        return;
    // Painting is off while the rows change, so a return added before SetRedraw(TRUE) would leave
    // the list unpainted.
    SetRedraw(FALSE);
    m_pLastThread = pThread;
    // Working on a copy means this method does not hold the lock while GetValue runs.
    const std::vector<EntryTexts> entries = WatchEntries();
    const CString unknown = AOracleWatchList::UnknownText();
    for (int i = 0; i < static_cast<int>(entries.size()) && i < GetItemCount(); ++i)
    {
        const EntryTexts& entry = entries[static_cast<size_t>(i)];
        const CString shownVariable = GetItemText(i, 0);
        const CString shownValue = GetItemText(i, 1);
        if (shownVariable.Left(kBufferSize) == unknown)
            continue;
        CString value;
        const int nCode =
            pThread->GetValue(entry.owner, entry.object, std::atoi(entry.kind), entry.variable, &value);
        // Without a value text, the text for the result code is shown in its place.
        if (value.IsEmpty())
            value = AOracleDebuggerDebug::GetValueText(nCode);
        // An unchanged value leaves the whole row alone, its other columns included.
        if (value == shownValue)
            continue;
        SetItemText(i, 0, entry.variable);
        SetItemText(i, 1, value);
        SetItemText(i, 2, entry.owner);
        SetItemText(i, 3, entry.object);
    }
    SetRedraw(TRUE);
    Invalidate();
}

void WatchListCtrl::ForgetDebuggerThread(AOracleDebuggerDebug* pThread)
{
    // Another thread's end changes nothing: if B is remembered when A ends, B stays.
    if (m_pLastThread == pThread)
        m_pLastThread = nullptr;
}

BOOL WatchListCtrl::ActiveUnit(Unit& unit)
{
    CView* pView = AUtil().GetActiveView();
    ViewContainer* pContainer = pView ? ViewContainer::Find(pView) : nullptr;
    if (pContainer == nullptr)
        return FALSE;
    unit.owner = pContainer->GetSchema();
    unit.object = pContainer->GetObjectName();
    unit.nKind = pContainer->GetElementType();
    // The result decides whether callers pass nameSpace on or a null pointer.
    unit.bNamespace = AOracleUtil().GetDebugNamespace(unit.nKind, &unit.nameSpace);
    return TRUE;
}

BOOL WatchListCtrl::DropText(const CString& text)
{
    Unit unit;
    if (ActiveUnit(unit))
        AddWatch(&unit.owner, &unit.object, unit.bNamespace ? &unit.nameSpace : nullptr, unit.nKind, &text);
    else
        AddWatch(nullptr, nullptr, nullptr, 0, &text);
    // AddWatch has just reset the shown values, so the rows are read again. Null picks the
    // remembered thread; without one the not-found texts stay.
    RefreshValues(nullptr);
    return TRUE;
}

// ---- Keys, label editing and the menu ----

BOOL WatchListCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && GetSafeHwnd())
    {
        CEdit* pEdit = GetEditControl();
        const HWND hEdit = pEdit ? pEdit->GetSafeHwnd() : nullptr;
        const BOOL bList =
            pMsg->hwnd == GetSafeHwnd() && (pMsg->wParam == VK_DELETE || pMsg->wParam == VK_INSERT);
        // In the label edit, keys pressed with Ctrl are also kept from the accelerators; the high
        // bit of GetKeyState means that the key is down.
        const BOOL bEdit = hEdit && pMsg->hwnd == hEdit &&
                           (pMsg->wParam == VK_DELETE || pMsg->wParam == VK_RETURN ||
                            pMsg->wParam == VK_ESCAPE || (::GetKeyState(VK_CONTROL) & 0x8000));
        if (bList || bEdit)
        {
            ::TranslateMessage(pMsg);
            ::DispatchMessage(pMsg);
            // The key has been dispatched above, and TRUE stops any further handling of it.
            return TRUE;
        }
    }
    return CListCtrl::PreTranslateMessage(pMsg);
}

void WatchListCtrl::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Nothing while the debugger steps by itself.
    if (AOracleUtil().IsAutoStepping())
        return;
    const WORD wKey = reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR)->wVKey;
    if (wKey == VK_INSERT)
    {
        Unit unit;
        if (ActiveUnit(unit))
            AddWatch(&unit.owner, &unit.object, unit.bNamespace ? &unit.nameSpace : nullptr, unit.nKind,
                     nullptr);
        else
            AddWatch(nullptr, nullptr, nullptr, 0, nullptr);
    }
    else if (wKey == VK_DELETE)
        DeleteSelected();
    else if (wKey >= 48 && wKey <= 90)
    {
        // The range takes in the digits (48 to 57) and the letters (65 to 90), whose virtual-key
        // codes equal the ASCII codes of digits and capitals.
        const int nMark = GetSelectionMark();
        if (nMark < 0)
            return;
        if (CEdit* pEdit = EditLabel(nMark))
        {
            CString first;
            // The key code serves as the character, so the A key (65) gives "A" with or without
            // Shift. It replaces the old label, and the caret goes behind it for the next
            // character.
            first.Format("%c", wKey);
            pEdit->SetWindowText(first);
            pEdit->SetSel(first.GetLength(), first.GetLength());
        }
    }
}

void WatchListCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The list's own label is not kept: the rows are built anew.
    *pResult = FALSE;
    const auto* pInfo = reinterpret_cast<const NMLVDISPINFO*>(pNMHDR);
    // The text is null when the edit was cancelled; an empty text is dropped too, so the entry
    // keeps its variable.
    if (pInfo->item.pszText == nullptr || pInfo->item.pszText[0] == '\0')
        return;
    const CString variable(pInfo->item.pszText);
    const int nMark = GetSelectionMark();
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    Unit unit;
    const BOOL bUnit = ActiveUnit(unit);
    {
        // One lock covers finding the entry and changing it, so that no other holder of the lock
        // can remove it in between.
        std::lock_guard<std::recursive_mutex> lock(pApp->GetWatchListLock());
        AOracleWatchList* pEntry = AOracleUtil().GetWatchAt(nMark);
        if (pEntry == nullptr)
            return;
        // The entry takes over the unit that is active now, even if it was added for another;
        // without a unit only the variable changes.
        if (bUnit)
        {
            pEntry->SetOwner(unit.owner);
            pEntry->SetObject(unit.object);
            pEntry->SetKind(unit.nKind);
            if (unit.bNamespace)
                pEntry->SetNamespace(unit.nameSpace);
        }
        pEntry->SetVariable(variable);
    }
    // Fill deletes the rows and their selection with them, so the row saved in nMark is selected
    // again afterwards.
    Fill();
    SelectRow(nMark);
}

void WatchListCtrl::OnContextMenu(CWnd*, CPoint point)
{
    ADockingBar::TrackDeleteMenu(this, point, kIdDeleteSelected, kIdDeleteAll);
}

void WatchListCtrl::OnDeleteCommand()
{
    DeleteSelected();
}
