// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: CFtpConnection, one logged-in FTP control connection made by
// CInternetSession::GetFtpConnection: the current remote folder, creating, removing and renaming
// folders and files, and OpenFile for reading or writing a remote file in binary or ASCII type.
// The calls that return BOOL set the thread's last error to an ERROR_INTERNET_ code on failure
// (12003 when the server refused: its reply is InternetGetLastResponseInfo's). One call at a
// time: while a file opened with OpenFile is open, the other calls fail with 12110.
#pragma once

#include "Ftp/WinInet.h"

#include "core/CObject.h"
#include "core/CString.h"

#include <memory>
#include <string>

class AFtpCurl;
class CInternetFile;
class CInternetSession;

class CFtpConnection : public CObject
{
    DECLARE_DYNAMIC(CFtpConnection)
public:
    ~CFtpConnection() override;

    BOOL SetCurrentDirectory(LPCTSTR pstrDirName);
    // The current remote folder, absolute ("/" after a login that named none).
    BOOL GetCurrentDirectory(CString& strDirName) const;
    // Asks the server for its current folder (PWD): FALSE when the server no longer answers.
    BOOL QueryCurrentDirectory(CString& strDirName);
    BOOL CreateDirectory(LPCTSTR pstrDirName);
    BOOL RemoveDirectory(LPCTSTR pstrDirName);
    BOOL Remove(LPCTSTR pstrFileName);
    BOOL Rename(LPCTSTR pstrExisting, LPCTSTR pstrNew);
    // The size in bytes of a remote file in binary type (SIZE); FALSE when the server does not
    // tell it (no such file, no SIZE command).
    BOOL GetFileSize(LPCTSTR pstrFileName, ULONGLONG& nSize);

    // Opens a remote file: dwAccess GENERIC_READ or GENERIC_WRITE, dwFlags
    // FTP_TRANSFER_TYPE_BINARY (the bytes as they stand) or FTP_TRANSFER_TYPE_ASCII (type A: the
    // text in this system's form, lines ending in a line feed). Returns once the server has accepted
    // the transfer; the caller deletes the file. Throws CInternetException* when the server
    // refuses (12003) or the connection fails.
    CInternetFile* OpenFile(LPCTSTR pstrFileName, DWORD dwAccess = GENERIC_READ,
                            DWORD dwFlags = FTP_TRANSFER_TYPE_BINARY, DWORD_PTR dwContext = 1);

    // A folder's listing as the server sent it (MLSD, or LIST where the server has no MLSD;
    // bMlsd tells which). 0 or the ERROR_INTERNET_ code. Used by CFtpFileFind.
    DWORD ListFolder(const CString& strFolder, std::string& data, BOOL& bMlsd);

    // A remote name taken as it stands when it begins with "/", else below the current folder.
    CString ResolvePath(LPCTSTR pstrName) const;

    void Close();
    CString GetServerName() const { return m_strServer; }
    INTERNET_PORT GetPort() const { return m_nPort; }
    BOOL IsSecure() const;
    CInternetSession* GetSession() const { return m_pSession; }
    AFtpCurl* GetCurl() const { return m_pCurl.get(); }

private:
    friend class CInternetSession;
    friend class CInternetFile;
    CFtpConnection(CInternetSession* pSession, LPCTSTR pstrServer, INTERNET_PORT nPort,
                   std::unique_ptr<AFtpCurl> pCurl);
    // Connects and logs in; 0 or the code of the failure.
    DWORD Connect();
    BOOL RunCommands(std::initializer_list<CString> commands);
    // FALSE, with ERROR_INVALID_NAME, for a name that holds a line break (it would end the
    // command and begin another).
    static BOOL CheckName(LPCTSTR pstrName);

    CInternetSession* m_pSession;
    CString m_strServer;
    INTERNET_PORT m_nPort;
    std::unique_ptr<AFtpCurl> m_pCurl;
    CString m_strCurrent = "/";
    BOOL m_bNoMlsd = FALSE; // the server refused MLSD once: LIST from then on
    BOOL m_bFileOpen = FALSE;
};
