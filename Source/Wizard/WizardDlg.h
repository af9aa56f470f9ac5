// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Wizards: WizardDlg (template 319), the modal step wizard whose pages are ordinary child dialogs.
// The caller builds it on its stack, gives it a title (SetTitle) and its pages in display order
// (AddPage: caption, page object, the page's template id), then runs DoModal. On showing, every
// page is created inside the wizard at once (hidden), the wizard grows to the largest page, and
// page 0 is shown with its caption. "&Next >>" moves one step on (it reads "&End" on the last
// page, and from the start with fewer than two pages); "<< &Back" one step back (disabled on page
// 0); a page whose UpdateData(TRUE) fails keeps the wizard where it is. End takes every page's
// values (UpdateData(TRUE), results not looked at), destroys the page windows and ends with IDOK;
// Cancel destroys them and ends with IDCANCEL. The page objects belong to the caller and keep
// their members after the wizard. The caption bar is a NetButton; the buttons keep their distance
// from the bottom-right corner and the separator and caption bar stretch when the wizard grows.
// Users: the Oracle function and procedure nodes; PackageWizardDlg for packages; the NORQ
// publishing wizards (NORQWizardDlg, NORQMSSQLWizardDlg). User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Wizard/NetButton.h"

#include "core/CStringArray.h"

#include "ui/CStatic.h"

#include <vector>

class WizardDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 319,
        kBackId = 1217,
        kSeparatorId = 1218,
        kPictureId = 1219,
        kCaptionBarId = 1220,
        kPageFrameId = 1221,
        kEndString = 502,
        kBackString = 503,
        kNextString = 504,
        kCancelString = 505,
        kHelpId = 1500,
        kIconId = 99,
    };

    explicit WizardDlg(CWnd* pParent = nullptr);
    ~WizardDlg() override;

    // The window title ("Wizard" until set).
    void SetTitle(const CString* pTitle);
    const CString& GetTitle() const { return m_strTitle; }
    // Appends a page (not owned; it must outlive the wizard) with its caption (a tab may part the
    // step from its title) and template id. Before DoModal only.
    void AddPage(const char* pszCaption, CDialog* pPage, UINT nDialogId);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // The page at the index (0 <= index < GetPageCount()).
    CDialog* GetPage(int nIndex) const;
    const CString& GetCaption(int nIndex) const { return m_captions[nIndex]; }
    // The page shown; -1 before the first.
    int GetCurrentPage() const { return m_nCurrentPage; }
    // Leaves the current page (its UpdateData(TRUE); FALSE when it refuses, nothing changes) and
    // shows the page at the index with its caption in the caption bar.
    virtual BOOL SetActivePage(int nIndex);

    const DWORD* GetHelpIDs() override;
    NetButton& GetCaptionBar() { return m_captionBar; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The Next/End button.
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnBack();
    DECLARE_MESSAGE_MAP()

private:
    void DestroyPages();

    std::vector<CDialog*> m_pages; // not owned
    CStringArray m_captions;
    std::vector<UINT> m_dialogIds;
    int m_nCurrentPage = -1;
    CString m_strTitle = "Wizard";
    CString m_strEnd, m_strBack, m_strNext, m_strCancel;
    CStatic m_picture;   // 1219
    CStatic m_pageFrame; // 1221, the page area
    NetButton m_captionBar;
};
