// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJob, the node of one job of the database's job queue (class name
// "ATreeOracleJob", element type 203, icon 5207, multi-select 1073; stored parameters 0 the
// job's schema user, 1 the job number, which are its schema and object name), an object node of
// the node kit labelled by its folder ("<job> - <schema user>(<what>)"). Its valid flag is set
// while the job is not broken, and its image shows it: 165 not broken, 167 broken. So far the
// node itself: its form, run, enable, disable and remove are to come. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJob : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJob)
public:
    // Schema user and job number as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleJob(const CString* pSchemaUser = nullptr, const CString* pJob = nullptr);
};
