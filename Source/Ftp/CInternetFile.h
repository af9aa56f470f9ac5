// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: CInternetFile, a remote file opened for reading or writing by
// CFtpConnection::OpenFile. Read and Write throw CInternetException* when the transfer fails;
// Close ends it (an upload is complete only when Close returned without throwing). Deleting
// an open file breaks the transfer off.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class CFtpConnection;

class CInternetFile : public CObject
{
    DECLARE_DYNAMIC(CInternetFile)
public:
    ~CInternetFile() override;

    // Up to nCount bytes; fewer only at the end of the file (0 there). Waits for the server.
    UINT Read(void* lpBuf, UINT nCount);
    void Write(const void* lpBuf, UINT nCount);
    // Throws CInternetException* when the server did not confirm an upload.
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const { return m_strPath; }
    ULONGLONG GetBytesTransferred() const { return m_nBytes; }
    BOOL IsWriting() const { return m_bWrite; }

private:
    friend class CFtpConnection;
    CInternetFile(CFtpConnection* pConnection, const CString& strPath, BOOL bWrite);

    CFtpConnection* m_pConnection;
    CString m_strPath;
    BOOL m_bWrite;
    BOOL m_bOpen = TRUE;
    ULONGLONG m_nBytes = 0;
};
