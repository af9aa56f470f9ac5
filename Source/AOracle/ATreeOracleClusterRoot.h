// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleClusterRoot, the folder of one schema's clusters (label 575
// "Clusters", images 156/12, element type 101, multi-select 1024, stored parameter 0 the owner), a
// folder of the node kit like the table folder: it counts the owner's clusters, lists them as
// ATreeOracleCluster nodes, extracts one AOracleClusterDDL per cluster and opens the empty cluster
// form for "Add object". User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleClusterRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleClusterRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleClusterRoot(const CString* pSchema = nullptr);
};
