// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration (not a deliverable): CDemoListsWnd, a window with the list and combo
// controls — a sorted list box, a drop-down list and a drop-down combo box, an extended combo box
// with images, and a report list that sorts on a column click, edits labels, has check boxes and
// colours every other row through custom draw. What the user chooses shows in the title.
#pragma once

#include "ui/CComboBox.h"
#include "ui/CComboBoxEx.h"
#include "ui/CImageList.h"
#include "ui/CListBox.h"
#include "ui/CListCtrl.h"

class CDemoListsWnd : public CWnd
{
public:
    // Opens the window, owned by pOwner; it deletes itself when closed.
    static CDemoListsWnd* Open(CWnd* pOwner);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnListSelChange();
    afx_msg void OnComboSelChange();
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    static int CALLBACK CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    CListBox m_list;
    CComboBox m_dropList;
    CComboBox m_dropDown;
    CComboBoxEx m_iconBox;
    CListCtrl m_report;
    CImageList m_images;
    int m_sortColumn = -1;
};
