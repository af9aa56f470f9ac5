// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatafilesDlg ("Database files", template 5302), the item editor of the
// database form's data-file and log-file lists: name, file name (with a "..." file chooser that
// starts in the template folder), size, maximum size and the growth slider, whose position shows
// in percent when the mouse button is let go. OK and Cancel only close it: nothing is written back
// into the lists. The form owns one per list. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"

class AMSSQLDatafilesDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 5302,
        IDC_NAME = 1012,
        IDC_FILE_NAME = 1701,
        IDC_BROWSE = 1704,
        IDC_FILE_SIZE = 281,
        IDC_FILE_MAX_SIZE = 282,
        IDC_GROWTH = 1702,
        IDC_GROWTH_TEXT = 283,
        kHelpId = 21000,
        kBrowseIcon = 5243,
        kFilterText = 8654, // "All files (*.*)"
        kTitleText = 1640,  // "Select export filename"
    };

    explicit AMSSQLDatafilesDlg(CWnd* pParent = nullptr);
    ~AMSSQLDatafilesDlg() override;

    const DWORD* GetHelpIDs() override;

    // The file chooser's filter: string 8654 for every file.
    static CString FileFilter();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnGrowthReleased(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    CMacButton m_browse;
    HICON m_hBrowseIcon = nullptr;
};
