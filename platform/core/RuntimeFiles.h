// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: the per-user runtime folder where named kernel objects and the single-instance
// socket keep their files, and the file names made from object names. Any thread.
#pragma once

#include "core/WinTypes.h"

#include <string>

// The per-user runtime folder ($XDG_RUNTIME_DIR/tarvik, else /tmp/tarvik-<uid>), made with mode
// 0700 when missing. A folder that is not ours, is a symbolic link or is open to others is
// refused with ERROR_ACCESS_DENIED: another user could otherwise take or fake what lies in it.
DWORD AfxGetUserRuntimeFolder(std::string& folder);

// A file name for any object name: bytes outside [A-Za-z0-9._-] become %XX; a result longer
// than nMaxLength (at least 24) is cut and made unique with a hash of the whole name, so it never
// exceeds nMaxLength.
std::string AfxRuntimeFileName(const std::string& name, size_t nMaxLength);
