// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil zip packing of a finished export file, through zlib's minizip writer.
// Used by the result-set export when the user asks for a zipped file.
#include "DBUtilities/AUtil.h"

#include "core/FileNames.h"
#include "core/Diagnostics.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace
{
// Copies the source into the entry that is open in the archive; false on any read or write fault.
bool CopyFileIntoEntry(zipFile zip, const char* pszSrcFile)
{
    FILE* pFile = std::fopen(pszSrcFile, "rb");
    if (pFile == nullptr)
        return false;
    char buffer[65536];
    bool bOk = true;
    size_t nRead;
    while ((nRead = std::fread(buffer, 1, sizeof(buffer), pFile)) > 0)
    {
        if (zipWriteInFileInZip(zip, buffer, static_cast<unsigned>(nRead)) != ZIP_OK)
        {
            bOk = false;
            break;
        }
    }
    if (std::ferror(pFile))
        bOk = false;
    std::fclose(pFile);
    return bOk;
}

// The entry carries the source file's modification time, as local time.
void SetEntryTime(zip_fileinfo& info, const char* pszSrcFile)
{
    std::memset(&info, 0, sizeof(info));
    struct stat st;
    if (::stat(pszSrcFile, &st) != 0)
        return;
    struct tm local;
    if (::localtime_r(&st.st_mtime, &local) == nullptr)
        return;
    info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
    info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
}

// Adds one entry; false when any step of writing it failed.
bool WriteEntry(zipFile zip, const char* pszEntryName, const char* pszSrcFile)
{
    zip_fileinfo info;
    SetEntryTime(info, pszSrcFile);
    if (zipOpenNewFileInZip64(zip, pszEntryName, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 1) != ZIP_OK)
        return false;
    const bool bCopied = CopyFileIntoEntry(zip, pszSrcFile);
    const bool bClosed = zipCloseFileInZip(zip) == ZIP_OK;
    return bCopied && bClosed;
}
} // namespace

BOOL AUtil::AddFileToZip(LPCTSTR lpszZipArchive, LPCTSTR lpszSrcFile, BOOL bAddToExisting)
{
    if (lpszZipArchive == nullptr || *lpszZipArchive == '\0' || lpszSrcFile == nullptr ||
        *lpszSrcFile == '\0')
        return FALSE;
    if (::access(lpszSrcFile, R_OK) != 0)
    {
        TRACE("WARNING: zip source file '%s' cannot be found, operation aborted\n", lpszSrcFile);
        return FALSE;
    }
    const CString entryName = AfxFileNameOf(lpszSrcFile);
    const char* pszEntryName = entryName.GetString();

    zipFile zip = zipOpen64(lpszZipArchive, bAddToExisting ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE);
    if (zip == nullptr)
    {
        TRACE("ERROR: failed to create zip file '%s'\n", lpszZipArchive);
        return FALSE;
    }
    const bool bWritten = WriteEntry(zip, pszEntryName, lpszSrcFile);
    // The central directory is written on close: an archive whose close failed is not complete,
    // and the caller must not delete the plain file on the strength of it.
    const bool bClosed = zipClose(zip, nullptr) == ZIP_OK;
    if (bWritten && bClosed)
    {
        TRACE("added '%s' to zip file '%s'\n", lpszSrcFile, lpszZipArchive);
        return TRUE;
    }
    TRACE("WARNING: failed to add zip source file '%s'\n", lpszSrcFile);
    return FALSE;
}
