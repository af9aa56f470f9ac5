// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the per-user runtime folder and its file names (see RuntimeFiles.h).
#include "core/RuntimeFiles.h"

#include "core/WinError.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Settles where runtime files go and what they are called. One function creates the folder, then
// verifies it, and fills in the path even when it returns an error. The other escapes a name byte
// by byte and calls fnv1a only when the result is too long.
uint64_t fnv1a(const std::string& text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}
} // namespace

DWORD AfxGetUserRuntimeFolder(std::string& folder)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        folder = std::string(runtime) + "/tarvik";
    else
        folder = "/tmp/tarvik-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return AfxErrnoToWin32(errno);
    struct stat info;
    // lstat looks at a link itself, so a symbolic link fails S_ISDIR even when its target is a
    // directory.
    if (::lstat(folder.c_str(), &info) != 0)
        return AfxErrnoToWin32(errno);
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

std::string AfxRuntimeFileName(const std::string& name, size_t nMaxLength)
{
    std::string file;
    for (unsigned char c : name)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '_' || c == '-')
            file += static_cast<char>(c);
        else
        {
            char escaped[4];
            // Escaping % and ~ as well keeps results distinct: a/b gives a%2Fb, while a%2Fb gives
            // a%252Fb.
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            file += escaped;
        }
    }
    if (file.size() > nMaxLength)
    {
        char hash[20];
        std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(fnv1a(name)));
        // The suffix is ~ plus 16 hex digits, so a limit of 24 keeps 7 characters of the escaped
        // name.
        file = file.substr(0, nMaxLength - 17) + hash;
    }
    return file;
}
