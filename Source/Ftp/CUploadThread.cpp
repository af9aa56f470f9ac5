// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the upload thread (remote folders, connection, copy, the server's confirmation).
#include "Ftp/CUploadThread.h"

#include "Ftp/CFtpConnection.h"
#include "Ftp/CInternetException.h"
#include "Ftp/CInternetFile.h"

#include "core/CFileException.h"

#include <memory>

IMPLEMENT_DYNCREATE(CUploadThread, AFtpTransferThread)

CUploadThread::CUploadThread() = default;

CUploadThread::~CUploadThread() = default;

BOOL CUploadThread::InitInstance()
{
    return RunInstance(
        WM_UPLOAD_ENDED, " upload cancelled.", CProgressDlg::kAnimationUpload,
        [this] { Upload(m_strLocalPath, m_strRemoteName); },
        [this](LPARAM& lParam)
        {
            lParam = 1;
            return Quoted(m_strRemoteName, " successfully uploaded.");
        });
}

void CUploadThread::EnterRemoteFolder(const CString& strFolder)
{
    // Only the server's refusal leads to the next step: a server that did not answer (or a
    // broken connection) ends the upload, where each further step would wait for it again.
    auto refused = [this](BOOL bDone)
    {
        if (!bDone && ::GetLastError() != ERROR_INTERNET_EXTENDED_ERROR)
            ThrowLastResponse();
        return !bDone;
    };
    if (strFolder.IsEmpty() || !refused(m_pConnection->SetCurrentDirectory(strFolder)))
        return;
    // Level by level from the top; a folder that another transfer made meanwhile is fine.
    CString prefix = strFolder.Left(1) == "/" ? CString("/") : CString();
    CString rest = strFolder.Mid(prefix.GetLength());
    while (!rest.IsEmpty())
    {
        const int slash = rest.Find('/');
        const CString level = slash >= 0 ? rest.Left(slash) : rest;
        rest = slash >= 0 ? rest.Mid(slash + 1) : CString();
        if (level.IsEmpty())
            continue;
        prefix += level;
        if (refused(m_pConnection->SetCurrentDirectory(prefix)) &&
            refused(m_pConnection->CreateDirectory(prefix)) && !m_pConnection->SetCurrentDirectory(prefix))
            ThrowLastResponse();
        prefix += "/";
    }
    if (!m_pConnection->SetCurrentDirectory(strFolder))
        ThrowLastResponse();
}

void CUploadThread::Upload(CString& strLocalPath, CString& strRemoteName)
{
    m_dlgProgress.SetCaption("Sending " + strLocalPath);
    m_dlgProgress.SetPos(0);
    m_dlgProgress.SetSubStatus("");
    // "Site/img/b.gif" goes into <remote folder>/Site/img; "Site/img/" makes that folder.
    const int slash = strRemoteName.ReverseFind('/');
    bool bFolder = false;
    if (slash >= 0)
    {
        m_strRemoteFolder.TrimRight('/');
        m_strRemoteFolder += "/" + strRemoteName.Left(slash);
        bFolder = slash == strRemoteName.GetLength() - 1;
    }
    PostStatus("Connecting");
    Connect();
    CString line;
    if (bFolder)
    {
        EnterRemoteFolder(m_strRemoteFolder);
        m_pConnection->GetCurrentDirectory(m_strRemoteFolder);
        m_dwFileSize = kFolderCreated;
        line.Format("Closing connection to %s", m_strHost.GetString());
        m_dlgProgress.SetStatus(line);
        PostStatus("Finished");
        return;
    }
    EnterRemoteFolder(m_strRemoteFolder);
    m_dlgProgress.SetStatus(strLocalPath);
    m_dlgProgress.SetSubStatus("to: " + strRemoteName);
    if (!m_file.Open(strLocalPath, CFile::modeRead | CFile::typeBinary))
    {
        line.Format("Unable to open file %s", strLocalPath.GetString());
        ThrowText(line);
    }
    line.Format("Opening %s", strRemoteName.GetString());
    m_dlgProgress.SetStatus(line);
    const CString name = slash >= 0 ? strRemoteName.Mid(slash + 1) : strRemoteName;
    std::unique_ptr<CInternetFile> pRemote(m_pConnection->OpenFile(name, GENERIC_WRITE, m_dwTransferType, 1));
    if (!pRemote)
    {
        line.Format("Unable to open remote file %s", strRemoteName.GetString());
        ThrowText(line);
    }
    m_dlgProgress.SetRange(100);
    PostStatus("Uploading");
    m_dwFileSize = m_file.GetLength();
    CopyBlocks(
        strLocalPath, [&](char* p, UINT n) { return m_file.Read(p, n); },
        [&](const char* p, UINT n) { pRemote->Write(p, n); });
    m_file.Close();
    // A cancelled upload is broken off (deleting the open file); a complete one waits for the
    // server's word.
    if (IsKilled())
        return;
    pRemote->Close();
    line.Format("Closing connection to %s", m_strHost.GetString());
    m_dlgProgress.SetStatus(line);
    PostStatus("Finished");
}
