// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProcedureRoot, the folder of one schema's procedures (label 518 "Procedures",
// images 1527/1, element type 119, multi-select 1032: compile and extract; stored parameter 0 the owner), a
// folder of the node kit: it counts the owner's procedures, lists them with their status as
// ATreeOracleProcedure nodes (valid exactly when the status reads "VALID"), an invalid procedure drawn red,
// extracts one AOracleProcedureDDL per unit and, for "Add object", asks for the new unit's kind and name
// (AOracleSourceDlg) and opens the stored-unit editor on the text built from the kind's template. Its Compile
// entries are carried out by the main frame. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleProcedureRoot : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleProcedureRoot)

    // The stored-unit dialog with kind 118 preselected; on OK the procedure editor opens on its text.
    void OnNewObject() override;
    // The row's expand hook: the kit's listing; then each procedure is drawn red when invalid (and
    // black when valid).
    static void ExpandMarkingInvalid(ATreeElement& node);
};
