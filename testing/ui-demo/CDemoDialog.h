// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window-layer demonstration (not a deliverable): CDemoDialog, the modeless dialog of demo.rc
// with one of every standard control, filled in OnInitDialog; data exchange moves the values of
// the edits, buttons and lists, Apply shows them in the title. Opened from the Controls menu and
// with --dialog.
#pragma once

#include "ui/CComboBoxEx.h"
#include "ui/CDialog.h"
#include "ui/CListCtrl.h"
#include "ui/CProgressCtrl.h"
#include "ui/CRichEditCtrl.h"
#include "ui/CScrollBar.h"
#include "ui/CSliderCtrl.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CTabCtrl.h"
#include "ui/CTreeCtrl.h"

class CDemoDialog : public CDialog
{
public:
    // The template's id in demo.rc.
    enum
    {
        IDD = 9000
    };

    // Registers demo.rc (once) and opens the dialog owned by pOwner; it deletes itself when
    // closed. nullptr when the template cannot be read.
    static CDemoDialog* Open(CWnd* pOwner);

    CString m_strName = "SCOTT";
    CString m_strPassword = "tiger";
    int m_nNumber = 42;
    CString m_strNotes = "Two lines\r\nof notes";
    int m_nReadOnly = BST_CHECKED;
    int m_nAutoCommit = BST_INDETERMINATE;
    int m_nDatabase = 1;
    CString m_strSimple = "Tables";
    CString m_strDropDown = "localhost";
    int m_nDropList = 2;
    int m_nListBox = 0;

protected:
    CDemoDialog() : CDialog(IDD) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnApply();
    DECLARE_MESSAGE_MAP()

private:
    void FillLists();
    void FillCommonControls();

    CSpinButtonCtrl m_spin;
    CScrollBar m_scroll;
    CProgressCtrl m_progress;
    CSliderCtrl m_slider;
    CComboBoxEx m_comboEx;
    CRichEditCtrl m_rich;
    CListCtrl m_list;
    CTreeCtrl m_tree;
    CTabCtrl m_tabs;
};
