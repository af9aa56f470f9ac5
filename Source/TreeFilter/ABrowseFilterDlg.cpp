// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: the filter browser — filter files, the kinds in and outside the shown filter,
// their settings and restrictions.
#include "TreeFilter/ABrowseFilterDlg.h"

#include "Services/AAllElements.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "TreeFilter/ABrowseFilterNewDlg.h"
#include "Dialogs/ABrowseFilterResDlg.h"
#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"

#include "ui/CWaitCursor.h"
#include "ui/CommCtrl.h"
#include "ui/WinListView.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

namespace
{
constexpr UINT kEnterNameAndDescription = 1913;
constexpr int kIconColumnWidth = 50;
// OnDeleteRestrictions drops at most this many rows in one run and leaves the rest of the
// selection in place.
constexpr int kMaxDeletedRestrictions = 1023;

// AddElement stores a kind id as decimal text and this reads it back: 42 is kept as "42" and
// returned as 42. Text that does not start with a number gives 0.
int KindOf(const ATreeFilterElementClass* pElement)
{
    return std::atoi(pElement->GetElementID());
}
} // namespace

ABrowseFilterDlg::ABrowseFilterDlg(CWnd* pParent) : ADialog(IDD, pParent) {}

// An indeterminate box, or an id with no control behind it, counts as not checked.
BOOL ABrowseFilterDlg::IsChecked(int nId) const
{
    return IsDlgButtonChecked(nId) == BST_CHECKED;
}

void ABrowseFilterDlg::EnableControl(int nId, BOOL bEnable)
{
    if (CWnd* pWnd = GetDlgItem(nId))
        pWnd->EnableWindow(bEnable);
}

BOOL ABrowseFilterDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    SetHelpContextId(kHelpId);
    // The list and combo members must be attached before anything below touches them. OnHideNode
    // and the fill steps already read the lists through these members.
    m_wndFilters.SubclassDlgItem(kFilterListId, this);
    m_wndKinds.SubclassDlgItem(kKindComboId, this);
    m_wndAvailable.SubclassDlgItem(kAvailableId, this);
    m_wndInFilter.SubclassDlgItem(kInFilterId, this);
    m_wndRestrictions.SubclassDlgItem(kRestrictionsId, this);

    CheckRadioButton(kAscendingId, kDescendingId, kAscendingId);
    CheckRadioButton(kBothValidId, kOnlyInvalidId, kBothValidId);
    CheckDlgButton(kHideNodeId, BST_CHECKED);
    // Hiding is checked at the start, so this disables the sort, validity and restriction controls
    // until a kind is clicked. No row is selected yet, so no filter entry is changed.
    OnHideNode();
    // Must be set before UpdateFilterButtons runs below, because the first fill of the available
    // list reads this box to decide whether to list the kinds of all databases.
    CheckDlgButton(kShowAllId, BST_CHECKED);

    // Entry 0 "<none>", then one per database kind in kind order: an entry's index is its kind.
    CString strNone;
    strNone.LoadString(309);
    m_wndKinds.AddString(strNone);
    for (int nKind = 1; nKind <= 11; ++nKind)
        m_wndKinds.AddString(AAllElements::GetDatabaseDisplayName(nKind));
    m_wndKinds.SetCurSel(0);

    AMainFrameServices* pFrame = TarvikMainFrame();
    // Without a main frame there are no node images. The lists then work without icons, as their
    // rows are found by label.
    CImageList* pImages = pFrame ? pFrame->GetNodeImages(FALSE) : nullptr;
    for (CListCtrl* pList : {&m_wndAvailable, &m_wndInFilter})
    {
        if (pImages)
            pList->SetImageList(pImages, LVSIL_SMALL);
        CRect rect;
        pList->GetClientRect(&rect);
        // The label column takes what the icon column leaves, less 2 pixels: a list 300 wide gives
        // 300 - 50 - 2 = 248. A list no wider than the icon column gets a fixed 100, so the width
        // can't become zero or negative.
        const int nLabelWidth = rect.Width() > kIconColumnWidth ? rect.Width() - kIconColumnWidth - 2 : 100;
        pList->InsertColumn(0, "", LVCFMT_LEFT, kIconColumnWidth);
        pList->InsertColumn(1, "Objectname", LVCFMT_LEFT, nLabelWidth);
        pList->SetExtendedStyle(pList->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    }

    FillFilterList();
    // Nothing is selected yet, so this disables the editing controls and OK. Through
    // UpdateKindChoice and OnKindChange it also does the first fill of the available list.
    UpdateFilterButtons();
    UpdateHideNode();
    return TRUE;
}

// The lists, the combo box and the description are handled first, as they send their own
// notification codes. They return TRUE even for codes that are not used here, so the base class
// doesn't see those. The buttons share the BN_CLICKED test further down; ids not listed, such as
// IDOK and IDCANCEL, go on to ADialog.
BOOL ABrowseFilterDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nId = LOWORD(wParam);
    const UINT nCode = HIWORD(wParam);
    switch (nId)
    {
    case kFilterListId:
        if (nCode == LBN_SELCHANGE)
            OnFilterSelChange();
        else if (nCode == LBN_SELCANCEL)
            UpdateFilterButtons();
        else if (nCode == LBN_DBLCLK)
            OnModifyFilter();
        return TRUE;
    case kRestrictionsId:
        if (nCode == LBN_SELCHANGE)
            OnRestrictionSelChange();
        else if (nCode == LBN_DBLCLK)
            OnModifyRestriction();
        return TRUE;
    case kDescriptionId:
        if (nCode == EN_CHANGE)
            OnDescriptionChange();
        return TRUE;
    case kKindComboId:
        if (nCode == CBN_SELCHANGE)
            OnKindChange();
        return TRUE;
    default:
        break;
    }
    if (nCode == BN_CLICKED)
    {
        switch (nId)
        {
        case kNewFilterId:
            OnNewFilter();
            return TRUE;
        case kModifyFilterId:
            OnModifyFilter();
            return TRUE;
        case kDeleteFilterId:
            OnDeleteFilter();
            return TRUE;
        case kShowAllId:
            UpdateKindChoice();
            return TRUE;
        case kAddId:
            OnAdd();
            return TRUE;
        case kAddAllId:
            OnAddAll();
            return TRUE;
        case kRemoveId:
            OnRemove();
            return TRUE;
        case kRemoveAllId:
            OnRemoveAll();
            return TRUE;
        case kHideNodeId:
            OnHideNode();
            return TRUE;
        case kSortedId:
            OnSortedByName();
            return TRUE;
        case kAscendingId:
            OnAscending();
            return TRUE;
        case kDescendingId:
            OnDescending();
            return TRUE;
        case kBothValidId:
            OnBothValid();
            return TRUE;
        case kOnlyValidId:
            OnOnlyValid();
            return TRUE;
        case kOnlyInvalidId:
            OnOnlyInvalid();
            return TRUE;
        case kNewRestrictionId:
            OnNewRestriction();
            return TRUE;
        case kModifyRestrictionId:
            OnModifyRestriction();
            return TRUE;
        case kDeleteRestrictionsId:
            OnDeleteRestrictions();
            return TRUE;
        default:
            break;
        }
    }
    return ADialog::OnCommand(wParam, lParam);
}

// Both codes are needed: NM_CLICK reports the mouse, LVN_ITEMCHANGED also a selection moved by the
// keyboard or by code. One click can therefore run OnElementClick more than once, so that method
// has to stand being repeated.
BOOL ABrowseFilterDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader && pHeader->idFrom == kInFilterId &&
        (pHeader->code == NM_CLICK || pHeader->code == LVN_ITEMCHANGED))
    {
        OnElementClick();
        *pResult = 0;
        return TRUE;
    }
    return ADialog::OnNotify(wParam, lParam, pResult);
}

// ---- Filter list ----

void ABrowseFilterDlg::FillFilterList()
{
    m_wndFilters.ResetContent();
    namespace fs = std::filesystem;
    // With an error code the iterator doesn't throw. A missing or unreadable folder gives an empty
    // list, and an error on the way ends the loop with the names found so far.
    std::error_code error;
    const CString strFolder = ATreeFilterClass::GetFilterFolder();
    for (fs::directory_iterator it(fs::path(strFolder.GetString()), error), end; !error && it != end;
         it.increment(error))
    {
        const std::string name = it->path().filename().string();
        // The last dot splits the name and the extension is compared without regard to case:
        // "sales.old.Xml" is listed as "sales.old", while "notes.txt" and a name without a dot are
        // skipped.
        const size_t dot = name.rfind('.');
        if (dot == std::string::npos || strcasecmp(name.c_str() + dot, ".XML") != 0)
            continue;
        m_wndFilters.AddString(CString(name.substr(0, dot).c_str()));
    }
}

// The list allows several selected rows, so the focus row decides which filter is shown and
// edited. GetSel answers -1 on an error, hence the test for greater than 0 and not just for
// non-zero.
CString ABrowseFilterDlg::FocusedFilterName()
{
    CString strName;
    const int nCaret = m_wndFilters.GetCaretIndex();
    if (m_wndFilters.GetCount() > 0 && nCaret >= 0 && m_wndFilters.GetSel(nCaret) > 0)
        m_wndFilters.GetText(nCaret, strName);
    return strName;
}

// Index -1 clears the whole selection first, so an absent name leaves nothing selected. The caret
// has to move as well, since FocusedFilterName reads it. Selecting from code sends no
// LBN_SELCHANGE, so callers run OnFilterSelChange themselves.
BOOL ABrowseFilterDlg::SelectFilterName(const CString& strName)
{
    m_wndFilters.SetSel(-1, FALSE);
    const int nIndex = m_wndFilters.FindStringExact(-1, strName);
    if (nIndex < 0)
        return FALSE;
    m_wndFilters.SetSel(nIndex, TRUE);
    m_wndFilters.SetCaretIndex(nIndex);
    return TRUE;
}

// One selected row is enough to enable these controls; OnFilterSelChange afterwards narrows the
// modify button to a single selection. OK is among them, so nothing can be saved with no filter
// selected. The call at the end also rebuilds the available list.
void ABrowseFilterDlg::UpdateFilterButtons()
{
    const BOOL bSelected = m_wndFilters.GetSelCount() > 0;
    EnableControl(kNewFilterId, TRUE);
    for (int nId : {static_cast<int>(kModifyFilterId), static_cast<int>(kDeleteFilterId),
                    static_cast<int>(kDescriptionId), static_cast<int>(kAvailableId),
                    static_cast<int>(kInFilterId), static_cast<int>(kAddId), static_cast<int>(kAddAllId),
                    static_cast<int>(kRemoveId), static_cast<int>(kRemoveAllId), static_cast<int>(IDOK)})
        EnableControl(nId, bSelected);
    UpdateKindChoice();
}

// The database combo is usable just when a filter is in focus and "show all" is off. OnKindChange
// runs in any case, so the available list is refilled each time this is called.
void ABrowseFilterDlg::UpdateKindChoice()
{
    const BOOL bFocused = !FocusedFilterName().IsEmpty();
    EnableControl(kShowAllId, bFocused);
    EnableControl(kKindComboId, bFocused && !IsChecked(kShowAllId));
    OnKindChange();
}

// The combo index is the database kind itself, with 0 for no restriction. An empty combo selection
// gives -1, which FillAvailableList also treats as all kinds.
void ABrowseFilterDlg::OnKindChange()
{
    m_nKindSelection = IsChecked(kShowAllId) ? 0 : m_wndKinds.GetCurSel();
    FillAvailableList();
}

// The label in column 1 is more than display text: EntryOfRow finds the catalogue entry by it and
// RemoveListedKinds compares it. Changing what is written there breaks both.
void ABrowseFilterDlg::AppendKindRow(CListCtrl& list, AAllElements* pEntry)
{
    const int nRow =
        list.InsertItem(LVIF_TEXT | LVIF_IMAGE, list.GetItemCount(), "", 0, 0, pEntry->GetKindId(), 0);
    list.SetItemText(nRow, 1, pEntry->GetLabel());
}

void ABrowseFilterDlg::FillAvailableList()
{
    // Cleared before the application is looked up, so without one the list ends up empty and
    // doesn't keep old rows.
    m_wndAvailable.DeleteAllItems();
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    CObList& catalogue = pApp->GetAllElements();
    for (POSITION pos = catalogue.GetHeadPosition(); pos;)
    {
        auto* pEntry = static_cast<AAllElements*>(catalogue.GetNext(pos));
        if (m_nKindSelection > 0 && pEntry->GetDatabaseType() != m_nKindSelection)
            continue;
        AppendKindRow(m_wndAvailable, pEntry);
    }
    RemoveListedKinds();
}

// Keeps a kind from standing in both lists, which AddElement relies on, as it does not look for
// duplicates. The second loop runs from the end because DeleteItem moves the later rows up: going
// forward, deleting row 1 would put row 2 in its place and the loop would pass over it.
void ABrowseFilterDlg::RemoveListedKinds()
{
    std::set<CString> inFilter;
    for (int i = 0; i < m_wndInFilter.GetItemCount(); ++i)
        inFilter.insert(m_wndInFilter.GetItemText(i, 1));
    for (int i = m_wndAvailable.GetItemCount() - 1; i >= 0; --i)
        if (inFilter.count(m_wndAvailable.GetItemText(i, 1)))
            m_wndAvailable.DeleteItem(i);
}

// Switches the dialog to the focused filter. The list of kinds in the filter is emptied first, so
// that UpdateFilterButtons rebuilds the available list in full; ShowFilter then adds the new
// filter's kinds and takes them out of the available list. In another order, kinds of the previous
// filter would be missing from the available list.
void ABrowseFilterDlg::OnFilterSelChange()
{
    m_wndInFilter.DeleteAllItems();
    UpdateFilterButtons();
    const CString strName = FocusedFilterName();
    if (!strName.IsEmpty())
    {
        m_filter.SelectFilter(strName, TRUE);
        ShowFilter();
    }
    // Has to follow UpdateFilterButtons, which enables the button for any selection. A new name
    // can be given to one filter at a time: 1 selected row enables it, 0 or 2 disable it.
    EnableControl(kModifyFilterId, m_wndFilters.GetSelCount() > 0 && m_wndFilters.GetSelCount() < 2);
}

// Appends without clearing, so the caller must have emptied the list of kinds in the filter.
void ABrowseFilterDlg::ShowFilter()
{
    if (!m_filter.IsFilterActive())
        return;
    SetDlgItemText(kDescriptionId, m_filter.GetDescription());
    AUtil util;
    CObList* pElements = m_filter.GetElements();
    for (POSITION pos = pElements->GetHeadPosition(); pos;)
    {
        auto* pElement = static_cast<ATreeFilterElementClass*>(pElements->GetNext(pos));
        // An entry whose kind the catalogue doesn't know gets no row, but it stays in m_filter.
        if (AAllElements* pEntry = util.FindObjectKind(KindOf(pElement)))
            AppendKindRow(m_wndInFilter, pEntry);
    }
    RemoveListedKinds();
}

// ---- Kinds in the filter and their settings ----

std::vector<int> ABrowseFilterDlg::SelectedRows(CListCtrl& list) const
{
    std::vector<int> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED)
            rows.push_back(i);
    return rows;
}

AAllElements* ABrowseFilterDlg::EntryOfRow(CListCtrl& list, int nRow)
{
    return AUtil().FindObjectKindByLabel(list.GetItemText(nRow, 1));
}

// The pointer is borrowed: the filter's list keeps the entry, and RemoveElement deletes it. Don't
// hold it across a move of kinds or a change of filter.
ATreeFilterElementClass* ABrowseFilterDlg::ElementOfKind(int nKindId)
{
    CObList* pElements = m_filter.GetElements();
    for (POSITION pos = pElements->GetHeadPosition(); pos;)
    {
        auto* pElement = static_cast<ATreeFilterElementClass*>(pElements->GetNext(pos));
        if (KindOf(pElement) == nKindId)
            return pElement;
    }
    return nullptr;
}

// Rows without a catalogue entry or a filter entry are left out, so the result can be shorter than
// the selection. The setting handlers loop over it, which lets one click on a box change several
// kinds at once.
std::vector<ATreeFilterElementClass*> ABrowseFilterDlg::SelectedElements()
{
    std::vector<ATreeFilterElementClass*> elements;
    for (int nRow : SelectedRows(m_wndInFilter))
    {
        AAllElements* pEntry = EntryOfRow(m_wndInFilter, nRow);
        if (ATreeFilterElementClass* pElement = pEntry ? ElementOfKind(pEntry->GetKindId()) : nullptr)
            elements.push_back(pElement);
    }
    return elements;
}

// With several rows selected the first one counts, the same row ShowElementSettings reads, so
// restriction edits go to that kind alone.
ATreeFilterElementClass* ABrowseFilterDlg::CurrentElement()
{
    const std::vector<int> rows = SelectedRows(m_wndInFilter);
    if (rows.empty())
        return nullptr;
    AAllElements* pEntry = EntryOfRow(m_wndInFilter, rows.front());
    return pEntry ? ElementOfKind(pEntry->GetKindId()) : nullptr;
}

void ABrowseFilterDlg::UpdateHideNode()
{
    EnableControl(kHideNodeId, m_wndFilters.GetSelCount() > 0 && !SelectedRows(m_wndInFilter).empty());
}

// With several rows selected it returns at once, so merely extending a selection doesn't write one
// kind's settings over the others. With one row the order matters: ShowElementSettings first loads
// the boxes from the entry, then OnHideNode reads the boxes and writes them to the entry.
// Reversed, the newly clicked kind would receive the settings of the one shown before.
void ABrowseFilterDlg::OnElementClick()
{
    if (SelectedRows(m_wndInFilter).size() > 1)
        return;
    UpdateHideNode();
    ShowElementSettings();
    UpdateHideNode();
    OnHideNode();
}

void ABrowseFilterDlg::ShowElementSettings()
{
    const std::vector<int> rows = SelectedRows(m_wndInFilter);
    if (rows.empty())
        return;
    AAllElements* pEntry = EntryOfRow(m_wndInFilter, rows.front());
    ATreeFilterElementClass* pElement = pEntry ? ElementOfKind(pEntry->GetKindId()) : nullptr;
    if (pElement == nullptr)
        return;
    CheckDlgButton(kHideNodeId, pElement->GetHideNode() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kSortedId, pElement->GetSortedByName() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kAscendingId, pElement->GetSortAscending() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kDescendingId, pElement->GetSortAscending() ? BST_UNCHECKED : BST_CHECKED);
    const int nValid = pElement->GetValidInvalid();
    // The stored code is 3 for both, 1 for only invalid and 2 for only valid. Any other value is
    // shown as only valid.
    CheckRadioButton(kBothValidId, kOnlyInvalidId,
                     nValid == 3   ? kBothValidId
                     : nValid == 1 ? kOnlyInvalidId
                                   : kOnlyValidId);
    // The rows follow the order of the entry's restriction list. OnModifyRestriction and
    // OnDeleteRestrictions use the row number as position in that list, so the list box must not
    // sort.
    m_wndRestrictions.ResetContent();
    CObList* pRestrictions = pElement->GetRestrictions();
    for (POSITION pos = pRestrictions->GetHeadPosition(); pos;)
        m_wndRestrictions.AddString(
            static_cast<ATreeFilterElementRestrictionClass*>(pRestrictions->GetNext(pos))->GetRestriction());
}

// Sorting counts only for a node that is shown: with both the sorted and the hide box checked,
// bSorted is FALSE, the direction buttons are disabled and FALSE is stored in the selected
// entries.
void ABrowseFilterDlg::OnSortedByName()
{
    CWaitCursor wait;
    const BOOL bSorted = IsChecked(kSortedId) && !IsChecked(kHideNodeId);
    EnableControl(kAscendingId, bSorted);
    EnableControl(kDescendingId, bSorted);
    for (ATreeFilterElementClass* pElement : SelectedElements())
        pElement->SetSortedByName(bSorted);
}

void ABrowseFilterDlg::OnHideNode()
{
    // Sorting depends on the hide box too, so its buttons and stored value are brought in line
    // first.
    OnSortedByName();
    CWaitCursor wait;
    const BOOL bHide = IsChecked(kHideNodeId);
    for (int nId : {static_cast<int>(kSortedId), static_cast<int>(kBothValidId),
                    static_cast<int>(kOnlyValidId), static_cast<int>(kOnlyInvalidId),
                    static_cast<int>(kRestrictionsId), static_cast<int>(kNewRestrictionId),
                    static_cast<int>(kModifyRestrictionId), static_cast<int>(kDeleteRestrictionsId)})
        EnableControl(nId, !bHide);
    for (ATreeFilterElementClass* pElement : SelectedElements())
        pElement->SetHideNode(bHide);
}

void ABrowseFilterDlg::OnAscending()
{
    for (ATreeFilterElementClass* pElement : SelectedElements())
        pElement->SetSortAscending(TRUE);
}

void ABrowseFilterDlg::OnDescending()
{
    for (ATreeFilterElementClass* pElement : SelectedElements())
        pElement->SetSortAscending(FALSE);
}

void ABrowseFilterDlg::OnBothValid()
{
    for (ATreeFilterElementClass* pElement : SelectedElements())
        pElement->SetValidInvalid(3);
}

void ABrowseFilterDlg::OnOnlyValid()
{
    for (ATreeFilterElementClass* pElement : SelectedElements())
        pElement->SetValidInvalid(2);
}

void ABrowseFilterDlg::OnOnlyInvalid()
{
    for (ATreeFilterElementClass* pElement : SelectedElements())
        pElement->SetValidInvalid(1);
}

// ---- Moving kinds ----

void ABrowseFilterDlg::AddElement(int nKindId)
{
    auto* pElement = new ATreeFilterElementClass(TRUE);
    CString strId;
    strId.Format("%i", nKindId);
    pElement->SetElementID(strId);
    m_filter.GetElements()->AddTail(pElement);
}

void ABrowseFilterDlg::RemoveElement(int nKindId)
{
    CObList* pElements = m_filter.GetElements();
    for (POSITION pos = pElements->GetHeadPosition(); pos;)
    {
        // GetNext moves pos on to the next entry, so the position to remove has to be kept
        // beforehand.
        const POSITION current = pos;
        auto* pElement = static_cast<ATreeFilterElementClass*>(pElements->GetNext(pos));
        if (KindOf(pElement) == nKindId)
        {
            // Taking the position out of the list frees just the list's node. The entry itself is
            // deleted separately, after its restrictions have been cleared.
            pElements->RemoveAt(current);
            pElement->RemoveAllRestrictions();
            delete pElement;
            return;
        }
    }
}

// Works in two passes. The first copies the rows and updates the filter while the source list
// stays unchanged, so the row numbers remain valid. The second deletes from the end: for rows 1
// and 3 it deletes 3, then 1, whereas deleting 1 first would shift row 3 to 2.
void ABrowseFilterDlg::MoveRows(const std::vector<int>& rows, BOOL bIntoFilter)
{
    CListCtrl& from = bIntoFilter ? m_wndAvailable : m_wndInFilter;
    CListCtrl& to = bIntoFilter ? m_wndInFilter : m_wndAvailable;
    std::vector<int> moved;
    for (int nRow : rows)
    {
        AAllElements* pEntry = EntryOfRow(from, nRow);
        // An unknown label ends the copying. The rows before it are already in moved and are still
        // deleted below, so both lists and the filter agree.
        if (pEntry == nullptr)
            break;
        AppendKindRow(to, pEntry);
        if (bIntoFilter)
            AddElement(pEntry->GetKindId());
        else
            RemoveElement(pEntry->GetKindId());
        moved.push_back(nRow);
    }
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        from.DeleteItem(*it);
}

void ABrowseFilterDlg::OnAdd()
{
    MoveRows(SelectedRows(m_wndAvailable), TRUE);
}

// Takes the rows now listed, so with a database kind chosen in the combo only the kinds of that
// database are added.
void ABrowseFilterDlg::OnAddAll()
{
    std::vector<int> rows(static_cast<size_t>(m_wndAvailable.GetItemCount()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    MoveRows(rows, TRUE);
}

void ABrowseFilterDlg::OnRemove()
{
    MoveRows(SelectedRows(m_wndInFilter), FALSE);
}

// Works through the listed rows, so an entry that ShowFilter gave no row stays in the filter.
void ABrowseFilterDlg::OnRemoveAll()
{
    std::vector<int> rows(static_cast<size_t>(m_wndInFilter.GetItemCount()));
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = static_cast<int>(i);
    MoveRows(rows, FALSE);
}

// ---- Filters ----

void ABrowseFilterDlg::Report(LPCTSTR lpszFormat, const CString& strName)
{
    CString strText;
    strText.Format(lpszFormat, strName.GetString());
    ATarvikAppServices* pApp = TarvikApp();
    if (AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr)
        pFrame->ShowOutput(&strText);
}

void ABrowseFilterDlg::OnNewFilter()
{
    ABrowseFilterNewDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    // The dialog has already written the file before it returns IDOK, so reading the folder again
    // is enough to list the new filter.
    FillFilterList();
    SelectFilterName(dlg.GetName());
    UpdateFilterButtons();
    OnFilterSelChange();
    Report("Filter %s has been created.", dlg.GetName());
}

// Leads to one of two results: with the name unchanged just the description field is updated, with
// a new name the filter is saved under that name and then shown again from the refilled list.
// Every check that can stop the change comes before m_filter is touched.
void ABrowseFilterDlg::OnModifyFilter()
{
    const CString strOld = FocusedFilterName();
    if (strOld.IsEmpty())
        return;
    CString strDescription;
    GetDlgItemText(kDescriptionId, strDescription);
    ABrowseFilterNewDlg dlg(this);
    dlg.SetModifyMode(TRUE);
    dlg.SetName(strOld);
    dlg.SetDescription(strDescription);
    if (dlg.DoModal() != IDOK)
        return;
    if (dlg.GetName() == strOld)
    {
        // The same name: the new description is shown and saved with OK.
        SetDlgItemText(kDescriptionId, dlg.GetDescription());
        return;
    }
    CString strQuestion;
    strQuestion.Format("Are you sure, you want to change the filtername into\n%s ?",
                       dlg.GetName().GetString());
    if (AUtil().AskQuestion(strQuestion) != IDYES)
        return;
    CString strPath;
    if (!ATreeFilterClass::GetFilterPath(dlg.GetName(), strPath))
    {
        AUtil().ShowInformation("Please enter a valid filename.");
        return;
    }
    // The filter goes to the file of the new name, made as a skeleton first when it is missing;
    // the file of the old name stays.
    m_filter.SelectFilter(dlg.GetName(), FALSE);
    // Set after SelectFilter, so that the description typed in the dialog is the one SaveFilter
    // works with.
    m_filter.SetDescription(dlg.GetDescription());
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(strPath.GetString()), error))
        ABrowseFilterNewDlg::WriteFilterFile(strPath, dlg.GetName(), dlg.GetDescription());
    m_filter.SaveFilter();
    FillFilterList();
    SelectFilterName(dlg.GetName());
    UpdateFilterButtons();
    OnFilterSelChange();
    Report("Filter %s has been modified.", dlg.GetName());
}

void ABrowseFilterDlg::OnDeleteFilter()
{
    if (AUtil().AskQuestion("Are you sure, you want to delete the selected filter(s) ?") != IDYES)
        return;
    const int nCount = m_wndFilters.GetSelCount();
    // GetSelCount can answer -1 on an error; max turns that into an empty vector and not a huge
    // size.
    std::vector<int> rows(static_cast<size_t>(std::max(0, nCount)));
    if (nCount > 0)
        m_wndFilters.GetSelItems(nCount, rows.data());
    // The row numbers stay valid through the loop, because the list box is not refilled until all
    // files have been handled.
    for (int nRow : rows)
    {
        CString strName, strPath;
        m_wndFilters.GetText(nRow, strName);
        if (!ATreeFilterClass::GetFilterPath(strName, strPath))
            continue;
        if (std::remove(strPath) != 0)
        {
            CString strError;
            strError.Format("%s\n%s", strPath.GetString(), std::strerror(errno));
            AUtil().ShowError(strError);
            // The first failure ends the run. Files deleted before it stay deleted, and the refill
            // below shows what is left.
            break;
        }
        Report("Filter %s has been deleted.", strName);
    }
    if (m_wndFilters.GetCount() > 0)
    {
        FillFilterList();
        UpdateFilterButtons();
        // The refill dropped the selection, so this empties the list of kinds in the filter and
        // leaves the editing controls disabled.
        OnFilterSelChange();
    }
}

// Runs on each edit of the field, so m_filter holds the current text and OnOK can save without
// setting it again.
void ABrowseFilterDlg::OnDescriptionChange()
{
    CString strDescription;
    GetDlgItemText(kDescriptionId, strDescription);
    m_filter.SetDescription(strDescription);
}

// ---- Restrictions ----

void ABrowseFilterDlg::OnNewRestriction()
{
    ABrowseFilterResDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    m_wndRestrictions.AddString(dlg.GetRestriction());
    if (ATreeFilterElementClass* pElement = CurrentElement())
    {
        // The entry's restriction list takes over the new object; OnDeleteRestrictions deletes it.
        // Appending at the tail matches the row just added at the end of the list box.
        auto* pRestriction = new ATreeFilterElementRestrictionClass;
        pRestriction->SetRestriction(dlg.GetRestriction());
        pElement->GetRestrictions()->AddTail(pRestriction);
    }
}

// Edits the row with the caret, whether or not it is selected. Cancel and an unchanged text both
// leave everything as it was.
void ABrowseFilterDlg::OnModifyRestriction()
{
    const int nRow = m_wndRestrictions.GetCaretIndex();
    if (nRow < 0 || nRow >= m_wndRestrictions.GetCount())
        return;
    CString strOld;
    m_wndRestrictions.GetText(nRow, strOld);
    ABrowseFilterResDlg dlg(this);
    dlg.SetRestriction(strOld);
    if (dlg.DoModal() != IDOK || dlg.GetRestriction() == strOld)
        return;
    // A list box can't change a row's text, so the row is deleted and inserted again at the same
    // index. That keeps row number and list position equal.
    m_wndRestrictions.DeleteString(nRow);
    m_wndRestrictions.InsertString(nRow, dlg.GetRestriction());
    if (ATreeFilterElementClass* pElement = CurrentElement())
    {
        CObList* pRestrictions = pElement->GetRestrictions();
        if (POSITION pos = pRestrictions->FindIndex(nRow))
            static_cast<ATreeFilterElementRestrictionClass*>(pRestrictions->GetAt(pos))
                ->SetRestriction(dlg.GetRestriction());
    }
}

void ABrowseFilterDlg::OnDeleteRestrictions()
{
    if (AUtil().AskQuestion("Are you sure, you want to delete the selected filter restriction(s) ?") != IDYES)
        return;
    const int nCount = m_wndRestrictions.GetSelCount();
    if (nCount <= 0)
        return;
    std::vector<int> rows(static_cast<size_t>(nCount));
    m_wndRestrictions.GetSelItems(nCount, rows.data());
    // Sorting through reverse iterators gives descending order, so that a deletion doesn't shift
    // rows still to come: 0, 2, 3 is handled as 3, 2, 0.
    std::sort(rows.rbegin(), rows.rend());
    // As the order is descending, the lowest rows are the ones kept: of 1100 selected, the 77
    // lowest stay.
    if (rows.size() > static_cast<size_t>(kMaxDeletedRestrictions))
        rows.resize(kMaxDeletedRestrictions);
    ATreeFilterElementClass* pElement = CurrentElement();
    for (int nRow : rows)
    {
        if (pElement)
        {
            CObList* pRestrictions = pElement->GetRestrictions();
            if (POSITION pos = pRestrictions->FindIndex(nRow))
            {
                // The object is deleted while the position still leads to it; RemoveAt then takes
                // out the list node.
                delete static_cast<ATreeFilterElementRestrictionClass*>(pRestrictions->GetAt(pos));
                pRestrictions->RemoveAt(pos);
            }
        }
        m_wndRestrictions.DeleteString(nRow);
    }
}

void ABrowseFilterDlg::OnRestrictionSelChange()
{
    CWnd* pModify = GetDlgItem(kModifyRestrictionId);
    if (pModify && pModify->IsWindowEnabled())
        pModify->EnableWindow(m_wndRestrictions.GetSelCount() < 2);
}

void ABrowseFilterDlg::OnOK()
{
    CString strDescription;
    GetDlgItemText(kDescriptionId, strDescription);
    if (strDescription.IsEmpty())
    {
        AUtil().ShowInformationById(kEnterNameAndDescription);
        return;
    }
    // If saving fails the dialog stays open, so the edits are not lost.
    if (m_filter.SaveFilter())
        EndDialog(IDOK);
}
