// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CAtomicFile and AfxWriteFileAtomically, for every file the program rewrites
// (the registry store, preference.xml, projects, sites.dat, exports). Data goes to a new file
// beside the target; only Close puts it in place, after it is on disk (while the flushes are held,
// with its flush listed: FileSyncs.h), with one rename. A write that fails, an exception that
// skips Close, or Abort leaves the old file exactly as it was.
#pragma once

#include "core/CFile.h"

#include <cstddef>

class CAtomicFile : public CFile
{
    DECLARE_DYNAMIC(CAtomicFile)
public:
    CAtomicFile() = default;
    // Without a successful Close the temporary file is removed and the target left alone.
    ~CAtomicFile() override;

    // Opens a new, empty temporary file in the target's folder for writing (modeWrite or
    // modeReadWrite; modeCreate is implied, every other flag ignored). The target may exist or
    // not; when it is a symbolic link, the file it points to is the one replaced. Fails like
    // CFile::Open when the target is a folder or a file the user may not write, or when the
    // folder does not take new files. GetFilePath gives the target; errors name it.
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    // Syncs the data to disk, gives it the old file's permissions (new files get 0666 less the
    // umask) and renames it over the target. Throws CFileException* when any step fails; the
    // target then stays as it was and the temporary file is gone.
    void Close() override;
    // Drops everything written; the target stays as it was.
    void Abort() override;

private:
    void discard();
    CString m_strTempName;
};

// Replaces the file at lpszPath with nSize bytes through a CAtomicFile. Returns FALSE when any
// step fails, with the last error set and *pError filled when given; the old file then stays.
BOOL AFXAPI AfxWriteFileAtomically(LPCTSTR lpszPath, const void* pData, size_t nSize,
                                   CFileException* pError = nullptr);
