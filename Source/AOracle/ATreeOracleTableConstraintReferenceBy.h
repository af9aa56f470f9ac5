// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableConstraintReferenceBy, the node of a foreign key that references
// a primary key, below that key in the Oracle tree (class name
// "ATreeOracleTableConstraintReferenceBy", element type 151, images 231/50, multi-select 1024;
// stored parameters 0 the primary key's schema, 1 the owner and 2 the name of the foreign key), a
// node of the node kit without a form, drop, DDL generator or commands of its own. Its key names
// it "Ref by: <owner>.<table> (<name>)", which is also its object name in the tree; expanded it
// lists the foreign key's columns (in the server's order) as ATreeOracleTableConstraintColumn
// nodes of its own schema. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTableConstraintReferenceBy : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleTableConstraintReferenceBy)
public:
    enum : int
    {
        kElementType = 151,
    };

    // Schema, owner and name of the referencing constraint as stored parameters 0 to 2 when all
    // are given.
    explicit ATreeOracleTableConstraintReferenceBy(const CString* pSchema = nullptr,
                                                   const CString* pOwner = nullptr,
                                                   const CString* pConstraint = nullptr);

    CString GetConstraintOwner() const { return StoredValue(1); }
    CString GetConstraintName() const { return StoredValue(2); }

    // The object name becomes the whole label; then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
};
