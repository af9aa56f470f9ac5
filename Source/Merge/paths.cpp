// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: the path classification and tidying of the compare open dialog (see
// paths.h).
#include "Merge/paths.h"

#include <sys/stat.h>

bool IsPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

bool HasTrailingSeparator(const CString& path)
{
    return !path.IsEmpty() && IsPathSeparator(path[path.GetLength() - 1]);
}

PathKind ClassifyPath(const char* path)
{
    if (!path || !*path)
        return PATH_NONE;
    CString copy(path);
    if (copy.GetLength() == 1 && IsPathSeparator(copy[0]))
        copy = "/";
    else if (HasTrailingSeparator(copy))
    {
        copy = copy.Left(copy.GetLength() - 1);
        if (HasTrailingSeparator(copy))
            return PATH_NONE;
    }
    struct stat status;
    if (::stat(copy, &status) != 0)
        return PATH_NONE;
    return S_ISDIR(status.st_mode) ? PATH_FOLDER : PATH_FILE;
}

void TidyPath(CString& path)
{
    if (path.IsEmpty())
        return;
    if (path.GetLength() == 1 && IsPathSeparator(path[0]))
    {
        path = "/";
        return;
    }
    if (HasTrailingSeparator(path))
        path = path.Left(path.GetLength() - 1);
}
