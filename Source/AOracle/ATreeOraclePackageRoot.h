// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageRoot, the folder of one schema's packages (label 645 "Packages", images
// 143/3, element type 117, multi-select 1032: compile and extract; stored parameter 0 the owner), a folder of
// the node kit: it counts the owner's packages, lists them with their status as ATreeOraclePackage nodes
// (valid exactly when the status reads "VALID"), extracts one AOraclePackageDDL per unit
// and, for "Add object", asks for the new unit's kind and name (AOracleSourceDlg) and opens the
// stored-unit editor on the text built from the kind's template. Its Compile entries are carried
// out by the main frame. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOraclePackageRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOraclePackageRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOraclePackageRoot(const CString* pSchema = nullptr);

    // The stored-unit dialog with kind 114 preselected; on OK the package editor opens on its text.
    void OnNewObject() override;
};
