// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLFileRoot, the folder "Files" of a database (element type 730, label string
// 1366, images 5231/177; stored parameter 0 the database): one ATreeMSSQLFile per file of sysfiles, by its
// logical name without trailing blanks. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLFileRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLFileRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLFileRoot(const CString* pDatabase = nullptr);
};
