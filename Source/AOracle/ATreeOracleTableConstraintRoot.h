// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraintRoot, the folder of one table's constraints (label
// 681 "Constraints", images 163/19, element type 141, multi-select 1024; stored parameters 0 the
// owner, 1 the table name, which are its schema and object name), a listing folder of the node kit
// under a table or an object table. It lists the constraints primary key first, then unique keys,
// foreign keys, check constraints and any other kind, each as an ATreeOracleTableConstraint named
// with its name (and " - <delete rule>" in lower case for a rule other than NO ACTION) that holds
// the table's name. Its menu offers Extract objects, which adds nothing, and "Add object", which
// asks for the kind of the new constraint (AOracleCheckChoiseDlg) and opens that kind's form.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableConstraintRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableConstraintRoot)
public:
    enum : int
    {
        kElementType = 141,
    };

    // Owner and table name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleTableConstraintRoot(const CString* pSchema = nullptr,
                                            const CString* pTableName = nullptr);

    // The constraint-kind dialog, modal; on OK the folder becomes the form element (not kept),
    // create mode, and the form of the first kind checked opens: primary key, unique key, foreign
    // key, else the check constraint's. Then, also after Cancel, the base's New (create mode).
    void OnNewObject() override;
    // The kit's child of the row, named with its name and delete rule, holding the row's table.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // The label of a constraint: its name, with " - <delete rule>" in lower case unless the rule
    // is empty or "NO ACTION".
    static CString ConstraintLabel(const CString& name, const CString& deleteRule);
};
