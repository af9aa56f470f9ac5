// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CFile, unbuffered binary access to a file through a POSIX descriptor, with the
// MFC open flags and CFileException* errors. The base of CStdioFile and CAtomicFile; CArchive
// reads and writes through it.
#pragma once

#include "core/CFileException.h"
#include "core/CFileStatus.h"
#include "core/CObject.h"
#include "core/CString.h"

class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    // Open flags (MFC values). One access mode, optional sharing, create and type flags.
    // Sharing flags are accepted and not enforced: POSIX files have no mandatory sharing modes.
    // typeText and typeBinary only matter to CStdioFile, and there only as documented there.
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,     // create the file; truncate it if it exists ...
        modeNoTruncate = 0x2000, // ... unless this is given too
        typeText = 0x4000,
        typeBinary = 0x8000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
    };

    enum Attribute
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };

    enum SeekPosition
    {
        begin = 0x0,
        current = 0x1,
        end = 0x2,
    };

    static constexpr int hFileNull = -1;

    CFile() = default;
    // Attaches an open descriptor; the CFile does not close it on destruction.
    explicit CFile(int hFile);
    // Opens the file; throws CFileException* when that fails.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    // Closes the file if it is open, ignoring errors (call Close to see them).
    ~CFile() override;

    // Opens the file. Every descriptor is opened close-on-exec. Directories are refused
    // (accessDenied), as on Windows. On failure returns FALSE, sets the last error and fills
    // *pError when given; never throws.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    // Reads up to nCount bytes; returns the number read, less only at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Writes all nCount bytes or throws (diskFull when the disk or the file size limit is full).
    virtual void Write(const void* lpBuf, UINT nCount);
    // Moves the position; returns the new one. A position before the start throws badSeek.
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetPosition() const;
    // Writes buffered data (none in CFile) and asks the system to put the file on disk (fsync).
    virtual void Flush();
    // Closes the file; throws when the system reports a failure (for example a delayed write
    // error). Afterwards the CFile is closed in any case.
    virtual void Close();
    // Closes the file ignoring every error.
    virtual void Abort();

    // Full path as given to Open or SetFilePath; the last component; that without extension.
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual void SetFilePath(LPCTSTR lpszNewName) { m_strFileName = lpszNewName; }

    // Status of the open file / of a file by name (symbolic links followed). FALSE when it
    // cannot be read (the static form sets the last error).
    BOOL GetStatus(CFileStatus& rStatus) const;
    static BOOL PASCAL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);

    // Delete a file / rename a file or folder (failing when the new name exists, as MoveFile
    // does). Both throw CFileException* on failure.
    static void PASCAL Remove(LPCTSTR lpszFileName);
    static void PASCAL Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);

    int m_hFile = hFileNull;

protected:
    // Throws the CFileException for errno, naming this file.
    [[noreturn]] void throwErrno(int err) const;
    BOOL m_bCloseOnDelete = FALSE;
    CString m_strFileName;
};
