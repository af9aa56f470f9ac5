// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CStdioFile, a buffered CFile over a C stream (FILE*) with line reading and
// writing. Text files are written with "\n" as they stand; lines read lose "\n" and a "\r"
// before it, so files written on Windows read the same. typeText and typeBinary change nothing.
// Used for traces, logs, exports and every text file the program reads line by line.
#pragma once

#include "core/CFile.h"

#include <cstdio>

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    // Attaches an open stream; the CStdioFile does not close it on destruction.
    explicit CStdioFile(FILE* pOpenStream);
    // Opens the file; throws CFileException* when that fails.
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // Reads the next line into rString without its "\n" (or "\r\n"). FALSE at the end of the
    // file when nothing was left to read; a last line without "\n" still comes back TRUE.
    virtual BOOL ReadString(CString& rString);
    // Reads at most nMax - 1 bytes, up to and including "\n", into lpsz (zero-terminated).
    // Returns lpsz, or nullptr at the end of the file when nothing was read.
    virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // Writes the text as it stands (no line end is added or translated).
    virtual void WriteString(LPCTSTR lpsz);

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetPosition() const override;
    // Hands buffered data to the system (fflush); unlike CFile::Flush it does not sync the disk.
    void Flush() override;
    void Close() override;
    void Abort() override;

    FILE* m_pStream = nullptr;

private:
    // Throws for the stream's error, naming this file.
    [[noreturn]] void throwStreamError() const;
};
