// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CUploadThread, the worker that sends one local file (or makes one remote folder)
// for the transfer manager, in a session and connection of its own (see AFtpTransferThread for
// the life of the object and the messages it posts). The remote folders the target needs are
// made level by level first, so a file may start before the transfer that makes its folder.
#pragma once

#include "Ftp/AFtpTransferThread.h"

class CUploadThread : public AFtpTransferThread
{
    DECLARE_DYNCREATE(CUploadThread)
public:
    CUploadThread();
    ~CUploadThread() override;

    // The whole transfer (see the file comment); posts 1085 once and returns FALSE.
    BOOL InitInstance() override;

protected:
    // The transfer proper; throws on failure (see AFtpTransferThread::RunTransfer).
    void Upload(CString& strLocalPath, CString& strRemoteName);

private:
    // Changes to the remote folder, making it and every missing folder above it first.
    void EnterRemoteFolder(const CString& strFolder);
};
