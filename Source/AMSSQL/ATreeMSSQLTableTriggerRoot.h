// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableTriggerRoot, the folder of a table's triggers (element type 717,
// label string 1296, images 5210/168; stored parameters 0 the database, 1 the table, 2 its owner). For now
// an empty folder of the node kit: it shows no count and lists nothing. A row of the node kit.
// User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTableTriggerRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTableTriggerRoot)
public:
    // database, table, owner as stored parameters 0 to 2 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLTableTriggerRoot(const CString* pDatabase = nullptr, const CString* pTable = nullptr,
                                        const CString* pOwner = nullptr);
};
