// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLJobRoot, the folder "Jobs" of msdb (element type 737, label string 1783,
// images 5331/204; stored parameter 0 the database): one ATreeMSSQLJob per job with a run history and
// distinct outcome of its latest day of runs, ordered by job name, labelled "<job> <outcome>"; counted by the
// same rows. Only msdb's database node makes it. A row of the node kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLJobRoot : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLJobRoot)
public:
    // database as stored parameters 0 to 0 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLJobRoot(const CString* pDatabase = nullptr);
};
