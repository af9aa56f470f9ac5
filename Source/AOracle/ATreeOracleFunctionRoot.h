// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFunctionRoot, the folder of one schema's functions (label 602 "Functions",
// images 141/2, element type 106, multi-select 1032: compile and extract; stored parameter 0 the owner), a
// folder of the node kit: it counts the owner's functions, lists them with their status as
// ATreeOracleFunction nodes (valid exactly when the status reads "VALID"), extracts one AOracleFunctionDDL
// per unit and, for "Add object", asks for the new unit's kind and name (AOracleSourceDlg) and opens the
// stored-unit editor on the text built from the kind's template. Its Compile entries are carried
// out by the main frame. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleFunctionRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleFunctionRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleFunctionRoot(const CString* pSchema = nullptr);

    // The stored-unit dialog with kind 105 preselected; on OK the function editor opens on its text.
    void OnNewObject() override;
};
