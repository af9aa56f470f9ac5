// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleObjectTableSnapshotLogs, the "Snapshot Logs" sub-folder of an object
// table (class name "ATreeOracleObjectTableSnapshotLogs", element type 159, label string 616
// whatever its name, icon 243, image 53, multi-select 1024; stored parameters 0 the table owner, 1
// the table name, which are its schema and object name), an object node of the node kit that
// lists nothing: expanded, its placeholder goes. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleObjectTableSnapshotLogs : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleObjectTableSnapshotLogs)
public:
    // Owner and table name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleObjectTableSnapshotLogs(const CString* pOwner = nullptr,
                                                const CString* pName = nullptr);
};
