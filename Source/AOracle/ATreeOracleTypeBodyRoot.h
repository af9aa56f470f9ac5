// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBodyRoot, the folder of one schema's type bodies (label 700
// "Type Bodies", images 189/35, element type 133, multi-select 1032: compile and extract; stored
// parameter 0 the owner), a folder of the node kit: it counts and lists the owner's type bodies
// of types that are no collection types as ATreeOracleTypeBody nodes, each keeping whether its
// status reads "VALID", extracts one AOracleTypeBodyDDL per body and, for "Add object", asks for
// the new unit's kind and name (AOracleSourceDlg) and opens the type body editor on the text
// built from the kind's template. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTypeBodyRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTypeBodyRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleTypeBodyRoot(const CString* pSchema = nullptr);

    // The stored-unit dialog with kind 166 preselected; on OK the type body editor opens on its
    // text.
    void OnNewObject() override;
};
