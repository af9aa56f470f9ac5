// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the site manager (see CConnectDlg.h): its list of sites and the site file, and its
// window: the sorted list, the fields, the list commands and the connection wizard.
#include "Ftp/CConnectDlg.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Ftp/CFtpSettings.h"
#include "Ftp/CWizardSheet.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CAtomicFile.h"
#include "core/CFileException.h"
#include "core/SettingsFolder.h"
#include "ui/CBitmap.h"
#include "ui/CEdit.h"
#include "ui/DialogDataExchange.h"
#include "ui/ShellBrowse.h"

namespace
{
// Compared without case, so a login typed as "Anonymous" counts as well.
constexpr const char* kAnonymousLogin = "anonymous";
} // namespace

// Keeps the saved sites in m_arrSites and mirrors them in a sorted list box. A list position is
// therefore not a site index: each entry carries its index as item data, and SelectedSite
// translates. The fields travel in two steps, UpdateData between controls and members, then
// SiteToFields or FieldsToSite between members and a record. Commands that change the list update
// the array and the list box, then write the whole file with SerializeSites.
IMPLEMENT_DYNAMIC(CConnectDlg, ADialog)

BEGIN_MESSAGE_MAP(CConnectDlg, ADialog)
ON_LBN_SELCHANGE(CConnectDlg::kSiteListId, OnSelChangeSites)
ON_LBN_DBLCLK(CConnectDlg::kSiteListId, OnDblClkSites)
ON_BN_CLICKED(CConnectDlg::kAddId, OnAdd)
ON_BN_CLICKED(CConnectDlg::kSaveId, OnSave)
ON_BN_CLICKED(CConnectDlg::kRemoveId, OnRemove)
ON_BN_CLICKED(CConnectDlg::kBrowseId, OnBrowse)
ON_BN_CLICKED(CConnectDlg::kAnonymousId, OnAnonymous)
ON_BN_CLICKED(CConnectDlg::kPASVId, OnChangeField)
ON_BN_CLICKED(CConnectDlg::kWizardId, OnWizard)
ON_EN_CHANGE(CConnectDlg::kLoginId, OnChangeLogin)
ON_EN_CHANGE(CConnectDlg::kNameId, OnChangeName)
ON_EN_CHANGE(CConnectDlg::kAddressId, OnChangeField)
ON_EN_CHANGE(CConnectDlg::kPasswordId, OnChangeField)
ON_EN_CHANGE(CConnectDlg::kRetriesId, OnChangeField)
ON_EN_CHANGE(CConnectDlg::kPortId, OnChangeField)
ON_EN_CHANGE(CConnectDlg::kRemotePathId, OnChangeField)
ON_EN_CHANGE(CConnectDlg::kRetryDelayId, OnChangeField)
ON_EN_CHANGE(CConnectDlg::kLocalPathId, OnChangeField)
ON_EN_CHANGE(CConnectDlg::kDescriptionId, OnChangeField)
END_MESSAGE_MAP()

CConnectDlg::CConnectDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
    CString folder = AfxGetSettingsFolder();
    // One slash exactly: "/data/tarvik" and "/data/tarvik/" both give "/data/tarvik/sites.dat". No
    // file is read here; loading waits for OnInitDialog or LookupSite.
    if (folder.Right(1) != "/")
        folder += "/";
    m_strSiteFile = folder + "sites.dat";
}

CConnectDlg::~CConnectDlg() = default;
// Touches neither the list box nor the file; OnAdd and OnWizard follow it with AddListEntry and
// SerializeSites. Duplicate names are not looked for here.
int CConnectDlg::AddSite(const CFtpSite& site)
{
    return int(m_arrSites.Add(site));
}

// An index out of range is ignored. List entries that carry a higher index are off by one
// afterwards until the caller lowers them, as OnRemove does.
void CConnectDlg::RemoveSite(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetSiteCount())
        m_arrSites.RemoveAt(nIndex);
}

// Searches in array order, not in the sorted order of the list box. A null name is treated as an
// empty one.
BOOL CConnectDlg::FindSite(LPCTSTR lpszName, CFtpSite& site) const
{
    for (INT_PTR i = 0; i < m_arrSites.GetSize(); ++i)
    {
        if (m_arrSites[i].m_strName.CompareNoCase(lpszName ? lpszName : "") == 0)
        {
            site = m_arrSites[i];
            return TRUE;
        }
    }
    return FALSE;
}

// Works without a window, since only the array is needed. The result of the load is not looked at:
// records read before a failure are still searched.
BOOL CConnectDlg::LookupSite(LPCTSTR lpszName, CFtpSite& site)
{
    CConnectDlg dlg;
    dlg.SerializeSites(FALSE);
    return dlg.FindSite(lpszName, site);
}

BOOL CConnectDlg::SerializeSites(BOOL bStore)
{
    if (bStore)
    {
        CString folder;
        AfxEnsureSettingsFolder(folder);
        CAtomicFile file;
        if (!file.Open(m_strSiteFile, CFile::modeWrite))
            return TRUE; // nothing written, the old file stays
        try
        {
            CArchive ar(&file, CArchive::store, 4096);
            // Written as a CString so that it takes the length-prefixed form the loading branch
            // reads back with ar >> header.
            ar << CString(kHeader);
            for (INT_PTR i = 0; i < m_arrSites.GetSize(); ++i)
                m_arrSites[i].Serialize(ar);
            // The archive first, then the file: closing the archive flushes its buffer, which may
            // still hold up to 4096 bytes of records, and only then may the file be completed.
            ar.Close();
            file.Close();
        }
        catch (CException* e)
        {
            // CArchiveException or CFileException: the temporary file goes, the old one stays.
            TRACE("CConnectDlg: %s could not be written\n", m_strSiteFile.GetString());
            e->Delete();
            file.Abort();
            return FALSE;
        }
        // Reached only once the new file is complete; after a failure the mark stays and Save
        // remains available.
        m_bModified = FALSE;
        return TRUE;
    }

    CFile file;
    if (!file.Open(m_strSiteFile, CFile::modeRead | CFile::shareDenyWrite))
        return TRUE;
    try
    {
        CArchive ar(&file, CArchive::load, 4096);
        CString header;
        ar >> header;
        if (header != kHeader)
            return TRUE;
        // With no record count in the file, both tests are needed. The archive reads ahead: for a
        // file of 500 bytes the position is already 500 after the header, while 461 bytes of
        // records wait in the buffer. The buffer test alone would stop too early when a record
        // ends exactly where the buffer does.
        while (!ar.IsBufferEmpty() || file.GetPosition() < file.GetLength())
        {
            CFtpSite site;
            site.Serialize(ar);
            // Added only after Serialize has returned, so a record that throws half-way never
            // enters the array.
            m_arrSites.Add(site);
        }
    }
    catch (CException* e)
    {
        // A record cut short or a bad string length: the complete records stay.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// ---- The fields ------------------------------------------------------------------------------------
void CConnectDlg::SiteToFields(const CFtpSite& site)
{
    m_bUsePASVMode = site.m_bUsePASVMode;
    m_nRetries = site.m_nRetries;
    m_nPort = site.m_nPort;
    m_nRetryDelay = site.m_nRetryDelay;
    m_strAddress = site.m_strAddress;
    m_strDescription = site.m_strDescription;
    m_strLocalPath = site.m_strLocalPath;
    m_strLogin = site.m_strLogin;
    m_strName = site.m_strName;
    m_strPassword = site.m_strPassword;
    m_strRemotePath = site.m_strRemotePath;
    // Derived from the login each time and not stored in the site, so the two cannot disagree
    // after a load.
    m_bAnonymous = m_strLogin.CompareNoCase(kAnonymousLogin) == 0;
}

// Reads the members, not the controls: UpdateData(TRUE) has to run first, which OnAdd and OnSave
// get from ValidateProfileName.
void CConnectDlg::FieldsToSite(CFtpSite& site) const
{
    site.m_bUsePASVMode = m_bUsePASVMode;
    site.m_nRetries = m_nRetries;
    site.m_nPort = m_nPort;
    site.m_nRetryDelay = m_nRetryDelay;
    site.m_strAddress = m_strAddress;
    site.m_strDescription = m_strDescription;
    site.m_strLocalPath = m_strLocalPath;
    site.m_strLogin = m_strLogin;
    site.m_strName = m_strName;
    site.m_strPassword = m_strPassword;
    site.m_strRemotePath = m_strRemotePath;
}

CFtpSite CConnectDlg::GetFieldSite() const
{
    CFtpSite site;
    FieldsToSite(site);
    return site;
}

void CConnectDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSiteListId, m_listSites);
    DDX_Control(pDX, kHeaderId, m_header);
    DDX_Control(pDX, kAnonymousId, m_chkAnonymous);
    DDX_Control(pDX, kPASVId, m_chkPASV);
    DDX_Control(pDX, kAddId, m_btnAdd);
    DDX_Control(pDX, kSaveId, m_btnSave);
    DDX_Control(pDX, kRemoveId, m_btnRemove);
    DDX_Control(pDX, kWizardId, m_btnWizard);
    DDX_Control(pDX, kBrowseId, m_btnBrowse);
    DDX_Control(pDX, IDOK, m_btnConnect);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Text(pDX, kAddressId, m_strAddress);
    DDX_Check(pDX, kAnonymousId, m_bAnonymous);
    DDX_Text(pDX, kRetriesId, m_nRetries);
    DDX_Text(pDX, kDescriptionId, m_strDescription);
    DDX_Text(pDX, kLocalPathId, m_strLocalPath);
    DDX_Text(pDX, kLoginId, m_strLogin);
    DDX_Text(pDX, kNameId, m_strName);
    DDX_Text(pDX, kPasswordId, m_strPassword);
    DDX_Text(pDX, kPortId, m_nPort);
    DDX_Text(pDX, kRemotePathId, m_strRemotePath);
    DDX_Text(pDX, kRetryDelayId, m_nRetryDelay);
    DDX_Check(pDX, kPASVId, m_bUsePASVMode);
}

// ---- Opening ---------------------------------------------------------------------------------------
BOOL CConnectDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    CenterWindow(GetParent());

    // SerializeSites appends when loading, so without this a second DoModal on the same object
    // would list each site twice.
    m_arrSites.RemoveAll();
    SerializeSites(FALSE);
    // The data goes to the position AddString returns, not to i. With "beta" as site 0 and "alpha"
    // as site 1, the list shows alpha carrying 1, then beta carrying 0.
    for (int i = 0; i < GetSiteCount(); ++i)
        m_listSites.SetItemData(m_listSites.AddString(m_arrSites[i].m_strName), DWORD(i));

    // A remembered position past the end selects nothing: the fields keep their defaults.
    const int nLast = CFtpSettings::GetLastSelectedSite();
    if (nLast >= 0 && nLast < m_listSites.GetCount())
        m_listSites.SetCurSel(nLast);
    // Selecting by code sends no selection message, so the fields are filled by hand.
    // UpdateButtons follows because ShowSelectedSite returns early when nothing is selected.
    ShowSelectedSite();
    UpdateButtons();

    if (AMainFrameServices* pFrame = TarvikMainFrame())
    {
        if (AWorkBarDlg* pWorkBar = pFrame->GetWorkBarDlg(); pWorkBar && pWorkBar->GetSafeHwnd())
        {
            pWorkBar->SendMessage(WM_SIZE, 0, 0);
            pWorkBar->ShowFTPPage();
        }
    }
    return TRUE;
}

// The range check keeps callers from indexing m_arrSites with item data that fits no site; they
// need to test only for a negative result.
int CConnectDlg::SelectedSite() const
{
    const int nPosition = m_listSites.GetCurSel();
    if (nPosition == LB_ERR)
        return -1;
    const int nSite = int(m_listSites.GetItemData(nPosition));
    return nSite >= 0 && nSite < GetSiteCount() ? nSite : -1;
}

void CConnectDlg::SetPasswordPlain(BOOL bPlain)
{
    if (auto* pEdit = static_cast<CEdit*>(GetDlgItem(kPasswordId)))
    {
        // A character of 0 lifts the mask. The repaint redraws the text already in the edit.
        pEdit->SetPasswordChar(bPlain ? 0 : '*');
        pEdit->Invalidate();
    }
}

void CConnectDlg::ShowSelectedSite()
{
    const int nSite = SelectedSite();
    if (nSite < 0)
        return;
    // The order matters: this sets m_bAnonymous, which decides the mask, and the mask is in place
    // before UpdateData puts the password into the edit. A stored password thus does not appear in
    // plain text when the site shown before was anonymous.
    SiteToFields(m_arrSites[nSite]);
    SetPasswordPlain(m_bAnonymous);
    m_header.SetText(m_strName);
    UpdateData(FALSE);
    // Showing a site changes the fields' texts, which marks the dialog modified: Save is offered
    // for the site shown. The data exchange holds the edits' change notifications back, so the
    // mark is set here.
    m_bModified = TRUE;
    UpdateButtons();
    // A position in the sorted list is stored, not a site index; OnInitDialog reads it back as
    // such.
    CFtpSettings::SetLastSelectedSite(m_listSites.GetCurSel());
}

void CConnectDlg::UpdateButtons()
{
    if (!GetSafeHwnd())
        return;
    CString address;
    // Taken from the edit because m_strAddress is renewed only by UpdateData, while this runs at
    // each change of the text.
    GetDlgItemText(kAddressId, address);
    const BOOL bSelected = m_listSites.GetCurSel() != LB_ERR;
    if (CWnd* pConnect = GetDlgItem(IDOK))
        pConnect->EnableWindow(!address.IsEmpty());
    if (CWnd* pSave = GetDlgItem(kSaveId))
        pSave->EnableWindow(m_bModified && bSelected);
    if (CWnd* pRemove = GetDlgItem(kRemoveId))
        pRemove->EnableWindow(bSelected);
}

BOOL CConnectDlg::ValidateProfileName()
{
    // After a failed exchange the members may be only partly renewed, so nothing may be built from
    // them.
    if (!UpdateData(TRUE))
        return FALSE;
    if (!m_strName.IsEmpty())
        return TRUE;
    GotoDlgCtrl(GetDlgItem(kNameId));
    return FALSE;
}

// The site must be in m_arrSites already. Selecting by code leaves the fields alone, which suits
// OnAdd and OnSave, whose fields show the site already; OnWizard calls ShowSelectedSite itself.
int CConnectDlg::AddListEntry(int nSite)
{
    const int nPosition = m_listSites.AddString(m_arrSites[nSite].m_strName);
    m_listSites.SetItemData(nPosition, DWORD(nSite));
    m_listSites.SetCurSel(nPosition);
    return nPosition;
}

// ---- The list commands -----------------------------------------------------------------------------
void CConnectDlg::OnSelChangeSites()
{
    ShowSelectedSite();
}

void CConnectDlg::OnDblClkSites()
{
    // The first click has already selected the site and filled the fields, so this connects with
    // what they show.
    OnOK();
}

void CConnectDlg::OnOK()
{
    // Connect needs a host; Enter or a double click without one does nothing.
    CString address;
    GetDlgItemText(kAddressId, address);
    if (address.IsEmpty())
        return;
    ADialog::OnOK();
}

void CConnectDlg::OnAdd()
{
    if (!ValidateProfileName())
        return;
    for (int i = 0; i < m_listSites.GetCount(); ++i)
    {
        CString name;
        m_listSites.GetText(i, name);
        // "Home" and "home" are the same name here, as in FindSite, which could reach only the
        // first of the two. The name is cleared and nothing is added.
        if (name.CompareNoCase(m_strName) == 0)
        {
            SetDlgItemText(kNameId, "");
            GotoDlgCtrl(GetDlgItem(kNameId));
            return;
        }
    }
    CFtpSite site;
    FieldsToSite(site);
    AddListEntry(AddSite(site));
    SerializeSites(TRUE);
    UpdateButtons();
}

void CConnectDlg::OnSave()
{
    if (!ValidateProfileName())
        return;
    const int nSite = SelectedSite();
    if (nSite < 0)
        return;
    // Overwritten in place: the site keeps its index, so the data of the other entries stays
    // valid.
    FieldsToSite(m_arrSites[nSite]);
    // Out of the list and in again: the entry takes its sorted place under the new name.
    m_listSites.DeleteString(UINT(m_listSites.GetCurSel()));
    AddListEntry(nSite);
    SerializeSites(TRUE);
    UpdateButtons();
}

void CConnectDlg::OnRemove()
{
    const int nPosition = m_listSites.GetCurSel();
    // Position and site are both read before the deletion, which takes the selection away.
    const int nSite = SelectedSite();
    if (nPosition == LB_ERR || nSite < 0)
        return;
    m_listSites.DeleteString(UINT(nPosition));
    RemoveSite(nSite);
    for (int i = 0; i < m_listSites.GetCount(); ++i)
    {
        const int nData = int(m_listSites.GetItemData(i));
        // The array has closed the gap, so higher indices move down. With site 2 of five removed,
        // entries carrying 3 and 4 now carry 2 and 3, while 0 and 1 stay.
        if (nData > nSite)
            m_listSites.SetItemData(i, DWORD(nData - 1));
    }
    SerializeSites(TRUE);
    UpdateButtons();
    // On an emptied list this selects nothing and ShowSelectedSite returns at once; the buttons
    // were therefore updated before.
    m_listSites.SetCurSel(0);
    ShowSelectedSite();
}

void CConnectDlg::OnBrowse()
{
    const CString folder =
        AUtil().BrowseForFolder(GetSafeHwnd(), "Select a directory:", BIF_RETURNONLYFSDIRS);
    // An empty result means no folder was chosen, and the path in the field is kept.
    if (!folder.IsEmpty())
        SetDlgItemText(kLocalPathId, folder);
}

void CConnectDlg::OnAnonymous()
{
    // Collects what is typed in the other fields first; otherwise the UpdateData(FALSE) at the end
    // would overwrite it with older member values.
    UpdateData(TRUE);
    m_bAnonymous = m_chkAnonymous.GetCheck() == BST_CHECKED;
    if (m_bAnonymous)
    {
        // The e-mail address of the preferences, shown plainly: an address, not a secret.
        m_strLogin = kAnonymousLogin;
        AMainFrameServices* pFrame = TarvikMainFrame();
        APreferenceStore* pStore = pFrame ? pFrame->GetPreferenceStore() : nullptr;
        // Without a main frame or preference store the password is left empty.
        m_strPassword = pStore ? pStore->GetSettings().m_sFTP_EMail : CString();
        SetPasswordPlain(TRUE);
    }
    else if (const int nSite = SelectedSite(); nSite >= 0)
    {
        // Goes back to the login and password of the stored site, not to what was typed before the
        // box was checked. With no site selected both fields stay.
        m_strLogin = m_arrSites[nSite].m_strLogin;
        m_strPassword = m_arrSites[nSite].m_strPassword;
        SetPasswordPlain(FALSE);
    }
    UpdateData(FALSE);
}

void CConnectDlg::OnChangeLogin()
{
    m_bModified = TRUE;
    UpdateButtons();
    CString login;
    GetDlgItemText(kLoginId, login);
    // Works one way: another login clears the check box and hides the password, but typing
    // "anonymous" does not set the box. SetCheck sends no click, so OnAnonymous does not run and
    // replace the login being typed.
    if (login.CompareNoCase(kAnonymousLogin) != 0)
    {
        SetPasswordPlain(FALSE);
        if (m_chkAnonymous.GetSafeHwnd())
            m_chkAnonymous.SetCheck(BST_UNCHECKED);
    }
}

void CConnectDlg::OnChangeName()
{
    m_bModified = TRUE;
    UpdateButtons();
    CString name;
    // The heading follows the edit directly; m_strName changes only at the next UpdateData.
    GetDlgItemText(kNameId, name);
    if (m_header.GetSafeHwnd())
        m_header.SetText(name);
}

void CConnectDlg::OnChangeField()
{
    m_bModified = TRUE;
    UpdateButtons();
}

// ---- The connection wizard -------------------------------------------------------------------------
void CConnectDlg::OnWizard()
{
    // The sheet receives bare handles, so the bitmaps must outlive it. Declared before it, they
    // are destroyed after it.
    CBitmap header, watermark;
    header.LoadBitmap(kWizardHeaderBitmap);
    watermark.LoadBitmap(kWizardWatermarkBitmap);
    CWizardSheet sheet(this, HBITMAP(watermark.GetSafeHandle()), HBITMAP(header.GetSafeHandle()));
    if (sheet.DoModal() != ID_WIZFINISH)
        return;
    CFtpSite site;
    site.m_strName = sheet.m_page1.m_strProfileName;
    site.m_strAddress = sheet.m_page2.m_strAddress;
    site.m_strLogin = sheet.m_page3.m_strUserName;
    site.m_strPassword = sheet.m_page3.m_strPassword;
    site.m_strLocalPath = sheet.m_page4.m_strLocalPath;
    site.m_bUsePASVMode = CFtpSettings::GetDefaultUsePASVMode();
    site.m_nRetries = CFtpSettings::GetDefaultRetries();
    // The standard FTP control port; the wizard's result supplies none.
    site.m_nPort = 21;
    site.m_nRetryDelay = CFtpSettings::GetDefaultRetryDelay();
    const int nSite = AddSite(site);
    const int nPosition = AddListEntry(nSite);
    SerializeSites(TRUE);
    m_listSites.SetCurSel(nPosition);
    // Fills the fields from the new site, which OnOK below needs: it reads the address from its
    // edit and does nothing when that is empty.
    ShowSelectedSite();
    if (sheet.m_finish.m_bConnectNow)
        OnOK();
}
