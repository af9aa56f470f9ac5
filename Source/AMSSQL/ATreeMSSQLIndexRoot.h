// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLIndexRoot, the folder of a database's indexes (element type 727, label
// string 1298, images 5218/176; stored parameters 0 the database). For now an empty folder of the node
// kit: it shows no count and lists nothing. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLIndexRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLIndexRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLIndexRoot(const CString* pDatabase = nullptr);
};
