// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLArgumentRoot, the folder "Arguments" of a stored procedure (element type 732,
// label string 1381, images 5232/178; stored parameters 0 the database, 1 the procedure): one
// ATreeMSSQLArgument per parameter of every group number of the procedure, labelled "<parameter> IN|OUT
// <type>", ordered by group number; a procedure without parameters has none. A row of the node kit.
// User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLArgumentRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLArgumentRoot)
public:
    // database, procedure as stored parameters 0 to 1 (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeMSSQLArgumentRoot(const CString* pDatabase = nullptr, const CString* pProcedure = nullptr);
};
