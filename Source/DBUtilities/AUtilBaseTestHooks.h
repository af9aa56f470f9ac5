// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: hooks that only tests use for AUtilBase (AUtilTestHooks.h has AUtil's and
// includes these). Production code never calls them.
#pragma once

#include "core/CString.h"

// Replaces the source of the free-resource figures (which answers "Unavailable" on this
// platform): query(kind) gives the text AUtil::GetFreeResources returns. nullptr goes back.
typedef CString (*AUTIL_FREE_RESOURCES_QUERY)(int nKind);
AUTIL_FREE_RESOURCES_QUERY AUtilSetFreeResourcesQueryForTest(AUTIL_FREE_RESOURCES_QUERY query);
