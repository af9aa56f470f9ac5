// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRollbackRoot, the folder of the database's rollback segments under an
// Oracle connection root (label 662 "Rollbacksegments", images 283/66, element type 184,
// multi-select 1024), a folder of the node kit made without arguments. It counts and lists
// sys.dba_rollback_segs, one ATreeOracleRollback per segment in name order with its status; New
// opens the rollback segment form (the next editor view in Oracle SQL); extract-all queues one
// AOracleRollbackSegmentDDL per segment, and its menu entry and command are offered only while the
// login may read sys.dba_rollback_segs (tested on every right click and focus change).
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleRollbackRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleRollbackRoot)
public:
    ATreeOracleRollbackRoot();
};
