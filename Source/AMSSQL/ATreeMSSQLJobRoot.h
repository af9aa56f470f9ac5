// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLJobRoot, the folder of the agent's jobs (database msdb) (element type 737,
// label string 1783, images 5331/204; stored parameters 0 the database). For now an empty folder of the
// node kit: it shows no count and lists nothing. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLJobRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLJobRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLJobRoot(const CString* pDatabase = nullptr);
};
