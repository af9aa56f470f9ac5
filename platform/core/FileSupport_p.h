// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core, private: helpers shared by the file classes (CFile, CFileFind, the Win32 file
// calls). Not installed, not for the program's code.
#pragma once

#include "core/CFileStatus.h"
#include "core/WinTypes.h"

#include <string>
#include <sys/stat.h>

namespace tarvik::file
{
// FILE_ATTRIBUTE_ bits for a file of this mode and name (last component).
DWORD AttributesFromMode(mode_t mode, const std::string& name);
// The last component of a path ("" for "/"), ignoring one trailing '/'.
std::string LastComponent(const std::string& path);
// "." and ".." resolved by name, repeated and trailing '/' removed (root stays "/").
std::string Normalize(const std::string& path);
// Normalize(path), made absolute from the current folder first when relative.
std::string FullPath(const std::string& path);
// Fills a CFileStatus for the open descriptor fd, or for the file at fullPath when fd is -1
// (links followed); the birth time where the file system keeps one. False (errno set) on failure.
bool StatusOf(int fd, const std::string& fullPath, CFileStatus& status);
// The Win32 code for errno after a call on path failed: ENOENT becomes ERROR_PATH_NOT_FOUND
// when the folder of path is missing too (ERROR_FILE_NOT_FOUND when only the file is).
DWORD Win32ErrorForPath(int err, const std::string& path);
// Renames without replacing an existing target (EEXIST then).
int RenameNoReplace(const char* from, const char* to);
} // namespace tarvik::file
