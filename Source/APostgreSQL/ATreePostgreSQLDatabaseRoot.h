// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLDatabaseRoot, the folder of the databases of the server,
// whoever owns them (label 981 "Databases") (element type 614, images 877/134). It counts its rows
// when it is inserted and lists them when it expands: one ATreePostgreSQLDatabase per database, in
// name order. A row of the node kit. User-interface thread only.
#pragma once

#include "APostgreSQL/ATreePostgreSQLElement.h"

class ATreePostgreSQLDatabaseRoot : public ATreePostgreSQLElement
{
    DECLARE_DYNCREATE(ATreePostgreSQLDatabaseRoot)
public:
    ATreePostgreSQLDatabaseRoot();
};
