// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the site manager's list of sites and the site file.
#include "Ftp/CConnectDlg.h"

#include "core/CArchive.h"
#include "core/CArchiveException.h"
#include "core/CAtomicFile.h"
#include "core/CFileException.h"
#include "core/SettingsFolder.h"

IMPLEMENT_DYNAMIC(CConnectDlg, ADialog)

CConnectDlg::CConnectDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    CString folder = AfxGetSettingsFolder();
    if (folder.Right(1) != "/")
        folder += "/";
    m_strSiteFile = folder + "sites.dat";
}

CConnectDlg::~CConnectDlg() = default;

int CConnectDlg::AddSite(const CFtpSite& site)
{
    return int(m_arrSites.Add(site));
}

void CConnectDlg::RemoveSite(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetSiteCount())
        m_arrSites.RemoveAt(nIndex);
}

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
            ar << CString(kHeader);
            for (INT_PTR i = 0; i < m_arrSites.GetSize(); ++i)
                m_arrSites[i].Serialize(ar);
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
        while (!ar.IsBufferEmpty() || file.GetPosition() < file.GetLength())
        {
            CFtpSite site;
            site.Serialize(ar);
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
