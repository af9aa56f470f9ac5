// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: Path, a found file's path split into the parts the Find in Files result list shows
// (location, name, extension), with the file's size and times read on demand. POSIX paths: the
// drive is always empty and the folder ends with "/". No window.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <ctime>

class Path
{
public:
    // Which time GetTime reads.
    enum : int
    {
        kCreation = 0, // the file system's birth time; 0 where it keeps none
        kLastAccess = 1,
        kLastWrite = 2,
    };

    Path() = default;
    // Surrounding double quotes are removed; an empty result leaves every part empty.
    explicit Path(const CString& path);

    // Name, a dot and the extension (no dot when the extension is empty).
    CString GetFileName() const;
    // Drive and folder (ending with "/", empty for a bare name).
    CString GetLocation() const { return m_drive + m_folder; }
    CString GetPath() const { return GetLocation() + GetFileName(); }
    CString GetExtension() const { return m_extension; }
    const CString& GetText() const { return m_text; }

    // The size in bytes; 0 when the file cannot be opened for reading.
    ULONGLONG GetFileSize() const;
    // The time as a calendar time value; 0 when the file cannot be opened or has no such time.
    time_t GetTime(int nWhich) const;

private:
    // Reads the file information once; all of it zero when the file cannot be opened.
    void ReadInfo() const;

    CString m_text;
    CString m_drive;
    CString m_folder;
    CString m_name;
    CString m_extension;

    mutable BOOL m_bInfoRead = FALSE;
    mutable ULONGLONG m_size = 0;
    mutable time_t m_times[3] = {0, 0, 0};
};
