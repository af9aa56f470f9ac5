// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: hooks that only tests use for AUtil. Production code never calls them.
#pragma once

#include "DBUtilities/Base/AUtilBaseTestHooks.h"

#include "core/CString.h"

// Replaces the machine's addresses that AUtil::HasPublicAddress reads (getifaddrs): query fills
// the list with numeric address texts ("192.168.1.5", "::1"). nullptr goes back.
class CStringArray;
typedef void (*AUTIL_ADDRESS_QUERY)(CStringArray& addresses);
AUTIL_ADDRESS_QUERY AUtilSetAddressQueryForTest(AUTIL_ADDRESS_QUERY query);

// Replaces the cursor classes that AUtil::CreateCursor and AUtil::ExecuteSql make: factory gets
// the connection, the statement and the show-errors flag and returns a new cursor (owned by the
// caller), or null to let the connection's own kind decide. nullptr goes back.
class AConnection;
class ACursor;
typedef ACursor* (*AUTIL_CURSOR_FACTORY)(AConnection* pConnection, CString* pStatement, int bShowErrors);
AUTIL_CURSOR_FACTORY AUtilSetCursorFactoryForTest(AUTIL_CURSOR_FACTORY factory);
