// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CFileStatus, what CFile::GetStatus reports about a file. The program keeps one
// for preference.xml to notice when the file changed behind its back.
#pragma once

#include "core/CTime.h"
#include "core/WinTypes.h"

struct CFileStatus
{
    CTime m_ctime; // creation (birth) time where the file system records it, else the modification time
    CTime m_mtime; // last modification
    CTime m_atime; // last access
    ULONGLONG m_size = 0;               // bytes
    BYTE m_attribute = 0;               // CFile::Attribute bits (readOnly, hidden, directory, archive)
    TCHAR m_szFullName[_MAX_PATH] = {}; // absolute path, cut to fit
};
