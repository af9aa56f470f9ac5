// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: the logged-in connection's folder and file commands, listings and remote files.
#include "Ftp/CFtpConnection.h"

#include "Ftp/AFtpCurl.h"
#include "Ftp/CInternetException.h"
#include "Ftp/CInternetFile.h"
#include "Ftp/CInternetSession.h"

#include "core/WinError.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Runs folder and file commands over one AFtpCurl connection and keeps the current folder in
// m_strCurrent. Names are checked by CheckName, made absolute by ResolvePath and sent through
// RunCommands; listings and remote files have requests of their own. While m_bFileOpen is set,
// commands, listings and further files are refused. Most methods report failure as FALSE with
// SetLastError, but Connect and ListFolder return the code and OpenFile throws.
IMPLEMENT_DYNAMIC(CFtpConnection, CObject)

namespace
{
// The folder of a "257" reply: the text between the first quote and its partner, a doubled
// quote standing for one.
bool ParsePwdReply(const CString& reply, CString& folder)
{
    // For example, 257 "/a""b" gives /a"b. A reply without a closing quote, or with nothing
    // between the quotes, yields false.
    if (reply.Left(3) != "257")
        return false;
    const char* p = std::strchr(reply.GetString(), '"');
    if (!p)
        return false;
    std::string result;
    for (++p; *p; ++p)
    {
        if (*p == '"')
        {
            if (p[1] != '"')
            {
                folder = result.c_str();
                return !result.empty();
            }
            ++p;
        }
        result += *p;
    }
    return false;
}
} // namespace

// Sends nothing; Connect does that. The connection owns pCurl but not the session, which must live
// until Close has run.
CFtpConnection::CFtpConnection(CInternetSession* pSession, LPCTSTR pstrServer, INTERNET_PORT nPort,
                               std::unique_ptr<AFtpCurl> pCurl)
    : m_pSession(pSession), m_strServer(pstrServer), m_nPort(nPort), m_pCurl(std::move(pCurl))
{
}

CFtpConnection::~CFtpConnection()
{
    Close();
}

void CFtpConnection::Close()
{
    // Makes a second call harmless, such as the one from the destructor after an explicit Close,
    // and keeps the callbacks from being sent twice.
    if (!m_pCurl)
        return;
    if (m_pSession && m_pSession->IsStatusCallbackEnabled())
    {
        m_pSession->OnStatusCallback(m_pSession->GetContext(), INTERNET_STATUS_CLOSING_CONNECTION, nullptr,
                                     0);
        m_pSession->OnStatusCallback(m_pSession->GetContext(), INTERNET_STATUS_CONNECTION_CLOSED, nullptr, 0);
    }
    m_pCurl.reset();
}

BOOL CFtpConnection::IsSecure() const
{
    return m_pCurl && m_pCurl->GetOptions().tls ? TRUE : FALSE;
}

// Needs m_pCurl, so it belongs before Close. On failure m_strCurrent is left as it was.
DWORD CFtpConnection::Connect()
{
    AFtpCurl::Request request; // no command: the connect, the login and PWD
    const DWORD dwError = m_pCurl->Run(request);
    if (dwError == 0)
        m_strCurrent = m_pCurl->GetEntryPath();
    return dwError;
}

BOOL CFtpConnection::CheckName(LPCTSTR pstrName)
{
    // A command is one line, so a line break inside a name would end it early and turn the rest
    // into a second command.
    if (!pstrName || !*pstrName || std::strpbrk(pstrName, "\r\n"))
    {
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    return TRUE;
}

CString CFtpConnection::ResolvePath(LPCTSTR pstrName) const
{
    const CString name = pstrName ? pstrName : "";
    if (name.Left(1) == "/")
        return name;
    if (name.IsEmpty())
        return m_strCurrent;
    // Adds a slash only where one is missing: "a" becomes "/pub/a" below "/pub" and "/a" below
    // "/". With m_strCurrent still empty it also becomes "/a".
    return m_strCurrent.Right(1) == "/" ? m_strCurrent + name : m_strCurrent + "/" + name;
}

BOOL CFtpConnection::RunCommands(std::initializer_list<CString> commands)
{
    if (!m_pCurl)
    {
        SetLastError(ERROR_INTERNET_CONNECTION_ABORTED);
        return FALSE;
    }
    // The connection is busy with the open file's transfer and cannot take commands in between.
    if (m_bFileOpen)
    {
        SetLastError(ERROR_FTP_TRANSFER_IN_PROGRESS);
        return FALSE;
    }
    AFtpCurl::Request request;
    request.commands.assign(commands.begin(), commands.end());
    if (const DWORD dwError = m_pCurl->Run(request))
    {
        SetLastError(dwError);
        return FALSE;
    }
    return TRUE;
}

BOOL CFtpConnection::SetCurrentDirectory(LPCTSTR pstrDirName)
{
    if (!CheckName(pstrDirName))
        return FALSE;
    // PWD goes in the same request, so its reply can be read from GetReplies right after. If the
    // request fails, m_strCurrent keeps the old folder.
    if (!RunCommands({"CWD " + ResolvePath(pstrDirName), CString("PWD")}))
        return FALSE;
    // The server's own name of the folder (".." and links resolved).
    CString folder;
    const std::vector<CString>& replies = m_pCurl->GetReplies();
    auto pwd = std::find_if(replies.rbegin(), replies.rend(),
                            [&](const CString& reply) { return ParsePwdReply(reply, folder); });
    // From "/pub", ".." sends "CWD /pub/.."; a 257 reply naming "/" makes that the current folder.
    // Without a usable reply the resolved path is kept, still built from the old m_strCurrent.
    m_strCurrent = pwd != replies.rend() ? folder : ResolvePath(pstrDirName);
    return TRUE;
}

// Answers from memory without asking the server; QueryCurrentDirectory asks.
BOOL CFtpConnection::GetCurrentDirectory(CString& strDirName) const
{
    strDirName = m_strCurrent;
    return TRUE;
}

BOOL CFtpConnection::QueryCurrentDirectory(CString& strDirName)
{
    if (!RunCommands({CString("PWD")}))
        return FALSE;
    CString folder;
    const std::vector<CString>& replies = m_pCurl->GetReplies();
    auto pwd = std::find_if(replies.rbegin(), replies.rend(),
                            [&](const CString& reply) { return ParsePwdReply(reply, folder); });
    // A reply that cannot be parsed is no failure: the folder known so far is returned.
    if (pwd != replies.rend())
        m_strCurrent = folder;
    strDirName = m_strCurrent;
    return TRUE;
}

BOOL CFtpConnection::CreateDirectory(LPCTSTR pstrDirName)
{
    return CheckName(pstrDirName) && RunCommands({"MKD " + ResolvePath(pstrDirName)});
}

BOOL CFtpConnection::RemoveDirectory(LPCTSTR pstrDirName)
{
    return CheckName(pstrDirName) && RunCommands({"RMD " + ResolvePath(pstrDirName)});
}

BOOL CFtpConnection::Remove(LPCTSTR pstrFileName)
{
    return CheckName(pstrFileName) && RunCommands({"DELE " + ResolvePath(pstrFileName)});
}

BOOL CFtpConnection::Rename(LPCTSTR pstrExisting, LPCTSTR pstrNew)
{
    // Both names are checked before anything is sent, and both commands share one request because
    // RNTO must directly follow RNFR.
    return CheckName(pstrExisting) && CheckName(pstrNew) &&
           RunCommands({"RNFR " + ResolvePath(pstrExisting), "RNTO " + ResolvePath(pstrNew)});
}

BOOL CFtpConnection::GetFileSize(LPCTSTR pstrFileName, ULONGLONG& nSize)
{
    if (!CheckName(pstrFileName) || !RunCommands({CString("TYPE I"), "SIZE " + ResolvePath(pstrFileName)}))
        return FALSE;
    const std::vector<CString>& replies = m_pCurl->GetReplies();
    for (auto it = replies.rbegin(); it != replies.rend(); ++it)
    {
        if (it->Left(4) != "213 ")
            continue;
        char* end = nullptr;
        const unsigned long long value = std::strtoull(it->GetString() + 4, &end, 10);
        // "213 1048576" gives 1048576. With no digits after the code the search ends, and nSize
        // stays unchanged.
        if (end == it->GetString() + 4)
            break;
        nSize = value;
        return TRUE;
    }
    // Tells "no size given" apart from a connection error: CDownloadThread goes on without a size
    // for this code and stops for others.
    SetLastError(ERROR_INTERNET_EXTENDED_ERROR);
    return FALSE;
}

DWORD CFtpConnection::ListFolder(const CString& strFolder, std::string& data, BOOL& bMlsd)
{
    if (!m_pCurl)
        return ERROR_INTERNET_CONNECTION_ABORTED;
    if (m_bFileOpen)
        return ERROR_FTP_TRANSFER_IN_PROGRESS;
    if (!CheckName(strFolder))
        return ERROR_INVALID_NAME;
    AFtpCurl::Request request;
    request.kind = AFtpCurl::kListing;
    request.path = strFolder;
    if (!m_bNoMlsd)
    {
        request.command = "MLSD";
        const DWORD dwError = m_pCurl->Run(request, &data);
        // Both conditions must hold for the fallback: a reply of 502 leads to the plain listing,
        // while 550 for a missing folder is returned to the caller.
        const int code = m_pCurl->GetLastReplyCode();
        // 500, 502 and 504: the server does not know MLSD; anything else is the answer.
        if (dwError != ERROR_INTERNET_EXTENDED_ERROR || (code != 500 && code != 502 && code != 504))
        {
            bMlsd = TRUE;
            return dwError;
        }
        // Remembered for this connection, so later listings skip the attempt.
        m_bNoMlsd = TRUE;
    }
    request.command.Empty();
    // Tells the caller which of the two formats the data is in.
    bMlsd = FALSE;
    return m_pCurl->Run(request, &data);
}

CInternetFile* CFtpConnection::OpenFile(LPCTSTR pstrFileName, DWORD dwAccess, DWORD dwFlags,
                                        DWORD_PTR dwContext)
{
    DWORD dwError = 0;
    if (!m_pCurl)
        dwError = ERROR_INTERNET_CONNECTION_ABORTED;
    else if (m_bFileOpen)
        dwError = ERROR_FTP_TRANSFER_IN_PROGRESS;
    else if (!CheckName(pstrFileName))
        dwError = ERROR_INVALID_NAME;
    const bool bWrite = (dwAccess & GENERIC_WRITE) != 0;
    // Also runs when a check above has failed, even for a null name, which ResolvePath accepts.
    const CString path = ResolvePath(pstrFileName);
    if (dwError == 0)
    {
        AFtpCurl::Request request;
        request.kind = bWrite ? AFtpCurl::kUpload : AFtpCurl::kDownload;
        request.path = path;
        // The low two bits hold the transfer type; a value other than ASCII, 0 included, is sent
        // as binary.
        request.ascii = (dwFlags & 3) == FTP_TRANSFER_TYPE_ASCII;
        dwError = m_pCurl->Start(request);
    }
    if (dwError)
        throw new CInternetException(dwError, dwContext);
    // Set only after a successful start, so a failed open does not block the connection. The
    // caller owns the returned object.
    m_bFileOpen = TRUE;
    return new CInternetFile(this, path, bWrite);
}
