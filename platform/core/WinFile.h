// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the Win32 file-system calls the program makes (attributes, folders, delete,
// move, copy, temporary files, current folder, full paths, the module's own path), over POSIX.
// Paths use '/'. Every call that fails returns its failure value and sets the last error
// (core/WinError.h); calls that succeed leave it alone unless noted.
#pragma once

#include "core/WinTypes.h"

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_DEVICE 0x00000040
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define FILE_ATTRIBUTE_TEMPORARY 0x00000100
#define FILE_ATTRIBUTE_COMPRESSED 0x00000800
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002
#define MOVEFILE_WRITE_THROUGH 0x00000008

// Attributes of a file or folder (symbolic links followed): FILE_ATTRIBUTE_DIRECTORY for folders,
// FILE_ATTRIBUTE_ARCHIVE for every other file, FILE_ATTRIBUTE_READONLY when the owner may not
// write it, FILE_ATTRIBUTE_HIDDEN when the name starts with '.'. INVALID_FILE_ATTRIBUTES when
// the file does not exist.
DWORD GetFileAttributes(LPCTSTR lpFileName);
// Only FILE_ATTRIBUTE_READONLY has an effect: set, it clears every write permission bit;
// clear, it gives the owner write permission. Other bits are accepted and ignored.
BOOL SetFileAttributes(LPCTSTR lpFileName, DWORD dwFileAttributes);

// One folder (not its parents), mode 0777 less the umask. ERROR_ALREADY_EXISTS when it exists.
BOOL CreateDirectory(LPCTSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes);
// Removes an empty folder.
BOOL RemoveDirectory(LPCTSTR lpPathName);
// Deletes a file; a folder gives ERROR_ACCESS_DENIED.
BOOL DeleteFile(LPCTSTR lpFileName);
// Renames a file or folder; fails with ERROR_ALREADY_EXISTS when the new name exists. A file
// moves to another file system by copy and delete.
BOOL MoveFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName);
// As MoveFile; MOVEFILE_REPLACE_EXISTING replaces an existing file in one atomic step; a move to
// another file system needs MOVEFILE_COPY_ALLOWED.
BOOL MoveFileEx(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName, DWORD dwFlags);
// Copies a file's bytes, permissions and modification time. With bFailIfExists an existing
// target gives ERROR_FILE_EXISTS. Copying a file onto itself fails (ERROR_SHARING_VIOLATION)
// rather than emptying it; a copy that fails part-way leaves no partial target.
BOOL CopyFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName, BOOL bFailIfExists);

// The temporary folder ($TMPDIR, else /tmp) ending in '/'. Returns its length, or the size
// needed (with the terminating zero) when nBufferLength is too small.
DWORD GetTempPath(DWORD nBufferLength, LPTSTR lpBuffer);
// Writes "<folder>/<first three characters of prefix><hex number>.tmp" to lpTempFileName (which
// must hold MAX_PATH bytes). uUnique 0: picks a free number and creates the empty file;
// otherwise uses uUnique and creates nothing. Returns the number used, 0 on failure.
UINT GetTempFileName(LPCTSTR lpPathName, LPCTSTR lpPrefixString, UINT uUnique, LPTSTR lpTempFileName);

// Current folder; returns its length, or the size needed (with the zero) when the buffer is
// too small, 0 on failure.
DWORD GetCurrentDirectory(DWORD nBufferLength, LPTSTR lpBuffer);
BOOL SetCurrentDirectory(LPCTSTR lpPathName);
// The absolute form of a path, made from the current folder without touching the disk; "." and
// ".." are resolved by name. *lpFilePart (when given) points at the last component in lpBuffer,
// or is nullptr when the path ends in '/'. Returns the length, or the size needed (with the
// zero) when the buffer is too small, 0 on failure.
DWORD GetFullPathName(LPCTSTR lpFileName, DWORD nBufferLength, LPTSTR lpBuffer, LPTSTR* lpFilePart);

// GetModuleFileName (the module's own path) is declared in core/Modules.h.
#include "core/Modules.h"
