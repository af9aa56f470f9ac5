// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Windows and controls: the report of a failed text file write (see ASaveFailure.h).
#include "DBUtilities/ASaveFailure.h"

#include "DBUtilities/AUtil.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "core/StringTable.h"

namespace
{
constexpr UINT kSaveFailed = 5022; // "File %s could not be saved.\n%s"
} // namespace

BOOL ASaveFailure::WriteOrReport(CCrystalTextBuffer& buffer, const CString& path)
{
    if (buffer.SaveToFile(path, -1, TRUE))
        return TRUE;
    Report(path);
    buffer.SetModified(TRUE);
    return FALSE;
}

void ASaveFailure::Report(const CString& path)
{
    const DWORD dwError = ::GetLastError();
    AUtil util;
    CString text;
    text.Format(AfxLoadText(kSaveFailed), static_cast<LPCTSTR>(path),
                static_cast<LPCTSTR>(util.GetSystemErrorText(dwError)));
    util.ShowError(text);
}
