// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLArgument, one parameter of a stored procedure (element type 733, images
// 5232/178, labelled by its folder; stored parameters 0 the database, 1 the procedure's name with " v." and
// its group number). A leaf. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLArgument : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLArgument)
public:
    // database, procedure with its group number as stored parameters 0 to 1 (none: the project reader's,
    // which hands them over through InitializeClass).
    explicit ATreeMSSQLArgument(const CString* pDatabase = nullptr, const CString* pProcedure = nullptr);
};
