// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLJob, one job of msdb (element type 712, images 5331/204, labelled by its
// folder with its latest outcome; stored parameters 0 the database, 1 the job). A leaf. A row of the node
// kit. User-interface thread only.
#pragma once

#include "AMSSQL/ATreeMSSQLElement.h"

class ATreeMSSQLJob : public ATreeMSSQLElement
{
    DECLARE_DYNCREATE(ATreeMSSQLJob)
public:
    // database, job as stored parameters 0 to 1 (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeMSSQLJob(const CString* pDatabase = nullptr, const CString* pJob = nullptr);
};
