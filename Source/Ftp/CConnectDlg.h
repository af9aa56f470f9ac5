// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CConnectDlg, the site manager (dialog 1742 "FTP - Site Manager"). It owns the list
// of saved sites and the site file; the main frame makes one without showing it when it only
// needs the list (LookupSite). The dialog's window, fields and buttons come with the site
// manager itself; so far the object holds the list, loads and stores it, and finds a site.
//
// The site file sites.dat lies in the settings folder ($TARVIK_HOME, see SettingsFolder.h):
//   header   one archive string "Drusk Software Solutions - StoreObject" (38 characters, so the
//            file begins with 0x26); compared case-sensitively when loading
//   records  zero or more CFtpSite records back to back (CFtpSite::Serialize), in list order,
//            with no count, class name, schema or end marker: the file ends after the last one
// Little-endian throughout. An empty list is the header alone (39 bytes).
#pragma once

#include "Dialogs/ADialog.h"
#include "Ftp/CFtpSite.h"

#include "core/CArray.h"

class CConnectDlg : public ADialog
{
    DECLARE_DYNAMIC(CConnectDlg)
public:
    enum : UINT
    {
        IDD = 1742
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

    CArray<CFtpSite, const CFtpSite&> m_arrSites;
    CString m_strSiteFile;
    BOOL m_bModified = FALSE;
};
