// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the download thread (folders, connection, remote folder, temporary file, copy,
// rename over the target).
#include "Ftp/CDownloadThread.h"

#include "Ftp/CFtpConnection.h"
#include "Ftp/CInternetException.h"
#include "Ftp/CInternetFile.h"

#include "core/CFileException.h"
#include "core/WinFile.h"

#include <memory>

IMPLEMENT_DYNCREATE(CDownloadThread, AFtpTransferThread)

namespace
{
// The folder part of a path, up to and including its last "/"; empty when it has none.
CString FolderOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Left(slash + 1) : CString();
}
} // namespace

CDownloadThread::CDownloadThread()
{
    m_dwTimeout = 3000;
}

CDownloadThread::~CDownloadThread() = default;

BOOL CDownloadThread::InitInstance()
{
    return RunInstance(
        WM_DOWNLOAD_ENDED, " download cancelled.", CProgressDlg::kAnimationDownload,
        [this] { Download(m_strRemoteName, m_strLocalPath); },
        [this](LPARAM&)
        {
            return m_bFolder ? Quoted(m_strLocalPath, " folder successfully created.")
                             : Quoted(m_strRemoteName, " successfully downloaded.");
        });
}

void CDownloadThread::CreateLocalFolders(const CString& strPath)
{
    CString prefix;
    CString rest = strPath;
    while (!rest.IsEmpty())
    {
        const int slash = rest.Find('/');
        const int nTake = slash >= 0 ? slash + 1 : rest.GetLength();
        prefix += rest.Left(nTake);
        rest = rest.Mid(nTake);
        ::CreateDirectory(prefix, nullptr); // fails for a folder that exists already
    }
}

void CDownloadThread::Download(CString& strRemoteName, CString& strLocalPath)
{
    m_dlgProgress.SetCaption("Receiving " + strRemoteName);
    m_dlgProgress.SetPos(0);
    m_dlgProgress.SetSubStatus("");
    if (strLocalPath.Right(1) == "/")
    {
        CreateLocalFolders(strLocalPath);
        m_bFolder = TRUE;
        return;
    }
    PostStatus("Connecting");
    Connect();

    // "dir/file.txt": change to dir/ (below the remote folder when relative) and fetch file.txt.
    const int slash = strRemoteName.ReverseFind('/');
    if (slash >= 0)
    {
        const CString part = strRemoteName.Left(slash + 1);
        if (part.Left(1) == "/" || m_strRemoteFolder.IsEmpty())
            m_strRemoteFolder = part;
        else
            m_strRemoteFolder =
                (m_strRemoteFolder.Right(1) == "/" ? m_strRemoteFolder : m_strRemoteFolder + "/") + part;
        strRemoteName = strRemoteName.Mid(slash + 1);
    }
    if (!m_strRemoteFolder.IsEmpty() && !m_pConnection->SetCurrentDirectory(m_strRemoteFolder))
        ThrowLastResponse();
    m_dlgProgress.SetStatus(strRemoteName);
    m_dlgProgress.SetSubStatus("to: " + strLocalPath);

    // The bytes go into a temporary file beside the target, which is replaced only by a
    // complete download; the folders the target needs are made first.
    const CString folder = FolderOf(strLocalPath);
    if (!folder.IsEmpty())
        CreateLocalFolders(folder);
    char szTemp[MAX_PATH] = {};
    CString error;
    if (::GetTempFileName(folder.IsEmpty() ? CString(".") : folder, "~dl", 0, szTemp) == 0)
    {
        error.Format("Unable to create file %s", strLocalPath.GetString());
        ThrowText(error);
    }
    const CString strTemp = szTemp;
    ULONGLONG nTotal = 0;
    try
    {
        nTotal = Receive(strRemoteName, strTemp);
    }
    catch (...)
    {
        // The target stays as it was; the partial copy goes (the error is reported above).
        if (m_file.m_hFile != CFile::hFileNull)
            m_file.Abort();
        ::DeleteFile(strTemp);
        throw;
    }
    if (IsKilled())
    {
        ::DeleteFile(strTemp);
        return;
    }
    // A binary copy must have the size the server gave; a text copy changes its line ends.
    const bool bBinary = (m_dwTransferType & 3) != FTP_TRANSFER_TYPE_ASCII;
    if (bBinary && m_dwFileSize > 0 && nTotal != m_dwFileSize)
    {
        ::DeleteFile(strTemp);
        error.Format("Incomplete download of %s: %d of %d bytes received", strRemoteName.GetString(), nTotal,
                     m_dwFileSize);
        ThrowText(error);
    }
    if (!::MoveFileEx(strTemp, strLocalPath, MOVEFILE_REPLACE_EXISTING))
    {
        ::DeleteFile(strTemp);
        error.Format("Unable to create file %s", strLocalPath.GetString());
        ThrowText(error);
    }
    CString line;
    line.Format("Closing connection to %s", m_strHost.GetString());
    m_dlgProgress.SetStatus(line);
    PostStatus("Finished");
}

ULONGLONG CDownloadThread::Receive(const CString& strRemoteName, const CString& strTemp)
{
    CString error;
    if (!m_file.Open(strTemp, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
    {
        error.Format("Unable to create file %s", m_strLocalPath.GetString());
        ThrowText(error);
    }
    // The expected size: the one queued, else the server's answer (when it has one). A server
    // that does not answer at all ends the download here: going on would make a new connection
    // and wait for it a second time.
    const bool bBinary = (m_dwTransferType & 3) != FTP_TRANSFER_TYPE_ASCII;
    if (m_dwFileSize == 0 && bBinary)
    {
        ULONGLONG nSize = 0;
        if (m_pConnection->GetFileSize(strRemoteName, nSize))
            m_dwFileSize = nSize;
        else if (const DWORD dwError = ::GetLastError(); dwError != ERROR_INTERNET_EXTENDED_ERROR)
            throw new CInternetException(dwError);
    }
    error.Format("Opening %s", strRemoteName.GetString());
    m_dlgProgress.SetStatus(error);
    std::unique_ptr<CInternetFile> pRemote(
        m_pConnection->OpenFile(strRemoteName, GENERIC_READ, m_dwTransferType, 1));
    if (!pRemote)
    {
        error.Format("Unable to open remote file %s", strRemoteName.GetString());
        ThrowText(error);
    }
    PostStatus("Downloading");
    m_dlgProgress.SetRange(100);
    const ULONGLONG nTotal = CopyBlocks(
        strRemoteName, [&](char* p, UINT n) { return pRemote->Read(p, n); },
        [&](const char* p, UINT n) { m_file.Write(p, n); });
    m_file.Close();
    // A download stopped by the kill event is broken off; a complete one ends normally.
    if (!IsKilled())
        pRemote->Close();
    return nTotal;
}
