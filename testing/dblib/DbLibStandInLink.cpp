// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: a test's hold on the stand-in (see DbLibStandInLink.h).
#include "DbLibStandInLink.h"

DbLibStandInLink::DbLibStandInLink() : AStandInLink(LibraryPath(), "sybdbstandin")
{
    Reset();
}

CString DbLibStandInLink::LibraryPath()
{
    return TARVIK_SYBDB_STANDIN;
}
