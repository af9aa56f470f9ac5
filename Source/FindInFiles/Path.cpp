// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: Path, a found file's parts and information (see Path.h).
#include "FindInFiles/Path.h"
#include "core/FileNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

// Splits a path string once, at construction, into folder, name and extension, and asks the file
// system for size and times only when a getter first needs them. Both of those getters go through
// ReadInfo, which opens the path joined again from the parts, not the raw text. The results stay
// in mutable members, so one object does not notice later changes to the file.
Path::Path(const CString& path) : m_text(path)
{
    std::string text = path.str();
    // The shell's unquoting: one pair of surrounding double quotes goes.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    else if (!text.empty() && text.front() == '"')
        text.erase(0, 1);
    if (text.empty())
        return;
    const size_t start = static_cast<size_t>(AfxFileNameStart(CString(text.c_str())));
    const std::string folder = text.substr(0, start);
    const std::string file = text.substr(start);
    // The last dot splits: "a.tar.gz" gives "a.tar" and "gz", and ".profile" gives an empty name
    // with the extension "profile".
    const size_t dot = file.rfind('.');
    m_folder = folder.c_str();
    if (dot == std::string::npos)
        m_name = file.c_str();
    else
    {
        m_name = file.substr(0, dot).c_str();
        m_extension = file.substr(dot + 1).c_str();
    }
}

CString Path::GetFileName() const
{
    if (m_extension.IsEmpty())
        return m_name;
    return m_name + "." + m_extension;
}

void Path::ReadInfo() const
{
    if (m_bInfoRead)
        return;
    // Set before the open, so a failed read is not tried again and the zeros stay.
    m_bInfoRead = TRUE;
    const CString path = GetPath();
    if (path.IsEmpty())
        return;
    const int fd = ::open(path.GetString(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct statx sx
    {
    };
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx) == 0)
    {
        // A directory counts as 0 bytes.
        m_size = S_ISDIR(sx.stx_mode) ? 0 : sx.stx_size;
        m_times[kCreation] = (sx.stx_mask & STATX_BTIME) ? static_cast<time_t>(sx.stx_btime.tv_sec) : 0;
        m_times[kLastAccess] = static_cast<time_t>(sx.stx_atime.tv_sec);
        m_times[kLastWrite] = static_cast<time_t>(sx.stx_mtime.tv_sec);
    }
    ::close(fd);
}

ULONGLONG Path::GetFileSize() const
{
    ReadInfo();
    return m_size;
}

time_t Path::GetTime(int nWhich) const
{
    if (nWhich < kCreation || nWhich > kLastWrite)
        return 0;
    ReadInfo();
    return m_times[nWhich];
}
