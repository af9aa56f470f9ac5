// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the file name of a path (see FileNames.h).
#include "core/FileNames.h"

int AfxFileNameStart(const CString& path)
{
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
