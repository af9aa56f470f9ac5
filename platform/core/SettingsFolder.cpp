// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the settings folder.
#include "core/SettingsFolder.h"

#include "core/WinError.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Chooses the settings path from the environment and, on request, creates it. The first non-empty
// source wins, and nothing is cached, so a changed variable takes effect on the next call.
// AfxEnsureSettingsFolder hands back the path even when it fails.
std::string envValue(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string trimSlashes(std::string s)
{
    // A lone / is kept, since trimming it would leave an empty path.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}
} // namespace

CString AfxGetSettingsFolder()
{
    std::string home = envValue("TARVIK_HOME");
    if (!home.empty())
        return CString(trimSlashes(home));
    std::string config = envValue("XDG_CONFIG_HOME");
    if (config.empty())
    {
        std::string userHome = envValue("HOME");
        if (userHome.empty())
        {
            if (const passwd* pw = getpwuid(getuid()))
                userHome = pw->pw_dir;
        }
        config = trimSlashes(userHome) + "/.config";
    }
    return CString(trimSlashes(config) + "/tarvik");
}

BOOL AfxEnsureSettingsFolder(CString& folder)
{
    folder = AfxGetSettingsFolder();
    std::string path = folder.str();
    // Creates one level at a time: /a/b yields /a, then /a/b. Starting at 1 skips a leading slash,
    // and pos == size covers the last component.
    for (size_t pos = 1; pos <= path.size(); ++pos)
    {
        if (pos != path.size() && path[pos] != '/')
            continue;
        const std::string part = path.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
        {
            AfxSetLastErrorFromErrno();
            return FALSE;
        }
    }
    // mkdir also reports EEXIST for a plain file, so the path must still be confirmed as a
    // directory.
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}
