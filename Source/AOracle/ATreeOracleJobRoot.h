// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJobRoot, the folder of the database's jobs under an Oracle connection
// root (label 1260 "DBA Jobs", images 5207/165, element type 204, multi-select 1024), a folder of
// the node kit made without arguments. It counts and lists sys.dba_jobs, one ATreeOracleJob per
// job labelled "<job> - <schema user>(<what>)" (what trimmed, cut to 25 characters and " ... "
// when longer) and marked broken or not. Its Extract objects is offered only while the login may
// read sys.dba_jobs (tested on every right click and focus change), and extracting adds nothing;
// New opens the job form (the next editor view in Oracle SQL) when the login may read the view,
// else says so in a box (string 1431). The schema's jobs folder (ATreeOracleUserJobRoot) labels,
// marks and refuses in the same way. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

#include <vector>

class ATreeOracleJobRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleJobRoot)

    // The job form as the kit opens it, when the login may read sys.dba_jobs; otherwise no form
    // and the information box with string 1431 naming SYS.DBA_JOBS.
    void OnNewObject() override;
    // The label of a job's node: "<job> - <schema user>(<what>)", what trimmed of white space at
    // both ends and, from 26 characters on, cut to its first 25 followed by " ... ".
    static CString JobLabel(const CString& job, const CString& schemaUser, const CString& what);
    // The kit's pfnChildTakesRow of the jobs folders, whose columns are schema user, job, what and
    // broken: the child's label (JobLabel) and its valid flag, TRUE exactly when broken reads "N".
    static void TakeJobRow(ATreeElement& child, const std::vector<CString>& row);
    // When the login may not read the jobs view (pfnCanRead on the folder): the information box
    // with string 1431 naming the view in capitals, and TRUE. FALSE (nothing shown) otherwise.
    static BOOL RefusesNewJob(ATreeElement& folder, BOOL (*pfnCanRead)(ATreeElement& node),
                              const char* pszView);
};
