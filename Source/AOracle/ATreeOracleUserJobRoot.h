// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserJobRoot, the folder of the jobs of one schema's user (label 1351
// "User Jobs", images 5207/165, element type 206, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. It counts and lists the rows of sys.user_jobs whose schema
// user is the owner, one ATreeOracleUserJob per job, labelled and marked broken or not as the DBA
// jobs folder does (ATreeOracleJobRoot::TakeJobRow). Its Extract objects is offered only while the
// login may read sys.user_jobs (tested on every right click and focus change), and extracting adds
// nothing; New opens the job form (the next editor view in Oracle SQL) when the login may read the
// view, else says so in a box (string 1431 naming SYS.USER_JOBS). User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleUserJobRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleUserJobRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleUserJobRoot(const CString* pSchema = nullptr);

    // The job form as the kit opens it, when the login may read sys.user_jobs; otherwise no form
    // and the information box.
    void OnNewObject() override;
};
