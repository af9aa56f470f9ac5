// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserJob, the node of one job of a schema's user (class name
// "ATreeOracleUserJob", element type 205, icon 5207, multi-select 1073; stored parameters 0 the
// schema user, 1 the job number), listed by the schema's jobs folder. It is the job node
// (ATreeOracleJob: its pictures, menu, form, run, enable, disable and remove) on its own row,
// whose Extract objects depends on sys.user_jobs; the job form it opens works on sys.user_jobs,
// as its element type tells the form. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleJob.h"

class ATreeOracleUserJob : public ATreeOracleJob
{
    DECLARE_DYNCREATE(ATreeOracleUserJob)
public:
    // Schema user and job number as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleUserJob(const CString* pSchemaUser = nullptr, const CString* pJob = nullptr);
};
