// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CConnectDlg, the site manager (dialog 1742 "FTP - Site Manager", help id 30100).
// It owns the list of saved sites and the site file; the main frame makes one without showing it
// when it only needs the list (LookupSite). Shown, it lists the sites sorted by profile name (each
// entry carrying its site's index in m_arrSites), shows the selected site in its fields, keeps
// the list with Add, Save and Remove and the connection wizard (CWizardSheet), and ends with IDOK
// on Connect, a double click on a site or the wizard's Connect now. After IDOK the caller reads
// the field members: the values shown when the dialog ended, saved or not. Only Add, Save, Remove
// and the wizard write the site file. The password never goes to a trace line.
//
// The site file sites.dat lies in the settings folder ($TARVIK_HOME, see SettingsFolder.h):
//   header   one archive string "Drusk Software Solutions - StoreObject" (38 characters, so the
//            file begins with 0x26); compared case-sensitively when loading
//   records  zero or more CFtpSite records back to back (CFtpSite::Serialize), in list order,
//            with no count, class name, schema or end marker: the file ends after the last one
// Little-endian throughout. An empty list is the header alone (39 bytes).
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Ftp/CFtpSite.h"
#include "Ftp/CHeaderStatic.h"

#include "core/CArray.h"

class CConnectDlg : public ADialog
{
    DECLARE_DYNAMIC(CConnectDlg)
public:
    enum : UINT
    {
        IDD = 1742,
        kHelpId = 30100,
        // Controls
        kSiteListId = 1808,
        kHeaderId = 1786,
        kAddressId = 1767,
        kAnonymousId = 1779,
        kRetriesId = 1798,
        kDescriptionId = 1823,
        kLocalPathId = 1782,
        kBrowseId = 1810,
        kLoginId = 1769,
        kNameId = 1012,
        kPasswordId = 1003,
        kPortId = 1799,
        kRemotePathId = 1736,
        kRetryDelayId = 1793,
        kPASVId = 1809,
        kAddId = 1788,
        kSaveId = 1790,
        kRemoveId = 1006,
        kWizardId = 1805,
        // The connection wizard's bitmaps
        kWizardHeaderBitmap = 1755,
        kWizardWatermarkBitmap = 1756,
    };
    static constexpr const char* kHeader = "Drusk Software Solutions - StoreObject";

    explicit CConnectDlg(CWnd* pParent = nullptr);
    ~CConnectDlg() override;

    // bStore TRUE: writes m_arrSites to the site file (a temporary file that replaces the old one
    // only when it is complete; a failure leaves the old file as it was) and clears m_bModified.
    // FALSE: appends the file's sites to m_arrSites; a missing file or one with another header
    // adds nothing, a record cut short ends the loading with the records before it kept.
    // Returns FALSE when reading or writing failed part-way (or the new file could not be put in
    // place), else TRUE, also when the file did not open.
    BOOL SerializeSites(BOOL bStore);

    // Appends a copy; returns its index. RemoveSite takes one out, the later ones move down.
    int AddSite(const CFtpSite& site);
    void RemoveSite(int nIndex);
    int GetSiteCount() const { return int(m_arrSites.GetSize()); }
    CFtpSite& GetSite(int nIndex) { return m_arrSites[nIndex]; }

    // The first site of the list whose profile name equals lpszName ignoring case, copied into
    // site; FALSE (site unchanged) when there is none.
    BOOL FindSite(LPCTSTR lpszName, CFtpSite& site) const;
    // Loads the site file into a site manager of its own and finds the site as FindSite does.
    static BOOL LookupSite(LPCTSTR lpszName, CFtpSite& site);

    CString GetSiteFile() const { return m_strSiteFile; }

    // The fields as a new site record (what Connect hands on).
    CFtpSite GetFieldSite() const;

    CArray<CFtpSite, const CFtpSite&> m_arrSites;
    CString m_strSiteFile;
    BOOL m_bModified = FALSE;

    // The fields (defaults of a new site manager).
    CString m_strAddress;
    BOOL m_bAnonymous = FALSE;
    int m_nRetries = 3;
    CString m_strDescription;
    CString m_strLocalPath;
    CString m_strLogin;
    CString m_strName;
    CString m_strPassword;
    int m_nPort = 21;
    CString m_strRemotePath;
    int m_nRetryDelay = 10;
    BOOL m_bUsePASVMode = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Shows the selected site in the fields and remembers its list position; no selection: nothing.
    void ShowSelectedSite();
    // Takes the controls into the fields; FALSE, with the focus in the profile name, when it is
    // empty.
    BOOL ValidateProfileName();
    // Connect while the host address holds text, Save while modified with a site selected, Remove
    // while a site is selected.
    void UpdateButtons();
    // The password edit: plain text (bPlain) or hidden behind '*'.
    void SetPasswordPlain(BOOL bPlain);
    // The eleven site fields between a site and the fields (the Anonymous flag follows the login).
    void SiteToFields(const CFtpSite& site);
    void FieldsToSite(CFtpSite& site) const;
    // Adds the profile name of site nSite to the list and selects it; returns its position.
    int AddListEntry(int nSite);
    // The site index the selected entry carries; -1 without a selection.
    int SelectedSite() const;

    afx_msg void OnSelChangeSites();
    afx_msg void OnDblClkSites();
    afx_msg void OnAdd();
    afx_msg void OnSave();
    afx_msg void OnRemove();
    afx_msg void OnBrowse();
    afx_msg void OnAnonymous();
    afx_msg void OnChangeLogin();
    afx_msg void OnChangeName();
    afx_msg void OnChangeField();
    afx_msg void OnWizard();
    DECLARE_MESSAGE_MAP()

    AListBox m_listSites;
    CHeaderStatic m_header;
    CMacButton m_btnAdd, m_btnSave, m_btnRemove, m_btnWizard, m_btnBrowse, m_btnConnect, m_btnCancel;
    CMacCheckBox m_chkAnonymous, m_chkPASV;
};
