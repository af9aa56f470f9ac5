// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCluster, the node of one table cluster in the Oracle tree (class
// name "ATreeOracleCluster", element type 100, images 156/12, multi-select 5121: drop, extract and
// truncate; stored parameters 0 the owner, 1 the cluster name, which are its schema and object
// name), a leaf of the node kit that follows the object node pattern: the cluster form
// (AOracleClusterDlg) on a double click, Add object and Alter object, "DROP CLUSTER", one
// AOracleClusterDDL for Extract objects; beyond it, Truncate object (8870, which its focus
// enables) runs "TRUNCATE CLUSTER" and reports to the output bar. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleCluster : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleCluster)

    // "TRUNCATE CLUSTER <schema>.<name>" (each name quoted as Oracle needs it) on the node's
    // connection (an Escape breaks it off); the output bar gets the server's text or "Cluster
    // <schema>.<name> has been truncated" with the names as the statement carries them. The node
    // stays as it is. FALSE in every case (the caller does not use it).
    int OnTruncateObject() override;
};
