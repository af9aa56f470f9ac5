// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraintReference, the node of the key a foreign key
// references, below the foreign key in the Oracle tree (class name
// "ATreeOracleTableConstraintReference", element type 144, images 227/46, multi-select 1024;
// stored parameters 0 the foreign key's schema, 1 the object name (the last column the foreign key
// listed, until the node goes into the tree), 2 the owner and 3 the name of the referenced key), a
// node of the node kit without a form, drop, DDL generator or commands of its own. Its foreign key
// names it "Ref: <owner>.<table> (<name>)", which is also its object name in the tree; expanded it
// lists the referenced key's columns (in the server's order) as ATreeOracleTableConstraintColumn
// nodes of its own schema. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableConstraintReference : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableConstraintReference)
public:
    enum : int
    {
        kElementType = 144,
    };

    // Schema, object name, owner and name of the referenced constraint as stored parameters 0 to
    // 3 when all are given.
    explicit ATreeOracleTableConstraintReference(const CString* pSchema = nullptr,
                                                 const CString* pObjectName = nullptr,
                                                 const CString* pOwner = nullptr,
                                                 const CString* pConstraint = nullptr);

    CString GetConstraintOwner() const { return StoredValue(2); }
    CString GetConstraintName() const { return StoredValue(3); }

    // The object name becomes the whole label; then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};
