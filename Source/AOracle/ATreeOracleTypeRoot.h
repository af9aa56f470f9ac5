// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeRoot, the folder of one schema's object types (label 702
// "Types", images 188/34, element type 134, multi-select 1032: compile and extract; stored
// parameter 0 the owner), a folder of the node kit: it counts and lists the owner's types that
// are no collection types as ATreeOracleType nodes, extracts one AOracleTypeDDL per type and, for
// "Add object", asks for the new unit's kind and name (AOracleSourceDlg) and opens the type
// editor on the text built from the kind's template. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleTypeRoot(const CString* pSchema = nullptr);

    // The stored-unit dialog with kind 132 preselected; on OK the type editor opens on its text.
    void OnNewObject() override;
};
