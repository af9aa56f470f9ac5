// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ABrowseFilterDlg (template 5327), "Projectmanagement filter", the filter
// browser of the Project page's button 1635. It lists the filter files of the filter folder,
// creates (ABrowseFilterNewDlg), renames and deletes them, and edits the chosen filter in an
// ATreeFilterClass of its own: which object kinds of the catalogue it holds, their hide, sort
// and valid/invalid settings and their name restrictions (ABrowseFilterResDlg). OK saves the
// shown filter and ends with IDOK; Cancel discards its unsaved changes. UI thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Tree/ATreeFilterClass.h"

#include "ui/CComboBox.h"
#include "ui/CListBox.h"
#include "ui/CListCtrl.h"

#include <vector>

class AAllElements;
class ATreeFilterElementClass;

class ABrowseFilterDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 5327,
        kFilterListId = 1899,
        kNewFilterId = 1900,
        kModifyFilterId = 1901,
        kDeleteFilterId = 1902,
        kDescriptionId = 1012,
        kShowAllId = 281,
        kKindComboId = 1908,
        kAvailableId = 1909,
        kAddId = 1895,
        kAddAllId = 1896,
        kRemoveId = 1897,
        kRemoveAllId = 1898,
        kInFilterId = 1670,
        kHideNodeId = 1394,
        kSortedId = 279,
        kAscendingId = 1906,
        kDescendingId = 1907,
        kBothValidId = 1090,
        kOnlyValidId = 1091,
        kOnlyInvalidId = 1092,
        kRestrictionsId = 1087,
        kNewRestrictionId = 1903,
        kModifyRestrictionId = 1904,
        kDeleteRestrictionsId = 1905,
        kHelpId = 33000,
    };

    explicit ABrowseFilterDlg(CWnd* pParent = nullptr);

    // The dialog's own filter (the shown one).
    ATreeFilterClass& GetFilter() { return m_filter; }

    // The steps of the dialog, public for its tests as well as its handlers.
    void FillFilterList();
    void UpdateFilterButtons();
    void UpdateKindChoice();
    void OnKindChange();
    void FillAvailableList();
    void RemoveListedKinds();
    void OnFilterSelChange();
    void ShowFilter();
    void UpdateHideNode();
    void OnElementClick();
    void ShowElementSettings();
    void OnSortedByName();
    void OnHideNode();
    void OnAscending();
    void OnDescending();
    void OnBothValid();
    void OnOnlyValid();
    void OnOnlyInvalid();
    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    void OnNewFilter();
    void OnModifyFilter();
    void OnDeleteFilter();
    void OnDescriptionChange();
    void OnNewRestriction();
    void OnModifyRestriction();
    void OnDeleteRestrictions();
    void OnRestrictionSelChange();
    // Selects exactly the named filter in the list (and gives it the focus); FALSE when absent.
    BOOL SelectFilterName(const CString& strName);

protected:
    BOOL OnInitDialog() override;
    // An empty description: information 1913. Otherwise the filter is saved; IDOK on success.
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The catalogue entry a row of a kind list shows (found by its label); null when none.
    AAllElements* EntryOfRow(CListCtrl& list, int nRow);
    // Appends a row (icon = kind id, label) to a kind list.
    void AppendKindRow(CListCtrl& list, AAllElements* pEntry);
    // The filter entry of a kind; null when the filter has none.
    ATreeFilterElementClass* ElementOfKind(int nKindId);
    // The entries of the rows selected in list 1670, in row order.
    std::vector<ATreeFilterElementClass*> SelectedElements();
    // The entry of the first selected row of list 1670; null when none.
    ATreeFilterElementClass* CurrentElement();
    void AddElement(int nKindId);
    void RemoveElement(int nKindId);
    // Moves the rows (ascending) of one kind list to the other, adding or removing entries.
    void MoveRows(const std::vector<int>& rows, BOOL bIntoFilter);
    std::vector<int> SelectedRows(CListCtrl& list) const;
    BOOL IsChecked(int nId) const;
    void EnableControl(int nId, BOOL bEnable);
    // The name of the filter list's focus row when it is selected; empty otherwise.
    CString FocusedFilterName();
    void Report(LPCTSTR lpszFormat, const CString& strName);

    ATreeFilterClass m_filter{TRUE};
    int m_nKindSelection = -1; // database kind whose kinds are listed; 0 and -1: all
    CListBox m_wndFilters;
    CComboBox m_wndKinds;
    CListCtrl m_wndAvailable;
    CListCtrl m_wndInFilter;
    CListBox m_wndRestrictions;
};
