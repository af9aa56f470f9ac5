// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CFolderPropSheet, the connection-folder sheet ("Connectionfolder"): one
// AFolderPropertyPage per server kind listing the connection profiles saved in preference.xml as
// one-line captions with the kind's icon. A double click on a row chooses that profile (the main
// frame keeps the page and the row); Delete removes the selected profiles from the store, Ctrl+A
// selects every row. Shown by FolderDlg::ShowConnectionFolder. User-interface thread only.
#pragma once

#include "Dialogs/Controls/CLBTabCtrl.h"

#include "core/CString.h"
#include "ui/CPropertySheet.h"

class APreferenceStore;
class CListCtrl;

class CFolderPropSheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CFolderPropSheet)
public:
    // The pages in sheet order: dialog template and icon resource of each server kind.
    static constexpr int kPageCount = 11;
    static const UINT kPageTemplates[kPageCount];
    static const UINT kPageIcons[kPageCount];
    // The list of each page.
    enum : UINT
    {
        kListId = 1087,
        kIdDelete = 32798,
        kIdSelectAll = 57642,
    };

    CFolderPropSheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CFolderPropSheet() override;

    // The page shown when the sheet opens.
    void SetStartPage(int nPage) { m_nStartPage = nPage; }

    // The one-line caption of saved profile nRow of page nPage (0 Oracle ... 10 NORQ).
    static CString BuildCaption(APreferenceStore& store, int nPage, int nRow);

    // The list of the page that is shown; null before the sheet exists.
    CListCtrl* GetActiveList() const;

    // Fills every page's list, then shows the start page.
    BOOL OnInitDialog() override;
    // Double click chooses the first selected row and presses OK; a left-button mouse message
    // chooses the selected row (or none); Delete and Ctrl+A act on the shown page.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CLBTabCtrl m_TabCtrl; // subclasses the sheet's tab control once it is one

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDeleteProfiles();
    afx_msg void OnSelectAllProfiles();
    DECLARE_MESSAGE_MAP()

private:
    // Tells the main frame the shown page and the first selected row of its list (-1: none).
    void ChooseSelection();

    int m_nStartPage = 0;
};
