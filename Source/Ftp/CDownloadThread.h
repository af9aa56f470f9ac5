// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CDownloadThread, the worker that fetches one remote file (or makes one local
// folder) for the transfer manager, in a session and connection of its own (see
// AFtpTransferThread for the life of the object and the messages it posts). The file is written
// into a temporary file beside the target and renamed over it once complete, so a failed or
// cancelled download leaves an existing target as it was.
#pragma once

#include "Ftp/AFtpTransferThread.h"

class CDownloadThread : public AFtpTransferThread
{
    DECLARE_DYNCREATE(CDownloadThread)
public:
    CDownloadThread();
    ~CDownloadThread() override;

    // The whole transfer (see the file comment); posts 1083 once and returns FALSE.
    BOOL InitInstance() override;

    // Makes every folder of a path that ends in "/" (those that exist stay as they are).
    static void CreateLocalFolders(const CString& strPath);

    BOOL m_bFolder = FALSE; // the transfer made a local folder instead of fetching a file

protected:
    // The transfer proper; throws on failure (see AFtpTransferThread::RunTransfer).
    void Download(CString& strRemoteName, CString& strLocalPath);

private:
    // Copies the remote file into the temporary file strTemp; returns the bytes copied.
    ULONGLONG Receive(const CString& strRemoteName, const CString& strTemp);
};
