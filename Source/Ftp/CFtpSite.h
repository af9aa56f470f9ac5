// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CFtpSite, one saved FTP site (where to connect, as whom, which folders to start
// in, how to retry), held by value in the site manager's list, the main frame's current-site
// record and the site manager's fields. Serialize reads and writes one record of sites.dat
// (see CConnectDlg.h for the file): the twelve fields in declaration order, strings as archive
// strings (the UTF-16 form for a text Windows-1252 lacks), integers as 4 bytes, the password in
// AUtil::ScrambleText's protected form. In memory the password is plain text.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class CArchive;

class CFtpSite : public CObject
{
    DECLARE_SERIAL(CFtpSite)
public:
    CFtpSite() = default;
    CFtpSite(const CFtpSite& other) : CObject() { *this = other; }
    CFtpSite& operator=(const CFtpSite& other);
    ~CFtpSite() override = default;

    // Storing writes the twelve fields; loading reads them, a password that is not in the
    // protected form being taken as the password itself (written protected at the next save).
    // Throws CArchiveException* or CFileException* as the archive does.
    void Serialize(CArchive& ar) override;

    // The stored form of a password and the password of a stored form (see Serialize).
    static CString ProtectPassword(const CString& strPassword);
    static CString UnprotectPassword(const CString& strStored);

    CString m_strAddress;     // host as typed: a host name, an FTP URL or a host and a path
    int m_nRetries = 1;       // connection attempts
    CString m_strDescription; // free text, several lines
    CString m_strLocalPath;   // the folder downloads go to
    CString m_strLogin;       // user name; "anonymous" for an anonymous login
    CString m_strName;        // profile name: the label in lists and the key a site is found by
    CString m_strPassword;    // plain; for an anonymous login the user's e-mail address
    int m_nPort = 21;
    CString m_strRemotePath; // the remote folder opened after connecting
    int m_nRetryDelay = 15;  // seconds between attempts
    int m_nReserved = 0;     // always 0; kept in the file
    BOOL m_bUsePASVMode = FALSE;
};
