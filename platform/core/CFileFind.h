// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CFileFind, the search for files by a Windows wildcard pattern ("/data/*.sql").
// Used by the project tree, file dialogs and every place that lists a folder.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "core/CTime.h"
#include "core/WinTime.h"

#include <vector>

class CFileFind : public CObject
{
    DECLARE_DYNAMIC(CFileFind)
public:
    CFileFind() = default;
    ~CFileFind() override = default;

    // Starts a search. The folder part of pstrName is taken as it stands; the last component may
    // hold the wildcards '*' (any run of characters, dots too) and '?' (one character), matched
    // without regard to case (ASCII letters); "*.*" and any "name.*" also match names without a
    // dot, as on Windows. A last component without wildcards names one entry exactly (case kept).
    // nullptr searches "*.*" in the current folder. "." and ".." are found like other entries.
    // The entries are read at once, sorted by name ignoring case. Returns FALSE when nothing
    // matches (ERROR_FILE_NOT_FOUND; ERROR_PATH_NOT_FOUND when the folder is missing).
    // Call FindNextFile before reading the first entry.
    BOOL FindFile(LPCTSTR pstrName = nullptr, DWORD dwUnused = 0);
    // Steps to the next entry; returns FALSE when the entry stepped to is the last one (it can
    // still be read), so "while (more) { more = FindNextFile(); ... }" visits every entry.
    BOOL FindNextFile();
    void Close();

    // The current entry. GetRoot is the searched folder (absolute, no trailing '/').
    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetFileTitle() const; // name without its extension
    CString GetFileURL() const;   // "file://" + path
    CString GetRoot() const { return m_strRoot; }
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(CTime& refTime) const;
    BOOL GetLastWriteTime(FILETIME* pTimeStamp) const;
    BOOL GetLastAccessTime(CTime& refTime) const;
    BOOL GetCreationTime(CTime& refTime) const;

    BOOL IsDots() const; // "." or ".."
    BOOL IsDirectory() const { return MatchesMask(0x10); }
    BOOL IsHidden() const { return MatchesMask(0x02); }   // name starts with '.'
    BOOL IsReadOnly() const { return MatchesMask(0x01); } // the owner may not write it
    BOOL IsArchived() const { return MatchesMask(0x20); } // every entry that is not a folder
    BOOL IsSystem() const { return MatchesMask(0x04); }
    BOOL IsNormal() const { return MatchesMask(0x80); }
    BOOL IsTemporary() const { return MatchesMask(0x100); }
    BOOL IsCompressed() const { return MatchesMask(0x800); }
    // TRUE when the current entry has any of the FILE_ATTRIBUTE_ bits in dwMask.
    BOOL MatchesMask(DWORD dwMask) const;

    // Windows wildcard match of one name, as FindFile applies it.
    static BOOL MatchWildcard(LPCTSTR lpszPattern, LPCTSTR lpszName);

private:
    struct Entry
    {
        CString name;
        DWORD attributes = 0;
        ULONGLONG size = 0;
        LONGLONG writeMs = 0;
        LONGLONG accessMs = 0;
        LONGLONG creationMs = 0;
    };
    const Entry* current() const;

    std::vector<Entry> m_entries;
    int m_nIndex = -1;
    CString m_strRoot;
};
