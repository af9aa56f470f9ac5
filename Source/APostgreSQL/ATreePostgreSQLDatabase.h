// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLDatabase, one database of the server (stored parameters 0 its
// name, which is its schema, 1 its owner id, 2 whether it accepts connections, "TRUE"/"FALSE";
// images 877/134, one that refuses connections 878/138). It only lists: no children, no connection
// of its own (element type 602). A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

#include <vector>

class ATreePostgreSQLDatabase : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLDatabase)
public:
    // Name, owner id and whether the database accepts connections (no name: the project reader's).
    explicit ATreePostgreSQLDatabase(const CString* pName = nullptr, const CString* pOwnerId = nullptr,
                                     BOOL bAcceptsConnections = TRUE);
    // The kit's pfnChildTakesRow of the database folder: column 1 (datallowconn) "f" refuses
    // connections, anything else accepts them.
    static void TakeAcceptsConnections(ATreeElement& child, const std::vector<CString>& row);
    // The kit's pfnIsSystem: a database that refuses connections shows the second images.
    static BOOL RefusesConnections(ATreeElement& node);
};
