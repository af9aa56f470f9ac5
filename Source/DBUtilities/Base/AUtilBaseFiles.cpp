// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilBase's file and folder helpers without windows — path splitting, absolute
// paths, the executable's folder, deleting files and folder trees and copying a file over another
// with a readable reason.
#include "DBUtilities/Base/AUtilBase.h"
#include "DBUtilities/Base/AUtilBaseTestHooks.h"

#include "Services/ATarvikAppServices.h"

#include "core/CAtomicFile.h"
#include "core/CFileException.h"
#include "core/CFileFind.h"
#include "core/FileNames.h"
#include "core/Modules.h"
#include "core/StringFormat.h"
#include "core/WinError.h"
#include "core/WinFile.h"

#include <cerrno>
#include <vector>
#include <sys/stat.h>

namespace
{
AUTIL_FILE_FAULT g_fileFault = nullptr;

// The test's fault for the step, 0 without one; a fault sets the last error.
int injectedFault(LPCTSTR lpszPath, const char* pszOperation)
{
    const int err = g_fileFault ? g_fileFault(lpszPath, pszOperation) : 0;
    if (err != 0)
        SetLastError(AfxErrnoToWin32(err));
    return err;
}

// True for a symbolic link, which a recursive delete must remove as it stands instead of entering.
bool isSymbolicLink(const CString& path)
{
    struct stat st;
    return lstat(path, &st) == 0 && S_ISLNK(st.st_mode);
}
} // namespace

CString AUtilBase::MakeAbsolutePath(const CString& path)
{
    // Until a file dialog has chosen a folder, the executable's folder stands in for it.
    ATarvikAppServices* pApp = TarvikApp();
    CString base = pApp != nullptr ? pApp->GetFileDialogFolder() : CString();
    if (base.IsEmpty())
        GetExeFolder(base);
    return MakeAbsolutePath(path, base);
}

CString AUtilBase::MakeAbsolutePath(const CString& path, const CString& base)
{
    CString trimmed = path;
    trimmed.Trim();
    if (trimmed.IsEmpty() || base.IsEmpty())
        return CString();
    if (trimmed[0] == '/' || trimmed[0] == '\\' || (trimmed.GetLength() > 1 && trimmed[1] == ':'))
        return trimmed;
    const char last = base[base.GetLength() - 1];
    return (last == '/' || last == '\\') ? base + trimmed : base + "/" + trimmed;
}

void AUtilBase::GetExeFolder(CString& folder)
{
    char buffer[MAX_PATH + 1] = {};
    const DWORD n = GetModuleFileName(nullptr, buffer, MAX_PATH);
    CString path(buffer, static_cast<int>(n));
    const int nSlash = path.ReverseFind('/');
    folder = nSlash >= 0 ? path.Left(nSlash + 1) : CString();
}

CString AUtilBase::GetSystemErrorText(DWORD dwError)
{
    LPTSTR pBuffer = nullptr;
    const DWORD n = FormatMessage(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        dwError, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPTSTR>(&pBuffer), 0, nullptr);
    if (n == 0 || !pBuffer)
        return "?";
    CString text(pBuffer);
    LocalFree(pBuffer);
    return text;
}

namespace
{
CString failureText(AUtilBase& util, LPCTSTR lpszAction, LPCTSTR lpszPath)
{
    CString reason = util.GetSystemErrorText(GetLastError());
    util.RemoveLineBreaks(reason);
    return CString(
        AfxFormatString("Cannot delete %s \"%s\": %s", lpszAction, lpszPath, (LPCTSTR)reason).c_str());
}
} // namespace

AUTIL_FILE_FAULT AUtilSetFileFaultForTest(AUTIL_FILE_FAULT fault)
{
    const AUTIL_FILE_FAULT previous = g_fileFault;
    g_fileFault = fault;
    return previous;
}

BOOL AUtilBase::DeleteFile(LPCTSTR lpszPath, CString& error)
{
    if (injectedFault(lpszPath, "delete") == 0 && ::DeleteFile(lpszPath))
        return TRUE;
    error = failureText(*this, "file", lpszPath);
    return FALSE;
}

BOOL AUtilBase::DeleteFolder(LPCTSTR lpszPath, CString& error)
{
    CString folder(lpszPath);
    CFileFind finder;
    BOOL bMore = finder.FindFile(folder + "/*.*");
    while (bMore)
    {
        bMore = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        const CString entry = finder.GetFilePath();
        // The finder reports what a link points at; a link is never followed out of the tree.
        const BOOL bOk = (finder.IsDirectory() && !isSymbolicLink(entry)) ? DeleteFolder(entry, error)
                                                                          : DeleteFile(entry, error);
        if (!bOk)
            return FALSE;
    }
    finder.Close();
    if (RemoveDirectory(folder))
        return TRUE;
    error = failureText(*this, "folder", folder);
    return FALSE;
}

BOOL AUtilBase::CopyFileOver(LPCTSTR lpszSource, LPCTSTR lpszTarget, CString& error)
{
    CString reason;
    CFile source;
    CFileException openError;
    if (!source.Open(lpszSource, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &openError))
    {
        SetLastError(static_cast<DWORD>(openError.m_lOsError));
        reason = GetSystemErrorText(GetLastError());
    }
    else
    {
        CAtomicFile target;
        CFileException createError;
        if (!target.Open(lpszTarget, CFile::modeWrite | CFile::typeBinary, &createError))
        {
            SetLastError(static_cast<DWORD>(createError.m_lOsError));
            reason = GetSystemErrorText(GetLastError());
        }
        else
        {
            // Nothing reaches the target's name before the last block is written: a failure on the
            // way drops the new file and leaves the target as it was.
            try
            {
                std::vector<char> block(64 * 1024);
                for (UINT n; (n = source.Read(block.data(), static_cast<UINT>(block.size()))) > 0;)
                {
                    target.Write(block.data(), n);
                    if (const int err = injectedFault(lpszTarget, "copy"))
                        CFileException::ThrowErrno(err, lpszTarget);
                }
                target.Close();
                return TRUE;
            }
            catch (CFileException* e)
            {
                SetLastError(static_cast<DWORD>(e->m_lOsError));
                e->Delete();
                reason = GetSystemErrorText(GetLastError());
                target.Abort();
            }
        }
    }
    RemoveLineBreaks(reason);
    error = CString(AfxFormatString("Cannot copy \"%s\" to \"%s\": %s", lpszSource, lpszTarget,
                                    static_cast<LPCTSTR>(reason))
                        .c_str());
    return FALSE;
}
