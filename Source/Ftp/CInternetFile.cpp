// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: reading and writing a remote file through its connection's transfer.
#include "Ftp/CInternetFile.h"

#include "Ftp/AFtpCurl.h"
#include "Ftp/CFtpConnection.h"
#include "Ftp/CInternetException.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CInternetFile, CObject)

CInternetFile::CInternetFile(CFtpConnection* pConnection, const CString& strPath, BOOL bWrite)
    : m_pConnection(pConnection), m_strPath(strPath), m_bWrite(bWrite)
{
}

CInternetFile::~CInternetFile()
{
    if (!m_bOpen)
        return;
    // Broken off: an upload is not confirmed, a download not read to its end.
    m_bOpen = FALSE;
    m_pConnection->m_bFileOpen = FALSE;
    if (AFtpCurl* pCurl = m_pConnection->GetCurl())
        pCurl->Abort();
}

CString CInternetFile::GetFileName() const
{
    const int slash = m_strPath.ReverseFind('/');
    return slash >= 0 ? m_strPath.Mid(slash + 1) : m_strPath;
}

UINT CInternetFile::Read(void* lpBuf, UINT nCount)
{
    AFtpCurl* pCurl = m_pConnection->GetCurl();
    if (!m_bOpen || m_bWrite || !pCurl)
        throw new CInternetException(ERROR_INTERNET_CONNECTION_ABORTED);
    UINT nRead = 0;
    std::string piece;
    while (nRead < nCount)
    {
        if (const DWORD dwError = pCurl->Read(piece, nCount - nRead))
            throw new CInternetException(dwError);
        if (piece.empty())
            break; // the end of the file
        std::memcpy(static_cast<char*>(lpBuf) + nRead, piece.data(), piece.size());
        nRead += UINT(piece.size());
    }
    m_nBytes += nRead;
    return nRead;
}

void CInternetFile::Write(const void* lpBuf, UINT nCount)
{
    AFtpCurl* pCurl = m_pConnection->GetCurl();
    if (!m_bOpen || !m_bWrite || !pCurl)
        throw new CInternetException(ERROR_INTERNET_CONNECTION_ABORTED);
    if (const DWORD dwError = pCurl->Write(lpBuf, nCount))
        throw new CInternetException(dwError);
    m_nBytes += nCount;
}

void CInternetFile::Close()
{
    if (!m_bOpen)
        return;
    m_bOpen = FALSE;
    m_pConnection->m_bFileOpen = FALSE;
    AFtpCurl* pCurl = m_pConnection->GetCurl();
    if (!pCurl)
        return;
    // A download closed before its end is broken off; an upload waits for the server's word.
    const DWORD dwError = pCurl->Finish();
    if (dwError && m_bWrite)
        throw new CInternetException(dwError);
}
