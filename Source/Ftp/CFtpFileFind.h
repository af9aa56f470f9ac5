// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP client: CFtpFileFind, the search through a remote folder of a CFtpConnection: name,
// 64-bit length, last-write time (UTC) and folder flag of each entry. The folder is listed with
// MLSD, or with LIST where the server has no MLSD; LIST lines are read in the Unix ("ls -l")
// and the DOS format. "." and ".." are never found. The usage is CFileFind's:
// "BOOL more = find.FindFile(); while (more) { more = find.FindNextFile(); ... }".
#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/CTime.h"
#include "core/WinTime.h"

#include <vector>

class CFtpConnection;

class CFtpFileFind : public CObject
{
    DECLARE_DYNAMIC(CFtpFileFind)
public:
    explicit CFtpFileFind(CFtpConnection* pConnection, DWORD_PTR dwContext = 1);
    ~CFtpFileFind() override = default;

    // pstrName: null or "*" for every entry of the current folder; else a path whose folder
    // part is resolved as CFtpConnection::ResolvePath does and whose last component may hold
    // '*' and '?' (matched as CFileFind::MatchWildcard does), or names one entry. FALSE when
    // nothing matches (ERROR_FILE_NOT_FOUND) or the listing failed (its ERROR_INTERNET_ code
    // as the last error).
    BOOL FindFile(LPCTSTR pstrName = nullptr, DWORD dwFlags = 0);
    // Steps to the next entry; FALSE when the entry stepped to is the last one.
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const; // the folder searched, "/" and the name
    CString GetRoot() const { return m_strRoot; }
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(CTime& refTime) const;
    BOOL GetLastWriteTime(FILETIME* pTimeStamp) const;
    BOOL IsDirectory() const;
    BOOL IsDots() const { return FALSE; }
    // FILE_ATTRIBUTE_DIRECTORY (0x10) for folders, FILE_ATTRIBUTE_NORMAL (0x80) for files.
    BOOL MatchesMask(DWORD dwMask) const;

    struct Entry
    {
        CString name;
        ULONGLONG size = 0;
        LONGLONG writeMs = 0; // milliseconds since 1970 UTC; 0 when unknown
        bool directory = false;
    };
    // One line of a listing; FALSE for a line that names no entry (a "total" line, ".", "..",
    // a line of no known format). A Unix line without a year lies in the year of nowMs, or in
    // the year before when that date would be more than a day after nowMs.
    static BOOL ParseMlsdLine(const CString& line, Entry& entry);
    static BOOL ParseListLine(const CString& line, Entry& entry, LONGLONG nowMs);
    // Every entry of a listing, in the server's order.
    static std::vector<Entry> ParseListing(const char* data, size_t size, BOOL bMlsd, LONGLONG nowMs);

private:
    const Entry* current() const;

    CFtpConnection* m_pConnection;
    std::vector<Entry> m_entries;
    int m_nIndex = -1;
    CString m_strRoot;
};
