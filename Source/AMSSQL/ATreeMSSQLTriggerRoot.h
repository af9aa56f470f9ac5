// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTriggerRoot, the folder of a database's triggers (element type 717, label
// string 1296, images 5210/168; stored parameters 0 the database). For now an empty folder of the node
// kit: it shows no count and lists nothing. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLTriggerRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLTriggerRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLTriggerRoot(const CString* pDatabase = nullptr);
};
