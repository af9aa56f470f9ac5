// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLFile, one data or log file of a database (element type 731, images
// 5231/177, labelled with its logical name; stored parameters 0 the database, 1 the file). A leaf without
// actions of its own. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLFile : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLFile)
public:
    // database, file as stored parameters 0 to 1 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLFile(const CString* pDatabase = nullptr, const CString* pFile = nullptr);
};
