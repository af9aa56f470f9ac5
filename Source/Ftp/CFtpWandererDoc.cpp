// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the FTP window's document — its titles and the reopening of a recent FTP entry.
#include "Ftp/CFtpWandererDoc.h"

#include "Ftp/AFtpShellServices.h"

IMPLEMENT_DYNCREATE(CFtpWandererDoc, ADocument)

CString CFtpWandererDoc::SessionTitle(const CString& strSite, const CString& strLogin)
{
    CString format;
    if (!format.LoadString(kTitleFormat))
        format = "FTP : %s - %s";
    CString title;
    title.Format(format, strSite.GetString(), strLogin.GetString());
    return title;
}

CString CFtpWandererDoc::FirstTitle()
{
    CString unknown;
    if (!unknown.LoadString(kUnknown))
        unknown = "unknown";
    return SessionTitle(unknown, unknown);
}

BOOL CFtpWandererDoc::OnNewDocument()
{
    if (!ADocument::OnNewDocument())
        return FALSE;
    SetTitle(FirstTitle());
    return TRUE;
}

BOOL CFtpWandererDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    const CString path = lpszPathName ? lpszPathName : "";
    const CString name = path.Mid(path.ReverseFind('\\') + 1);
    if (AFtpShellServices* pShell = AFtpShellServices::Get())
        pShell->ConnectFtp(name, nullptr, nullptr);
    return TRUE;
}
