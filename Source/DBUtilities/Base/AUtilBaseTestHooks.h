// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: hooks that only tests use for AUtilBase (AUtilTestHooks.h has AUtil's and
// includes these). Production code never calls them.
#pragma once

#include "core/CString.h"

// Replaces the source of the free-resource figures (which answers "Unavailable" on this
// platform): query(kind) gives the text AUtil::GetFreeResources returns. nullptr goes back.
typedef CString (*AUTIL_FREE_RESOURCES_QUERY)(int nKind);
AUTIL_FREE_RESOURCES_QUERY AUtilSetFreeResourcesQueryForTest(AUTIL_FREE_RESOURCES_QUERY query);

// Makes the file services fail as the system would, also for a test that runs as root (whom file
// permissions stop from nothing): AUtilBase::DeleteFile asks fault(path, "delete") before it
// removes a file, and AUtilBase::CopyFileOver asks fault(target, "copy") after each block it has
// written; a non-zero errno fails that step with it. nullptr goes back.
typedef int (*AUTIL_FILE_FAULT)(const char* pszPath, const char* pszOperation);
AUTIL_FILE_FAULT AUtilSetFileFaultForTest(AUTIL_FILE_FAULT fault);
