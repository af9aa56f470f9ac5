// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBodyRoot, the folder of one schema's package bodies (label 643 "Package
// Bodies", images 144/4, element type 116, multi-select 1032: compile and extract; stored parameter 0 the
// owner), a folder of the node kit: it counts the owner's package bodies, lists them with their status as
// ATreeOraclePackageBody nodes (valid exactly when the status reads "VALID"), extracts one
// AOraclePackageBodyDDL per unit and, for "Add object", asks for the new unit's kind and name
// (AOracleSourceDlg) and opens the stored-unit editor on the text built from the kind's template. Its Compile
// entries are carried out by the main frame. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackageBodyRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackageBodyRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOraclePackageBodyRoot(const CString* pSchema = nullptr);

    // The stored-unit dialog with kind 115 preselected; on OK the package body editor opens on its text.
    void OnNewObject() override;
};
