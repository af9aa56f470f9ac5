// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the file name of a path (see FileNames.h).
#include "core/FileNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

int AfxFileNameStart(const CString& path)
{
    // Searching from the end finds the last separator: in "dir\a.sql" it stands at index 3, so the
    // name starts at 4. An empty path skips the loop and gives 0.
    for (int i = path.GetLength() - 1; i >= 0; --i)
    {
        if (path[i] == '/' || path[i] == '\\')
            return i + 1;
    }
    return 0;
}

CString AfxFileNameOf(const CString& path)
{
    return path.Mid(AfxFileNameStart(path));
}

namespace
{
CString joined(const CString& folder, const CString& name)
{
    CString path = folder;
    // An empty folder gets no slash, so the result stays relative instead of pointing at the root.
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '/')
        path += '/';
    return path + name;
}

bool equalNoCase(const std::string& a, const CString& b)
{
    // The sizes must match first, because std::equal reads as many characters from b as a has.
    return a.size() == static_cast<size_t>(b.GetLength()) &&
           std::equal(a.begin(), a.end(), b.GetString(),
                      [](char x, char y) {
                          return std::tolower(static_cast<unsigned char>(x)) ==
                                 std::tolower(static_cast<unsigned char>(y));
                      });
}
} // namespace

CString AfxFindFileNoCase(const CString& folder, const CString& name)
{
    const CString path = joined(folder, name);
    std::error_code error;
    if (name.IsEmpty() || std::filesystem::exists(std::filesystem::path(path.GetString()), error))
        return path;
    std::vector<std::string> matches;
    const std::filesystem::path dir(folder.IsEmpty() ? "." : folder.GetString());
    // A read error ends the loop without throwing; matches found before it still count.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
    {
        std::string entry = it->path().filename().string();
        if (equalNoCase(entry, name))
            matches.push_back(std::move(entry));
    }
    if (matches.empty())
        return path;
    // The folder lists its entries in no fixed order, so the smallest in byte order wins:
    // "SQL.xml" before "Sql.xml", as 'Q' is 81 and 'q' 113.
    return joined(folder, CString(std::min_element(matches.begin(), matches.end())->c_str()));
}
