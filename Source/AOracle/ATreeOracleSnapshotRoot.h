// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSnapshotRoot, the folder of one schema's snapshots (label 671
// "Snapshots", images 160/16, element type 125, multi-select 1024, stored parameter 0 the owner),
// a folder of the node kit that lists nothing: it sends no statement, has no child, no entries
// of its own and no extract-all; its focus enables Add object, which opens nothing.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleSnapshotRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleSnapshotRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleSnapshotRoot(const CString* pSchema = nullptr);
};
