// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the site record and its record in sites.dat.
#include "Ftp/CFtpSite.h"

#include "DBUtilities/AUtil.h"

#include "core/CArchive.h"

IMPLEMENT_SERIAL(CFtpSite, CObject, 1)

CFtpSite& CFtpSite::operator=(const CFtpSite& other)
{
    if (this == &other)
        return *this;
    m_strAddress = other.m_strAddress;
    m_nRetries = other.m_nRetries;
    m_strDescription = other.m_strDescription;
    m_strLocalPath = other.m_strLocalPath;
    m_strLogin = other.m_strLogin;
    m_strName = other.m_strName;
    m_strPassword = other.m_strPassword;
    m_nPort = other.m_nPort;
    m_strRemotePath = other.m_strRemotePath;
    m_nRetryDelay = other.m_nRetryDelay;
    m_nReserved = other.m_nReserved;
    m_bUsePASVMode = other.m_bUsePASVMode;
    return *this;
}

CString CFtpSite::ProtectPassword(const CString& strPassword)
{
    if (strPassword.IsEmpty())
        return CString();
    AUtil util;
    const CString stored = util.ScrambleText(strPassword);
    if (stored.IsEmpty())
        TRACE("CFtpSite: the password cannot be protected (no key); it is not stored\n");
    return stored;
}

CString CFtpSite::UnprotectPassword(const CString& strStored)
{
    if (strStored.IsEmpty())
        return CString();
    AUtil util;
    const CString password = util.UnscrambleText(strStored);
    // Not in our form (written by hand, or by another program): the password as it stands.
    return password.IsEmpty() ? strStored : password;
}

void CFtpSite::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteStringLossless(m_strAddress);
        ar << m_nRetries;
        ar.WriteStringLossless(m_strDescription);
        ar.WriteStringLossless(m_strLocalPath);
        ar.WriteStringLossless(m_strLogin);
        ar.WriteStringLossless(m_strName);
        ar.WriteStringLossless(ProtectPassword(m_strPassword));
        ar << m_nPort;
        ar.WriteStringLossless(m_strRemotePath);
        ar << m_nRetryDelay << m_nReserved << int(m_bUsePASVMode ? 1 : 0);
    }
    else
    {
        CString stored;
        int bPassive = 0;
        ar >> m_strAddress >> m_nRetries >> m_strDescription >> m_strLocalPath >> m_strLogin >> m_strName >>
            stored >> m_nPort >> m_strRemotePath >> m_nRetryDelay >> m_nReserved >> bPassive;
        m_strPassword = UnprotectPassword(stored);
        m_bUsePASVMode = bPassive != 0;
    }
}
