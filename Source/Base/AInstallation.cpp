// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Pure helpers: AInstallation, the installation's folders found from /proc/self/exe.
#include "Base/AInstallation.h"

#include <filesystem>
#include <system_error>

CString AInstallation::DataFolder()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty())
        return CString();
    const std::filesystem::path folder = (exe.parent_path() / ".." / "share" / "tarvik").lexically_normal();
    return CString(folder.c_str());
}

CString AInstallation::Folder(LPCTSTR lpszName)
{
    const CString strData = DataFolder();
    if (strData.IsEmpty())
        return strData;
    return strData + "/" + lpszName;
}
