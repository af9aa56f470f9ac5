// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the per-thread last error, errno mapping and the system's error texts.
#include "core/WinError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace
{
// Keeps one Windows-style error code for each thread and turns such codes into text. A failed
// system call leaves errno, which AfxSetLastErrorFromErrno translates through AfxErrnoToWin32 and
// stores; GetLastError reads it back on the same thread, and FormatMessage looks up its sentence
// in a fixed table. FormatMessage stores its own failures in the same slot, so a caller must fetch
// the code before asking for its text. Buffers that FormatMessage allocates are released with
// LocalFree.
thread_local DWORD t_lastError = 0;

struct ErrorText
{
    DWORD code;
    // A string literal without a line end; FormatMessage appends that to system texts.
    const char* text;
};

// The texts Windows gives for the codes the platform sets.
const ErrorText kErrorTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_INVALID_FUNCTION, "Incorrect function."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_TOO_MANY_OPEN_FILES, "The system cannot open the file."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough storage is available to process this command."},
    {ERROR_INVALID_DATA, "The data is invalid."},
    {ERROR_OUTOFMEMORY, "Not enough storage is available to complete this operation."},
    {ERROR_NO_MORE_FILES, "There are no more files."},
    {ERROR_WRITE_FAULT, "The system cannot write to the specified device."},
    {ERROR_READ_FAULT, "The system cannot read from the specified device."},
    {ERROR_GEN_FAILURE, "A device attached to the system is not functioning."},
    {ERROR_SHARING_VIOLATION,
     "The process cannot access the file because it is being used by another process."},
    {ERROR_LOCK_VIOLATION,
     "The process cannot access the file because another process has locked a portion of the file."},
    {ERROR_HANDLE_EOF, "Reached the end of the file."},
    {ERROR_HANDLE_DISK_FULL, "The disk is full."},
    {ERROR_NOT_SUPPORTED, "The request is not supported."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_BROKEN_PIPE, "The pipe has been ended."},
    {ERROR_DISK_FULL, "There is not enough space on the disk."},
    {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_MOD_NOT_FOUND, "The specified module could not be found."},
    {ERROR_PROC_NOT_FOUND, "The specified procedure could not be found."},
    {ERROR_DIR_NOT_EMPTY, "The directory is not empty."},
    {ERROR_BAD_PATHNAME, "The specified path is invalid."},
    {ERROR_BUSY, "The requested resource is in use."},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
    {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
    {ERROR_MORE_DATA, "More data is available."},
    {258, "The wait operation timed out."},
    {ERROR_NO_MORE_ITEMS, "No more data is available."},
    {ERROR_DIRECTORY, "The directory name is invalid."},
    {ERROR_NOT_OWNER, "Attempt to release mutex not owned by caller."},
    {ERROR_OPERATION_ABORTED,
     "The I/O operation has been aborted because of either a thread exit or an application request."},
    {ERROR_IO_PENDING, "Overlapped I/O operation is in progress."},
    {ERROR_NOACCESS, "Invalid access to memory location."},
    {ERROR_BADDB, "The configuration registry database is corrupt."},
    {ERROR_BADKEY, "The configuration registry key is invalid."},
    {ERROR_CANTOPEN, "The configuration registry key could not be opened."},
    {ERROR_CANTREAD, "The configuration registry key could not be read."},
    {ERROR_CANTWRITE, "The configuration registry key could not be written."},
    {ERROR_REGISTRY_CORRUPT, "One of the files containing the system's Registry data had to be recovered by "
                             "use of a log or alternate copy. The recovery was successful."},
    {ERROR_REGISTRY_IO_FAILED,
     "An I/O operation initiated by the registry failed unrecoverably. The registry could not read in, or "
     "write out, or flush, one of the files that contain the system's image of the registry."},
    {ERROR_KEY_DELETED, "Illegal operation attempted on a registry key that has been marked for deletion."},
    {ERROR_INVALID_DLL, "One of the library files needed to run this application is damaged."},
    {ERROR_TIMEOUT, "This operation returned because the timeout period expired."},
};

// Scans the table from the top and returns the first match, or null for a code without a row,
// which FormatMessage reports as an invalid parameter.
const char* textFor(DWORD code)
{
    for (const ErrorText& e : kErrorTexts)
        if (e.code == code)
            return e.text;
    return nullptr;
}
} // namespace

void SetLastError(DWORD dwErrCode)
{
    // Nothing here resets the code on success, so it stays until the thread's next SetLastError.
    t_lastError = dwErrCode;
}

DWORD GetLastError()
{
    return t_lastError;
}

// Many errno values share one result, so the mapping can't be reversed. Each code returned here
// has a row in kErrorTexts; a new one needs a row too, or FormatMessage fails for it.
DWORD AfxErrnoToWin32(int err)
{
    switch (err)
    {
    case 0:
        return ERROR_SUCCESS;
    // ENOENT doesn't say whether the file or a directory above it is missing, so both give the
    // file-not-found code.
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EEXIST:
        return ERROR_ALREADY_EXISTS;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case EPIPE:
        return ERROR_BROKEN_PIPE;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case EBUSY:
    case ETXTBSY:
        return ERROR_BUSY;
    case EISDIR:
        return ERROR_DIRECTORY;
    // A non-blocking lock request on a region held by another process can fail with EAGAIN, hence
    // the lock code.
    case EAGAIN:
        return ERROR_LOCK_VIOLATION;
    case ETIMEDOUT:
        return ERROR_TIMEOUT;
    case EIO:
        return ERROR_GEN_FAILURE;
    case ENOTSUP:
        return ERROR_NOT_SUPPORTED;
    // Unlisted values still give a failure code, never ERROR_SUCCESS.
    default:
        return ERROR_GEN_FAILURE;
    }
}

DWORD AfxSetLastErrorFromErrno()
{
    // errno is read before anything else runs, since later library calls may change it.
    const DWORD code = AfxErrnoToWin32(errno);
    SetLastError(code);
    return code;
}

// Returns the length without the terminator, or 0 on failure with the reason in the last error.
// The language and argument parameters are ignored, so insert marks such as %1 stay in the text as
// written.
DWORD FormatMessage(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId, DWORD, LPTSTR lpBuffer, DWORD nSize,
                    void*)
{
    const char* text = nullptr;
    // A caller's string takes precedence over the table when both flags are set.
    if (dwFlags & FORMAT_MESSAGE_FROM_STRING)
        text = static_cast<const char*>(lpSource);
    else if (dwFlags & FORMAT_MESSAGE_FROM_SYSTEM)
        text = textFor(dwMessageId);
    if (!text || !lpBuffer)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string message(text);
    if (dwFlags & FORMAT_MESSAGE_FROM_SYSTEM)
        message += "\r\n";
    // In this mode lpBuffer is really the address of a pointer, which receives the new block;
    // nSize is not looked at.
    if (dwFlags & FORMAT_MESSAGE_ALLOCATE_BUFFER)
    {
        // Must come from malloc, because LocalFree hands the block to free.
        char* buffer = static_cast<char*>(std::malloc(message.size() + 1));
        if (!buffer)
        {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return 0;
        }
        std::memcpy(buffer, message.c_str(), message.size() + 1);
        *reinterpret_cast<LPTSTR*>(lpBuffer) = buffer;
        return static_cast<DWORD>(message.size());
    }
    // The terminator must fit too: "Access is denied." has 17 characters, 19 with the line end, so
    // nSize must be at least 20 and the call returns 19. A smaller buffer is left untouched, not
    // filled with a cut text.
    if (message.size() + 1 > nSize)
    {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(lpBuffer, message.c_str(), message.size() + 1);
    return static_cast<DWORD>(message.size());
}

// Accepts only malloc memory or null, for which free does nothing. The null result is the Windows
// sign of success.
HLOCAL LocalFree(HLOCAL hMem)
{
    std::free(hMem);
    return nullptr;
}
